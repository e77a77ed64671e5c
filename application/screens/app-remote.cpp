/*
 * Builds a two-page form of setting buttons and turns each tap into a request for a selection
 * panel or for the keypad. A click goes through OpenPanel or OpenKeypad, which leave at most that
 * button checked and emit change_input. A keypad entry comes back through keyboard_execute, is
 * routed by the shared cObjects::keyboardFocus in Apply, and ends in a setter of the remote
 * manager or the Ethernet port. update_text then reads the values back, so the buttons show what
 * those objects hold and not what was typed. The member page selects which values are read and
 * must match the index of the stacked widget.
 */
#include "application/screens/app-remote.h"

#include "application/panels/input-keyboard.h"
#include "application/screens/screen-form.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/qt-helper.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/communications/comm-ethernet.h"
#include "instrument/main/objects.h"
#include "instrument/main/parser.h"
#include "instrument/main/remmgr.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>

namespace
{
// Two digits are enough for 30 and five for 65535, but 99 or 99999 still fit. The length only
// bounds the typing; whether a number is in range is decided by the setter called in Apply.
constexpr unsigned GPIB_EDIT_LENGTH = 2;
constexpr unsigned PORT_EDIT_LENGTH = 5;

// Appends a page to the stack and returns the empty column its buttons go into. The order of the
// calls fixes the page index: the first call makes page 0 and the second page 1, the numbers
// update_text tests. The layout belongs to the inner field, whose geometry is fixed, so the column
// doesn't grow with the page.
QVBoxLayout* BuildPage(QStackedWidget* stack, const char* pageName, const char* fieldName, const char* layoutName)
{
    auto* page = new QWidget(stack);
    page->setObjectName(pageName);
    auto* field = new QWidget(page);
    field->setObjectName(fieldName);
    field->setGeometry(5, 15, 514, 364);
    auto* column = new QVBoxLayout(field);
    column->setObjectName(layoutName);
    column->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(page);
    return column;
}

// A disabled button emits no click but keeps its place in the column, so the rows around it don't
// move. The flag adds a tag to the disabled state and doesn't replace it.
void Disable(MDualTextPushButton* button, bool invisible)
{
    button->setEnabled(false);
    if (invisible)
        button->setProperty("Tag", QStringList{QStringLiteral("Disabled")});
}

// Gives null when there is no remote manager, so callers need one test to cover both a missing
// manager and a missing Ethernet port.
cCommEthernet* Ethernet()
{
    return cObjects::remoteMgr != nullptr ? cObjects::remoteMgr->GetEthernet() : nullptr;
}
} // namespace

// The blocker is made before the form and shared by all buttons that SetButtonStyle makes deaf;
// one filter object can serve several widgets.
AppRemote::AppRemote(QWidget* parent) : QWidget(parent), blocker(new QTouchEventFilter(true, this))
{
    BuildForm();
}

AppRemote::~AppRemote() = default;

// Runs once, from the constructor. Names, parents and buttons must be in place before the last two
// calls: RetranslateForm dereferences the buttons, and connectSlotsByName looks up children by
// object name.
void AppRemote::BuildForm()
{
    setObjectName("AppRemote");
    resize(528, 480);
    setWindowTitle(QString());

    frameAppRemoteField = new QStackedWidget(this);
    frameAppRemoteField->setObjectName("frameAppRemoteField");
    frameAppRemoteField->setGeometry(0, 48, 528, 388);
    frameAppRemoteField->setProperty("Tag", QStringList{QStringLiteral("FieldApp")});
    frameAppRemoteField->setAutoFillBackground(false);
    settingsGroup = new QButtonGroup(this);
    settingsGroup->setObjectName("settingsGroup");
    // Non-exclusive, because an exclusive group would not let the user uncheck the pressed button
    // by tapping it again, which is how a panel is closed. PullAllExcept keeps the others
    // unchecked instead.
    settingsGroup->setExclusive(false);

    QVBoxLayout* one = BuildPage(frameAppRemoteField, "frameAppRemote_Page1", "fieldAppRemote_Page1", "verticalLayout_Page1");
    buttonCommandSet = AddColumnButton(one, settingsGroup, "buttonCommandSet");
    buttonTerminationChar = AddColumnButton(one, settingsGroup, "buttonTerminationChar");
    buttonChecksum = AddColumnButton(one, settingsGroup, "buttonChecksum");
    buttonGpibAddress = AddColumnButton(one, settingsGroup, "buttonGpibAddress");
    buttonSpare1 = AddColumnButton(one, settingsGroup, "buttonSpare1");
    buttonBaud = AddColumnButton(one, settingsGroup, "buttonBaud");
    buttonSerialFormat = AddColumnButton(one, settingsGroup, "buttonSerialFormat");
    buttonEcho = AddColumnButton(one, settingsGroup, "buttonEcho");
    QVBoxLayout* two = BuildPage(frameAppRemoteField, "frameAppRemote_Page2", "fieldAppRemote_Page2", "verticalLayout_Page2");
    buttonIPAddress = AddColumnButton(two, settingsGroup, "buttonIPAddress");
    buttonNetmask = AddColumnButton(two, settingsGroup, "buttonNetmask");
    buttonGateway = AddColumnButton(two, settingsGroup, "buttonGateway");
    buttonPort = AddColumnButton(two, settingsGroup, "buttonPort");
    buttonDHCP = AddColumnButton(two, settingsGroup, "buttonDHCP");
    buttonMacAddress = AddColumnButton(two, settingsGroup, "buttonMacAddress");
    buttonSpare3 = AddColumnButton(two, settingsGroup, "buttonSpare3");
    buttonSpare4 = AddColumnButton(two, settingsGroup, "buttonSpare4");
    Disable(buttonChecksum, false);
    Disable(buttonSpare1, false);
    Disable(buttonMacAddress, false);
    Disable(buttonSpare3, true);
    Disable(buttonSpare4, true);

    toolbarAppRemote = new QGroupBox(this);
    toolbarAppRemote->setObjectName("toolbarAppRemote");
    toolbarAppRemote->setGeometry(0, 0, 288, 48);
    toolbarAppRemote->setProperty("Tag", QStringList{QStringLiteral("FieldTitle")});
    iconAppRemote = new QLabel(toolbarAppRemote);
    iconAppRemote->setObjectName("iconAppRemote");
    iconAppRemote->setGeometry(11, 12, 41, 23);
    iconAppRemote->setPixmap(QPixmap(QStringLiteral(":/icons/remote_connection.png")));
    iconAppRemote->setScaledContents(true);
    iconAppRemote->setAlignment(Qt::AlignCenter);
    textAppRemote = new QLabel(toolbarAppRemote);
    textAppRemote->setObjectName("textAppRemote");
    textAppRemote->setGeometry(60, 12, 200, 24);
    QFont titleFont(QStringLiteral("DejaVu Sans"), 16);
    titleFont.setBold(false);
    textAppRemote->setFont(titleFont);
    textAppRemote->setAutoFillBackground(false);

    // Starts at y 419 while the stacked widget reaches down to 436. Being created later, this
    // strip lies on top of the overlap, so its page buttons get the touches there.
    groupRemoteButtons = new QGroupBox(this);
    groupRemoteButtons->setObjectName("groupRemoteButtons");
    groupRemoteButtons->setGeometry(0, 419, 528, 61);
    groupRemoteButtons->setMinimumSize(510, 40);
    groupRemoteButtons->setProperty("Tag", QStringList{QStringLiteral("FieldApp")});
    pages = BuildPageRow(groupRemoteButtons, 150, 17,
                         {"horizontalLayout", "horizontalLayout_2", "buttonRemotePageBack", "iconRemoteMenuPage1",
                          "iconRemoteMenuPage2", "buttonRemotePageForward"},
                         true);

    RetranslateForm();
    // Connects by name: a slot on_buttonBaud_clicked is tied to the child named "buttonBaud".
    // Renaming a button, or one of the page row names above, without its slot leaves it dead, with
    // no compile error. A second call would connect every slot twice and run each handler twice
    // per tap.
    QMetaObject::connectSlotsByName(this);
}

// Sets only the fixed texts, so it can run again at any time without touching a setting. Values on
// the right, including the translated On, Off and parity names, are written by update_text.
void AppRemote::RetranslateForm()
{
    buttonCommandSet->setText(tr("Command Set"));
    buttonTerminationChar->setText(tr("Termination Char"));
    buttonGpibAddress->setText(tr("GPIB Address"));
    buttonBaud->setText(tr("BAUD"));
    buttonSerialFormat->setText(tr("Serial Format"));
    buttonEcho->setText(tr("Echo"));
    buttonIPAddress->setText(tr("IP Address"));
    buttonNetmask->setText(tr("Netmask"));
    buttonGateway->setText(tr("Gateway"));
    buttonPort->setText(tr("Port"));
    buttonDHCP->setText(tr("DHCP"));
    buttonMacAddress->setText(tr("MAC Address"));
    for (MDualTextPushButton* empty : {buttonChecksum, buttonSpare1, buttonSpare3, buttonSpare4})
        empty->setText(QString());
    toolbarAppRemote->setTitle(QString());
    groupRemoteButtons->setTitle(QString());
    iconAppRemote->setText(QString());
    textAppRemote->setText(tr("Remote Settings"));
    pages.back->setText(QString());
    pages.forward->setText(QString());
}

// Qt sends LanguageChange when a translator is installed or removed. The base class gets every
// event afterwards, this one included.
void AppRemote::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm();
    QWidget::changeEvent(event);
}

bool AppRemote::PullAllExcept(QPushButton* keep)
{
    PullAllButtonsExcept(settingsGroup, keep);
    return true;
}

// The stored data and stop bit settings count from 0, so 7 and 1 are added to get the real
// numbers. Data bits 1, stop bits 0 and PARITY_NONE give "8/1/NONE" when untranslated; data bits 0
// would give 7. A new setting value in either enumeration must keep this spacing.
std::string AppRemote::BuildSerialFormatString()
{
    if (cObjects::remoteMgr == nullptr)
        return "";
    cRemoteMgr& remote = *cObjects::remoteMgr;
    std::string parity;
    switch (remote.GetSerialParity())
    {
    case PARITY_NONE:
        parity = tr("NONE").toStdString();
        break;
    case PARITY_ODD:
        parity = tr("ODD").toStdString();
        break;
    case PARITY_EVEN:
        parity = tr("EVEN").toStdString();
        break;
    default:
        break;
    }
    return std::to_string(static_cast<int>(remote.GetSerialDataBits()) + 7) + "/" +
           std::to_string(static_cast<int>(remote.GetSerialStopBits()) + 1) + "/" + parity;
}

// Without a remote manager the echo reads as Off, where the serial format would be empty.
std::string AppRemote::BuildSerialEchoString()
{
    const bool on = cObjects::remoteMgr != nullptr && cObjects::remoteMgr->GetSerialEcho();
    return (on ? tr("On") : tr("Off")).toStdString();
}

void AppRemote::SetButtonStyle(QWidget* widget, const std::string& style, bool touchable)
{
    SetButtonStyleIfNotAlreadySet(widget, style);
    // Removing a filter never installed, or installing it twice, leaves one at most.
    widget->removeEventFilter(blocker);
    if (!touchable)
        widget->installEventFilter(blocker);
}

// Qt toggles a checkable button before it emits clicked, so isChecked already tells the new state.
// The first tap finds it checked and opens the panel; a second tap finds it unchecked and goes
// back to the menu.
void AppRemote::OpenPanel(QPushButton* button, Ui::eInput input)
{
    PullAllExcept(button);
    emit change_input(button->isChecked() ? input : Ui::INPUT_MENU);
}

// Same toggle rule as OpenPanel, with the keypad prepared before it is requested. The focus is
// what Apply later uses to pick the setter, so it must be set for every keypad opened here; a
// stale one would send the entry to another setting. A null limit means that no limit line is set,
// as for the three addresses.
void AppRemote::OpenKeypad(QPushButton* button, Ui::eKeyboardFocus focus, Ui::eKeyboardType kind, unsigned length,
                           const char* limit)
{
    PullAllExcept(button);
    if (!button->isChecked())
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    cObjects::keyboardFocus = focus;
    InputKeyboard::clear();
    InputKeyboard::set_type(kind);
    InputKeyboard::set_edit_length(length);
    if (limit != nullptr)
        InputKeyboard::set_limit(limit);
    // Emitted last, so whoever shows the keypad on this signal finds it emptied and with its type,
    // length and limit in place.
    emit change_input(Ui::INPUT_KEYBOARD);
}

void AppRemote::on_buttonCommandSet_clicked()
{
    OpenPanel(buttonCommandSet, Ui::INPUT_COMMAND_SET);
}

void AppRemote::on_buttonTerminationChar_clicked()
{
    OpenPanel(buttonTerminationChar, Ui::INPUT_TERMINATION_CHAR);
}

void AppRemote::on_buttonBaud_clicked()
{
    OpenPanel(buttonBaud, Ui::INPUT_BAUD);
}

void AppRemote::on_buttonSerialFormat_clicked()
{
    OpenPanel(buttonSerialFormat, Ui::INPUT_SERIAL_FORMAT);
}

void AppRemote::on_buttonEcho_clicked()
{
    OpenPanel(buttonEcho, Ui::INPUT_ECHO);
}

void AppRemote::on_buttonDHCP_clicked()
{
    OpenPanel(buttonDHCP, Ui::INPUT_DHCP);
}

void AppRemote::on_buttonGpibAddress_clicked()
{
    OpenKeypad(buttonGpibAddress, Ui::FOCUS_GPIB_ADDRESS, Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, GPIB_EDIT_LENGTH,
               GPIB_LIMIT);
}

void AppRemote::on_buttonIPAddress_clicked()
{
    OpenKeypad(buttonIPAddress, Ui::FOCUS_IP_ADDRESS, Ui::KEYBOARD_ADDRESS, InputKeyboard::ADDRESS_EDIT_LENGTH, nullptr);
}

void AppRemote::on_buttonNetmask_clicked()
{
    OpenKeypad(buttonNetmask, Ui::FOCUS_NETMASK, Ui::KEYBOARD_ADDRESS, InputKeyboard::ADDRESS_EDIT_LENGTH, nullptr);
}

void AppRemote::on_buttonGateway_clicked()
{
    OpenKeypad(buttonGateway, Ui::FOCUS_GATEWAY, Ui::KEYBOARD_ADDRESS, InputKeyboard::ADDRESS_EDIT_LENGTH, nullptr);
}

void AppRemote::on_buttonPort_clicked()
{
    OpenKeypad(buttonPort, Ui::FOCUS_PORT, Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, PORT_EDIT_LENGTH, PORT_LIMIT);
}

// Hands the entry to the setter for the given focus and returns whether it was taken. Without a
// remote manager or Ethernet port every focus is refused, the GPIB address included. A focus that
// belongs to another screen falls to the default and is refused too.
bool AppRemote::Apply(int focus)
{
    cCommEthernet* ethernet = Ethernet();
    if (cObjects::remoteMgr == nullptr || ethernet == nullptr)
        return false;
    // An empty entry is no value; the setters would read it as 0.
    if (entry.GetStringTrimmed().empty())
        return false;
    switch (focus)
    {
    case Ui::FOCUS_GPIB_ADDRESS:
        return cObjects::remoteMgr->SetGpibAddress(entry) != 0;
    case Ui::FOCUS_IP_ADDRESS:
        return ethernet->SetIpAddress(entry.GetString().c_str());
    case Ui::FOCUS_NETMASK:
        return ethernet->SetNetmask(entry.GetString().c_str());
    case Ui::FOCUS_GATEWAY:
        return ethernet->SetGateway(entry.GetString().c_str());
    case Ui::FOCUS_PORT:
        // Only digits are a port: GetUnsigned would read "1e5" or "80x" as a smaller number.
        return entry.isUnsignedNumber() && ethernet->SetPort(entry.GetUnsigned());
    default:
        return false;
    }
}

// The text is copied into the member first, since Apply reads it from there. The values are
// refreshed whether or not the entry was taken, and before either signal. Only an accepted entry
// asks for the menu; a refused one reports the error and makes no request to change the input.
void AppRemote::keyboard_execute(std::string& value)
{
    if (cObjects::currentApp != Ui::APP_REMOTE)
        return;
    entry = value;
    const bool taken = Apply(cObjects::keyboardFocus);
    update_text();
    if (taken)
        emit change_input(Ui::INPUT_MENU);
    else
        emit parameter_error();
}

void AppRemote::update_text()
{
    if (cObjects::currentApp != Ui::APP_REMOTE || cObjects::remoteMgr == nullptr)
        return;
    cRemoteMgr& remote = *cObjects::remoteMgr;
    // Holds back painting so that the new texts and styles appear together. Both early exits lie
    // above this line; a return added further down would leave the screen frozen unless it turned
    // updates on again.
    setUpdatesEnabled(false);
    if (page == 0)
    {
        // The command set shown is that of the local source's parser. Without such a parser the
        // button keeps its previous text.
        if (cParser* parser = remote.GetParser(SOURCE_LOCAL))
            buttonCommandSet->setRightText(QString::fromStdString(parser->GetCommandSetString()));
        buttonGpibAddress->setRightText(QString::fromStdString(remote.GetGpibAddressString()));
        buttonBaud->setRightText(QString::fromStdString(remote.GetSerialBaudString()));
        buttonSerialFormat->setRightText(QString::fromStdString(BuildSerialFormatString()));
        buttonEcho->setRightText(QString::fromStdString(BuildSerialEchoString()));
        buttonTerminationChar->setRightText(QString::fromStdString(remote.GetOutputTerminationString()));
    }
    else if (page == 1)
    {
        if (cCommEthernet* ethernet = Ethernet())
        {
            buttonIPAddress->setRightText(QString::fromStdString(ethernet->GetIpAddress()));
            buttonNetmask->setRightText(QString::fromStdString(ethernet->GetNetmask()));
            buttonGateway->setRightText(QString::fromStdString(ethernet->GetGateway()));
            buttonPort->setRightText(QString::fromStdString(ethernet->GetPortString()));
            buttonDHCP->setRightText(ethernet->GetDHCP() ? tr("On") : tr("Off"));
            buttonMacAddress->setRightText(QString::fromStdString(ethernet->GetMacAddress()));
            // Under DHCP the server gives the addresses: their buttons are greyed and deaf.
            const bool dhcp = ethernet->GetDHCP();
            // OpenKeypad doesn't look at DHCP, so the filter set here is what stops a touch from
            // opening an address keypad. The state is renewed only when this runs with page 1
            // shown, so a change of DHCP needs another update_text to take effect on the buttons.
            // The port button stays usable either way.
            for (QWidget* address : {buttonIPAddress, buttonNetmask, buttonGateway})
                SetButtonStyle(address, dhcp ? "ButtonAppGreyed" : "ButtonApp", !dhcp);
        }
    }
    setUpdatesEnabled(true);
}

// Expects an index from 0 to count - 1; next_page and previous_page see to that. The member is set
// first because update_icons and update_text both read it. Asking for the menu at the end replaces
// a panel or keypad opened for a button on the page just left.
void AppRemote::ShowPage(int shown)
{
    page = shown;
    frameAppRemoteField->setCurrentIndex(page);
    update_icons();
    update_text();
    emit change_input(Ui::INPUT_MENU);
}

// Wraps at the end: with two pages, page 0 goes to 1, and from page 1 the sum 2 reaches the count
// and gives 0.
void AppRemote::next_page()
{
    ShowPage(page + 1 >= frameAppRemoteField->count() ? 0 : page + 1);
}

// Wraps the other way: from page 0 the result would be -1, so the last page, 1 of the two, is
// shown.
void AppRemote::previous_page()
{
    ShowPage(page - 1 < 0 ? frameAppRemoteField->count() - 1 : page - 1);
}

void AppRemote::update_icons()
{
    ShowPageDots(pages, page);
}

void AppRemote::on_buttonRemotePageForward_clicked()
{
    next_page();
}

void AppRemote::on_buttonRemotePageBack_clicked()
{
    previous_page();
}
