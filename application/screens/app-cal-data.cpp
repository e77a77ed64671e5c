/*
 * Everything follows the selected device: select_cal_device chooses the visible rows and
 * update_text fills them from the head or the sensor manager. A column button opens an input panel
 * through change_input, and the entered text comes back through keyboard_execute to Accept. A
 * sensor's entry is handed to the sensor manager there, while a head's waits in the edit slot with
 * the save-required flag set until SaveEditCopy carries it over. Save and Restore ask first and
 * repeat their checks when the answer arrives, since the lock, the screen or the device may have
 * changed meanwhile.
 */
#include "application/screens/app-cal-data.h"

#include "application/dialogs/input-calibration-choices.h"
#include "application/panels/input-alpha.h"
#include "application/panels/input-keyboard.h"
#include "application/screens/app-cal-data-form.h"
#include "application/widgets/qt-helper.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/utility/units/pressure.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStyle>
#include <QVariant>

namespace
{
const QStringList USABLE{QStringLiteral("ButtonApp")};
const QStringList GREYED{QStringLiteral("ButtonAppGreyed")};
const QStringList FLAT{QStringLiteral("ButtonAppFlat")};
const QStringList FIELD{QStringLiteral("ButtonAppFlatBordered")};
const QStringList EMPTY_FIELD{QStringLiteral("ButtonAppFlatGreyedBordered")};

constexpr unsigned VALUE_WIDTH = 10;
constexpr unsigned SPAN_DECIMALS = 7;
// The ten characters of "MM/DD/YYYY", the pattern given to the keypad.
constexpr unsigned DATE_LENGTH = 10;
constexpr unsigned CERTIFICATE_LENGTH = 16;

// By device 1 to 6: the device button's text with the sensor present and without it, and the
// decimals of its zero.
struct sSensorRow
{
    const char* present;
    const char* absent;
    unsigned zeroDecimals;
};
// Indexed directly by device, so the rows must keep the order of the device numbers. Row 0 is a
// filler, as the head is drawn by DrawHead. The texts stay in English here and are translated at
// each draw, which lets a language change take effect.
const sSensorRow SENSORS[Ui::DEVICE_COUNT] = {
    {"", "", 0},
    {QT_TRANSLATE_NOOP("AppCalData", "Head Temperature"), QT_TRANSLATE_NOOP("AppCalData", "No Probe Found"), 2},
    {QT_TRANSLATE_NOOP("AppCalData", "Ambient Pressure"), QT_TRANSLATE_NOOP("AppCalData", "No Sensor Found"), 6},
    {QT_TRANSLATE_NOOP("AppCalData", "Ambient Temperature"), QT_TRANSLATE_NOOP("AppCalData", "No Sensor Found"), 2},
    {QT_TRANSLATE_NOOP("AppCalData", "Relative Humidity"), QT_TRANSLATE_NOOP("AppCalData", "No Sensor Found"), 2},
    {QT_TRANSLATE_NOOP("AppCalData", "Barometer"), QT_TRANSLATE_NOOP("AppCalData", "No Barometer Found"), 6},
    {QT_TRANSLATE_NOOP("AppCalData", "Vacuum Sensor"), QT_TRANSLATE_NOOP("AppCalData", "No Sensor Found"), 6},
};

// For lupdate: texts the core hands over in English.
[[maybe_unused]] const char* const CORE_TEXTS[] = {
    QT_TRANSLATE_NOOP("AppCalData", "Gauge"),
    QT_TRANSLATE_NOOP("AppCalData", "Absolute"),
    QT_TRANSLATE_NOOP("AppCalData", "No Date"),
};

// A text without a translation comes back unchanged, so an unknown text from the core still shows
// in English.
QString Translated(const char* text)
{
    return QCoreApplication::translate("AppCalData", text);
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Dereferences without a check, as does Sensors(); callers must have tested the pointer, usually
// through Shown().
cHeadMgr& Heads()
{
    return *cObjects::headMgr;
}

cSensorMgr& Sensors()
{
    return *cObjects::senMgr;
}

// The cast checks no range; SaveEditCopy tests the slot itself before using it.
cHeadMgr::eHead CurrentSlot()
{
    return static_cast<cHeadMgr::eHead>(cObjects::currentHead);
}

// Also vouches for both manager pointers, so it has to come before DevicePresent or any drawing.
bool Shown()
{
    return cObjects::currentApp == Ui::APP_CAL_DATA && cObjects::headMgr != nullptr && cObjects::senMgr != nullptr;
}

// The screen is behind the menu's calibration opening; a relock while it is shown (the service
// screen, a remote command) takes every change away at once.
bool CalUnlocked()
{
    // Without an instrument manager the screen counts as locked. The comparison is for equality: a
    // different unlock state does not count, whatever its value.
    return cObjects::instrumentMgr != nullptr &&
           cObjects::instrumentMgr->getMenuUnlock() == Ui::ScreenUnlockNeeded(Ui::APP_CAL_DATA);
}

// Any other answer counts as a refusal.
bool Accepted(NagButtonResponse answer)
{
    return answer == NAG_RESPONSE_YES || answer == NAG_RESPONSE_OK;
}

// Leading and trailing blanks off, cut at the first line end.
std::string Trimmed(const std::string& text)
{
    // Without a line end find_first_of gives npos, and substr then takes the whole text.
    const std::string line = text.substr(0, text.find_first_of("\r\n"));
    const auto first = line.find_first_not_of(" \t\v\f");
    // A blank text must leave here, because substr would throw with a start of npos.
    if (first == std::string::npos)
        return std::string();
    // For "  AB " the first index is 2 and the last 3, so 3 - 2 + 1 = 2 characters remain: "AB".
    return line.substr(first, line.find_last_not_of(" \t\v\f") - first + 1);
}

// Text for the date field: the date as stored, "No Date" when it is none.
QString DateText(cStringCvt& date)
{
    const std::string shown = date.GetDateLong();
    return date.IsDate() ? Text(shown) : Translated(shown.c_str());
}
} // namespace

AppCalData::AppCalData(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui_AppCalData>())
{
    ui->setupUi(this);
    // Owned by this widget through Qt's parent link; the one filter serves every button made deaf.
    touchFilter = new QTouchEventFilter(true, this);
    // Matches the initial device, the head, which has neither zero nor span.
    ui->buttonZero->hide();
    ui->buttonSpan->hide();
}

// Defined here because the unique_ptr needs the complete Ui_AppCalData to delete it, and the
// header only declares that class.
AppCalData::~AppCalData() = default;

void AppCalData::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
    {
        ui->retranslateUi(this);
        // Some values are translated texts too, such as "No Sensor Found". While another screen is
        // current this draws nothing, and they change at the next refresh.
        update_text();
    }
    QWidget::changeEvent(event);
}

void AppCalData::SetButtonStyle(QWidget* widget, const QStringList& tag)
{
    // Polishing again is what makes a style sheet notice a changed property; it is skipped when
    // the words are the same, as on most redraws.
    if (widget->property("Tag").toStringList() != tag)
    {
        widget->setProperty("Tag", tag);
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
    // Runs even when the style is unchanged, and so removes a filter set separately:
    // SetDeaf(widget, true) must come after SetButtonStyle, as in DrawHead. The list is searched
    // for the whole word, so "ButtonAppFlatGreyedBordered" does not make a widget deaf.
    SetDeaf(widget, tag.contains(QStringLiteral("ButtonAppGreyed")));
}

void AppCalData::SetDeaf(QWidget* widget, bool deaf)
{
    // Both calls can be repeated: Qt keeps a filter installed twice only once, and removing one
    // that is not installed does nothing.
    if (deaf)
        widget->installEventFilter(touchFilter);
    else
        widget->removeEventFilter(touchFilter);
}

bool AppCalData::DevicePresent()
{
    cSensorMgr& sensors = Sensors();
    if (device == Ui::DEVICE_HEAD)
        return Heads().isValidHeadSelected();
    if (cSensorMgr::IsEMMDev(device))
        return sensors.GetEMMPresent();
    if (device == Ui::DEVICE_BARO)
        return sensors.IsInitialized(device) && sensors.GetBaroPresent(); // a silent one is none
    return sensors.IsInitialized(device);
}

bool AppCalData::PullAllExcept(QPushButton* keep)
{
    PullAllButtonsExcept(ui->settingsGroup, keep);
    return true;
}

// ---- Drawing ----------------------------------------------------------------------------------

void AppCalData::update_text()
{
    if (!Shown())
        return;
    // Holds back painting so the rows change together. Nothing may return before updates are
    // enabled again, or the screen would stay frozen.
    setUpdatesEnabled(false);
    if (device == Ui::DEVICE_HEAD)
        DrawHead();
    else
        DrawSensor();
    updateSaveButtonState();
    setUpdatesEnabled(true);
}

void AppCalData::DrawSensor()
{
    cSensorMgr& sensors = Sensors();
    const bool present = DevicePresent();
    const sSensorRow& row = SENSORS[device];
    ui->buttonDeviceSelect->setRightText(Translated(present ? row.present : row.absent));
    MDualTextPushButton* const values[] = {ui->buttonSerialNumber, ui->buttonZero, ui->buttonSpan};
    if (!present)
    {
        // The fields are emptied as well as restyled, or the previous device's values would remain
        // under the new name.
        for (MDualTextPushButton* value : values)
        {
            value->setRightText(QString());
            SetButtonStyle(value, EMPTY_FIELD);
        }
        SetButtonStyle(ui->buttonRestoreCal, GREYED);
        DrawDateAndCertificate(false);
        return;
    }
    ui->buttonSerialNumber->setRightText(Text(sensors.GetDeviceSN(device).GetStringNoTerm()));
    // cvt is shared with keyboard_execute, and drawing overwrites it; an entry must therefore be
    // accepted before the screen is redrawn.
    cvt = sensors.GetZero(device);
    // The decimals of the zero depend on the device, 2 for temperatures and humidity and 6 for the
    // others, while the span has 7 for each.
    ui->buttonZero->setRightText(Text(cvt.GetFixedPointString(VALUE_WIDTH, row.zeroDecimals, SOURCE_LOCAL)));
    cvt = sensors.GetSpan(device);
    ui->buttonSpan->setRightText(Text(cvt.GetFixedPointString(VALUE_WIDTH, SPAN_DECIMALS, SOURCE_LOCAL)));
    for (MDualTextPushButton* value : values)
        SetButtonStyle(value, FIELD);
    SetButtonStyle(ui->buttonRestoreCal, USABLE);
    DrawDateAndCertificate(true);
}

void AppCalData::DrawHead()
{
    cHeadMgr& heads = Heads();
    if (!DevicePresent())
    {
        ui->buttonDeviceSelect->setRightText(Translated(QT_TRANSLATE_NOOP("AppCalData", "No Head Selected")));
        for (MDualTextPushButton* value : {ui->buttonSerialNumber, ui->buttonPistonCylinderSerialNumber})
        {
            value->setRightText(QString());
            SetButtonStyle(value, EMPTY_FIELD);
        }
        ui->buttonHeadTypeInfo->setRightText(QString());
        SetButtonStyle(ui->buttonHeadTypeInfo, FIELD);
        // The field style alone leaves the button responsive; without this a press would open the
        // pressure type input with no head selected.
        SetDeaf(ui->buttonHeadTypeInfo, true);
        SetButtonStyle(ui->buttonRestoreCal, GREYED);
        DrawDateAndCertificate(false);
        return;
    }
    // Only a head measuring absolute natively may also measure gauge: the others show gauge, flat.
    PType type = GAUGE;
    if (heads.GetNativePressureType() == ABSOLUTE)
    {
        SetButtonStyle(ui->buttonHeadTypeInfo, USABLE);
        type = heads.GetCurrentPressureType();
    }
    else
    {
        SetButtonStyle(ui->buttonHeadTypeInfo, FIELD);
        SetDeaf(ui->buttonHeadTypeInfo, true);
    }
    // Drawing also writes: each redraw puts the type chosen above into the edit slot, and the type
    // row below reads it back from there. It has to come before the slot's date and certificate
    // are drawn.
    heads.SetCurrentPressureType(EDIT, type);
    ui->buttonDeviceSelect->setRightText(Text(heads.GetShortHeadString()));
    ui->buttonSerialNumber->setRightText(Text(Sensors().GetDeviceSN(Ui::DEVICE_HEAD).GetStringNoTerm()));
    SetButtonStyle(ui->buttonSerialNumber, FIELD);
    ui->buttonPistonCylinderSerialNumber->setRightText(Text(heads.GetPistonCylinderSerialNumberString()));
    SetButtonStyle(ui->buttonPistonCylinderSerialNumber, FLAT);
    ui->buttonHeadTypeInfo->setRightText(
        Translated(Pressure::get_pressure_type_display_string(heads.GetCurrentPressureType(EDIT))));
    SetButtonStyle(ui->buttonRestoreCal, USABLE);
    DrawDateAndCertificate(true);
}

void AppCalData::DrawDateAndCertificate(bool available)
{
    cSensorMgr& sensors = Sensors();
    const bool head = device == Ui::DEVICE_HEAD;
    // A head has both entries, a sensor only those its features name. With available false the
    // sensor manager is not asked.
    const bool hasDate = available && (head || sensors.HasFeature(device, FEATURE_DATE_OF_CAL));
    const bool hasCertificate = available && (head || sensors.HasFeature(device, FEATURE_CERTIFICATE));
    if (hasDate)
    {
        // Either source goes through cvt, so that DateText can tell a date from a text that is
        // none.
        cvt = head ? Heads().GetDateOfCalString(EDIT) : sensors.GetDateOfCal(device).GetString();
        ui->buttonDateOfCal->setRightText(DateText(cvt));
    }
    else
        ui->buttonDateOfCal->setRightText(QString());
    // Greyed also means deaf, so a device without this feature cannot open the date entry.
    SetButtonStyle(ui->buttonDateOfCal, hasDate ? USABLE : GREYED);
    if (hasCertificate)
        ui->buttonCertificate->setRightText(
            Text(head ? Heads().GetCertificateString(EDIT) : sensors.GetCertificate(device).GetStringNoTerm()));
    else
        ui->buttonCertificate->setRightText(QString());
    SetButtonStyle(ui->buttonCertificate, hasCertificate ? USABLE : GREYED);
}

void AppCalData::updateSaveButtonState()
{
    if (device != Ui::DEVICE_HEAD)
    {
        // Once a head is selected again, SetButtonStyle below removes this filter or keeps it,
        // depending on whether a save is required.
        ui->buttonSave->installEventFilter(touchFilter);
        ui->buttonSave->hide();
        return;
    }
    ui->buttonSave->show();
    const bool required = cObjects::instrumentMgr != nullptr && cObjects::instrumentMgr->getCurrentHeadSaveRequired();
    SetButtonStyle(ui->buttonSave, required ? USABLE : GREYED);
}

void AppCalData::SetSaveRequired(bool required)
{
    cInstrumentMgr* instrument = cObjects::instrumentMgr;
    if (instrument == nullptr)
        return;
    // A sensor keeps nothing to save: its module took the change already.
    if (required && device == Ui::DEVICE_HEAD)
        instrument->setCurrentHeadSaveRequired(true);
    else
        instrument->clearCurrentHeadSaveRequired();
}

// ---- Devices and the head's edit slot -------------------------------------------------------------

void AppCalData::select_cal_device(Ui::eDevice chosen)
{
    // The cast also catches negative values: -1 becomes the largest unsigned number. This check
    // protects the SENSORS index in DrawSensor.
    if (static_cast<unsigned>(chosen) >= Ui::DEVICE_COUNT)
        return;
    device = chosen;
    const bool head = device == Ui::DEVICE_HEAD;
    // Head and sensor rows swap here, even when the screen is not current and update_text draws
    // nothing.
    ui->buttonHeadTypeInfo->setEnabled(head);
    ui->buttonHeadTypeInfo->setVisible(head);
    ui->buttonPistonCylinderSerialNumber->setVisible(head);
    ui->buttonZero->setVisible(!head);
    ui->buttonSpan->setVisible(!head);
    update_text();
}

void AppCalData::reset()
{
    if (cObjects::headMgr == nullptr)
        return;
    PullAllExcept(nullptr);
    // The flag goes with the edits it stands for; left set, it would offer to save an untouched
    // copy.
    SetSaveRequired(false);
    cHeadMgr& heads = Heads();
    // Emptied first, so that no old entries survive when there is nothing to copy below.
    if (heads.isValidHead(EDIT))
        heads.getHead(EDIT).initialize();
    // With neither a head file nor a smart head there is no source, and the slot stays
    // initialised.
    if (heads.GetNumberHeadFiles() != 0 || heads.isSmartHead())
        heads.CopyLiveHeadToTemp(CurrentSlot());
    update_text();
}

void AppCalData::update_smarthead(bool connected)
{
    if (!connected)
        reset();
}

// ---- Buttons ----------------------------------------------------------------------------------

bool AppCalData::Pressed(QPushButton* button, bool needsUnlock)
{
    PullAllExcept(button);
    // The first click leaves the button checked and opens its input; a second click unchecks it
    // and lands below, back at the menu.
    if (button->isChecked() && (!needsUnlock || CalUnlocked()))
        return true;
    // Needed for the locked case, where the click has already checked the button. setChecked emits
    // no clicked signal, so the slot does not run again.
    button->setChecked(false);
    emit change_input(Ui::INPUT_MENU);
    return false;
}

void AppCalData::on_buttonDeviceSelect_clicked()
{
    // Choosing a device only changes what is shown, so it needs no unlock.
    if (Pressed(ui->buttonDeviceSelect, false))
        emit change_input(Ui::INPUT_DEVICE);
}

void AppCalData::on_buttonHeadTypeInfo_clicked()
{
    if (!Pressed(ui->buttonHeadTypeInfo, false))
        return;
    // A static setting of the panel, so it is made before the panel is opened.
    InputPressureType::set_allow_bidrectional(false);
    emit change_input(Ui::INPUT_PRESSURE_TYPE);
}

void AppCalData::on_buttonDateOfCal_clicked()
{
    if (!Pressed(ui->buttonDateOfCal, true))
        return;
    // Tells keyboard_execute which entry the returned text belongs to. The keypad is cleared and
    // configured before change_input asks for it.
    cObjects::keyboardFocus = Ui::FOCUS_DATE_OF_CAL;
    InputKeyboard::clear();
    InputKeyboard::set_type(Ui::KEYBOARD_DATE_LIMIT);
    InputKeyboard::set_edit_length(DATE_LENGTH);
    InputKeyboard::set_limit("MM/DD/YYYY");
    emit change_input(Ui::INPUT_KEYBOARD);
}

void AppCalData::on_buttonCertificate_clicked()
{
    if (!Pressed(ui->buttonCertificate, true))
        return;
    // As with the date, the focus decides where the text goes; without it Accept would treat the
    // entry as a date.
    cObjects::keyboardFocus = Ui::FOCUS_CERTIFICATE;
    InputAlpha::clear();
    InputAlpha::set_edit_length(CERTIFICATE_LENGTH);
    InputAlpha::set_type(Ui::ALPHA_UNDERSCORE);
    emit change_input(Ui::INPUT_ALPHA);
}

void AppCalData::on_buttonRestoreCal_clicked()
{
    // Restore is not checkable, so it bypasses Pressed and checks the lock itself. Shown comes
    // before DevicePresent, which dereferences the managers.
    if (!CalUnlocked() || !Shown() || !DevicePresent())
        return;
    ShowNag(Translated(QT_TRANSLATE_NOOP("AppCalData", "Restore factory calibration?")), NAG_OK_CANCEL, this,
            &AppCalData::HandleNag_RestoreFactoryCal);
}

void AppCalData::on_buttonSave_clicked()
{
    // A greyed Save swallows touches; a click that comes another way finds nothing to save.
    cInstrumentMgr* instrument = cObjects::instrumentMgr;
    if (device != Ui::DEVICE_HEAD || instrument == nullptr || !instrument->getCurrentHeadSaveRequired() ||
        !CalUnlocked() || !Shown())
        return;
    ShowNag(Translated(QT_TRANSLATE_NOOP("AppCalData", "Save head data?")), NAG_OK_CANCEL, this,
            &AppCalData::HandleNag_Save);
}

// ---- Entries and answers --------------------------------------------------------------------------

bool AppCalData::Accept(int focus, const std::string& text)
{
    cHeadMgr& heads = Heads();
    const bool head = device == Ui::DEVICE_HEAD;
    if (!DevicePresent())
        return false;
    if (focus == Ui::FOCUS_CERTIFICATE)
    {
        // A sensor takes cvt, which keyboard_execute filled from the same text; the head below
        // takes the trimmed text itself.
        if (!head)
            return Sensors().Certificate(device, cvt, false);
        const std::string certificate = Trimmed(text);
        // The format is checked first, so a certificate that fails it never reaches the edit slot.
        return cSensorMgr::IsHeadCertificate(certificate) && heads.SetCertificateString(EDIT, certificate);
    }
    // Applies to head and sensor alike: a text that is no date is refused before anything is
    // stored.
    if (!cvt.IsDate())
        return false;
    if (!head)
        return Sensors().DateOfCal(device, cvt, false);
    return heads.SetDateOfCalString(EDIT, Trimmed(text));
}

void AppCalData::keyboard_execute(std::string& text)
{
    if (!Shown())
        return;
    // Must precede Accept, which reads the entry from cvt as well as from text.
    cvt = text;
    const int focus = cObjects::keyboardFocus;
    if (focus != Ui::FOCUS_CERTIFICATE && focus != Ui::FOCUS_DATE_OF_CAL)
    {
        emit parameter_error();
        update_text();
        return;
    }
    // The lock is tested before Accept, since Accept already stores. On failure no change_input is
    // sent, so this screen does not dismiss the entry.
    if (CalUnlocked() && Accept(focus, text))
    {
        SetSaveRequired(true);
        // After the alphanumeric panel this screen is requested again before the menu; the keypad
        // needs only the menu.
        if (cObjects::currentInput == Ui::INPUT_ALPHA)
            emit change_app(Ui::APP_CAL_DATA);
        emit change_input(Ui::INPUT_MENU);
    }
    else
        emit parameter_error();
    update_text();
}

bool AppCalData::SaveEditCopy()
{
    cHeadMgr& heads = Heads();
    const cHeadMgr::eHead slot = CurrentSlot();
    // The edit slot was taken from the head current then; another head now current gets none
    // of it, nor does the live head lose what changed on it meanwhile beyond the two entries.
    if (slot > cHeadMgr::LAST_HEAD || !heads.isValidHead(slot) ||
        heads.getHead(slot).getSerialNumber() != heads.getHead(EDIT).getSerialNumber())
        return false;
    // The copying happens inside the callback, so the change and its saving are one operation that
    // ChangeCurrentHead can report as failed.
    return heads.ChangeCurrentHead(
        [&heads, slot] {
            const cHead& edit = heads.getHead(EDIT);
            cHead& live = heads.getHead(slot);
            // Each pressure type has its own certificate and date. All three are copied, so an
            // entry is kept even if the type shown has changed since.
            for (PType type : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
            {
                live.setCertificate(type, edit.getCertificate(type));
                live.setDateOfCal(type, edit.getDateOfCal(type));
            }
            return true;
        },
        true);
}

void AppCalData::HandleNag_Save(NagButtonResponse answer)
{
    if (!Accepted(answer))
    {
        // A refusal keeps the edits and the flag, so Save stays available.
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    if (CalUnlocked() && Shown() && SaveEditCopy())
    {
        SetSaveRequired(false);
        // Takes a fresh edit copy from the live head, which now holds the saved entries.
        reset();
        ShowNag(Translated(QT_TRANSLATE_NOOP("AppCalData", "Head data saved successfully")), NAG_OK);
    }
    else
    {
        // The edit slot and the flag are left as they were, so the user can try Save again.
        update_text();
        ShowNag(Translated(QT_TRANSLATE_NOOP("AppCalData", "Error saving head data")), NAG_OK);
    }
}

void AppCalData::HandleNag_RestoreFactoryCal(NagButtonResponse answer)
{
    // Starts as true so that a refusal, which restores nothing, shows no error.
    bool restored = true;
    if (Accepted(answer))
    {
        // Evaluated left to right: a relock, a change of screen or a missing device stops before
        // the module is asked to restore.
        restored = CalUnlocked() && Shown() && DevicePresent() && Sensors().RestoreFactoryCal(device);
        // Redraws after a failure too, so the rows show what the device reports now.
        update_text();
        PullAllExcept(nullptr);
    }
    emit change_input(Ui::INPUT_MENU);
    if (!restored)
        ShowNag(Translated(QT_TRANSLATE_NOOP("AppCalData", "Error restoring factory calibration")), NAG_OK);
}
