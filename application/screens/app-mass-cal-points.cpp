// The mass calibration's table: reset from the load cell's table, the reference masses on the
// keypad, the acceptance window of each point, the order of the points, one point back, the
// save, the restore or reset of the factory table, the deviation graph and the coefficient page.
#include "application/panels/input-keyboard.h"
#include "application/screens/app-mass-cal.h"
#include "application/screens/untranslated.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/calibration-guard.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/log.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Index 10, the heaviest point. The upscale run ends here, and with both directions it is also the
// turning point, which has no downscale reading of its own.
constexpr unsigned LAST_POINT = Ui_AppMassCal::POINTS - 1;
// The full scale of a load cell that does not say its own.
constexpr double DEFAULT_FULL_SCALE_KG = 10.0;

const QStringList BUTTON_APP = {QStringLiteral("ButtonApp")};
const QStringList BUTTON_ACCEPTED = {QStringLiteral("ButtonApp"), QStringLiteral("ButtonAppAccepted")};

// A missing cell and a range that is zero, negative or not finite all give the default, so the
// result is above zero and callers can divide by it without a check.
double FullScale()
{
    const cLoadCell* cell = cObjects::loadCell;
    const double range = cell != nullptr ? cell->getRangeMax().get_double(KILOGRAMS) : 0.0;
    return std::isfinite(range) && range > 0.0 ? range : DEFAULT_FULL_SCALE_KG;
}

// The mass added or removed per point: a tenth of the cell's range, "1" for a 10 kg cell; in the
// language's radix like the table's numbers ("0,5" for a 5 kg cell).
QString StepMass()
{
    return QString::number(FullScale() / 10.0)
        .replace(QLatin1Char('.'), QString::fromStdString(cStringCvt::GetRadix()));
}
} // namespace

// Writes the number with the local radix and exactly the given decimals. The text can carry
// padding spaces, which is why GetLimitString strips its upper limit.
QString AppMassCal::Number(double value, unsigned places) const
{
    cStringCvt text;
    text = value;
    return QString::fromStdString(text.GetFixedPointString(8, places, SOURCE_LOCAL));
}

// Works from the text on the button, not from a stored double, so the result has only the digits
// the operator sees. The text holds the local radix and has to be turned to a point before it is
// parsed.
double AppMassCal::ButtonValue(const MDualTextPushButton* button)
{
    cStringCvt text;
    text = button->getRightText().toStdString();
    text.ToPointRadix();
    return text.GetDouble();
}

void AppMassCal::SetSaveRequired(bool required)
{
    if (cInstrumentMgr* mgr = cObjects::instrumentMgr)
        required ? mgr->setCurrentHeadSaveRequired(true) : mgr->clearCurrentHeadSaveRequired();
}

// ---- Reset ---------------------------------------------------------------------------------------

void AppMassCal::reset()
{
    // Drawing stays off until the table and the wizard buttons are all back at their start, so no
    // half-reset table is painted.
    EnableUpdateDrawing(false);
    ui->buttonRestoreFactoryCal->hide();
    upscaleDirection = true;
    SetState(MASS_CAL_IDLE);
    initStep = 4;
    initPowerReset = false;
    currentPoint = 0;
    ReleaseLoadCell();
    // Runs after the state is idle and the point is 0. It also reads the factory mode anew, so a
    // changed mode takes effect on the table with a reset.
    ResetTable();
    SetWizardButtonVisible(ui->buttonStart);
    EnableUpdateDrawing(true);
    // Only for a screen on view: the constructor's reset runs while the window is being built,
    // before its event loop, where a pending event (a quit among them) must wait for that loop.
    if (cObjects::currentApp == Ui::APP_MASS_CAL)
        QCoreApplication::processEvents();
    liveValueShown = false;
    graphRebuild = true;
    // Every path through reset ends with no save pending. After a successful save this is what
    // clears the flag that loadData and keyboard_execute raised.
    SetSaveRequired(false);
}

// Fills the screen's own working table with default points and brings the buttons, readings and
// accepted flags in line with it. Apart from the adjust flag, the cell's tables are left alone;
// new values reach them only through SaveTables.
void AppMassCal::ResetTable()
{
    cLoadCell* cell = cObjects::loadCell;
    // The mode is latched here for the whole run and decides the decimals, the table copied and
    // the table saved. Without an instrument manager the run is a customer calibration.
    factoryMode = cObjects::instrumentMgr != nullptr && cObjects::instrumentMgr->getFactoryCalEnabled();
    decimals = factoryMode ? 6 : 5;
    if (cell != nullptr)
    {
        cell->getLinearity().setAdjustDisabled(false);
        // A copy, not a reference: edits and readings collect in it while the cell goes on using
        // its own table.
        linearity = factoryMode ? cell->getFactoryLinearity() : cell->getLinearity();
    }
    linearity.setFactoryCal(factoryMode);
    linearity.setReferenceBothDirection(false);
    linearity.setReadingBothDirection(bothDirections);
    linearity.setNumPoints(Ui_AppMassCal::POINTS);
    linearity.setDefaultAll();
    // Set once more after the defaults, so that the direction of this run holds whatever
    // setDefaultAll leaves behind.
    linearity.setReadingBothDirection(bothDirections);
    ui->labelDownscale->setEnabled(bothDirections);
    ui->labelDownscale->setVisible(bothDirections);
    SetPointPushButtonsState(POINT_BUTTONS_LOCKED);
    for (unsigned i = 0; i < Ui_AppMassCal::POINTS; ++i)
    {
        ui->labelIndex[i]->setEnabled(false);
        referenceMass[i] = linearity.getNewTrueValue(i);
        ui->buttonReference[i]->setRightText(Number(referenceMass[i], decimals));
        for (MDualTextPushButton* button : {ui->buttonUpscale[i], ui->buttonDownscale[i]})
        {
            SetWidgetStyle(button, BUTTON_APP, false);
            SetWidgetEventFilter(button, false);
            button->setRightText(QString());
        }
        // Readings start equal to their reference, so a point not yet measured has a deviation of
        // zero. Whoever changes a reference has to move these along, as keyboard_execute does.
        upscaleReading[i] = referenceMass[i];
        upscaleAccepted[i] = false;
        // The downscale arrays are used for points 0 to 9 only, since point 10 is read once, on
        // the way up.
        if (i < Ui_AppMassCal::SEGMENTS)
        {
            downscaleReading[i] = referenceMass[i];
            downscaleAccepted[i] = false;
        }
    }
}

// Sets all reference buttons at once: greyed when locked, plain when editable, and the accepted
// look for any other value. Only the editable look enables the buttons and turns their event
// filter on.
void AppMassCal::SetPointPushButtonsState(ePointButtonsState look)
{
    static const QStringList greyed = {QStringLiteral("ButtonAppGreyed")};
    const QStringList& tags = look == POINT_BUTTONS_LOCKED     ? greyed
                              : look == POINT_BUTTONS_EDITABLE ? BUTTON_APP
                                                               : BUTTON_ACCEPTED;
    const bool editable = look == POINT_BUTTONS_EDITABLE;
    for (MDualTextPushButton* button : ui->buttonReference)
    {
        SetWidgetStyle(button, tags, editable);
        SetWidgetEventFilter(button, editable);
    }
}

void AppMassCal::SetAcceptedLook(QWidget* button)
{
    // An accepted button is disabled and loses its event filter, so it does not offer its point a
    // second time. on_buttonGoBack_clicked takes the accepted look off again when the operator
    // steps back.
    SetWidgetStyle(button, BUTTON_ACCEPTED, false);
    SetWidgetEventFilter(button, false);
}

// ---- Reference masses ----------------------------------------------------------------------------

void AppMassCal::SetupKeyboard(unsigned point)
{
    // The keyboard opens only for a checked button while the references are being edited. In any
    // other case the input area goes back to normal, which also closes a keyboard left open.
    MDualTextPushButton* button = ui->buttonReference[point];
    if (!button->isChecked() || state != MASS_CAL_EDIT_REFERENCES)
    {
        PutInputBackToNormal();
        return;
    }
    // Focus and index are shared globals. keyboard_execute gets only the typed text and learns
    // from these two which point it belongs to, so they are set before the keyboard is requested.
    cObjects::keyboardFocus = Ui::FOCUS_MASS_CAL_POINT;
    cObjects::keyboardIndex = static_cast<int>(point);
    InputKeyboard::clear();
    InputKeyboard::set_type(Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT);
    InputKeyboard::set_edit_length(10);
    InputKeyboard::set_limit(GetLimitString(Ui::FOCUS_MASS_CAL_POINT, point));
    emit change_input(Ui::INPUT_KEYBOARD);
}

std::string AppMassCal::GetLimitString(int focus, unsigned point) const
{
    if (focus != Ui::FOCUS_MASS_CAL_POINT)
        return std::string();
    // The limits come from the working table, the same one that later accepts or refuses the
    // entry, and are shown with the decimals of the current mode.
    QString upper = Number(linearity.getTrueValueUpperLimit(point), decimals);
    upper.remove(QLatin1Char(' '));
    return (Number(linearity.getTrueValueLowerLimit(point), decimals) + QStringLiteral(" ≤x≤ ") + upper).toStdString();
}

void AppMassCal::keyboard_execute(std::string& value)
{
    // The shared index may belong to another screen or lie outside the table. Such a call is
    // ignored without an error, and the index can then be cast to unsigned.
    if (cObjects::currentApp != Ui::APP_MASS_CAL || cObjects::keyboardIndex < 0 ||
        cObjects::keyboardIndex > static_cast<int>(LAST_POINT))
        return;
    cStringCvt entry;
    entry = value;
    entry.ToPointRadix();
    const std::string trimmed = entry.GetStringTrimmed();
    const unsigned point = static_cast<unsigned>(cObjects::keyboardIndex);
    // An empty entry is no mass; references change only while they are offered for editing.
    const bool taken = cObjects::keyboardFocus == Ui::FOCUS_MASS_CAL_POINT && !trimmed.empty() &&
                       state == MASS_CAL_EDIT_REFERENCES && CalibrationAllowed() &&
                       linearity.setNewTrueValue(point, entry.GetDouble());
    // setNewTrueValue stands last in the condition because it changes the working table. When an
    // earlier check fails it is not called, so a refused entry leaves the table and the button as
    // they were and the keyboard stays open for a correction.
    if (!taken)
    {
        emit parameter_error();
        return;
    }
    SetSaveRequired(true);
    // Read back from the table rather than taken from the entry, so the button, the array and the
    // table agree on one value.
    referenceMass[point] = linearity.getNewTrueValue(point);
    upscaleReading[point] = referenceMass[point];
    if (point < Ui_AppMassCal::SEGMENTS)
        downscaleReading[point] = referenceMass[point];
    ui->buttonReference[point]->setRightText(Number(referenceMass[point], decimals));
    PutInputBackToNormal();
    UncheckAllButtonsInButtonGroup(ui->buttonGroupPoints);
    update();
}

// ---- Points --------------------------------------------------------------------------------------

void AppMassCal::StepAcquisition(cLoadCell& cell, double mass)
{
    if (currentPoint > LAST_POINT)
        return;
    // The reference is taken from its button, so reference and reading are compared at the same
    // number of decimals.
    const double reference = ButtonValue(ui->buttonReference[currentPoint]);
    // The window is a share of the full scale and equally wide at every point. With a 10 kg range
    // and a maximum correction of 0.002 it is 0.02 kg, so the 5 kg point accepts readings above
    // 4.98 and below 5.02.
    const double tolerance = FullScale() * linearity.getLinearityMaxCorrection();
    // The reading as shown (and taken) is judged: one that shows the window's end is outside,
    // whatever digits lie beyond. Both ends outside; a reading that is not a number is outside too.
    cStringCvt displayed;
    displayed = Number(mass, decimals).toStdString();
    displayed.ToPointRadix();
    // With five decimals, 5.019996 is shown as 5.02000 and so falls outside a window that ends at
    // 5.02. A value that is not a number keeps its raw form and fails both comparisons.
    const double shown = std::isfinite(mass) ? displayed.GetDouble() : mass;
    const bool inside = reference - tolerance < shown && shown < reference + tolerance;
    eState next = MASS_CAL_POINT_OUTSIDE;
    QStringList tags = {QStringLiteral("ButtonAppGreyed")};
    if (inside && cell.isStable())
    {
        next = MASS_CAL_POINT_STABLE;
        tags = QStringList{QStringLiteral("ButtonAppStable")};
    }
    else if (inside)
    {
        next = MASS_CAL_POINT_UNSTABLE;
        tags = BUTTON_APP;
    }
    // nextPoint sets forceRestyle because the new point's button needs its look even when the
    // state is the same as for the last point. stateChanged is only raised here, never cleared, so
    // a request from on_buttonGoBack_clicked survives until the restyling below.
    if (next != state || forceRestyle)
        stateChanged = true;
    forceRestyle = false;
    SetState(next);

    MDualTextPushButton* button = nullptr;
    bool accepted = false;
    // Downscale has no entry for the last point, so the button can stay null. The uses below check
    // for that.
    if (upscaleDirection)
    {
        button = ui->buttonUpscale[currentPoint];
        accepted = upscaleAccepted[currentPoint];
    }
    else if (currentPoint < Ui_AppMassCal::SEGMENTS)
    {
        button = ui->buttonDownscale[currentPoint];
        accepted = downscaleAccepted[currentPoint];
    }
    // Styles and the log entry follow changes only, as this step repeats with the tick. The number
    // on the button is refreshed each time further down.
    if (stateChanged)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__,
                    "State change st:%u slist:%s  measured:%f tmass:%f tolerance:%f\n", state,
                    tags.join(QLatin1Char(',')).toStdString().c_str(), mass, reference, tolerance);
        if (button != nullptr && !accepted)
        {
            // Only a stable reading inside the window can be taken.
            SetWidgetStyle(button, tags, next != MASS_CAL_POINT_OUTSIDE);
            // An unstable reading inside the window leaves the button enabled but without its
            // event filter. The filter is what separates a button that looks alive from one whose
            // press takes the reading.
            SetWidgetEventFilter(button, next == MASS_CAL_POINT_STABLE);
        }
        stateChanged = false;
    }
    if (button != nullptr && !accepted && std::isfinite(mass))
        button->setRightText(Number(mass, decimals));
    // Tells loadData that the state has been judged on a live reading since the last reset or the
    // last press.
    liveValueShown = true;
}

void AppMassCal::loadData(unsigned point, const QString& text)
{
    // The range test relies on the three acquisition states being neighbours in the enum, with
    // unstable first and outside last. A press for a point other than the current one is dropped.
    if (state < MASS_CAL_POINT_UNSTABLE || state > MASS_CAL_POINT_OUTSIDE || point != currentPoint)
        return;
    // Without a judged reading since the last press, one update is run first, so the stability
    // test below does not rest on an old state.
    if (!liveValueShown)
        update_changes();
    liveValueShown = false;
    // The tick may have found the reading gone from the window meanwhile.
    if (state != MASS_CAL_POINT_STABLE)
        return;
    // The reference is fixed as shown, at the same decimals as the reading taken with it.
    referenceMass[point] = ButtonValue(ui->buttonReference[point]);
    cStringCvt reading;
    reading = text.toStdString();
    reading.ToPointRadix();
    // The state is set to complete before nextPoint runs, because nextPoint decides by it. One
    // direction ends at point 10, both directions end when the downscale run is back at point 0.
    if (upscaleDirection)
    {
        SetAcceptedValue(true, point, true);
        upscaleReading[point] = reading.GetDouble();
        if (!bothDirections && point == LAST_POINT)
            SetState(MASS_CAL_DATA_COMPLETE);
    }
    else
    {
        SetAcceptedValue(false, point, true);
        downscaleReading[point] = reading.GetDouble();
        if (point == 0)
            SetState(MASS_CAL_DATA_COMPLETE);
    }
    nextPoint();
    SetSaveRequired(true);
}

// Marks the current point as accepted and moves on. One direction runs through points 0 to 10, 11
// readings. Both directions go up to 10, turn, and come down from 9 to 0, 21 readings in all.
void AppMassCal::nextPoint()
{
    forceRestyle = true;
    const QString add = tr("Add a %1kg mass to the stack.  Press button when stable").arg(StepMass());
    const QString remove = tr("Remove a %1kg mass from the stack.  Press button when stable").arg(StepMass());
    if (currentPoint > LAST_POINT)
    {
        // The reset comes before the message, so the operator sees the reason on a table that is
        // already back at its start.
        reset();
        SetStatus(tr("Invalid point selected. Aborting calibration"), true);
    }
    else if (state == MASS_CAL_DATA_COMPLETE)
    {
        // The run ended on a downscale button with both directions and on an upscale button
        // otherwise. This must be done before the point is rewound to 0 below.
        SetAcceptedLook(bothDirections ? ui->buttonDownscale[currentPoint] : ui->buttonUpscale[currentPoint]);
        update_text();
        upscaleDirection = true;
        currentPoint = 0;
        SetWizardButtonVisible(ui->buttonSave);
        SetStatus(tr("Data entry complete."), true);
        AppendStatus(QStringLiteral("\n"));
        AppendStatus(tr("Press Save"));
    }
    else if (upscaleDirection)
    {
        SetAcceptedLook(ui->buttonUpscale[currentPoint]);
        if (bothDirections && currentPoint == LAST_POINT)
        {
            // The turn: point 10 is not measured again, so the first mass comes off at once and
            // the next reading belongs to point 9.
            upscaleDirection = false;
            SetStatus(remove, true);
            currentPoint = LAST_POINT - 1;
        }
        else if (currentPoint < LAST_POINT)
        {
            SetStatus(add, true);
            ++currentPoint;
        }
    }
    else if (currentPoint < LAST_POINT)
    {
        SetAcceptedLook(ui->buttonDownscale[currentPoint]);
        // Point 0 ends the run (data complete above), so the point never goes below 0 here.
        --currentPoint;
        SetStatus(remove, true);
    }
    update_text();
}

void AppMassCal::SetAcceptedValue(bool upscale, unsigned point, bool accepted)
{
    // The last point has no downscale flag, so that combination is refused before the array is
    // indexed.
    if (point > LAST_POINT || (!upscale && point >= Ui_AppMassCal::SEGMENTS))
        return;
    bool& flag = upscale ? upscaleAccepted[point] : downscaleAccepted[point];
    if (flag == accepted)
        return;
    // Only a real change asks for a new graph, since acceptance decides whether a deviation is
    // drawn or held at zero.
    flag = accepted;
    graphRebuild = true;
}

void AppMassCal::on_buttonGoBack_clicked()
{
    if (state < MASS_CAL_POINT_UNSTABLE || state > MASS_CAL_POINT_OUTSIDE || currentPoint > LAST_POINT)
        return;
    // Going up, a step back blanks the current button and reopens the one below: from point 3 the
    // run returns to point 2. From point 0 there is nothing below, so the references become
    // editable again.
    if (upscaleDirection)
    {
        MDualTextPushButton* current = ui->buttonUpscale[currentPoint];
        current->setRightText(QString());
        SetWidgetStyle(current, BUTTON_APP, false);
        SetWidgetEventFilter(current, false);
        if (currentPoint > 0)
        {
            --currentPoint;
            SetWidgetStyle(ui->buttonUpscale[currentPoint], BUTTON_APP, true);
        }
        else
        {
            SetWizardButtonVisible(ui->buttonNext);
            SetPointPushButtonsState(POINT_BUTTONS_EDITABLE);
            SetStatus(tr("Update reference values as necessary. Press Next when done"), true);
            SetState(MASS_CAL_EDIT_REFERENCES);
        }
    }
    else
    {
        MDualTextPushButton* current = ui->buttonDownscale[currentPoint];
        current->setRightText(QString());
        SetWidgetStyle(current, BUTTON_APP, false);
        SetWidgetEventFilter(current, false);
        // Going down, the point measured before has the higher index, so a step back counts up.
        // From point 9 it reaches 10, which was read on the way up, so the direction turns back to
        // upscale.
        ++currentPoint;
        if (currentPoint == LAST_POINT)
        {
            upscaleDirection = true;
            SetWidgetStyle(ui->buttonUpscale[LAST_POINT], BUTTON_APP, true);
        }
        else
            SetWidgetStyle(ui->buttonDownscale[currentPoint], BUTTON_APP, true);
    }
    // Direction and point already name the reading to be repeated, so its acceptance is withdrawn.
    // Without this StepAcquisition would treat the button as taken and not update it.
    SetAcceptedValue(upscaleDirection, currentPoint, false);
    // Makes the next StepAcquisition style the reopened button even if the state is the same as
    // before.
    stateChanged = true;
    update_text();
}

// ---- Data complete -------------------------------------------------------------------------------

int AppMassCal::getProxRefIndex(double mass) const
{
    // The rows are compared by their taken upscale readings, and the borders lie halfway between
    // neighbours. With readings 0, 1, 2 and so on up to 10, a mass of 1.4 lies between 0.5 and 1.5
    // and gives index 1. On a border between two inner rows the lower one wins.
    double values[Ui_AppMassCal::POINTS];
    for (unsigned i = 0; i < Ui_AppMassCal::POINTS; ++i)
        values[i] = ButtonValue(ui->buttonUpscale[i]);
    if (mass <= (values[0] + values[1]) / 2.0)
        return 0;
    if (mass >= (values[LAST_POINT - 1] + values[LAST_POINT]) / 2.0)
        return static_cast<int>(LAST_POINT);
    for (unsigned i = 1; i < LAST_POINT; ++i)
        if (mass >= (values[i - 1] + values[i]) / 2.0 && mass <= (values[i] + values[i + 1]) / 2.0)
            return static_cast<int>(i);
    // Reached when no interval fits, which can happen if the readings do not rise from point to
    // point.
    return 0;
}

void AppMassCal::StepDataComplete(double mass)
{
    // With both directions the downscale column holds taken readings and must not be overwritten.
    // With one direction it is free, and shows the live mass beside the nearest point.
    if (bothDirections)
        return;
    // An index of -1 matches no row, so a reading that is not a number blanks the whole column.
    const int nearest = std::isfinite(mass) ? getProxRefIndex(mass) : -1;
    for (int i = 0; i < Ui_AppMassCal::POINTS; ++i)
    {
        MDualTextPushButton* button = ui->buttonDownscale[i];
        // Restyled only when reset gave it another look: the tick repeats this every 150 ms.
        static const QStringList flat = {QStringLiteral("ButtonAppFlat")};
        if (button->property("Tag").toStringList() != flat || button->isEnabled())
            SetWidgetStyle(button, flat, false);
        const QString text = i == nearest ? Number(mass, decimals) : QString();
        if (button->getRightText() != text)
            button->setRightText(text);
    }
}

// ---- Save ----------------------------------------------------------------------------------------

bool AppMassCal::SaveTables(cLoadCell& cell, bool factory)
{
    // Full copies of both tables, taken before either is touched, so that a failed store can be
    // undone in memory.
    const cLinearity oldCustomer = cell.getLinearity();
    const cLinearity oldFactory = cell.getFactoryLinearity();
    bool saved = true;
    // A factory calibration is stored twice, first as the factory table and then as the customer
    // table. If the first store fails, the customer table is not attempted.
    if (factory)
    {
        cell.getFactoryLinearity() = linearity;
        saved = cell.SaveLinearity(Ui::LINEARITY_FACTORY);
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Factory Linearity Saved: %d", saved ? 1 : 0);
    }
    if (saved)
    {
        cell.getLinearity() = linearity;
        // The working table carries the factory flag in factory mode. It is cleared on the
        // customer's copy, which has the same points but is not the factory table.
        cell.getLinearity().setFactoryCal(false);
        saved = cell.SaveLinearity(Ui::LINEARITY_CUSTOMER);
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Linearity Saved: %d", saved ? 1 : 0);
    }
    // A table the store did not take is not put to use: it would be gone after a restart.
    if (!saved)
    {
        cell.getLinearity() = oldCustomer;
        cell.getFactoryLinearity() = oldFactory;
    }
    return saved;
}

void AppMassCal::on_buttonSave_clicked()
{
    cLoadCell* cell = cObjects::loadCell;
    if (state != MASS_CAL_DATA_COMPLETE || cell == nullptr)
        return;
    // The right is asked again now: a relock since the start withdraws it, and nothing is written.
    if (!CalibrationAllowed())
    {
        SetStatus(factoryMode && cObjects::instrumentMgr != nullptr && !cObjects::instrumentMgr->getFactoryCalEnabled()
                      ? tr("Factory calibration not enabled")
                      : tr("Calibration screen locked"),
                  true);
        SendStatus();
        return;
    }
    // The loop goes on after a refused value, so one press of Save logs every point that fails. A
    // point whose reference is refused skips its readings.
    bool allTaken = true;
    for (unsigned n = 0; n < Ui_AppMassCal::POINTS; ++n)
    {
        if (!linearity.setNewTrueValue(n, referenceMass[n]))
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Cal Lin Limit, pt:%u trueMass:%f", n,
                        referenceMass[n]);
            error.Push(ERR_CAL_TRUE_VALUE_LIMIT);
            allTaken = false;
            continue;
        }
        if (!linearity.setNewIndicatedValueUpscale(n, upscaleReading[n]))
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Limit Upscale, pt:%u indMassUp:%f trueMass:%f", n,
                        upscaleReading[n], referenceMass[n]);
            error.Push(ERR_CAL_UPSCALE_LIMIT);
            allTaken = false;
            continue;
        }
        if (!linearity.getReadingBothDirection())
            continue;
        // The turning point is read once: its downscale reading is its upscale one.
        const double down = n < Ui_AppMassCal::SEGMENTS ? downscaleReading[n] : upscaleReading[n];
        if (!linearity.setNewIndicatedValueDownscale(n, down))
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__,
                        "Limit Downscale, pt:%u indMassDown:%f trueMass:%f", n, down, referenceMass[n]);
            error.Push(ERR_CAL_DOWNSCALE_LIMIT);
            allTaken = false;
        }
    }
    // The cell still has its old tables here, as only the working table was filled. The idle state
    // ends the run, so Save does nothing until a new one is complete.
    if (!allTaken)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Setting True / Indicated Failed");
        SetStatus(tr("Linearity failed."), true);
        SetState(MASS_CAL_IDLE);
        update_text();
        return;
    }
    // Zero means the segments are usable; any other value is an error code, which is turned into
    // its text for the status.
    const int segments = linearity.calculateSegments();
    if (segments != 0)
    {
        const char* text = cError::GetErrorString(static_cast<eErrorCode>(segments));
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Segment Check Failed : %s", text);
        SetStatus(UntranslatedText("AppMassCal", text), true);
        SetState(MASS_CAL_IDLE);
        update_text();
        return;
    }
    if (!SaveTables(*cell, factoryMode))
    {
        // The points stay for another try.
        SetStatus(tr("Linearity save failed."), true);
        // The state stays at data complete, so pressing Save again repeats the whole check and
        // store with the same readings.
        SendStatus();
        return;
    }
    // Kept from before the reset, so the closing instruction fits the run that was just saved.
    const bool both = bothDirections;
    reset();
    SetStatus(tr("Linearity save successful."), true);
    AppendStatus(QStringLiteral("\n\n"));
    AppendStatus(both ? tr("Remove pedestal, then press Initialize")
                      : tr("Remove weights and pedestal, then press Initialize"));
    // reset has put the Start button up and the state to idle, so the button and the state for a
    // new initialization can only be set after it.
    SetWizardButtonVisible(ui->buttonInitialize);
    QCoreApplication::processEvents();
    SetState(MASS_CAL_SAVED_READY_TO_INITIALIZE);
    update_text();
}

// ---- Restore or reset ----------------------------------------------------------------------------

void AppMassCal::on_buttonRestoreFactoryCal_clicked()
{
    if (!CalibrationAllowed())
        return;
    ShowNag(factoryMode ? tr("Reset all mass calibration?") : tr("Restore factory mass calibration?"), NAG_OK_CANCEL,
            this, &AppMassCal::HandleNag_RestoreFactoryMassLinearity);
}

void AppMassCal::HandleNag_RestoreFactoryMassLinearity(NagButtonResponse response)
{
    cLoadCell* cell = cObjects::loadCell;
    // Any answer other than yes or OK, and a missing cell, leaves the calibration alone and
    // returns to the menu.
    if ((response != NAG_RESPONSE_YES && response != NAG_RESPONSE_OK) || cell == nullptr)
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    // Asked again because the right may have been withdrawn while the question was on view. The
    // mode is the one latched at the last reset, so the action matches the question that was put.
    if (!CalibrationAllowed())
        ShowNag(factoryMode ? tr("Factory calibration not enabled") : tr("Calibration screen locked"), NAG_OK);
    else if (factoryMode)
        ShowNag(cell->ResetFactoryLinearity() ? tr("Reset all\nmass calibration")
                                              : tr("Error resetting factory\nmass calibration"),
                NAG_OK);
    else
        ShowNag(cell->RestoreFactoryLinearity() ? tr("Restored factory\nmass calibration")
                                                : tr("Error restoring factory\nmass calibration"),
                NAG_OK);
    update_text();
}

// ---- Refresh, graph and coefficient page ---------------------------------------------------------

void AppMassCal::RefreshTable()
{
    ui->labelFactoryCal->setVisible(factoryMode);
    SetLabelTextAutoShrink(ui->labelReference, tr("Reference (kg)"));
    SetLabelTextAutoShrink(ui->labelUpscale, bothDirections ? tr("Upscale") : tr("Reading"));
    SetLabelTextAutoShrink(ui->labelDownscale, tr("Downscale"));
    SetButtonTextAutoShrink(ui->buttonRestoreFactoryCal, factoryMode ? tr("Reset All") : tr("Restore Factory"));
    ui->buttonRestoreFactoryCal->setVisible(page == 1);
    if (page == 0)
    {
        UncheckAllButtonsInButtonGroup(ui->buttonGroupData);
        UncheckAllButtonsInButtonGroup(ui->buttonGroupPoints);
        // Unchecking or restyling must not leave the point being measured disabled, so its button
        // is enabled again while the reading is inside the window. Outside the window it stays as
        // StepAcquisition left it.
        if ((state == MASS_CAL_POINT_UNSTABLE || state == MASS_CAL_POINT_STABLE) && currentPoint <= LAST_POINT)
        {
            if (upscaleDirection)
                ui->buttonUpscale[currentPoint]->setEnabled(true);
            else if (currentPoint < Ui_AppMassCal::SEGMENTS)
                ui->buttonDownscale[currentPoint]->setEnabled(true);
        }
        BuildGraphData();
    }
    else
        BuildCoefficientData();
}

void AppMassCal::BuildGraphData()
{
    graphRebuild = false;
    const double fullScale = FullScale();
    std::vector<double> values(Ui_AppMassCal::POINTS, 0.0);
    // The smallest scale of the graph, in percent of full scale. It keeps the axis from collapsing
    // to zero while no point is accepted.
    double largest = 0.001;
    for (unsigned n = 0; n < Ui_AppMassCal::POINTS; ++n)
    {
        double indicated = 0.0;
        bool shown = false;
        // With both directions a point is drawn once both its readings are taken, and then by
        // their mean. The last point has only its upscale reading and falls to the other branch.
        if (bothDirections && n < Ui_AppMassCal::SEGMENTS)
        {
            shown = upscaleAccepted[n] && downscaleAccepted[n];
            indicated = (upscaleReading[n] + downscaleReading[n]) / 2.0;
        }
        else
        {
            shown = upscaleAccepted[n];
            indicated = upscaleReading[n];
        }
        // Reference minus reading, in percent of full scale. For a 5 kg reference read as 5.002
        // and 5.004 on a 10 kg cell the mean is 5.003, which gives -0.03. Points not accepted stay
        // at 0.
        if (shown)
            values[n] = (referenceMass[n] - indicated) / fullScale * 100.0;
        largest = std::max(largest, std::fabs(values[n]));
    }
    ui->lineGraph->setHorizontal(false);
    ui->lineGraph->setMinMax(largest);
    ui->lineGraph->setData(values);
    ui->lineGraph->update();
}

void AppMassCal::BuildCoefficientData()
{
    cLoadCell* cell = cObjects::loadCell;
    if (cell == nullptr)
        return;
    // Shows the cell's own table, not the working copy, so points measured but not yet saved do
    // not appear here.
    const cLinearity& table = factoryMode ? cell->getFactoryLinearity() : cell->getLinearity();
    const auto text = [](double value) {
        cStringCvt number;
        number = value;
        return QString::fromStdString(number.GetFixedPointString(10, 7, SOURCE_LOCAL));
    };
    ui->gridLayoutWidget_6->setUpdatesEnabled(false);
    for (unsigned k = 0; k < Ui_AppMassCal::POINTS; ++k)
    {
        // Eleven true values bound ten segments, so the last row has a mass but no slope or
        // intercept.
        ui->labelColumnSegment[k]->setText(text(table.getTrueValue(k)));
        if (k < Ui_AppMassCal::SEGMENTS)
        {
            ui->labelColumnSlope[k]->setText(text(table.getSlope(k)));
            ui->labelColumnIntercept[k]->setText(text(table.getIntercept(k)));
        }
    }
    ui->gridLayoutWidget_6->setUpdatesEnabled(true);
}

void AppMassCal::update_icons()
{
    const QPixmap dot(QStringLiteral(":/icons/circle.png"));
    const QPixmap active(QStringLiteral(":/icons/circle_active.png"));
    ui->iconPage1->setPixmap(page == 0 ? active : dot);
    ui->iconPage2->setPixmap(page == 1 ? active : dot);
}

void AppMassCal::next_page()
{
    // The stack is switched before the texts are refreshed, and page is set before both, because
    // RefreshTable fills only the page that this value names.
    page = page == 0 ? 1 : 0;
    ui->frameAppMassCal->setCurrentIndex(page);
    update_icons();
    update_text();
    emit change_input(Ui::INPUT_MENU);
}

void AppMassCal::previous_page()
{
    // With two pages, a step back and a step forward lead to the same page. A third page would
    // need its own step here.
    next_page();
}

void AppMassCal::on_buttonPageForward_clicked()
{
    next_page();
}

void AppMassCal::on_buttonPageBack_clicked()
{
    previous_page();
}
