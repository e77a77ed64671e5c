/*
 * Runs the calibration wizard: the operator picks a device and a function, then enters or captures
 * reference and reading values that the sensor manager checks and stores. SetPage is the hub of
 * navigation; it swaps the page, records the wizard phase and ends in update_text, which redraws
 * what the current page needs and finishes with update_changes for the live values. The value
 * buttons carry state themselves, since a disabled one counts as entered. Questions are answered
 * later through a handler, so Ask first notes the device and the restart count. A device change
 * from outside, or a lost smart head during linearization, drops unsaved table changes and starts
 * the wizard again.
 */
#include "application/screens/app-calibrate.h"

#include "application/dialogs/selector-form.h"
#include "application/panels/input-keyboard.h"
#include "application/screens/app-calibrate-form.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/head/head.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/log.h"
#include "instrument/utility/units/pressure.h"
#include "instrument/utility/units/quantities.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QStyle>
#include <QVariant>

namespace
{
// SetButtonStyle writes these lists into a widget's Tag property and compares them with the list
// already there, so a look is chosen by picking one of them.
const QStringList usableTag{QStringLiteral("ButtonApp")};
const QStringList greyedTag{QStringLiteral("ButtonAppGreyed")};
const QStringList enteredTag{QStringLiteral("ButtonAppFlatBordered")};
const QStringList flatTag{QStringLiteral("ButtonAppFlat")};

// Stands for a page position that the current function does not have, so the row keeps its four
// labels whatever the number of steps.
const QString blankDot = QStringLiteral(":/icons/blank.png");
const QString dot = QStringLiteral(":/icons/circle.png");
const QString activeDot = QStringLiteral(":/icons/circle_active.png");

// Dereferences without a test, so the sensor manager has to exist before a call.
// select_cal_device, which also runs from the constructor, tests the pointer itself before it asks
// for the current device.
cSensorMgr& Sensors()
{
    return *cObjects::senMgr;
}

cHeadMgr& Heads()
{
    return *cObjects::headMgr;
}

cHeadMgr::eHead CurrentHead()
{
    return static_cast<cHeadMgr::eHead>(cObjects::currentHead);
}

// Null when there is no sensor board, so callers test the result before they read a temperature, a
// unit or a probe from it.
cEnvironmentalMonitor* Emm()
{
    return cObjects::sensorBoard != nullptr ? cObjects::sensorBoard->getEMM() : nullptr;
}

// The refresh, the keypad entry and the device selection ask this first, because their signals can
// arrive while another screen is in front and must not change widgets or head settings then.
bool CalibrateShown()
{
    return cObjects::currentApp == Ui::APP_CALIBRATE;
}

// The head's pressure types as the wizard names them.
const char* const pressureTypeNames[] = {QT_TRANSLATE_NOOP("AppCalibrate", "Gauge"),
                                         QT_TRANSLATE_NOOP("AppCalibrate", "Absolute"),
                                         QT_TRANSLATE_NOOP("AppCalibrate", "Bi-Directional")};

QString PressureTypeName(PType type)
{
    // The English display string serves as the key: it is compared with the table above and, on a
    // match, translated in the AppCalibrate context. Changing a string on one side alone breaks
    // the match and the name then appears untranslated.
    const std::string english = Pressure::get_pressure_type_display_string(type);
    for (const char* name : pressureTypeNames)
        if (english == name)
            return QCoreApplication::translate("AppCalibrate", name);
    return QString::fromStdString(english);
}

// A value the keypad or a button shows (language radix) as a number.
double ShownNumber(const QString& shown)
{
    // The conversion to a point radix has to come before GetDouble: where the language uses a
    // comma, a shown 12,5 is first turned into 12.5 and then read as a number.
    cStringCvt text;
    text = shown.toStdString();
    text.ToPointRadix();
    return text.GetDouble();
}
} // namespace

// The widgets have to exist before anything else here touches them, so setupUi comes first. The
// device and function chosen here are starting values, and the selection stops after storing the
// device while another screen is in front.
AppCalibrate::AppCalibrate(QWidget* parent) : QWidget(parent), ui(new Ui_AppCalibrate)
{
    ui->setupUi(this);
    PopulateCoefficientLabelLists();
    // One filter object is shared by all greyed buttons. It gets no parent here, so the destructor
    // deletes it.
    touchFilter = new QTouchEventFilter(true);
    select_cal_device(Ui::DEVICE_HEAD);
    select_cal_function(Ui::CAL_FUNCTION_LINEARIZATION);
    linearityAdjusted = false;
    SetButtonStyle(ui->labelFactoryCal, QStringList{QStringLiteral("LabelAppRed")});
    pendingClearButton = nullptr;
    // All six lists get their full length once, so a point index below LINEARITY_POINT_COUNT is
    // valid in them before any value has been entered.
    for (std::vector<double>* values :
         {&trueValues, &trueValuesUp, &trueValuesDown, &indicatedValues, &indicatedValuesUp, &indicatedValuesDown})
        values->assign(Ui::LINEARITY_POINT_COUNT, 0.0);
    readingUpCaptured.assign(Ui::LINEARITY_POINT_COUNT, false);
    readingDownCaptured.assign(Ui::LINEARITY_POINT_COUNT, false);
}

AppCalibrate::~AppCalibrate()
{
    // Qt forgets a destroyed event filter by itself, so buttons that are still greyed need no
    // removeEventFilter first. Deleting ui frees just the structure of pointers; the widgets are
    // children of this screen and go with it.
    delete touchFilter;
    delete ui;
}

// ---- Pages ---------------------------------------------------------------------------------------

void AppCalibrate::SetPage(QWidget* page)
{
    // The page is switched before anything else because the scroller and the refresh below decide
    // what to do by asking isCurrentPage.
    ui->frameCalibration->setCurrentWidget(page);
    // The table, results and coefficients pages have no branch in this chain, so the phase stays
    // PHASE_LINEARITY from the setup page onwards. LeaveScreen and update_smarthead rely on that
    // to recognise a linearization in progress on any of those pages.
    if (page == ui->frameSetupLinearity)
        wizardPhase = PHASE_LINEARITY;
    else if (page == ui->frameCalDeviceSelect)
        wizardPhase = PHASE_DEVICE;
    else if (page == ui->frameCalFunctionSelect)
        wizardPhase = PHASE_FUNCTION;
    else if (page == ui->frameOnePoint)
        wizardPhase = PHASE_ONE_POINT;
    else if (page == ui->frameTwoPoint)
        wizardPhase = PHASE_TWO_POINT;
    if (page == ui->frameLinearization)
    {
        // Live leaves room above the table for the live reading.
        const bool live = Sensors().GetCalType() == Ui::CAL_TYPE_LIVE;
        if (live)
            ui->gridLayoutWidget_5->setGeometry(1, 23, 511, 343);
        else
            ui->gridLayoutWidget_5->setGeometry(1, 11, 525, 363);
        ui->labelReading->setVisible(live);
        PopulatePushButtonLists();
    }
    // These steps run after the page is in place: arrows and dots first, then all pressed buttons
    // are released, then the refresh. Passing false keeps linearityAdjusted, so going back from
    // the results to the table does not discard the fact that something was adjusted.
    SetupPageScroller();
    PullAllExcept(nullptr);
    update_text(false);
}

bool AppCalibrate::isCurrentPage(QWidget* page) const
{
    return ui->frameCalibration->currentIndex() == ui->frameCalibration->indexOf(page);
}

void AppCalibrate::SetupPageScroller()
{
    // Starts from a common state, blank dots and both arrows usable, and lets the branch for the
    // current page take away what does not apply. Without that reset, a greyed Forward arrow would
    // carry over from the page before.
    QLabel* dots[4] = {ui->iconPage1, ui->iconPage2, ui->iconPage3, ui->iconPage4};
    const auto show = [&dots](const QString& a, const QString& b, const QString& c, const QString& d) {
        const QString* icons[4] = {&a, &b, &c, &d};
        for (int i = 0; i < 4; ++i)
            dots[i]->setPixmap(QPixmap(*icons[i]));
    };
    show(blankDot, blankDot, blankDot, blankDot);
    SetButtonUsable(ui->buttonPageForward);
    ui->buttonPageBack->setEnabled(true);
    ui->buttonPageForward->setEnabled(true);

    if (isCurrentPage(ui->frameCalDeviceSelect))
    {
        // The device page is the first one and is left by picking a device, so both arrows are
        // really disabled here. On other pages a Forward that leads nowhere is greyed instead and
        // stays enabled.
        ui->buttonPageBack->setEnabled(false);
        ui->buttonPageForward->setEnabled(false);
    }
    else if (isCurrentPage(ui->frameCalFunctionSelect))
        SetButtonGreyed(ui->buttonPageForward);
    else if (isCurrentPage(ui->frameOnePoint) || isCurrentPage(ui->frameTwoPoint))
    {
        // The two middle dots show a path of two steps, with the function page as the first and
        // this page as the second.
        show(blankDot, dot, activeDot, blankDot);
        SetButtonGreyed(ui->buttonPageForward);
    }
    else if (isCurrentPage(ui->frameSetupLinearity))
        show(activeDot, dot, dot, dot);
    else if (isCurrentPage(ui->frameLinearization))
        show(dot, activeDot, dot, dot);
    else if (isCurrentPage(ui->frameLinearityResults))
        show(dot, dot, activeDot, dot);
    else if (isCurrentPage(ui->frameLinearityCoefficients))
    {
        show(dot, dot, dot, activeDot);
        SetButtonGreyed(ui->buttonPageForward);
    }
}

void AppCalibrate::on_buttonPageForward_clicked()
{
    // Checks are made on leaving the setup page and nowhere else, so the table must not be
    // reachable by another way.
    if (isCurrentPage(ui->frameSetupLinearity))
    {
        cHeadMgr& heads = Heads();
        const PType current = heads.GetCurrentPressureType();
        const PType native = heads.GetNativePressureType(CurrentHead());
        // Linearization is refused when the head emulates a type other than its own, with two
        // exceptions. A gauge head set to absolute is stopped; an absolute head may run in any
        // type; and a head set to gauge passes whatever its native type.
        if (current != native && native != ABSOLUTE && current != GAUGE)
        {
            ShowNag(tr("Linearization not allowed in emulation mode"), NAG_OK);
            return;
        }
        // With live readings the vacuum sensor has to agree with the pressure type. Below
        // USABLE_VACUUM_PASCALS the reference counts as pumped down, which gauge refuses and
        // absolute demands. A bi-directional setting passes both tests, and so does an instrument
        // without a sensor board.
        if (Sensors().GetCalType() == Ui::CAL_TYPE_LIVE && cObjects::sensorBoard != nullptr)
        {
            const bool pumpedDown = cObjects::sensorBoard->getVacuumSensor()->getPressure() < USABLE_VACUUM_PASCALS;
            if (pumpedDown && current == GAUGE)
            {
                ShowNag(tr("Reference should be vented for gauge linearization"), NAG_OK);
                return;
            }
            if (!pumpedDown && current == ABSOLUTE)
            {
                ShowNag(tr("Reference should be pumped down for absolute linearization"), NAG_OK);
                return;
            }
        }
        // The calibration values are built before the page is shown, because SetPage ends in a
        // refresh that already fills the table.
        BuildLinearityCalValues();
        SetPage(ui->frameLinearization);
        // Sets the state that DropUnsavedLinearity goes back to, so it has to be taken on entry
        // and before any adjustment. The device is remembered apart from calDevice, because
        // select_cal_device overwrites calDevice before LeaveScreen gets to drop the changes.
        Sensors().SavePendingLinearity(calDevice);
        linearityDevice = calDevice;
    }
    else if (isCurrentPage(ui->frameLinearization))
        SetPage(ui->frameLinearityResults);
    else if (isCurrentPage(ui->frameLinearityResults))
        SetPage(ui->frameLinearityCoefficients);
    // The refusals above return before this point, since switching the input to the menu would
    // replace the message they have just shown.
    emit change_input(Ui::INPUT_MENU);
}

void AppCalibrate::on_buttonPageBack_clicked()
{
    if (isCurrentPage(ui->frameCalFunctionSelect))
        SetPage(ui->frameCalDeviceSelect);
    else if (isCurrentPage(ui->frameSetupLinearity))
        SetPage(calDevice != Ui::DEVICE_HEAD ? ui->frameCalFunctionSelect : ui->frameCalDeviceSelect);
    else if (isCurrentPage(ui->frameLinearization))
    {
        // With unsaved changes the page does not move yet: the question is asked and exitLinearity
        // makes the move once the answer is there. Without changes there is nothing to lose and
        // the setup page comes back at once.
        if (cObjects::instrumentMgr->getCurrentHeadSaveRequired())
            Ask(tr("Warning! Linearity changes will be lost.\n\nContinue?"), NAG_OK_CANCEL, &AppCalibrate::exitLinearity);
        else
            SetPage(ui->frameSetupLinearity);
    }
    else if (isCurrentPage(ui->frameLinearityResults))
        SetPage(ui->frameLinearization);
    else if (isCurrentPage(ui->frameLinearityCoefficients))
        SetPage(ui->frameLinearityResults);
    else if (isCurrentPage(ui->frameOnePoint) || isCurrentPage(ui->frameTwoPoint))
        SetPage(ui->frameCalFunctionSelect);
    // The question asked above may be open now, so the input is closed conditionally instead of
    // with a plain change to the menu.
    CloseInputUnlessAsking();
}

void AppCalibrate::CloseInputUnlessAsking()
{
    // A nag is itself the current input, so an unconditional change to the menu would take away a
    // question before the operator could answer it.
    if (cObjects::currentInput != Ui::INPUT_NAG)
        emit change_input(Ui::INPUT_MENU);
}

void AppCalibrate::Ask(const QString& text, NagButtonType type, void (AppCalibrate::*handler)(NagButtonResponse))
{
    // The answer arrives later through the handler, and by then the device may have changed or the
    // wizard may have restarted. Both values are therefore noted before the nag is shown, and
    // handlers act on askedDevice instead of calDevice.
    askedDevice = calDevice;
    askedAtRestart = restarts;
    ShowNag(text, type, this, handler);
}

void AppCalibrate::exitLinearity(NagButtonResponse answer)
{
    if (answer == NAG_RESPONSE_YES || answer == NAG_RESPONSE_OK)
    {
        // The operator agreed to lose the changes of the device that was asked about, so they are
        // dropped even if the wizard restarted in the meantime. Moving to the setup page is left
        // out in that case, as it would pull the operator off the device page.
        DropUnsavedLinearity(askedDevice);
        if (!RestartedSinceAsked())
        {
            // Runs while the table page is still current, because the refresh rebuilds the table
            // and clears linearityAdjusted on that page alone. After SetPage the same call would
            // skip that part.
            update_text(true);
            SetPage(ui->frameSetupLinearity);
        }
    }
    emit change_input(Ui::INPUT_MENU);
}

void AppCalibrate::DropUnsavedLinearity(Ui::eDevice device)
{
    // Returns to the table saved on entry, then resets the new entries, and clears the save flag
    // last. That flag is what makes Back ask and LeaveScreen drop changes, so once it is cleared
    // neither of them acts on this table again.
    Sensors().RevertToPendingLinearity(device);
    Sensors().LinearityDefaultNew(device);
    cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
}

void AppCalibrate::LeaveScreen()
{
    // Another screen never finds a table adjusted here and not saved in force.
    if (wizardPhase == PHASE_LINEARITY && cObjects::instrumentMgr->getCurrentHeadSaveRequired())
        DropUnsavedLinearity(linearityDevice);
}

// ---- Restart, smart head, reminder ---------------------------------------------------------------

void AppCalibrate::ResetToStartCalibration()
{
    // Counted before anything is reset, so that a question asked earlier can be told from one
    // asked after this restart by comparing with askedAtRestart.
    ++restarts;
    SetPage(ui->frameCalDeviceSelect);
    // The handlers are called as plain functions to empty the one point and two point entries.
    // Each of them leaves an open question alone, so a restart does not take the nag away.
    on_buttonOnePointReset_clicked();
    on_buttonTwoPointReset_clicked();
    // Covers all devices and not just the current one, so that no half-entered linearity values
    // wait for the operator when another device is picked.
    for (unsigned device = 0; device < Ui::DEVICE_COUNT; ++device)
        Sensors().LinearityDefaultNew(static_cast<Ui::eDevice>(device));
}

void AppCalibrate::RestartWhileShown()
{
    // Has to come first: LeaveScreen looks for PHASE_LINEARITY, and the reset below moves to the
    // device page, which overwrites the phase. In the opposite order unsaved table changes would
    // stay in force.
    LeaveScreen();
    ResetToStartCalibration();
}

void AppCalibrate::update_smarthead(bool connected)
{
    // Restarts from the linearity phase alone, which covers the setup page and the three pages
    // behind it. During device choice, one point or two point work the wizard stays where it is.
    if (!connected && wizardPhase == PHASE_LINEARITY)
        RestartWhileShown();
}

void AppCalibrate::CheckLocalGravityWarning()
{
    // A static local is shared by all instances and lasts as long as the program, so the reminder
    // comes up at most once per run. It is also used up when the warning is switched off at the
    // first check.
    static bool bFirstTime = true;
    if (!bFirstTime)
        return;
    if (cObjects::instrumentMgr->GetLocalGravityWarningCal())
        ShowNag(tr("Please set local gravity before calibrating.  Set value now?"), NAG_OK_CANCEL_DONT_SHOW, this,
                &AppCalibrate::HandleLocalGravityNag);
    bFirstTime = false;
}

void AppCalibrate::HandleLocalGravityNag(NagButtonResponse answer)
{
    // Two separate decisions are packed into one answer. Not showing again applies to both OK and
    // Cancel, while opening the reference level screen needs an OK of either kind; OK with don't
    // show does both.
    if (answer == NAG_RESPONSE_OK_DONT_SHOW || answer == NAG_RESPONSE_CANCEL_DONT_SHOW)
        cObjects::instrumentMgr->SetLocalGravityWarningCal(false);
    if (answer == NAG_RESPONSE_OK_SHOW || answer == NAG_RESPONSE_OK_DONT_SHOW)
        emit change_app(Ui::APP_REFERENCE_LEVEL);
    emit change_input(Ui::INPUT_MENU);
}

// ---- Device and function -------------------------------------------------------------------------

void AppCalibrate::ChooseDevice(Ui::eDevice device)
{
    // Directions and defaults act on the sensor manager's device: it follows the one shown.
    Sensors().SetCalDevice(device);
    select_cal_device(device);
    // Set after select_cal_device, which clears the mark to -1 on its way out. Set earlier, it
    // would be gone by the time the window reports the change back, and that report would be
    // handled as a new choice.
    ownCalDevice = device;
    // The head offers linearization and no one or two point calibration, so its function page
    // would hold a single choice and is skipped.
    SetPage(device == Ui::DEVICE_HEAD ? ui->frameSetupLinearity : ui->frameCalFunctionSelect);
}

void AppCalibrate::on_buttonHead_clicked() { ChooseDevice(Ui::DEVICE_HEAD); }
void AppCalibrate::on_buttonHeadTempProbe_clicked() { ChooseDevice(Ui::DEVICE_HEAD_TEMP); }
void AppCalibrate::on_buttonAmbientPressure_clicked() { ChooseDevice(Ui::DEVICE_AMB_PRESS); }
void AppCalibrate::on_buttonAmbientTemperature_clicked() { ChooseDevice(Ui::DEVICE_AMB_TEMP); }
void AppCalibrate::on_buttonRelativeHumidity_clicked() { ChooseDevice(Ui::DEVICE_HUMIDITY); }
void AppCalibrate::on_buttonBarometer_clicked() { ChooseDevice(Ui::DEVICE_BARO); }
void AppCalibrate::on_buttonVacuumSensor_clicked() { ChooseDevice(Ui::DEVICE_VACUUM); }

void AppCalibrate::select_cal_device(Ui::eDevice device)
{
    // The window reports the sensor manager's device when it changed, also when this screen
    // changed it: that echo is no choice of its own.
    if (static_cast<int>(device) == ownCalDevice && device == calDevice && cObjects::senMgr != nullptr &&
        Sensors().GetCalDevice() == device)
    {
        // The mark is good for one echo. With -1 it matches no device, so the next report of the
        // same device is treated as a change from elsewhere.
        ownCalDevice = -1;
        return;
    }
    ownCalDevice = -1;
    const Ui::eDevice previous = calDevice;
    calDevice = device;
    // While another screen is in front the device is just stored. No button is touched and the
    // head's pressure type is left alone.
    if (!CalibrateShown())
        return;
    // A different device arriving in mid-wizard sends the operator back to the device page,
    // because entries and table belong to the device before. On the device page there is nothing
    // to abandon, and the same device again restarts nothing.
    if (!isCurrentPage(ui->frameCalDeviceSelect) && device != previous)
        RestartWhileShown();

    // Common starting state for the function page: one and two point shown, linearization hidden.
    // The cases below change what differs, so buttons hidden for the device before do not stay
    // hidden.
    ui->buttonLinearization->hide();
    ui->buttonOnePoint->show();
    ui->buttonTwoPoint->show();
    const bool levels = device == Ui::DEVICE_AMB_PRESS || device == Ui::DEVICE_BARO || device == Ui::DEVICE_VACUUM;
    switch (device)
    {
    case Ui::DEVICE_HEAD:
    {
        cHeadMgr& heads = Heads();
        const PType current = heads.GetCurrentPressureType();
        const PType native = heads.GetNativePressureType(CurrentHead());
        // Moves the head to a type it can be calibrated in. That happens when a gauge head
        // emulates absolute, when the type is bi-directional, or when the residual pressure is not
        // in order; in other cases the operator's setting stands.
        if ((native == GAUGE && current == ABSOLUTE) || current == BI_DIRECTIONAL || !heads.isResidualPressureOk())
            heads.SetCurrentPressureType(heads.GetAppropriatePressureType());
        ui->buttonLinearization->show();
        ui->buttonOnePoint->hide();
        ui->buttonTwoPoint->hide();
        ui->iconLevelOnePoint->hide();
        ui->iconLevelTwoPoint->hide();
        // Stored only: the table is reached through the setup page and Forward.
        if (calFunction != Ui::CAL_FUNCTION_LINEARIZATION)
            select_cal_function(Ui::CAL_FUNCTION_LINEARIZATION);
        break;
    }
    case Ui::DEVICE_HEAD_TEMP:
    case Ui::DEVICE_AMB_PRESS:
    case Ui::DEVICE_AMB_TEMP:
    case Ui::DEVICE_HUMIDITY:
    case Ui::DEVICE_BARO:
    case Ui::DEVICE_VACUUM:
        // Of the devices other than the head, these two can be linearized. They are also the ones
        // for which update_changes and getDisplayFormatParameters have a case.
        if (device == Ui::DEVICE_HEAD_TEMP || device == Ui::DEVICE_BARO)
            ui->buttonLinearization->show();
        // The level icons belong to the pressure devices and are hidden for temperature and
        // humidity. They are set either way, so the choice before leaves no trace.
        ui->iconLevelOnePoint->setVisible(levels);
        ui->iconLevelTwoPoint->setVisible(levels);
        break;
    }
    // The cast turns a negative value into a very large one, so a single comparison rejects device
    // numbers on both sides of the range before the sensor manager is asked.
    if (static_cast<unsigned>(device) < Ui::DEVICE_COUNT && Sensors().HasLinearityCorrection(device))
        DefaultLinearityCalValues();
    update_text(true);
}

void AppCalibrate::select_cal_function(Ui::eCalFunction function)
{
    // Stored only: each function button shows its own page, and a device change never takes the
    // wizard past the setup page's checks.
    calFunction = function;
}

void AppCalibrate::on_buttonOnePoint_clicked()
{
    // The same buttons serve all devices, so old entries are cleared before the page opens.
    // Otherwise values entered for the device before would still look entered.
    on_buttonOnePointReset_clicked();
    select_cal_function(Ui::CAL_FUNCTION_ONE_POINT);
    SetPage(ui->frameOnePoint);
}

void AppCalibrate::on_buttonTwoPoint_clicked()
{
    on_buttonTwoPointReset_clicked();
    select_cal_function(Ui::CAL_FUNCTION_TWO_POINT);
    SetPage(ui->frameTwoPoint);
}

void AppCalibrate::on_buttonLinearization_clicked()
{
    ResetLinearity();
    select_cal_function(Ui::CAL_FUNCTION_LINEARIZATION);
    SetPage(ui->frameSetupLinearity);
}

// ---- Refresh -------------------------------------------------------------------------------------

void AppCalibrate::update_text() { update_text(true); }

void AppCalibrate::update_text(bool bRecalc)
{
    if (!CalibrateShown())
        return;
    // Declared as a named local, so it stays alive until the function returns and spans all the
    // changes below.
    const cUpdatesOff off(this);
    ui->labelFactoryCal->hide();
    ShowPointValues();

    if (isCurrentPage(ui->frameCalDeviceSelect))
    {
        const auto usable = [this](QWidget* button, bool on) {
            if (on)
                SetButtonUsable(button);
            else
                SetButtonGreyed(button);
        };
        // Two ways of showing absence are used here: the head and the four devices of the
        // environmental monitor stay visible but greyed, while the vacuum sensor and the barometer
        // disappear when they are not initialized.
        usable(ui->buttonHead, Heads().isValidHeadSelected());
        const bool emm = Sensors().GetEMMPresent();
        for (QWidget* button : {static_cast<QWidget*>(ui->buttonHeadTempProbe), static_cast<QWidget*>(ui->buttonAmbientPressure),
                                static_cast<QWidget*>(ui->buttonAmbientTemperature),
                                static_cast<QWidget*>(ui->buttonRelativeHumidity)})
            usable(button, emm);
        ui->buttonVacuumSensor->setVisible(Sensors().IsInitialized(Ui::DEVICE_VACUUM));
        ui->buttonBarometer->setVisible(cObjects::barometer != nullptr && cObjects::barometer->isInitialized());
    }
    if (isCurrentPage(ui->frameOnePoint) || isCurrentPage(ui->frameTwoPoint))
        UpdatePointUnitsButton();
    if (isCurrentPage(ui->frameSetupLinearity))
    {
        ui->buttonUpDownRef->setRightText(GetReferenceUpDown() ? tr("Upscale/Downscale") : tr("Upscale"));
        ui->buttonUpDownRdg->setRightText(GetReadingUpDown() ? tr("Upscale/Downscale") : tr("Upscale"));
        ui->buttonNumPoints->setRightText(
            QString::fromStdString(Sensors().GetLinearityPoints(calDevice, Ui::LINEARITY_CUSTOMER).GetStringTrimmed()));
        if (calDevice != Ui::DEVICE_HEAD)
        {
            ui->buttonPressureType->setRightText(QString());
            SetWidgetEnableAndVisible(ui->buttonPressureType, false);
        }
        else
        {
            cHeadMgr& heads = Heads();
            ui->buttonPressureType->show();
            const PType native = heads.GetNativePressureType(CurrentHead());
            // An absolute head with an absolute base can be linearized as absolute or gauge, so
            // the button is open, and a bi-directional setting falls back to absolute. Any other
            // head is put to gauge and the button is locked. Drawing the setup page can therefore
            // change the head's pressure type.
            if (heads.HasAbsoluteBase() && native == ABSOLUTE)
            {
                const PType current = heads.GetCurrentPressureType();
                if (current != ABSOLUTE && current != GAUGE)
                    heads.SetCurrentPressureType(native);
                ui->buttonPressureType->setEnabled(true);
            }
            else
            {
                if (heads.GetCurrentPressureType() != GAUGE)
                    heads.SetCurrentPressureType(GAUGE);
                ui->buttonPressureType->setEnabled(false);
            }
            ui->buttonPressureType->setRightText(PressureTypeName(heads.GetCurrentPressureType()));
        }
    }
    // The calibration type is held by the sensor manager and shared by all functions, so the three
    // buttons are updated together whichever page shows. That way a switch made on one page is
    // already right on the next.
    const bool live = Sensors().GetCalType() == Ui::CAL_TYPE_LIVE;
    const QString type = live ? tr("Live") : tr("As Found");
    ui->buttonLinearityAsFoundLive->setRightText(type);
    ui->buttonOnePointLive->setText(type);
    ui->buttonTwoPointLive->setText(type);
    ui->buttonOnePointLive->setChecked(live);
    ui->buttonTwoPointLive->setChecked(live);
    // Saving is locked until something has been adjusted. A full recalculation on the table page
    // clears linearityAdjusted again and with it the right to save.
    if (isCurrentPage(ui->frameLinearityResults) && !linearityAdjusted)
        SetButtonStyle(ui->buttonSaveLinearity, greyedTag, false);

    UpdateWizardLabel();
    UpdateLiveReadings();
    if (isCurrentPage(ui->frameLinearization))
    {
        // The button lists are filled before the table is set up and its text built. With bRecalc
        // the adjustment counts as undone; a plain refresh passes false and leaves it.
        PopulatePushButtonLists();
        SetupLinearityTable();
        BuildLinearityTableText(bRecalc);
        if (bRecalc)
        {
            log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "recalc true, adj false");
            linearityAdjusted = false;
        }
    }
    SetUnitLabels();
    BuildGraphData();
    BuildCoefficientData();
    update_changes();
}

void AppCalibrate::update_changes()
{
    if (!CalibrateShown())
        return;
    // The part of the refresh that follows live values without rebuilding pages or tables. It is
    // also the last step of update_text, so a page newly opened shows a reading at once.
    UpdateLiveReadings();
    const bool live = Sensors().GetCalType() == Ui::CAL_TYPE_LIVE;
    if (live)
    {
        if (isCurrentPage(ui->frameOnePoint) || isCurrentPage(ui->frameTwoPoint))
            UpdateLivePointCapture();
        else if (calFunction == Ui::CAL_FUNCTION_LINEARIZATION && isCurrentPage(ui->frameLinearization))
        {
            double value = 0.0;
            std::string text = valueText.GetString();
            // Fetches the reading in two forms: a number in the unit on display, used for updating
            // the point buttons, and the device's own text for the label. Devices without
            // linearization have no case.
            switch (calDevice)
            {
            case Ui::DEVICE_HEAD:
                value = Heads().GetPressure();
                text = Heads().GetPressureString();
                break;
            case Ui::DEVICE_HEAD_TEMP:
                if (cEnvironmentalMonitor* emm = Emm())
                {
                    value = emm->getHeadTemperature().get_double(emm->getTempUnits());
                    text = emm->getHeadTemperatureString();
                }
                break;
            case Ui::DEVICE_BARO:
                if (cObjects::barometer != nullptr)
                {
                    value = cObjects::barometer->getPressure().get_double(cObjects::barometer->getUnits());
                    text = cObjects::barometer->getPressureString();
                }
                break;
            default:
                break;
            }
            valueText = text;
            ui->labelReading->setText(QString::fromStdString(text));
            if (Sensors().HasLinearityCorrection(calDevice))
                UpdateLiveLinearityButtons(value);
        }
    }
    else if (isCurrentPage(ui->frameLinearization))
        UpdateAsFoundLinearityButtons();
}

// ---- Labels --------------------------------------------------------------------------------------

void AppCalibrate::UpdateWizardLabel()
{
    ui->labelWizardState->setEnabled(true);
    if (isCurrentPage(ui->frameCalDeviceSelect))
        ui->labelWizardState->setText(tr("Select Device"));
    else if (isCurrentPage(ui->frameCalFunctionSelect))
        ui->labelWizardState->setText(QString::fromStdString(GetDeviceString()));
    else
        ui->labelWizardState->setText(QString::fromStdString(GetDeviceFunctionString()));
}

const std::string& AppCalibrate::GetDeviceString()
{
    // The reference returned points to one shared string that the next call overwrites, so a
    // caller has to use or copy it before asking again.
    static std::string str;
    switch (calDevice)
    {
    case Ui::DEVICE_HEAD:
        str = Heads().GetShortHeadString();
        break;
    case Ui::DEVICE_HEAD_TEMP:
        str = tr("Head Temperature").toStdString();
        break;
    case Ui::DEVICE_AMB_PRESS:
        str = tr("Ambient Pressure").toStdString();
        break;
    case Ui::DEVICE_AMB_TEMP:
        str = tr("Ambient Temperature").toStdString();
        break;
    case Ui::DEVICE_HUMIDITY:
        str = tr("Relative Humidity").toStdString();
        break;
    case Ui::DEVICE_BARO:
        str = tr("Barometer").toStdString();
        break;
    case Ui::DEVICE_VACUUM:
        str = tr("Vacuum Sensor").toStdString();
        break;
    }
    return str;
}

const std::string& AppCalibrate::GetDeviceFunctionString()
{
    static std::string str;
    // Copies the device name into a string of its own before appending. Appending to the shared
    // one would alter the name other callers still refer to.
    str = GetDeviceString();
    switch (calFunction)
    {
    case Ui::CAL_FUNCTION_ONE_POINT:
        str += tr(": One Point").toStdString();
        break;
    case Ui::CAL_FUNCTION_TWO_POINT:
        str += tr(": Two Point").toStdString();
        break;
    case Ui::CAL_FUNCTION_LINEARIZATION:
        // For the head the type in force is part of the title, since gauge and absolute are
        // linearized separately by choice on the setup page; it goes on a second line to make
        // room.
        if (calDevice == Ui::DEVICE_HEAD)
            str += "\n" + tr("Linearization").toStdString() + " (" + PressureTypeName(Heads().GetCurrentPressureType()).toStdString() +
                   ")";
        else
            str += ": " + tr("Linearization").toStdString();
        break;
    }
    return str;
}

void AppCalibrate::SetUnitLabels()
{
    MDualTextPushButton* target = nullptr;
    if (isCurrentPage(ui->frameOnePoint))
        target = ui->buttonOnePointUnits;
    else if (isCurrentPage(ui->frameTwoPoint))
        target = ui->buttonTwoPointUnits;
    else if (isCurrentPage(ui->frameSetupLinearity))
        target = ui->buttonLinearityUnits;
    // Pages without a units button end here, before any module is asked for its unit.
    if (target == nullptr)
        return;
    QString units;
    // May be null, and the cases that need it then leave the text empty. A missing barometer or
    // sensor board is handled the same way.
    cEnvironmentalMonitor* emm = Emm();
    switch (calDevice)
    {
    case Ui::DEVICE_HEAD:
        units = QString::fromUtf8(Pressure::get_local_units_string(Heads().GetUnits()));
        break;
    case Ui::DEVICE_HEAD_TEMP:
    case Ui::DEVICE_AMB_TEMP:
        if (emm != nullptr)
            units = QString::fromUtf8(Temperature::GetUnitsString(emm->getTempUnits()));
        break;
    case Ui::DEVICE_AMB_PRESS:
        if (emm != nullptr)
            units = QString::fromUtf8(Pressure::get_local_units_string(emm->getPressUnits()));
        break;
    case Ui::DEVICE_HUMIDITY:
        units = QStringLiteral("%RH");
        break;
    case Ui::DEVICE_BARO:
        if (cObjects::barometer != nullptr)
            units = QString::fromUtf8(Pressure::get_local_units_string(cObjects::barometer->getUnits()));
        break;
    case Ui::DEVICE_VACUUM:
        if (cObjects::sensorBoard != nullptr)
            units = QString::fromUtf8(Pressure::get_local_units_string(cObjects::sensorBoard->getVacuumSensor()->getUnits()));
        break;
    }
    // The linearity button shows the unit as its right text, next to its own caption, while on the
    // point pages the unit is the whole text of the button.
    if (target == ui->buttonLinearityUnits)
        target->setRightText(units);
    else
        target->setText(units);
}

void AppCalibrate::UpdateLiveReadings()
{
    if (calFunction == Ui::CAL_FUNCTION_ONE_POINT && isCurrentPage(ui->frameOnePoint))
        ui->labelOnePointLive->setText(QString::fromStdString(Sensors().GetSensorReadingString(calDevice).GetString()));
    else if (calFunction == Ui::CAL_FUNCTION_TWO_POINT && isCurrentPage(ui->frameTwoPoint))
        ui->labelTwoPointLive->setText(QString::fromStdString(Sensors().GetSensorReadingString(calDevice).GetString()));
}

void AppCalibrate::getDisplayFormatParameters(int& digits, double& range, int& resolution) const
{
    // The results are set before the switch, so callers get usable numbers even when the device
    // has no case or its module is absent.
    digits = 7;
    range = 1.0;
    resolution = 1;
    switch (calDevice)
    {
    case Ui::DEVICE_HEAD:
    {
        cHeadMgr& heads = Heads();
        // The range depends on the pressure type it is expressed in. A head with an absolute base
        // is measured in the type currently set, others in their native type, and the unit is the
        // one the head displays.
        const PType type = heads.HasAbsoluteBase() ? heads.GetCurrentPressureType()
                                                   : heads.GetNativePressureType(CurrentHead());
        digits = 10;
        range = heads.GetRange().get_double(heads.GetUnits(), type);
        resolution = static_cast<int>(heads.GetResolution(CurrentHead()));
        break;
    }
    case Ui::DEVICE_HEAD_TEMP:
        if (cEnvironmentalMonitor* emm = Emm())
        {
            digits = 5;
            range = emm->getHeadTempProbe()->GetRangeMax();
            resolution = static_cast<int>(emm->getHeadTempProbe()->GetResolution());
        }
        break;
    case Ui::DEVICE_BARO:
        if (cObjects::barometer != nullptr)
        {
            digits = 10;
            range = cObjects::barometer->GetRangeMaxPressure().get_double(cObjects::barometer->getUnits(), BAROMETER);
            resolution = static_cast<int>(cObjects::barometer->GetResolution());
        }
        break;
    default:
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Linearity update_text() : Unsupported device %d\r\n",
                    static_cast<int>(calDevice));
        break;
    }
}

bool AppCalibrate::GetReferenceUpDown() const
{
    return Sensors().GetReferenceCalDirection() == Ui::CAL_DIRECTION_UP_DOWN;
}

bool AppCalibrate::GetReadingUpDown() const
{
    return Sensors().GetReadingCalDirection() == Ui::CAL_DIRECTION_UP_DOWN;
}

// ---- Styles --------------------------------------------------------------------------------------

void AppCalibrate::SetButtonStyle(QWidget* widget, const QStringList& tags)
{
    // The refresh re-sends the same styles every 150 ms; only a change is polished again.
    if (widget->property("Tag").toStringList() == tags)
        return;
    widget->setProperty("Tag", tags);
    // Qt applies style rules that depend on a property when a widget is polished, so changing the
    // property alone does not alter the look. Taking the old style off and polishing again makes
    // the new tag visible.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void AppCalibrate::SetButtonStyle(QWidget* widget, const QStringList& tags, bool enabled)
{
    // Done here and not left to the other overload, which returns early when the tags are
    // unchanged; a button can need locking while its look stays the same.
    widget->setEnabled(enabled);
    SetButtonStyle(widget, tags);
}

void AppCalibrate::SetWidgetEnableAndVisible(QWidget* widget, bool on)
{
    if (on)
    {
        widget->setEnabled(true);
        if (!widget->isVisible())
            widget->show();
    }
    else
    {
        if (widget->isVisible())
            widget->hide();
        widget->setEnabled(false);
    }
}

void AppCalibrate::SetButtonUsable(QWidget* widget)
{
    widget->removeEventFilter(touchFilter);
    SetButtonStyle(widget, usableTag);
}

void AppCalibrate::SetButtonGreyed(QWidget* widget)
{
    // The button keeps its enabled state, because a disabled one would count as entered. The
    // filter is taken off before it is put on, so repeated greying by the refresh does not pile
    // anything up.
    widget->removeEventFilter(touchFilter);
    widget->installEventFilter(touchFilter);
    SetButtonStyle(widget, greyedTag);
}

void AppCalibrate::PullAllExcept(QButtonGroup* group, QPushButton* keep)
{
    // QButtonGroup gives -1 for a button that is not a member, and its automatic ids start at -2.
    // So in groups that keep does not belong to, no button matches and all pressed ones are
    // released.
    const int keepId = keep != nullptr ? group->id(keep) : 0;
    for (QAbstractButton* button : group->buttons())
        if (button->isChecked() && (keep == nullptr || group->id(button) != keepId))
            button->setChecked(false);
}

void AppCalibrate::PullAllExcept(QPushButton* keep)
{
    for (QButtonGroup* group : {ui->bgCalDevices, ui->bgCalFunction, ui->bgLinearity, ui->bgLinearityGraph,
                                ui->bgLinearitySetup, ui->bgOnePoint, ui->bgTwoPoint})
        PullAllExcept(group, keep);
}

void AppCalibrate::changeEvent(QEvent* event)
{
    // Puts the texts from the form back in the new language. Texts set in code are translated
    // again when the next refresh writes them.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

// ---- Keypad --------------------------------------------------------------------------------------

void AppCalibrate::keyboard_execute(std::string& text)
{
    if (!CalibrateShown())
        return;
    cStringCvt entry;
    entry = text;
    entry.ToPointRadix();
    const auto focus = static_cast<Ui::eKeyboardFocus>(cObjects::keyboardFocus);
    // The test relies on the order of the enumeration: all focus values from the one point
    // reference to the low point reading go to the point entry, the rest to the linearity table. A
    // new value placed between those two would land in the point entry.
    if (focus >= Ui::FOCUS_ONE_POINT_REFERENCE && focus <= Ui::FOCUS_LOW_POINT_READING)
        OnePointKeyboardExecute(focus, entry.GetString());
    else
        LinearityKeyboardExecute(focus, entry.GetString());
}

// ---- One point and two points --------------------------------------------------------------------

bool AppCalibrate::isEntered(const QPushButton* button) const
{
    // The enabled state is the record of an entry: MarkEntered switches it off and ClearEntry on
    // again. Disabling a value button for another reason would make Save believe that a value is
    // there.
    return !button->isEnabled();
}

std::string AppCalibrate::FormatDeviceValue(double value) const
{
    cStringCvt text;
    text = value;
    return text.GetFixedPointString(1, Sensors().GetDecimalPoint(calDevice), SOURCE_LOCAL);
}

void AppCalibrate::MarkEntered(MDualTextPushButton* button, const std::string& shown)
{
    SetButtonStyle(button, enteredTag, false);
    button->setRightText(QString::fromStdString(shown));
}

// A value button back to "nothing entered": usable, or greyed and deaf.
void AppCalibrate::ClearEntry(MDualTextPushButton* button, bool usable)
{
    // Enabling is what takes back the entry, so it is done for a greyed button too; greying works
    // through the filter and not through the enabled state.
    button->setEnabled(true);
    button->setRightText(QString());
    if (usable)
        SetButtonUsable(button);
    else
        SetButtonGreyed(button);
}

void AppCalibrate::on_buttonOnePointReset_clicked()
{
    ClearEntry(ui->buttonOnePointReference, true);
    // A reading is judged against limits that depend on the reference, so it stays greyed until
    // the reference is in.
    ClearEntry(ui->buttonOnePointReading, false);
    ui->buttonOnePointSave->hide();
    PullAllExcept(nullptr);
    CloseInputUnlessAsking();
    update_text(false);
}

void AppCalibrate::on_buttonTwoPointReset_clicked()
{
    ClearEntry(ui->buttonLowPointReference, true);
    ClearEntry(ui->buttonHighPointReference, true);
    ClearEntry(ui->buttonLowPointReading, false);
    ClearEntry(ui->buttonHighPointReading, false);
    ui->buttonTwoPointSave->hide();
    PullAllExcept(nullptr);
    // A restart (a device changed from outside, a new entry) leaves a question open to its answer.
    CloseInputUnlessAsking();
    update_text(false);
}

void AppCalibrate::OpenPointKeypad(QPushButton* button, QButtonGroup* group, Ui::eKeyboardFocus focus)
{
    PullAllExcept(group, button);
    // Qt toggles a checkable button before it reports the click. Finding it released here means
    // the operator pressed the open one a second time, which closes the keypad.
    if (!button->isChecked())
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    // The focus is set before the keypad opens because keyboard_execute uses it to decide which
    // value the typed text belongs to. Old text, type, length and limits are also settled first,
    // so the panel appears ready for this value.
    cObjects::keyboardFocus = focus;
    InputKeyboard::clear();
    InputKeyboard::set_type(Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT);
    InputKeyboard::set_edit_length(10);
    InputKeyboard::set_limit(GetLimitString(focus, Ui::LINEARITY_POINT_0));
    emit change_input(Ui::INPUT_KEYBOARD);
}

void AppCalibrate::on_buttonOnePointReference_clicked()
{
    OpenPointKeypad(ui->buttonOnePointReference, ui->bgOnePoint, Ui::FOCUS_ONE_POINT_REFERENCE);
}

void AppCalibrate::on_buttonLowPointReference_clicked()
{
    OpenPointKeypad(ui->buttonLowPointReference, ui->bgTwoPoint, Ui::FOCUS_LOW_POINT_REFERENCE);
}

void AppCalibrate::on_buttonHighPointReference_clicked()
{
    OpenPointKeypad(ui->buttonHighPointReference, ui->bgTwoPoint, Ui::FOCUS_HIGH_POINT_REFERENCE);
}

void AppCalibrate::TakeLiveReading(MDualTextPushButton* button, QButtonGroup* group, Ui::eKeyboardFocus focus)
{
    // As-found readings are typed, so the button opens the keypad. With live readings the press
    // itself captures the value and no keypad appears.
    if (Sensors().GetCalType() != Ui::CAL_TYPE_LIVE)
    {
        OpenPointKeypad(button, group, focus);
        return;
    }
    PullAllExcept(group, button);
    if (!button->isChecked())
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    cStringCvt shown;
    // Takes the text on the button, which UpdateLivePointCapture keeps current, and not a fresh
    // reading. What gets stored is then the number the operator saw when pressing.
    shown = button->getRightText().toStdString();
    shown.ToPointRadix();
    bool taken = false;
    if (focus == Ui::FOCUS_ONE_POINT_READING)
        taken = Sensors().OnePointReading(calDevice, shown);
    else if (focus == Ui::FOCUS_LOW_POINT_READING)
        taken = Sensors().LowPointReading(calDevice, shown);
    else
        taken = Sensors().HighPointReading(calDevice, shown);
    // Released before the result is looked at, so a refused reading leaves the button ready for
    // another press.
    button->setChecked(false);
    // A reading the sensor manager refused is not entered: Save never sees a value it lacks.
    if (!taken)
        return;
    SetButtonStyle(button, enteredTag, false);
    ShowSaveWhenComplete();
}

void AppCalibrate::on_buttonOnePointReading_clicked()
{
    TakeLiveReading(ui->buttonOnePointReading, ui->bgOnePoint, Ui::FOCUS_ONE_POINT_READING);
}

void AppCalibrate::on_buttonLowPointReading_clicked()
{
    TakeLiveReading(ui->buttonLowPointReading, ui->bgTwoPoint, Ui::FOCUS_LOW_POINT_READING);
}

void AppCalibrate::on_buttonHighPointReading_clicked()
{
    TakeLiveReading(ui->buttonHighPointReading, ui->bgTwoPoint, Ui::FOCUS_HIGH_POINT_READING);
}

void AppCalibrate::ShowSaveWhenComplete()
{
    // Shows a Save button and does not hide one; that is left to the resets, to a finished save
    // and to the switch to as found. Each function is tested by its own buttons alone.
    if (isEntered(ui->buttonOnePointReference) && isEntered(ui->buttonOnePointReading))
        ui->buttonOnePointSave->show();
    if (isEntered(ui->buttonLowPointReference) && isEntered(ui->buttonLowPointReading) &&
        isEntered(ui->buttonHighPointReference) && isEntered(ui->buttonHighPointReading))
        ui->buttonTwoPointSave->show();
}

void AppCalibrate::OnePointKeyboardExecute(Ui::eKeyboardFocus focus, const std::string& entry)
{
    cStringCvt text;
    text = entry;
    cSensorMgr& sensors = Sensors();
    bool accepted = false;
    // The first pass offers the value to the sensor manager, which decides whether it is within
    // limits. No button changes until it has agreed.
    switch (focus)
    {
    case Ui::FOCUS_ONE_POINT_REFERENCE:
        accepted = sensors.OnePointReference(calDevice, text);
        break;
    case Ui::FOCUS_ONE_POINT_READING:
        accepted = sensors.OnePointReading(calDevice, text);
        break;
    case Ui::FOCUS_LOW_POINT_REFERENCE:
        accepted = sensors.LowPointReference(calDevice, text);
        break;
    case Ui::FOCUS_HIGH_POINT_REFERENCE:
        accepted = sensors.HighPointReference(calDevice, text);
        break;
    case Ui::FOCUS_LOW_POINT_READING:
        accepted = sensors.LowPointReading(calDevice, text);
        break;
    case Ui::FOCUS_HIGH_POINT_READING:
        accepted = sensors.HighPointReading(calDevice, text);
        break;
    default:
        break;
    }
    if (!accepted)
    {
        // Returns without switching to the menu, so the keypad stays open for a corrected value.
        emit parameter_error();
        return;
    }
    const std::string shown = FormatDeviceValue(text.GetDouble());
    // Turns the rounded text back into a number. If a device shows two decimals, an entry of
    // 12.346 appears as 12.35, and 12.35 is what the one point cases below send again, so limits
    // and display refer to the same value.
    cStringCvt rounded;
    rounded = shown;
    rounded.ToPointRadix();
    switch (focus)
    {
    case Ui::FOCUS_ONE_POINT_REFERENCE:
        MarkEntered(ui->buttonOnePointReference, shown);
        // The reading's window follows the reference as shown.
        sensors.OnePointReference(calDevice, rounded);
        // With the reference accepted, its reading may now be entered: the touch filter comes off
        // and the button is enabled.
        SetButtonUsable(ui->buttonOnePointReading);
        ui->buttonOnePointReading->setEnabled(true);
        break;
    case Ui::FOCUS_ONE_POINT_READING:
        MarkEntered(ui->buttonOnePointReading, shown);
        sensors.OnePointReading(calDevice, rounded);
        break;
    case Ui::FOCUS_LOW_POINT_REFERENCE:
        MarkEntered(ui->buttonLowPointReference, shown);
        SetButtonUsable(ui->buttonLowPointReading);
        ui->buttonLowPointReading->setEnabled(true);
        break;
    case Ui::FOCUS_HIGH_POINT_REFERENCE:
        MarkEntered(ui->buttonHighPointReference, shown);
        SetButtonUsable(ui->buttonHighPointReading);
        ui->buttonHighPointReading->setEnabled(true);
        break;
    case Ui::FOCUS_LOW_POINT_READING:
        MarkEntered(ui->buttonLowPointReading, shown);
        break;
    case Ui::FOCUS_HIGH_POINT_READING:
        MarkEntered(ui->buttonHighPointReading, shown);
        break;
    default:
        break;
    }
    // Runs after the button has been marked, as it counts disabled buttons; the entry just made
    // may be the one that completes the set.
    ShowSaveWhenComplete();
    update_text(false);
    emit change_input(Ui::INPUT_MENU);
}

void AppCalibrate::on_buttonOnePointSave_clicked()
{
    if (!isEntered(ui->buttonOnePointReference) || !isEntered(ui->buttonOnePointReading))
        return;
    // The values the sensor manager accepted, not the texts shown.
    cSensorMgr& sensors = Sensors();
    // Packs reference and reading into one text, in that order, which is the form OnePointCal
    // receives.
    valueText.SetString(sensors.GetOnePointReference(calDevice).GetDouble(),
                        sensors.GetOnePointReading(calDevice).GetDouble());
    const bool done = sensors.OnePointCal(calDevice, valueText);
    ShowNag(done ? tr("One point cal successful") : tr("One point cal failed"), NAG_OK);
    // Save goes away whatever the result, so the same pair is not sent twice. The entries stay on
    // show until Reset.
    ui->buttonOnePointSave->hide();
    PullAllExcept(nullptr);
    update_text(false);
}

void AppCalibrate::on_buttonTwoPointSave_clicked()
{
    const bool complete = isEntered(ui->buttonLowPointReference) && isEntered(ui->buttonLowPointReading) &&
                          isEntered(ui->buttonHighPointReference) && isEntered(ui->buttonHighPointReading);
    QString failure;
    // The head has no two point calibration, so it is turned away here with the same message as a
    // missing value.
    if (!complete || calDevice == Ui::DEVICE_HEAD)
        failure = tr("Cal Error: Data entry incomplete");
    else
    {
        cSensorMgr& sensors = Sensors();
        // The order is low reference, low reading, high reference, high reading.
        valueText.SetString(sensors.GetLowPointReference(calDevice).GetDouble(),
                            sensors.GetLowPointReading(calDevice).GetDouble(),
                            sensors.GetHighPointReference(calDevice).GetDouble(),
                            sensors.GetHighPointReading(calDevice).GetDouble());
        if (sensors.TwoPointCal(calDevice, valueText))
        {
            ShowNag(tr("Two point calibration successful"), NAG_OK);
            ui->buttonTwoPointSave->hide();
            update_text(true);
            return;
        }
        // Code 0 after a refusal: the values were right but the module did not keep them.
        const unsigned code = sensors.GetLastTwoPointFailure(calDevice);
        failure = code != 0 ? QString::fromStdString(GetTwoPointFailureString(static_cast<int>(code)))
                            : tr("Two point calibration could not be saved");
    }
    // The reset comes before the message because it switches the input to the menu when no nag is
    // open. After a failure all four values have to be entered again, whereas a success leaves
    // them on show.
    on_buttonTwoPointReset_clicked();
    ShowNag(failure, NAG_OK);
}

std::string AppCalibrate::GetTwoPointFailureString(int code)
{
    switch (code)
    {
    // The two point save deals with code 0 itself and gives another message for it, so this text
    // is not reached from there.
    case 0:
        return tr("No failure occurred").toStdString();
    case 1:
        return tr("Difference in actual pressures too small").toStdString();
    case 2:
        return tr("Span adjustment out of range").toStdString();
    case 3:
        return tr("Zero adjustment out of range").toStdString();
    case 4:
        return tr("Zero adjustment could not be set").toStdString();
    default:
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__,
                    "Unhandled case in AppCalibrate::GetTwoPointFailureString!");
        return tr("Unknown failure").toStdString();
    }
}

void AppCalibrate::on_buttonOnePointRestoreFactory_clicked()
{
    Ask(tr("Restore factory zero?"), NAG_OK_CANCEL, &AppCalibrate::restoreFactoryZero);
}

void AppCalibrate::on_buttonTwoPointRestoreFactory_clicked()
{
    Ask(tr("Restore factory zero and span?"), NAG_OK_CANCEL, &AppCalibrate::restoreFactoryZeroSpan);
}

void AppCalibrate::RestoreFactory(bool span, NagButtonResponse answer)
{
    if (answer == NAG_RESPONSE_YES || answer == NAG_RESPONSE_OK)
    {
        valueText = "?";
        // Works on the device that was on show when the question was asked. The span is tried
        // after the zero has been restored, so a failure with the zero leaves the span untouched.
        bool restored = Sensors().SetZero(askedDevice, valueText);
        if (restored && span)
            restored = Sensors().SetSpan(askedDevice, valueText);
        if (!restored)
        {
            // The return keeps this message on the screen; the change to the menu below would
            // replace it.
            ShowNag(tr("Error restoring\nfactory calibration"), NAG_OK);
            return;
        }
    }
    emit change_input(Ui::INPUT_MENU);
}

void AppCalibrate::restoreFactoryZero(NagButtonResponse answer)
{
    RestoreFactory(false, answer);
}

void AppCalibrate::restoreFactoryZeroSpan(NagButtonResponse answer)
{
    RestoreFactory(true, answer);
}

void AppCalibrate::OpenUnits(QPushButton* button, QButtonGroup* group)
{
    // Releases the other buttons of the group first. If the units button itself is no longer
    // pressed, this was a second press and the panel closes.
    PullAllExcept(group, button);
    if (!button->isChecked())
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    switch (calDevice)
    {
    case Ui::DEVICE_HEAD_TEMP:
    case Ui::DEVICE_AMB_TEMP:
        emit change_input(Ui::INPUT_TEMP_UNITS);
        break;
    case Ui::DEVICE_AMB_PRESS:
    case Ui::DEVICE_BARO:
        // The target goes out before the panel is opened, so that the panel works on the right
        // unit from the start. Ambient pressure and barometer share one target.
        emit change_units_target(Ui::UNITS_TARGET_BARO);
        emit change_input(Ui::INPUT_UNITS);
        break;
    case Ui::DEVICE_VACUUM:
        emit change_units_target(Ui::UNITS_TARGET_VACUUM);
        emit change_input(Ui::INPUT_UNITS);
        break;
    case Ui::DEVICE_HEAD:
        emit change_units_target(Ui::UNITS_TARGET_HEAD);
        emit change_input(Ui::INPUT_UNITS);
        break;
    default:
        emit change_input(Ui::INPUT_MENU);
        break;
    }
}

void AppCalibrate::on_buttonOnePointUnits_clicked()
{
    OpenUnits(ui->buttonOnePointUnits, ui->bgOnePoint);
}

void AppCalibrate::on_buttonTwoPointUnits_clicked()
{
    OpenUnits(ui->buttonTwoPointUnits, ui->bgTwoPoint);
}

void AppCalibrate::SwitchCalType(QPushButton* toggle)
{
    // The button has already toggled when this runs, so its checked state is the type the operator
    // wants now.
    if (toggle->isChecked())
    {
        toggle->setText(tr("Live"));
        Sensors().SetCalType(Ui::CAL_TYPE_LIVE);
    }
    else
    {
        // A reading taken live is dropped with its type: the page asks for it again, typed.
        for (auto [reading, reference] : {std::pair{ui->buttonOnePointReading, ui->buttonOnePointReference},
                                          std::pair{ui->buttonLowPointReading, ui->buttonLowPointReference},
                                          std::pair{ui->buttonHighPointReading, ui->buttonHighPointReference}})
            ClearEntry(reading, isEntered(reference));
        // The readings have just been cleared, so no set is complete any more. A reference that
        // was entered stays, and its reading comes back empty but usable, ready to be typed.
        ui->buttonOnePointSave->hide();
        ui->buttonTwoPointSave->hide();
        toggle->setText(tr("As Found"));
        Sensors().SetCalType(Ui::CAL_TYPE_AS_FOUND);
    }
    update_text(false);
}

void AppCalibrate::on_buttonOnePointLive_clicked()
{
    SwitchCalType(ui->buttonOnePointLive);
}

void AppCalibrate::on_buttonTwoPointLive_clicked()
{
    SwitchCalType(ui->buttonTwoPointLive);
}

void AppCalibrate::ShowPointValues()
{
    cSensorMgr& sensors = Sensors();
    const auto again = [this](MDualTextPushButton* button, const cStringCvt& stored) {
        // Formats again from the stored value and not from the text on the button, so a change of
        // decimals or language shows without rounding a number that was already rounded. Buttons
        // that are empty or not entered are passed over.
        if (!button->getRightText().isEmpty() && isEntered(button))
            button->setRightText(QString::fromStdString(FormatDeviceValue(stored.GetDouble())));
    };
    if (calFunction == Ui::CAL_FUNCTION_ONE_POINT && isCurrentPage(ui->frameOnePoint))
    {
        again(ui->buttonOnePointReference, sensors.GetOnePointReference(calDevice));
        again(ui->buttonOnePointReading, sensors.GetOnePointReading(calDevice));
    }
    else if (calFunction == Ui::CAL_FUNCTION_TWO_POINT && isCurrentPage(ui->frameTwoPoint))
    {
        again(ui->buttonLowPointReference, sensors.GetLowPointReference(calDevice));
        again(ui->buttonLowPointReading, sensors.GetLowPointReading(calDevice));
        again(ui->buttonHighPointReference, sensors.GetHighPointReference(calDevice));
        again(ui->buttonHighPointReading, sensors.GetHighPointReading(calDevice));
    }
}

void AppCalibrate::UpdatePointUnitsButton()
{
    MDualTextPushButton* units = isCurrentPage(ui->frameOnePoint) ? ui->buttonOnePointUnits : ui->buttonTwoPointUnits;
    // Relative humidity has one fixed unit, so the button turns into a plain label; other devices
    // can open the units panel.
    if (calDevice == Ui::DEVICE_HUMIDITY)
        SetButtonStyle(units, flatTag, false);
    else
        SetButtonStyle(units, usableTag, true);
}

void AppCalibrate::UpdateLivePointCapture()
{
    cSensorMgr& sensors = Sensors();
    const auto follow = [this, &sensors](MDualTextPushButton* reading, const QPushButton* reference,
                                         const cStringCvt& low, const cStringCvt& high) {
        // A disabled reading has been captured and must keep its value, so it no longer follows
        // the sensor.
        if (!reading->isEnabled())
            return;
        const cStringCvt& live = sensors.GetSensorReadingString(calDevice);
        const QString shown = QString::fromStdString(live.GetString());
        if (reading->getRightText() != shown)
            reading->setRightText(shown);
        // The limit test uses the number as shown, which is also what TakeLiveReading sends, so
        // rounding cannot make the two disagree.
        const double value = ShownNumber(shown);
        // Both limits are included. With limits of 99 and 101 a shown 101 can be captured, while
        // 101.1 greys the button until the reading comes back. Without a reference the button
        // stays greyed whatever the sensor reads.
        if (isEntered(reference) && value >= low.GetDouble() && value <= high.GetDouble())
            SetButtonUsable(reading);
        else
            SetButtonGreyed(reading);
    };
    if (calFunction == Ui::CAL_FUNCTION_ONE_POINT && isCurrentPage(ui->frameOnePoint))
        follow(ui->buttonOnePointReading, ui->buttonOnePointReference, sensors.GetMinOnePointReading(calDevice),
               sensors.GetMaxOnePointReading(calDevice));
    else if (calFunction == Ui::CAL_FUNCTION_TWO_POINT && isCurrentPage(ui->frameTwoPoint))
    {
        // Low and high point are followed separately, each with its own reference and limits, so
        // one can be open for capture while the other is greyed or already taken.
        follow(ui->buttonLowPointReading, ui->buttonLowPointReference, sensors.GetMinLowPointReading(calDevice),
               sensors.GetMaxLowPointReading(calDevice));
        follow(ui->buttonHighPointReading, ui->buttonHighPointReference, sensors.GetMinHighPointReading(calDevice),
               sensors.GetMaxHighPointReading(calDevice));
    }
}
