/*
 * Runs the calibration as a state machine that a periodic call to update_changes() moves along.
 * Each call shows the reading, lets StepState() pick the handler for the current state, then sends
 * whatever text that handler left in statusText. Waits are timers compared on later ticks, so the
 * handlers do not block; SetNextState() parks the machine in MASS_CAL_WAIT until its countdown
 * ends. Button slots and the prompt's answer change the same state between ticks. When the load
 * cell refuses an exercise, span or zero asked for by a tick, the state stays and the next tick
 * asks again.
 */
#include "application/screens/app-mass-cal.h"

#include "application/widgets/qt-helper.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell-sartorius.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/log.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStyle>
#include <QVariant>

#include <cmath>

namespace
{
// The step count the initialisation texts name.
constexpr unsigned INITIALIZE_STEPS = 24;
// AnimateDots() starts at two dots, grows to this many and goes on from one: 2, 3, 4, 5, 1, 2.
constexpr unsigned MAX_DOTS = 5;

const QStringList BUTTON_APP = {QStringLiteral("ButtonApp")};
const QStringList BUTTON_GREYED = {QStringLiteral("ButtonAppGreyed")};
} // namespace

AppMassCal::AppMassCal(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui_AppMassCal>())
{
    ui->setupUi(this);
    update_icons();
    ui->labelReading->setText(QString());
    // The filter is shared by all the widgets it is put on and is a child of this screen, so Qt
    // deletes it with the screen.
    touchFilter = new QTouchEventFilter(true, this);
    statusText.clear();
    statusPending = false;
    SetWidgetStyle(ui->labelFactoryCal, {QStringLiteral("LabelAppRed")});
    decimals = 5;
    graphRebuild = false;
    // The point buttons carry their point; one handler per column.
    for (unsigned i = 0; i < Ui_AppMassCal::POINTS; ++i)
    {
        connect(ui->buttonReference[i], &QPushButton::clicked, this, [this, i] { SetupKeyboard(i); });
        MDualTextPushButton* up = ui->buttonUpscale[i];
        // The button's text is read when it is clicked, not when it is connected, so the handler
        // gets the value shown at that moment.
        connect(up, &QPushButton::clicked, this, [this, i, up] { loadData(i, up->getRightText()); });
        // There is one downscale button fewer than there are points, so the last point gets no
        // downscale handler; indexing it would run past the array.
        if (i + 1 < Ui_AppMassCal::POINTS)
        {
            MDualTextPushButton* down = ui->buttonDownscale[i];
            connect(down, &QPushButton::clicked, this, [this, i, down] { loadData(i, down->getRightText()); });
        }
    }
    reset();
}

AppMassCal::~AppMassCal() = default;

void AppMassCal::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

// ---- Helpers -------------------------------------------------------------------------------------

void AppMassCal::SetState(eState next)
{
    if (next != lastState)
    {
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "State Changed! old:%u new:%u", lastState, next);
        lastState = next;
    }
    // The exercise is timed from its own start, not from whenever the screen was built.
    if (next == MASS_CAL_EXERCISE_LOADING && state != MASS_CAL_EXERCISE_LOADING)
        exerciseWatchdog.Start();
    // Assigned last: the test above needs the old value to tell entering the loading state from
    // staying in it, and only entering may restart the watchdog.
    state = next;
}

// Puts the machine in MASS_CAL_WAIT and lets StepCountdown() enter the target later. For example,
// SetNextState(MASS_CAL_SPAN, 60.0) shows a countdown for a minute before the span is asked for.
void AppMassCal::SetNextState(eState target, double seconds)
{
    waitTarget = target;
    waitSeconds = seconds;
    SetState(MASS_CAL_WAIT);
    countdownTimer.Start();
}

// Replaces the text. With pending set, update_changes() sends it once at the end of the tick, so a
// handler can build it in several parts; without it the caller has to call SendStatus() itself.
void AppMassCal::SetStatus(const QString& text, bool pending)
{
    statusText = text;
    statusPending = pending;
}

void AppMassCal::AppendStatus(const QString& text)
{
    statusText += text;
    statusPending = true;
}

void AppMassCal::SendStatus()
{
    // The text goes out before the panel is asked for, and clearing statusPending afterwards keeps
    // the tick from sending the same text again.
    emit information(statusText.toStdString());
    emit change_input(Ui::INPUT_INFORMATION);
    statusPending = false;
}

void AppMassCal::SetWizardButtonVisible(QPushButton* button)
{
    // A null button gives -1, the value QButtonGroup also returns for a button it does not hold.
    // Ids it assigns itself start at -2, so no such member matches and the whole group is hidden.
    const int wanted = button != nullptr ? ui->buttonGroupWizard->id(button) : -1;
    for (QAbstractButton* member : ui->buttonGroupWizard->buttons())
    {
        const bool show = ui->buttonGroupWizard->id(member) == wanted;
        // isVisibleTo() tells whether the button would show if this screen did, so the test also
        // works while the screen is hidden. Skipping unchanged buttons matters because some states
        // call this on every tick.
        if (member->isVisibleTo(this) == show)
            continue;
        member->setUpdatesEnabled(false);
        member->setVisible(show);
        member->setUpdatesEnabled(true);
    }
}

void AppMassCal::SetWidgetStyle(QWidget* widget, const QStringList& tags)
{
    widget->setProperty("Tag", tags);
    // Qt does not re-evaluate style sheet rules when a dynamic property changes; without unpolish
    // and polish the widget would keep its old look.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void AppMassCal::SetWidgetStyle(QWidget* widget, const QStringList& tags, bool enabled)
{
    widget->setEnabled(enabled);
    SetWidgetStyle(widget, tags);
}

// May be called repeatedly with the same value: Qt keeps a filter installed twice on an object as
// one, and ignores the removal of a filter that is not there.
void AppMassCal::SetWidgetEventFilter(QWidget* widget, bool touchable)
{
    if (touchable)
        widget->removeEventFilter(touchFilter);
    else
        widget->installEventFilter(touchFilter);
}

void AppMassCal::GreyWhileBusy(QPushButton* button, bool busy)
{
    SetWidgetStyle(button, busy ? BUTTON_GREYED : BUTTON_APP, !busy);
    SetWidgetEventFilter(button, !busy);
}

// Holds back the repaints of the point table while a tick changes it, so the changes show
// together. Each call with false needs a later call with true, or the table stays frozen.
void AppMassCal::EnableUpdateDrawing(bool on)
{
    for (int i = 0; i < Ui_AppMassCal::POINTS; ++i)
    {
        ui->labelIndex[i]->setUpdatesEnabled(on);
        ui->buttonReference[i]->setUpdatesEnabled(on);
        ui->buttonUpscale[i]->setUpdatesEnabled(on);
        if (i < Ui_AppMassCal::SEGMENTS)
            ui->buttonDownscale[i]->setUpdatesEnabled(on);
    }
}

// Chooses the panel to show from the current state: the listed states get their status text back,
// all others the menu. statusPending is not touched, so a text still pending is sent again by the
// tick.
void AppMassCal::PutInputBackToNormal()
{
    switch (state)
    {
    case MASS_CAL_ASK_DIRECTION:
    case MASS_CAL_READY_TO_INITIALIZE:
    case MASS_CAL_INITIALIZE:
    case MASS_CAL_ZERO:
    case MASS_CAL_ZERO_RUNNING:
    case MASS_CAL_EDIT_REFERENCES:
    case MASS_CAL_POINT_UNSTABLE:
    case MASS_CAL_POINT_STABLE:
    case MASS_CAL_SAVED_READY_TO_INITIALIZE:
    case MASS_CAL_REINITIALIZE:
        emit information(statusText.toStdString());
        emit change_input(Ui::INPUT_INFORMATION);
        break;
    default:
        emit change_input(Ui::INPUT_MENU);
        break;
    }
}

void AppMassCal::ReleaseLoadCell()
{
    cLoadCell* cell = cObjects::loadCell;
    // The flag is cleared only once the load cell accepts going online. Until then
    // update_changes() tries again on each tick while another screen is current.
    if (heldOffline && cell != nullptr && cell->setOnline(true))
        heldOffline = false;
}

bool AppMassCal::CalibrationAllowed() const
{
    cInstrumentMgr* mgr = cObjects::instrumentMgr;
    // The unlock has to equal the one this screen needs; any other value is refused, as is a
    // missing instrument manager.
    if (mgr == nullptr || mgr->getMenuUnlock() != Ui::ScreenUnlockNeeded(Ui::APP_MASS_CAL))
        return false;
    return !factoryMode || mgr->getFactoryCalEnabled();
}

// ---- The tick ------------------------------------------------------------------------------------

void AppMassCal::update_changes()
{
    if (cObjects::currentApp != Ui::APP_MASS_CAL)
    {
        // Whoever left the screen, the load cell is not left offline by the sequence.
        if (heldOffline)
            ReleaseLoadCell();
        return;
    }
    // On page 1 the sequence stands still: no reading is shown, no state is stepped and a
    // requested graph rebuild is dropped. The timers keep running meanwhile, so a wait may already
    // be over when the page is left.
    if (page == 1)
    {
        graphRebuild = false;
        return;
    }
    cLoadCell* cell = cObjects::loadCell;
    if (cell == nullptr)
        return;
    EnableUpdateDrawing(false);
    ShowReading(*cell);
    StepState(*cell);
    // Sent after the step, so the text belongs to the state just handled. Steps that already
    // called SendStatus() have cleared the flag.
    if (statusPending)
        SendStatus();
    if (graphRebuild)
        BuildGraphData();
    EnableUpdateDrawing(true);
}

void AppMassCal::ShowReading(cLoadCell& cell)
{
    const double mass = cell.getMass().get_double(KILOGRAMS);
    // A stale reading (not a number) is never shown as a mass.
    if (!cell.isBusy() && std::isfinite(mass))
    {
        oneGoodReading = true;
        SetButtonStyleIfNotAlreadySet(ui->labelReading, "LabelApp");
        // Factory mode asks for one decimal more, 6 instead of 5 with the constructor's setting.
        // When readings stop, the last text stays and is only greyed; before the first good
        // reading the label is left alone.
        ui->labelReading->setText(Number(mass, factoryMode ? decimals + 1 : decimals));
    }
    else if (oneGoodReading)
        SetButtonStyleIfNotAlreadySet(ui->labelReading, "LabelAppGreyed");
}

void AppMassCal::StepState(cLoadCell& cell)
{
    const double mass = cell.getMass().get_double(KILOGRAMS);
    switch (state)
    {
    case MASS_CAL_IDLE:
    case MASS_CAL_DONE:
        SetWizardButtonVisible(ui->buttonStart);
        GreyWhileBusy(ui->buttonStart, cell.isBusy());
        break;
    // The tick has nothing to do in these states. The prompt's answer ends the question about the
    // direction, and the Next button ends the editing of the references.
    case MASS_CAL_ASK_DIRECTION:
    case MASS_CAL_EXERCISE_FAILED:
    case MASS_CAL_EDIT_REFERENCES:
        break;
    case MASS_CAL_READY_TO_INITIALIZE:
    case MASS_CAL_SAVED_READY_TO_INITIALIZE:
        GreyWhileBusy(ui->buttonInitialize, cell.isBusy());
        SetWizardButtonVisible(ui->buttonInitialize);
        break;
    case MASS_CAL_INITIALIZE:
    case MASS_CAL_REINITIALIZE:
        StepInitialize(cell);
        break;
    case MASS_CAL_LOAD_CYCLE:
    case MASS_CAL_EXERCISE_LOADING:
    case MASS_CAL_EXERCISE_DWELL:
    case MASS_CAL_EXERCISE_REMOVING:
        StepExercise(cell);
        break;
    case MASS_CAL_SPAN:
    case MASS_CAL_SPAN_RUNNING:
        StepSpan(cell);
        break;
    case MASS_CAL_ZERO:
    case MASS_CAL_ZERO_RUNNING:
        StepZero(cell);
        break;
    case MASS_CAL_DATA_COMPLETE:
        SetWizardButtonVisible(ui->buttonSave);
        StepDataComplete(mass);
        break;
    case MASS_CAL_WAIT:
        StepCountdown();
        break;
    // Lasts a single tick: the text is set once and MASS_CAL_DONE then offers Start again as the
    // idle state does, without repeating the message.
    case MASS_CAL_COMPLETE:
        SetWizardButtonVisible(ui->buttonStart);
        SetStatus(tr("Mass calibration complete"), true);
        SetState(MASS_CAL_DONE);
        break;
    default: // 14, 15, 16
        StepAcquisition(cell, mass);
        break;
    }
}

void AppMassCal::AppendStep(const QString& heading, unsigned step)
{
    AppendStatus(heading + QStringLiteral("\n") + tr("Step %1 of %2").arg(step).arg(INITIALIZE_STEPS));
}

void AppMassCal::StepInitialize(cLoadCell& cell)
{
    // The text is built anew on each tick. AnimateDots() appends to statusText, so without this
    // the dots would pile up from tick to tick.
    SetStatus(tr("Initializing load cell"), true);
    AppendStatus(QStringLiteral(":\n"));
    SetWidgetStyle(ui->buttonInitialize, BUTTON_GREYED, false);
    SetWidgetEventFilter(ui->buttonInitialize, false);
    // reset() comes first because it returns the screen to state 0; the error text set after it is
    // then what the tick sends.
    const auto timedOut = [this] {
        reset();
        SetStatus(tr("Error: timed out during initialization"), true);
    };
    // The usual path is 0, 1, 2, 3: power off, wait, power on, follow the driver's own
    // initialisation. Step 5 replaces the direct move from 2 to 3 when the load cell refuses to go
    // online, and keeps asking.
    switch (initStep)
    {
    case 0:
        if (cell.setOnline(false))
            heldOffline = true;
        // The calibration weighs without the old correction; the re-initialisation after a save
        // weighs with the new one.
        cell.getLinearity().setAdjustDisabled(state == MASS_CAL_INITIALIZE);
        initPowerReset = false;
        stepTimer.Start();
        firstUpdate = true;
        AppendStep(tr("Powered off load cell"), 1);
        initStep = 1;
        break;
    case 1:
        AppendStep(tr("Powered off load cell"), 2);
        if (stepTimer.GetSeconds() > POWER_OFF_S)
            initStep = 2;
        AnimateDots();
        break;
    case 2:
        if (cell.setOnline(true))
        {
            heldOffline = false;
            stepTimer.Start();
            AppendStep(tr("Powering on load cell"), 3);
            initPowerReset = true;
            initStep = 3;
        }
        else
            initStep = 5;
        break;
    case 3:
    {
        if (stepTimer.GetSeconds() > INITIALIZE_TIMEOUT_S)
        {
            timedOut();
            break;
        }
        const int loadCellState = cell.getState();
        const int init = cell.getInitializeState();
        if (loadCellState == cLoadCell::LOADCELL_INITIALIZE)
        {
            // The driver's state text is looked up in the translation context "MainWindow", not in
            // this class's own, so tr() would not find the same entries.
            AppendStatus(QCoreApplication::translate("MainWindow", cell.getInitializeStateString()));
            if (init == cLoadCell::INIT_COMPLETE)
            {
                CompleteInitialize();
                break;
            }
            // The screen's own steps come first in the count, so the driver's state is shifted by
            // five: state 0 reads "Step 5 of 24" and state 10 "Step 15 of 24".
            AppendStatus(QStringLiteral("\n") + tr("Step %1 of %2").arg(init + 5).arg(INITIALIZE_STEPS));
            if (init != lastLoadCellInitState)
            {
                log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "lastInitState:%d currInitState:%d",
                            lastLoadCellInitState, init);
                lastLoadCellInitState = init;
            }
            AnimateDots();
        }
        // The driver passes its complete step within one of its own steps and then rests in
        // done: a load cell back in its reading loop after the power-on has completed.
        else if (initPowerReset && loadCellState == cLoadCell::LOADCELL_UPDATE && init >= cLoadCell::INIT_COMPLETE)
            CompleteInitialize();
        break;
    }
    case 5:
        // stepTimer is not restarted on the way here. It has run since step 0, so the 30 s include
        // the power-off wait, and after a late power-on from this step the 90 s of step 3 count
        // from step 0 too.
        if (stepTimer.GetSeconds() > ONLINE_RETRY_TIMEOUT_S)
        {
            timedOut();
            break;
        }
        AppendStep(tr("Powered on load cell"), 3);
        if (cell.setOnline(true))
        {
            heldOffline = false;
            initPowerReset = true;
            initStep = 3;
        }
        AnimateDots();
        break;
    // initStep starts out as 4, so an initialise state entered without setting it to 0 falls back
    // to idle instead of switching the load cell's power.
    default: // 4: idle
        SetState(MASS_CAL_IDLE);
        break;
    }
}

void AppMassCal::CompleteInitialize()
{
    SetStatus(tr("Initialization complete."), true);
    initStep = 0;
    initPowerReset = false;
    // Both initialisations share these steps and part here: the first goes on to the exercise and
    // span, the one after a save ends the calibration. The state has to be read before SetState()
    // replaces it.
    if (state == MASS_CAL_INITIALIZE)
    {
        SetState(MASS_CAL_LOAD_CYCLE);
        loadCycleTimer.Start();
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Load Cycle Started");
    }
    else
        SetState(MASS_CAL_COMPLETE);
}

void AppMassCal::AnimateDots()
{
    if (firstUpdate)
    {
        firstUpdate = false;
        dotct = 2;
    }
    else if (++dotct > MAX_DOTS)
        dotct = 1;
    statusText += QString(static_cast<int>(dotct), QLatin1Char('.'));
    SendStatus();
}

void AppMassCal::StepCountdown()
{
    const double elapsed = countdownTimer.GetSeconds();
    // Rounding is towards zero. With a 60 s wait, 0.2 s elapsed gives 59, everything between 59
    // and 61 s gives 0, and at 61 s the value becomes -1. The target is therefore entered about a
    // second after the nominal wait.
    const long left = static_cast<long>(std::trunc(waitSeconds - elapsed));
    // Several ticks fall within one second; only a changed value is sent on, so the countdown is
    // updated once per second.
    if (left == lastTimeRemaining)
        return;
    lastTimeRemaining = left;
    if (elapsed > waitSeconds && left < 0)
    {
        // Back to the resting value, so that the first value of the next countdown, such as 29 for
        // a 30 s wait, counts as a change and is shown.
        lastTimeRemaining = -1;
        SetState(waitTarget);
        return;
    }
    emit status((tr("Time Remaining") + QStringLiteral(" : ") + QString::number(left)).toStdString());
    if (left % 5 == 0)
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Time Left : %ld", left);
}

void AppMassCal::StepExercise(cLoadCell& cell)
{
    switch (state)
    {
    case MASS_CAL_LOAD_CYCLE:
    {
        if (loadCycleTimer.GetSeconds() <= LOAD_CYCLE_DELAY_S)
            break;
        cLoadCell* sartorius = cObjects::loadCellSartorius;
        // The exercise is only for the Sartorius module, and only if that module is both found and
        // the load cell in use. Any other goes straight to the span.
        if (sartorius != nullptr && sartorius == &cell && sartorius->isFound())
        {
            if (cell.exercise())
            {
                // Sent at once instead of left pending, so the message is out before the state
                // changes.
                SetStatus(tr("Loading Internal Weight On Platform"), false);
                SendStatus();
                SetState(MASS_CAL_EXERCISE_LOADING);
            }
            else
                log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "LoadCell Busy");
        }
        else
        {
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Mettler Found");
            SetState(MASS_CAL_SPAN);
        }
        break;
    }
    case MASS_CAL_EXERCISE_LOADING:
        if (cell.getExerciseState() == cLoadCell::EXERCISE_DWELL)
        {
            SetState(MASS_CAL_EXERCISE_DWELL);
            emit change_input(Ui::INPUT_INFORMATION);
        }
        break;
    case MASS_CAL_EXERCISE_DWELL:
    {
        const cLoadCell::eLoadCellExerciseState sub = cell.getExerciseState();
        if (sub == cLoadCell::EXERCISE_DWELL)
        {
            // The watchdog counts from the end of the dwell (or the exercise's start).
            exerciseWatchdog.Start();
            // These signals bypass statusText, so the text kept there does not change during the
            // dwell. The panel itself was asked for on entering this state.
            emit information("Internal Weight On Platform");
            emit status(
                (tr("Time Remaining") + QStringLiteral(" : ") + QString::number(cell.getExerciseDwellRemaining()))
                    .toStdString());
        }
        // A failed exercise ends in done as well: no removal, the watchdog tells it.
        else if (sub != cLoadCell::EXERCISE_FAIL && sub >= cLoadCell::EXERCISE_REMOVE_WEIGHT &&
                 (sub != cLoadCell::EXERCISE_DONE || cell.getError() == cLoadCell::ERR_LC_NONE))
        {
            // A tick may miss the short removal step: a check or a result past it is the removal too.
            emit information("Removing Internal Weight from Platform");
            emit change_input(Ui::INPUT_INFORMATION);
            SetState(MASS_CAL_EXERCISE_REMOVING);
        }
        else if (exerciseWatchdog.GetSeconds() > EXERCISE_WATCHDOG_S)
        {
            exerciseWatchdog.Start();
            error.Push(ERR_LC_EXERCISE_FIRST_TIMEOUT);
            SetState(MASS_CAL_EXERCISE_FAILED);
        }
        break;
    }
    default: // removing
        if (cell.getExerciseState() != cLoadCell::EXERCISE_DONE)
            break;
        // An exercise whose last check failed ends in done as well: told as the span's failure
        // is, never as complete, and the sequence starts over.
        if (cell.getError() != cLoadCell::ERR_LC_NONE)
        {
            // The state goes back to idle and the error text is sent directly, so Start becomes
            // available again while the panel tells the reason.
            SetState(MASS_CAL_IDLE);
            emit information(cell.getErrorString());
            break;
        }
        SetStatus(tr("Loadcell exercise complete.\n\nWaiting to Span."), true);
        SetNextState(MASS_CAL_SPAN, WAIT_BEFORE_SPAN_S);
        break;
    }
}

void AppMassCal::StepSpan(cLoadCell& cell)
{
    if (state == MASS_CAL_SPAN)
    {
        // A refusal leaves the state unchanged and the next tick asks again. Only an accepted span
        // moves on to the running state, where its progress is read.
        if (cell.span())
        {
            emit information(cell.getSpanStateString());
            emit change_input(Ui::INPUT_INFORMATION);
            SetState(MASS_CAL_SPAN_RUNNING);
        }
        else
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "LoadCell Busy");
        return;
    }
    const cLoadCell::eLoadCellSpanState sub = cell.getSpanState();
    if (sub == cLoadCell::SPAN_DONE)
    {
        SetStatus(tr("Span complete.\n\nWaiting to Zero."), true);
        SetNextState(MASS_CAL_ZERO, WAIT_BEFORE_ZERO_S);
        return;
    }
    std::string text = cell.getSpanStateString();
    // The failure text has two lines, the span's state and then the load cell's error. Going to
    // idle here means that a new attempt begins with Start, not with the span alone.
    if (sub == cLoadCell::SPAN_FAIL)
    {
        SetState(MASS_CAL_IDLE);
        text += "\n";
        text += cell.getErrorString();
    }
    emit information(text);
}

void AppMassCal::StepZero(cLoadCell& cell)
{
    // Entered after the countdown and again after a failed zero. The timer starts only when the
    // load cell accepts the request, so time spent waiting for a busy cell does not count towards
    // the timeout.
    if (state == MASS_CAL_ZERO)
    {
        if (cell.zero())
        {
            stepTimer.Start();
            SetState(MASS_CAL_ZERO_RUNNING);
            update_text();
        }
        return;
    }
    // Checked before the result, so a zero first seen as done after more than 30 s is still
    // reported as timed out.
    if (stepTimer.GetSeconds() > ZERO_TIMEOUT_S)
    {
        reset();
        SetStatus(tr("Error: timed out during zero process"), true);
        return;
    }
    if (cell.getZeroState() != cLoadCell::ZERO_DONE)
    {
        SetWidgetStyle(ui->buttonZero, BUTTON_GREYED, false);
        SetWidgetEventFilter(ui->buttonZero, false);
    }
    else if (cell.getError() != 0)
    {
        SetWizardButtonVisible(ui->buttonZero);
        SetWidgetStyle(ui->buttonZero, BUTTON_APP, true);
        SetWidgetEventFilter(ui->buttonZero, true);
        QCoreApplication::processEvents();
        SetStatus(tr("Zero process failed.  Please try again"), true);
        SetState(MASS_CAL_ZERO);
    }
    else
    {
        // The reference masses can be changed only from here until Next is pressed, which locks in
        // the accepted look and starts the acquisition.
        SetWizardButtonVisible(ui->buttonNext);
        SetPointPushButtonsState(POINT_BUTTONS_EDITABLE);
        SetStatus(tr("Zero complete.\n\n"), true);
        AppendStatus(tr("Update reference values as necessary.  Press next when done"));
        SetState(MASS_CAL_EDIT_REFERENCES);
    }
}

// ---- Wizard buttons ------------------------------------------------------------------------------

void AppMassCal::on_buttonStart_clicked()
{
    cLoadCell* cell = cObjects::loadCell;
    // A refused start gives no message. The right to calibrate is checked here again because it
    // may have lapsed since the screen was opened.
    if (cell == nullptr || cell->isBusy() || !CalibrationAllowed())
        return;
    ShowNag(tr("Perform upscale calibration only?"), NAG_YES_NO, this, &AppMassCal::HandleNag_CheckDownscale);
    SetState(MASS_CAL_ASK_DIRECTION);
    update_text();
}

// Yes or OK means upscale only; No and Cancel both mean upscale and downscale. Any other response
// leaves bothDirections as it was, and the sequence goes on to the initialisation in each case.
void AppMassCal::HandleNag_CheckDownscale(NagButtonResponse response)
{
    if (response == NAG_RESPONSE_YES || response == NAG_RESPONSE_OK)
        bothDirections = false;
    else if (response == NAG_RESPONSE_NO || response == NAG_RESPONSE_CANCEL)
        bothDirections = true;
    else if (response <= NAG_RESPONSE_CANCEL_DONT_SHOW + 1)
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Should not get here");
    // reset() returns to state 0 and rebuilds the table, so the text, the direction setting and
    // the new state have to be set after it.
    reset();
    SetStatus(tr("Remove head and install pedestal.  Then press Initialize."), true);
    QCoreApplication::processEvents();
    linearity.setReadingBothDirection(bothDirections);
    SetState(MASS_CAL_READY_TO_INITIALIZE);
    update_text();
}

void AppMassCal::on_buttonInitialize_clicked()
{
    cLoadCell* cell = cObjects::loadCell;
    if (cell == nullptr || cell->isBusy())
        return;
    SetWidgetStyle(ui->buttonInitialize, BUTTON_GREYED, false);
    SetWidgetEventFilter(ui->buttonInitialize, false);
    // Lets the greyed button be painted before the sequence starts.
    QCoreApplication::processEvents();
    // Only the state before a calibration leads to the full initialisation; a press in any other
    // state counts as the one after a save. initStep is zeroed in the same call, before a tick can
    // run the old step.
    SetState(state == MASS_CAL_READY_TO_INITIALIZE ? MASS_CAL_INITIALIZE : MASS_CAL_REINITIALIZE);
    initStep = 0;
    update_text();
}

void AppMassCal::on_buttonZero_clicked()
{
    cLoadCell* cell = cObjects::loadCell;
    if (cell == nullptr || cell->isBusy())
        return;
    SetWidgetStyle(ui->buttonZero, BUTTON_GREYED, false);
    SetWidgetEventFilter(ui->buttonZero, false);
    QCoreApplication::processEvents();
    cell->zero();
    // Restarted for each attempt, so a repeated zero has its full 30 s.
    stepTimer.Start();
    SetState(MASS_CAL_ZERO_RUNNING);
    update_text();
}

void AppMassCal::on_buttonNext_clicked()
{
    setUpdatesEnabled(false);
    SetWizardButtonVisible(ui->buttonGoBack);
    ui->buttonUpscale[0]->setEnabled(true);
    SetPointPushButtonsState(POINT_BUTTONS_ACCEPTED);
    SetStatus(tr("Press button in Upscale column when stable"), true);
    // Painting is turned on again before the events are processed, so the swapped button and the
    // new table look appear together.
    setUpdatesEnabled(true);
    SetState(MASS_CAL_POINT_UNSTABLE);
    QCoreApplication::processEvents();
}

// ---- Refresh -------------------------------------------------------------------------------------

void AppMassCal::update_text()
{
    if (cObjects::currentApp != Ui::APP_MASS_CAL)
        return;
    setUpdatesEnabled(false);
    if (state != lastTextState)
    {
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "last:%u new:%u", lastTextState, state);
        lastTextState = state;
    }
    // The table is rebuilt with painting off for the whole screen, which avoids showing it half
    // changed.
    RefreshTable();
    setUpdatesEnabled(true);
}
