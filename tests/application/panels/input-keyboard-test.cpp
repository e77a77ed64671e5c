// The numeric keypad as the user meets it: keys clicked on the panel or typed on a keyboard,
// what the edit line, the limit line and the keys show, and the text handed to the screens.
#include "application/panels/input-keyboard.h"

#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/string-cvt.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The fixture puts a new InputKeyboard on show for each test, while the kind, edit length, limit
// and entry are set through static calls and so do not belong to that object. A test therefore
// goes through Open(), or clear() and set_type() itself, before it types; otherwise it would build
// on what an earlier test left.
class KeypadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The keypad takes keys and redraws only while currentInput names it, so this has to be
        // set before a test types or calls update_text().
        cObjects::currentInput = Ui::INPUT_KEYBOARD;
        cStringCvt::SetRadix(".");
        keypad.reset(new InputKeyboard);
        // The signal hands over a non-const reference, so the text is copied into emitted. Panel
        // and test share one thread: the lambda runs inside the click or key call, and emitted is
        // up to date as soon as that call returns.
        QObject::connect(keypad.get(), &InputKeyboard::new_keyboard_value,
                         [this](std::string& value) { emitted.push_back(value); });
        keypad->show();
        // Key visibility and mouse clicks depend on a window that is really up. A failure here
        // ends the test before its body runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(keypad.get()));
    }

    void TearDown() override
    {
        // The panel goes first because its connection captures this and fills emitted. Left to the
        // destructor, keypad would outlive emitted, which is declared after it.
        keypad.reset();
        // Radix and current panel are process-wide; without this reset a case with the German
        // comma would change the tests that run after it.
        cStringCvt::SetRadix(".");
        cObjects::currentInput = Ui::INPUT_MENU;
    }

    // What a screen does before it asks for the keypad.
    void Open(int kind, unsigned length = 0, const std::string& limit = "")
    {
        // The order matters: choosing the kind can set an edit length of its own, as the address
        // kind does, so a length asked for by the test has to follow set_type() or it would be
        // lost.
        InputKeyboard::clear();
        // The table holds plain ints so that it can also ask for values outside the named kinds,
        // such as 9 and 1000; the cast lets them through.
        InputKeyboard::set_type(static_cast<Ui::eKeyboardType>(kind));
        if (length != 0)
            InputKeyboard::set_edit_length(length);
        // An empty limit makes no call at all, so it cannot be used to blank the limit line.
        if (!limit.empty())
            InputKeyboard::set_limit(limit);
        // The static setters change the program's state; the labels and keys follow when
        // update_text() draws it.
        keypad->update_text();
    }

    // findChild() gives null for a name the panel does not have. Click() checks for that, the
    // direct users of Key() and Label() do not, so a renamed widget crashes them.
    QPushButton* Key(const char* name) { return keypad->findChild<QPushButton*>(QString::fromLatin1(name)); }
    QLabel* Label(const char* name) { return keypad->findChild<QLabel*>(QString::fromLatin1(name)); }
    QString Edit() { return Label("labelKeyboardEdit")->text(); }

    // Clicks the panel's keys: digits, '.' the radix key, 'S' the sign key, '<' backspace,
    // 'C' clear, '=' OK.
    void Click(const std::string& keys)
    {
        for (char c : keys)
        {
            // A character outside the list leaves key null, and the check after the chain then
            // names it.
            QPushButton* key = nullptr;
            if (c >= '0' && c <= '9')
                key = Key(("pushButton_" + std::string(1, c)).c_str());
            else if (c == '.')
                key = Key("pushButton_radix");
            else if (c == 'S')
                key = Key("pushButton_sign");
            else if (c == '<')
                key = Key("pushButton_ce");
            else if (c == 'C')
                key = Key("pushButton_cancel");
            else if (c == '=')
                key = Key("pushButton_ok");
            ASSERT_NE(key, nullptr) << c;
            // A click sent straight to a widget says nothing about whether a user could reach it,
            // so a case that uses a key its kind hides fails here, with the character in the
            // message.
            ASSERT_TRUE(key->isVisible()) << "the user cannot click " << c;
            QTest::mouseClick(key, Qt::LeftButton);
        }
    }

    std::unique_ptr<InputKeyboard> keypad;
    std::vector<std::string> emitted;
};

struct sClickCase
{
    const char* what;
    int kind;
    unsigned length; // 0: as the kind leaves it
    // The language's decimal separator. It affects shown, while handedOver has the point for
    // number kinds whatever stands here.
    const char* radix;
    const char* keys;
    const char* shown;
    const char* handedOver;
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const sClickCase& c, std::ostream* os)
{
    *os << c.what;
}

// Traces for the less obvious rows: "SSS" gives "-", then "+", then "-", so the sign never goes
// away by itself. "S123S" with length 3 gives "-12" because the sign uses one place and the 3 is
// dropped; the last S swaps the sign without needing room, hence "+12". "123S" would need a fourth
// place, so nothing happens. In "1.<.5" the backspace frees the radix, and the second one is
// accepted. A date of length 4 refuses further digits but still takes a separator.
const sClickCase CLICK_CASES[] = {
    {"digits then OK", Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, 0, ".", "123", "123", "123"},
    {"a digit at full length is ignored", Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, 3, ".", "1234", "123", "123"},
    {"14 characters unless a screen says otherwise", Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, 0, ".", "1234567890123456",
     "12345678901234", "12345678901234"},
    {"sign on an empty entry", Ui::KEYBOARD_SIGNED_DECIMAL, 0, ".", "S", "-", "-"},
    {"sign twice", Ui::KEYBOARD_SIGNED_DECIMAL, 0, ".", "SS", "+", "+"},
    {"sign three times", Ui::KEYBOARD_SIGNED_DECIMAL, 0, ".", "SSS", "-", "-"},
    {"sign goes in front", Ui::KEYBOARD_SIGNED_INTEGER_LIMIT, 0, ".", "12S", "-12", "-12"},
    {"sign at full length without one does nothing", Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT, 3, ".", "123S", "123", "123"},
    {"sign at full length with one still changes it", Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT, 3, ".", "S123S", "+12", "+12"},
    {"second radix ignored", Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, 0, ".", "1.5.2", "1.52", "1.52"},
    {"radix as first character", Ui::KEYBOARD_SIGNED_DECIMAL, 0, ".", ".5", ".5", ".5"},
    {"radix at full length ignored", Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, 2, ".", "12.", "12", "12"},
    {"German radix shown, point handed over", Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, 0, ",", "1.5", "1,5", "1.5"},
    {"German radix first", Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT, 0, ",", "S.25", "-,25", "-.25"},
    {"German second radix ignored", Ui::KEYBOARD_SIGNED_DECIMAL, 0, ",", "1.2.3", "1,23", "1.23"},
    {"address", Ui::KEYBOARD_ADDRESS, 0, ".", "192.168.0.1", "192.168.0.1", "192.168.0.1"},
    {"address in German keeps its points", Ui::KEYBOARD_ADDRESS, 0, ",", "10.0.0.254", "10.0.0.254", "10.0.0.254"},
    {"address: no two points side by side", Ui::KEYBOARD_ADDRESS, 0, ".", "1..2", "1.2", "1.2"},
    {"address: 15 characters", Ui::KEYBOARD_ADDRESS, 0, ".", "192.168.100.2001", "192.168.100.200", "192.168.100.200"},
    {"date", Ui::KEYBOARD_DATE_LIMIT, 10, ".", "12S05S2026", "12/05/2026", "12/05/2026"},
    {"date separator beyond the edit length", Ui::KEYBOARD_DATE, 4, ".", "1205S", "1205/", "1205/"},
    {"backspace", Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, 0, ".", "123<", "12", "12"},
    {"backspace on an empty entry", Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, 0, ".", "<", "", ""},
    {"backspace removes the radix too", Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, 0, ",", "1.<.5", "1,5", "1.5"},
    {"clear", Ui::KEYBOARD_SIGNED_DECIMAL, 0, ".", "S12.5C", "", ""},
    {"clear, then a new entry", Ui::KEYBOARD_SIGNED_DECIMAL, 0, ".", "123C4", "4", "4"},
    {"Enter on an empty entry", Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, 0, ".", "", "", ""},
    {"kind above 8: digits only", 9, 0, ".", "12<3", "13", "13"},
};

class KeypadClicks : public KeypadTest, public ::testing::WithParamInterface<sClickCase>
{
};

TEST_P(KeypadClicks, ShowsTheEntryAndHandsItOverOnOk)
{
    const sClickCase& c = GetParam();
    // The radix is set before Open() so that the panel draws this case's separator from the start.
    cStringCvt::SetRadix(c.radix);
    Open(c.kind, c.length);
    Click(c.keys);
    EXPECT_EQ(Edit().toStdString(), c.shown);
    EXPECT_TRUE(emitted.empty()) << "handed over before OK";
    Click("=");
    // Exactly one hand-over per OK; stopping here also guards the access to emitted[0].
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0], c.handedOver);
    // The entry stays on the panel: only the screen closes it.
    EXPECT_EQ(Edit().toStdString(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeypadClicks, ::testing::ValuesIn(CLICK_CASES));

struct sKindCase
{
    int kind;
    bool sign;
    bool radix;
    bool limit;
    // Compared only where sign is true, since a hidden key's face does not matter to the user.
    const char* signFace;
};

void PrintTo(const sKindCase& c, std::ostream* os)
{
    *os << "kind " << c.kind;
}

// Sign and radix keys are independent of the limit line: the address kind has a radix key without
// a limit, and the two date kinds reuse the sign key with "/" on it. The last two rows fix what an
// unknown kind does: it shows neither special key nor a limit.
const sKindCase KIND_CASES[] = {
    {Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT, true, true, true, "+/-"},
    {Ui::KEYBOARD_SIGNED_DECIMAL, true, true, false, "+/-"},
    {Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, false, true, true, "+/-"},
    {Ui::KEYBOARD_SIGNED_INTEGER_LIMIT, true, false, true, "+/-"},
    {Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, false, false, true, "+/-"},
    {Ui::KEYBOARD_ADDRESS, false, true, false, "+/-"},
    {Ui::KEYBOARD_DATE_LIMIT, true, false, true, "/"},
    {Ui::KEYBOARD_DATE, true, false, false, "/"},
    {Ui::KEYBOARD_HIDDEN, false, false, false, "+/-"},
    {9, false, false, false, "+/-"},
    {1000, false, false, false, "+/-"},
};

class KeypadKinds : public KeypadTest, public ::testing::WithParamInterface<sKindCase>
{
};

TEST_P(KeypadKinds, ShowTheirKeysAndLimitLine)
{
    const sKindCase& c = GetParam();
    // The previous screen's kind must not shine through.
    Open(Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT, 0, "previous");
    // The limit text is set for kinds without a limit line too, so an invisible label is due to
    // the kind and not to missing text.
    Open(c.kind, 0, "0 ≤x≤ 10");
    // isVisible() is true only when the parents are on screen as well, which SetUp() has waited
    // for.
    EXPECT_EQ(Key("pushButton_sign")->isVisible(), c.sign);
    EXPECT_EQ(Key("pushButton_radix")->isVisible(), c.radix);
    EXPECT_EQ(Label("labelKeyboardLimit")->isVisible(), c.limit);
    if (c.limit)
    {
        EXPECT_EQ(Label("labelKeyboardLimit")->text(), QString::fromUtf8("0 ≤x≤ 10"));
    }
    if (c.sign)
    {
        EXPECT_EQ(Key("pushButton_sign")->text(), QString::fromUtf8(c.signFace));
    }
    for (const char* name :
         {"pushButton_0", "pushButton_5", "pushButton_9", "pushButton_ok", "pushButton_ce", "pushButton_cancel"})
        EXPECT_TRUE(Key(name)->isVisible() && Key(name)->isEnabled()) << name;
}

INSTANTIATE_TEST_SUITE_P(All, KeypadKinds, ::testing::ValuesIn(KIND_CASES));

TEST_F(KeypadTest, RadixKeyShowsTheLanguagesSeparatorExceptOnTheAddressKind)
{
    // The panel was built while the radix was a point, so a comma on the key proves that the face
    // is brought up to date after construction.
    cStringCvt::SetRadix(",");
    Open(Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT);
    EXPECT_EQ(Key("pushButton_radix")->text(), QStringLiteral(","));
    Open(Ui::KEYBOARD_ADDRESS);
    EXPECT_EQ(Key("pushButton_radix")->text(), QStringLiteral("."));
    cStringCvt::SetRadix(".");
    Open(Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT);
    EXPECT_EQ(Key("pushButton_radix")->text(), QStringLiteral("."));
}

TEST_F(KeypadTest, EditLengthSetBeforeTheAddressKindIsOverridden)
{
    InputKeyboard::clear();
    InputKeyboard::set_edit_length(3);
    InputKeyboard::set_type(Ui::KEYBOARD_ADDRESS);
    keypad->update_text();
    Click("10.10.10.100");
    EXPECT_EQ(Edit(), QStringLiteral("10.10.10.100"));
}

TEST_F(KeypadTest, HiddenKindShowsOneStarPerDigitAndHandsOverTheDigits)
{
    Open(Ui::KEYBOARD_HIDDEN, 0, "never shown");
    // Capturing starts before the first key so that output from both routes, panel clicks and
    // typed keys, is seen.
    testing::internal::CaptureStderr();
    Click("4711");
    EXPECT_EQ(Edit(), QStringLiteral("****"));
    // The 9 and the backspace cancel out, which leaves 4711 while still sending a digit and a
    // deletion through the physical key path.
    QTest::keyClick(keypad.get(), Qt::Key_9);
    QTest::keyClick(keypad.get(), Qt::Key_Backspace);
    QTest::keyClick(keypad.get(), Qt::Key_Return);
    // The capture is ended before the ASSERT below. GoogleTest allows one stderr capture at a
    // time, and an early return would leave this one open for the next test.
    const std::string diagnostics = testing::internal::GetCapturedStderr();
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0], "4711");
    EXPECT_EQ(Edit(), QStringLiteral("****"));
    EXPECT_FALSE(Label("labelKeyboardLimit")->isVisible());
    // A hidden entry must not reach the log, neither key by key nor as a whole.
    EXPECT_EQ(diagnostics.find("key:"), std::string::npos) << diagnostics;
    EXPECT_EQ(diagnostics.find("4711"), std::string::npos) << diagnostics;
}

struct sPhysicalCase
{
    const char* what;
    int kind;
    const char* radix;
    const char* typed; // characters as typed; '\b' backspace
    const char* shown;
};

void PrintTo(const sPhysicalCase& c, std::ostream* os)
{
    *os << c.what;
}

// Minus, plus and blank all act as the sign key and do not type a fixed sign: "5+ " becomes "-5"
// at the plus and "+5" at the blank. Comma and point both mean the radix, so "1,5," loses its last
// character as a second radix. Unlike on the panel, a typed radix is accepted even for an integer
// kind. The date separator answers to the slash, not to the minus.
const sPhysicalCase PHYSICAL_CASES[] = {
    {"digits", Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, ".", "123", "123"},
    {"letters ignored", Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, ".", "1a2Z3", "123"},
    {"a radix is taken where the panel has no radix key", Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, ".", "1.5", "1.5"},
    {"point typed in German", Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, ",", "1.5", "1,5"},
    {"comma typed in German", Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, ",", "1,5,", "1,5"},
    {"comma on the address kind types a point", Ui::KEYBOARD_ADDRESS, ",", "10,0", "10.0"},
    {"minus", Ui::KEYBOARD_SIGNED_DECIMAL, ".", "5-", "-5"},
    {"plus and blank feed the sign", Ui::KEYBOARD_SIGNED_DECIMAL, ".", "5+ ", "+5"},
    {"sign keys do nothing on unsigned kinds", Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, ".", "5-+", "5"},
    {"slash types the date separator", Ui::KEYBOARD_DATE, ".", "1/2/", "1/2/"},
    {"minus does not type a separator", Ui::KEYBOARD_DATE, ".", "1-2", "12"},
    {"slash does nothing on number kinds", Ui::KEYBOARD_SIGNED_DECIMAL, ".", "1/2", "12"},
    {"backspace", Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, ".", "123\b\b4", "14"},
};

class KeypadPhysicalKeys : public KeypadTest, public ::testing::WithParamInterface<sPhysicalCase>
{
};

TEST_P(KeypadPhysicalKeys, TypeAsThePanelKeys)
{
    const sPhysicalCase& c = GetParam();
    cStringCvt::SetRadix(c.radix);
    Open(c.kind);
    for (const char* p = c.typed; *p != '\0'; ++p)
    {
        if (*p == '\b')
            QTest::keyClick(keypad.get(), Qt::Key_Backspace);
        else
            QTest::keyClick(keypad.get(), *p);
    }
    EXPECT_EQ(Edit().toStdString(), c.shown);
    // None of the characters in the table hands the entry over.
    EXPECT_TRUE(emitted.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeypadPhysicalKeys, ::testing::ValuesIn(PHYSICAL_CASES));

TEST_F(KeypadTest, ReturnAndEnterHandOverWithThePoint)
{
    cStringCvt::SetRadix(",");
    Open(Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT);
    QTest::keyClicks(keypad.get(), "-2,5");
    QTest::keyClick(keypad.get(), Qt::Key_Return);
    // The Enter of the number block has its own key code. It hands over the same text a second
    // time because the first hand-over leaves the entry in place.
    QTest::keyClick(keypad.get(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(emitted, (std::vector<std::string>{"-2.5", "-2.5"}));
}

TEST_F(KeypadTest, KeysAreNotTakenWhileAnotherPanelIsShown)
{
    Open(Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT);
    cObjects::currentInput = Ui::INPUT_MENU;
    // HandleKey() is called directly for its result: false means the key was not taken and is left
    // for others.
    EXPECT_FALSE(keypad->HandleKey(Qt::Key_1, QStringLiteral("1")));
    EXPECT_FALSE(keypad->HandleKey(Qt::Key_Return, QStringLiteral("\r")));
    cObjects::currentInput = Ui::INPUT_KEYBOARD;
    EXPECT_TRUE(emitted.empty());
    // The label could simply be out of date, so the panel is redrawn first; an empty edit line
    // then shows that the 1 did not get into the entry.
    keypad->update_text();
    EXPECT_EQ(Edit(), QString());
    // Even while the keypad is shown, a key it has no use for is reported as not taken.
    EXPECT_FALSE(keypad->HandleKey(Qt::Key_F1, QString()));
}

// Input methods send key events without a key code; such an event is no sign key.
TEST_F(KeypadTest, AKeyWithoutACodeLeavesTheSign)
{
    Open(Ui::KEYBOARD_SIGNED_DECIMAL);
    Click("5");
    EXPECT_FALSE(keypad->HandleKey(0, QString()));
    // Taken as a sign key, the event would have made this "-5".
    EXPECT_EQ(Edit(), QStringLiteral("5"));
}

// The entry is the program's, not the panel's: it waits while another panel is shown and the
// panel draws it when it comes back.
TEST_F(KeypadTest, RedrawsOnlyWhileShownAndKeepsTheEntry)
{
    Open(Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, 0, "1   ≤x≤   31");
    Click("12");
    cObjects::currentInput = Ui::INPUT_INFORMATION;
    InputKeyboard::set_limit("1024   ≤x≤   65535");
    keypad->update_text();
    // The old limit still stands because update_text() did nothing while another panel was
    // current.
    EXPECT_EQ(Label("labelKeyboardLimit")->text(), QString::fromUtf8("1   ≤x≤   31"));
    cObjects::currentInput = Ui::INPUT_KEYBOARD;
    keypad->update_text();
    EXPECT_EQ(Label("labelKeyboardLimit")->text(), QString::fromUtf8("1024   ≤x≤   65535"));
    EXPECT_EQ(Edit(), QStringLiteral("12"));
}

TEST_F(KeypadTest, LimitLineIsPlainText)
{
    Open(Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, 0, "<b>0</b> ≤x≤ 1");
    // text() returns the source string for rich text too, so the comparison below would pass even
    // if the tags were rendered as bold. The format has to be checked as well.
    EXPECT_EQ(Label("labelKeyboardLimit")->textFormat(), Qt::PlainText);
    EXPECT_EQ(Label("labelKeyboardLimit")->text(), QString::fromUtf8("<b>0</b> ≤x≤ 1"));
}

// The look of the edit line, from a sheet with the keypad's two classes.
class KeypadErrorStyle : public KeypadTest
{
protected:
    void SetUp() override
    {
        // The sheet is in place before the panel is built. The two classes share a background and
        // differ in text colour, white or C02000, so counting pixels of these two colours tells
        // which one applies.
        qApp->setStyleSheet(
            QStringLiteral("*[Tag~=\"LabelKeyboardEdit\"] { color: white; background-color: rgb(64, 128, 208); }"
                           "*[Tag~=\"LabelKeyboardError\"] { color: #C02000; background-color: rgb(64, 128, 208); }"));
        KeypadTest::SetUp();
    }

    void TearDown() override
    {
        // The panel is destroyed before the sheet is cleared; the sheet belongs to the whole
        // application and would otherwise restyle later tests.
        KeypadTest::TearDown();
        qApp->setStyleSheet(QString());
    }

    // Pixels of the edit line within 4 per channel of the colour.
    int PixelsOf(QRgb colour)
    {
        // Lets pending events, such as a restyle or repaint after a key, run before the picture is
        // taken.
        QApplication::processEvents();
        const QImage image = Label("labelKeyboardEdit")->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                const QRgb p = image.pixel(x, y);
                // The narrow tolerance leaves out the blended pixels at the edges of the glyphs,
                // which belong to neither colour.
                if (std::abs(qRed(p) - qRed(colour)) <= 4 && std::abs(qGreen(p) - qGreen(colour)) <= 4 &&
                    std::abs(qBlue(p) - qBlue(colour)) <= 4)
                    ++count;
            }
        return count;
    }

    // Both colours are tested, so a mixture counts as neither style. With no text there are no
    // coloured pixels, and both functions return false.
    bool ShowsError() { return PixelsOf(qRgb(0xC0, 0x20, 0x00)) > 0 && PixelsOf(qRgb(255, 255, 255)) == 0; }
    bool ShowsNormal() { return PixelsOf(qRgb(255, 255, 255)) > 0 && PixelsOf(qRgb(0xC0, 0x20, 0x00)) == 0; }
};

struct sRejectCase
{
    const char* what;
    int kind;
    unsigned length;
    const char* key;
    const char* shown;
};

// After 123 was rejected.
void PrintTo(const sRejectCase& c, std::ostream* os)
{
    *os << c.what;
}

// Every row starts from a rejected "123". A digit, radix or date separator replaces it, and
// backspace still works on it and leaves "12". The sign, and a digit that finds the entry full,
// cut it to its last character, "3", and add nothing themselves.
const sRejectCase REJECT_CASES[] = {
    {"a digit starts a new entry", Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT, 0, "7", "7"},
    {"the radix starts a new entry", Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT, 0, ".", "."},
    {"backspace keeps the rest", Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT, 0, "<", "12"},
    {"the sign keeps the last character", Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT, 0, "S", "3"},
    {"clear empties", Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT, 0, "C", ""},
    {"a digit at full length is cut to the last character", Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, 3, "4", "3"},
    {"the separator starts a new date", Ui::KEYBOARD_DATE, 0, "S", "/"},
};

class KeypadRejected : public KeypadErrorStyle, public ::testing::WithParamInterface<sRejectCase>
{
};

TEST_P(KeypadRejected, NextKeyEndsTheErrorStyle)
{
    const sRejectCase& c = GetParam();
    Open(c.kind, c.length);
    Click("123");
    ASSERT_TRUE(ShowsNormal());
    Click("=");
    // The test plays the screen's part: OK has handed the text over, and the screen now reports
    // that it cannot use it.
    keypad->parameter_error();
    EXPECT_TRUE(ShowsError());
    EXPECT_EQ(Edit(), QStringLiteral("123")) << "the rejected entry stays to be seen";
    Click(c.key);
    EXPECT_EQ(Edit().toStdString(), c.shown);
    // An empty edit line has no white pixels to find, so the clear row is judged by the missing
    // error colour alone.
    if (*c.shown != '\0')
    {
        EXPECT_TRUE(ShowsNormal());
    }
    EXPECT_EQ(PixelsOf(qRgb(0xC0, 0x20, 0x00)), 0);
    // The fresh start applies to one key only. The 9 is appended to what is left, so "7" hands
    // over "79"; a panel still in the rejected state would have replaced it.
    Click("9=");
    EXPECT_EQ(emitted.back(), std::string(c.shown) + "9");
}

INSTANTIATE_TEST_SUITE_P(Keys, KeypadRejected, ::testing::ValuesIn(REJECT_CASES));

// Enter types nothing: the rejected entry can be handed over again as it is.
TEST_F(KeypadErrorStyle, EnterKeepsTheRejectedEntryInTheErrorStyle)
{
    Open(Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT);
    Click("50=");
    keypad->parameter_error();
    Click("=");
    EXPECT_EQ(emitted, (std::vector<std::string>{"50", "50"}));
    EXPECT_EQ(Edit(), QStringLiteral("50"));
    EXPECT_TRUE(ShowsError());
}

TEST_F(KeypadTest, LanguageChangeRetranslatesAndTheNextRedrawRestores)
{
    cStringCvt::SetRadix(",");
    Open(Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT, 0, "0 ≤x≤ 1");
    Click("1.5");
    // Sending the event alone runs the retranslation without a translator being installed, so the
    // source text "Enter Value" is expected.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(keypad.get(), &change);
    EXPECT_EQ(Label("labelInputKeyboardText")->text(), QStringLiteral("Enter Value"));
    // Retranslating puts the label back to its empty design text. The entry itself is untouched,
    // and the next update_text() draws it again.
    EXPECT_EQ(Edit(), QString());
    keypad->update_text();
    EXPECT_EQ(Edit(), QStringLiteral("1,5"));
    EXPECT_EQ(Key("pushButton_radix")->text(), QStringLiteral(","));
    EXPECT_EQ(Label("labelKeyboardLimit")->text(), QString::fromUtf8("0 ≤x≤ 1"));
}

} // namespace
