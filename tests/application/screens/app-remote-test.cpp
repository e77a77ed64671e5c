// The remote interface screen over the real managers: the values of both pages, the keypad
// entries handed to the remote manager and the Ethernet port, the DHCP greying and the paging.
#include "application/panels/input-keyboard.h"
#include "application/screens/app-remote.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/communications/comm-ethernet.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/utility/power-on-keys.h"
#include "tests/application/support/screen-test.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class RemoteScreen : public ScreenTest<AppRemote, Ui::APP_REMOTE>
{
protected:
    // Steps forward until the page is reached, relying on the wrap. Only 0 and 1 exist, and any
    // other number would loop forever. The record is cleared because each page change emits an
    // input of its own.
    void ToPage(int page)
    {
        while (screen.get_page() != page)
            Click("buttonRemotePageForward");
        emitted.clear();
    }
    // Returns the remote manager's own port object, so a change made here is the one the screen
    // shows.
    cCommEthernet& Ethernet() { return *cObjects::remoteMgr->GetEthernet(); }
};
} // namespace

TEST_F(RemoteScreen, TheGpibAddressIsTakenOnlyWhereThePortTakesIt)
{
    InputKeyboard keypad;
    keypad.show();
    ToPage(0);
    Click("buttonGpibAddress");
    // In the record, "input 1" is the keypad opening, "input 0" the return to the menu and "error"
    // a refused entry.
    EXPECT_EQ(emitted, (std::vector<std::string>{"input 1"}));
    EXPECT_EQ(cObjects::keyboardFocus, Ui::FOCUS_GPIB_ADDRESS);
    cObjects::currentInput = Ui::INPUT_KEYBOARD;
    keypad.update_text();
    // The line shows what the port takes: 31 is the bus's untalk/unlisten address.
    EXPECT_EQ(keypad.findChild<QLabel*>("labelKeyboardLimit")->text(), QString::fromUtf8("1   ≤x≤   30"));

    // The text and the stored value are taken before any entry, so each refusal is measured
    // against the same start.
    const QString before = Value("buttonGpibAddress");
    const std::string stored = cDialogInstrument::Stored(ePowerOn::GPIB_ADDRESS);
    // 0 and 31 lie directly outside the range of 1 to 30, and the empty entry must not be read as
    // a number.
    for (const char* refused : {"0", "31", "32", "99", ""})
    {
        SCOPED_TRACE(refused);
        Enter("buttonGpibAddress", refused);
        EXPECT_EQ(emitted, (std::vector<std::string>{"error"}));
        EXPECT_EQ(Button("buttonGpibAddress")->getRightText(), before);
        EXPECT_EQ(cDialogInstrument::Stored(ePowerOn::GPIB_ADDRESS), stored);
    }
}

TEST_F(RemoteScreen, TheEthernetPortDecidesWhatItTakes)
{
    ToPage(1);
    // With DHCP on the address buttons are greyed and open no keypad, so it is switched off first.
    ASSERT_TRUE(Ethernet().SetDHCP(false));
    struct sCase
    {
        const char* button;
        const char* entry;
        bool taken;
    } cases[] = {
        {"buttonPort", "1023", false},
        {"buttonPort", "65536", false},
        {"buttonPort", "", false},
        {"buttonIPAddress", "256.1.1.1", false},
        {"buttonIPAddress", "0.0.0.0", false},
        {"buttonIPAddress", "", false},
        {"buttonIPAddress", "10.1.2.3", true},
        {"buttonNetmask", "255.255.255.255", false},
        {"buttonNetmask", "0.0.0.0", false},
        {"buttonNetmask", "255.0.255.0", false},
        {"buttonNetmask", "255.255.0.0", true},
        {"buttonGateway", "10.1.0.1", true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.button) + " " + c.entry);
        // Read anew for each row, since an accepted row changes what a later refusal must leave.
        const QString before = Value(c.button);
        Enter(c.button, c.entry);
        EXPECT_EQ(emitted, (std::vector<std::string>{c.taken ? "input 0" : "error"}));
        EXPECT_EQ(Button(c.button)->getRightText(), c.taken ? QString::fromLatin1(c.entry) : before);
    }
    // The port already listened on is taken without a change.
    Enter("buttonPort", std::to_string(instrument.tcpPort));
    EXPECT_EQ(emitted, (std::vector<std::string>{"input 0"}));
    EXPECT_EQ(Value("buttonPort"), QString::number(instrument.tcpPort));

    // An entry while another screen is current changes nothing.
    screen.PullAllExcept(nullptr);
    // The touch makes the IP address the value being edited while the screen is still current, so
    // the entry below can be dropped only because of the app change.
    Click("buttonIPAddress");
    cObjects::currentApp = Ui::APP_SETTINGS;
    emitted.clear();
    std::string value = "10.9.9.9";
    screen.keyboard_execute(value);
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(Ethernet().GetIpAddress(), "10.1.2.3");
}

TEST_F(RemoteScreen, DhcpGreysTheThreeAddressButtons)
{
    ToPage(1);
    const char* const addresses[] = {"buttonIPAddress", "buttonNetmask", "buttonGateway"};
    // On comes before off, so the second pass also shows that the greying is taken away again.
    for (bool dhcp : {true, false})
    {
        SCOPED_TRACE(dhcp);
        ASSERT_TRUE(Ethernet().SetDHCP(dhcp));
        EXPECT_EQ(Value("buttonDHCP"), dhcp ? "On" : "Off");
        for (const char* address : addresses)
        {
            screen.PullAllExcept(nullptr);
            emitted.clear();
            Click(address);
            // The tags are joined into one string, so a leftover second tag would fail the
            // comparison too.
            EXPECT_EQ(Button(address)->property("Tag").toStringList().join(' '),
                      dhcp ? "ButtonAppGreyed" : "ButtonApp")
                << address;
            // The constructor takes a count and a value: no entries with DHCP on, exactly one
            // "input 1" with it off.
            EXPECT_EQ(emitted, (std::vector<std::string>(dhcp ? 0 : 1, "input 1"))) << address;
        }
        // The port and DHCP buttons still answer.
        screen.PullAllExcept(nullptr);
        emitted.clear();
        Click("buttonPort");
        screen.PullAllExcept(nullptr);
        Click("buttonDHCP");
        EXPECT_EQ(emitted, (std::vector<std::string>{"input 1", "input 22"}));
    }
}

TEST_F(RemoteScreen, PagesWrapAndEachChangeClosesThePanel)
{
    const QImage dot(":/icons/circle.png");
    const QImage active(":/icons/circle_active.png");
    // QImage counts images of different formats as unequal, so both sides are converted to ARGB32
    // before their pixels are compared.
    auto shows = [this](const char* label, const QImage& image) {
        const QImage shown = screen.findChild<QLabel*>(label)->pixmap(Qt::ReturnByValue).toImage();
        return shown.convertToFormat(QImage::Format_ARGB32) == image.convertToFormat(QImage::Format_ARGB32);
    };
    // Both labels are tested against the lit icon, so the result also catches two lit dots or
    // none.
    auto dots = [&]() {
        return std::vector<bool>{shows("iconRemoteMenuPage1", active), shows("iconRemoteMenuPage2", active)};
    };
    ToPage(0);
    // The path is 0, 1, 0, 1, 0, which wraps once forward from the last page and once back from
    // the first.
    struct sCase
    {
        const char* button;
        int page;
    } cases[] = {{"buttonRemotePageForward", 1}, {"buttonRemotePageForward", 0}, {"buttonRemotePageBack", 1},
                 {"buttonRemotePageBack", 0}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.button);
        emitted.clear();
        Click(c.button);
        EXPECT_EQ(screen.get_page(), c.page);
        EXPECT_EQ(emitted, (std::vector<std::string>{"input 0"}));
        EXPECT_EQ(dots(), (std::vector<bool>{c.page == 0, c.page == 1}));
    }
    // A missing icon loads as a null image and could match another null one, so the comparisons
    // above count only if this one holds.
    ASSERT_FALSE(active.isNull());
    EXPECT_TRUE(shows("iconRemoteMenuPage2", dot));
    // Two slashes mean that the serial format shows three fields.
    EXPECT_EQ(Value("buttonSerialFormat").count('/'), 2);
    EXPECT_EQ(Value("buttonTerminationChar").isEmpty(), false);
}
