// The home screen's operations: zero, span, emulated zero, tare, the answers of its prompts and
// its share of the bidirectional process.
#include "application/screens/app-home-form.h"
#include "application/screens/app-home.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "application/panels/keyboard-types.h"
#include "application/panels/keypad-number.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/error.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace
{
// The zero state is the index, without an offset, so the null entry only fills the place before
// the first refusal. A new state in between would shift the texts. ZERO_PRESSURE_TOO_HIGH has no
// entry because its text carries a figure, made in ZeroLimitText. The macro only marks the strings
// for translation; tr() looks them up when they are shown.
const char* const ZERO_REFUSALS[] = {
    nullptr,
    QT_TRANSLATE_NOOP("AppHome", "Unable to zero\nLoad cell busy"),
    QT_TRANSLATE_NOOP("AppHome", "Unable to zero\nLoad cell unstable"),
    QT_TRANSLATE_NOOP("AppHome", "Unable to zero\nResidual pressure too high"),
};
// Indexed by the span state in the same way.
const char* const SPAN_REFUSALS[] = {
    nullptr,
    QT_TRANSLATE_NOOP("AppHome", "Unable to span\nLoad cell busy"),
    QT_TRANSLATE_NOOP("AppHome", "Unable to span\nLoad cell unstable"),
};
// The three warnings, for the zero states 5 to 7 and the span states 3 to 5.
const char* const WARNINGS[] = {
    QT_TRANSLATE_NOOP("AppHome", "Warning! Motor not running and load present on load cell.\nContinue?"),
    QT_TRANSLATE_NOOP("AppHome", "Warning! Motor not running.\nContinue?"),
    QT_TRANSLATE_NOOP("AppHome", "Warning! Load present on load cell.\nContinue?"),
};
// The bidirectional process's prompts by state, 0 to 11.
const char* const BIDI_TEXTS[] = {
    QT_TRANSLATE_NOOP("AppHome", "Initializing BiDirectional process"),
    QT_TRANSLATE_NOOP("AppHome", "Current Emulation Zero is valid"),
    QT_TRANSLATE_NOOP("AppHome", "Pump down vacuum side to between 2 Pa and 20 Pa"),
    QT_TRANSLATE_NOOP("AppHome", "Initiate Load Cell Span when vacuum stable"),
    QT_TRANSLATE_NOOP("AppHome", "Waiting for Load Cell Span to complete"),
    QT_TRANSLATE_NOOP("AppHome", "Initiate Load Cell Zero"),
    QT_TRANSLATE_NOOP("AppHome", "Waiting for Load Cell Zero to complete"),
    QT_TRANSLATE_NOOP("AppHome", "Vent Pressure side to atmosphere"),
    QT_TRANSLATE_NOOP("AppHome", "Press Emulation Zero button when pressure stable"),
    QT_TRANSLATE_NOOP("AppHome", "BiDirectional process success"),
    QT_TRANSLATE_NOOP("AppHome", "BiDirectional process failed"),
    QT_TRANSLATE_NOOP("AppHome", "BiDirectional process aborted"),
};

// Prompts with Yes/No and with OK/Cancel share handlers' logic through this. Whatever is neither
// Yes nor OK counts as a refusal, including the "don't show" answers, which HandleLocalGravityNag
// tests itself.
bool Accepted(NagButtonResponse response)
{
    return response == NAG_RESPONSE_YES || response == NAG_RESPONSE_OK;
}
} // namespace

// Sorts the head manager's verdict three ways: start at once, refuse with a reason, or warn and
// start only after a Yes. A state outside these ranges does nothing. Warnings are indexed from the
// first warning state: state 6 gives 6 - 5 = 1, the text about the motor alone.
void AppHome::on_buttonZero_clicked()
{
    if (cObjects::headMgr == nullptr)
        return;
    const int state = cObjects::headMgr->isOkToZero();
    if (state == Ui::ZERO_OK)
        performZero(false);
    else if (state >= Ui::ZERO_LOAD_CELL_BUSY && state <= Ui::ZERO_PRESSURE_TOO_HIGH)
        DisplayZeroNotOkInfo(state);
    else if (state >= Ui::ZERO_MOTOR_OFF_LOAD_PRESENT && state <= Ui::ZERO_LOAD_PRESENT)
    {
        // HandleCalNag serves zero and span and receives only the answer, so the operation has to
        // be noted before the prompt opens.
        calPromptIsZero = true;
        ShowNag(tr(WARNINGS[state - Ui::ZERO_MOTOR_OFF_LOAD_PRESENT]), NAG_YES_NO, this, &AppHome::HandleCalNag);
    }
}

// Works like the zero button with the span states: state 5 gives 5 - 3 = 2, the text about the
// load alone.
void AppHome::on_buttonSpanCorrection_clicked()
{
    if (cObjects::headMgr == nullptr)
        return;
    const int state = cObjects::headMgr->isOkToSpan();
    if (state == Ui::SPAN_OK)
        performSpan(false);
    else if (state == Ui::SPAN_LOAD_CELL_BUSY || state == Ui::SPAN_LOAD_CELL_UNSTABLE)
        DisplaySpanNotOkInfo(state);
    else if (state >= Ui::SPAN_MOTOR_OFF_LOAD_PRESENT && state <= Ui::SPAN_LOAD_PRESENT)
    {
        calPromptIsZero = false;
        ShowNag(tr(WARNINGS[state - Ui::SPAN_MOTOR_OFF_LOAD_PRESENT]), NAG_YES_NO, this, &AppHome::HandleCalNag);
    }
}

// Answer to the warnings of both operations. A refusal goes back to the menu without starting
// anything.
void AppHome::HandleCalNag(NagButtonResponse response)
{
    if (!Accepted(response))
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    // True tells the instrument manager that the user has accepted the warning. The state is not
    // asked for again here, so a start that has become impossible shows up in ReportStart.
    if (calPromptIsZero)
        performZero(true);
    else
        performSpan(true);
}

// What the screen says when a start is refused, by operation.
struct sStartTexts
{
    // Source strings, not translated ones: ReportStart passes them to tr() when it shows them, so
    // they follow the current language.
    const char* offline;
    const char* busy;
    // For each failure that is neither offline nor busy.
    const char* other;
};

namespace
{
// The texts can be local to this file but their type cannot: ReportStart is a member of AppHome,
// so the class must be able to name the type of its parameter.
const sStartTexts ZERO_START = {QT_TRANSLATE_NOOP("AppHome", "Unable to zero\nLoad cell offline"),
                                QT_TRANSLATE_NOOP("AppHome", "Unable to zero\nLoad cell busy"),
                                QT_TRANSLATE_NOOP("AppHome", "Unable to zero\nCheck load cell")};
const sStartTexts SPAN_START = {QT_TRANSLATE_NOOP("AppHome", "Unable to span\nLoad cell offline"),
                                QT_TRANSLATE_NOOP("AppHome", "Unable to span\nLoad cell busy"),
                                QT_TRANSLATE_NOOP("AppHome", "Unable to span\nCheck load cell")};
} // namespace

// Turns the outcome of a start into what the user sees. A result of 0 means the operation has
// begun, not that it is finished; other results end in a prompt with only an OK button.
void AppHome::ReportStart(int result, const sStartTexts& texts)
{
    if (result == 0)
        emit change_input(Ui::INPUT_INFORMATION); // the load-cell messages follow there
    else if (result == ERR_LC_OFFLINE)
        ShowNag(tr(texts.offline), NAG_OK);
    else if (result == ERR_LC_BUSY)
        ShowNag(tr(texts.busy), NAG_OK);
    else
        ShowNag(tr(texts.other), NAG_OK);
}

// Override is false for a first attempt and true after an accepted warning. Without an instrument
// manager nothing starts and nothing is shown.
void AppHome::performZero(bool override)
{
    if (cObjects::instrumentMgr != nullptr)
        ReportStart(cObjects::instrumentMgr->StartZero(override), ZERO_START);
}

void AppHome::performSpan(bool override)
{
    if (cObjects::instrumentMgr != nullptr)
        ReportStart(cObjects::instrumentMgr->StartSpan(override), SPAN_START);
}

// Builds the refusal that names the pressure limit. The head manager is used unchecked, so callers
// must have made sure of it, as on_buttonZero_clicked does. Without a sensor manager the figure
// has no decimals and takes the head manager's units.
QString AppHome::ZeroLimitText()
{
    cHeadMgr* heads = cObjects::headMgr;
    cSensorMgr* sensors = cObjects::senMgr;
    const Pressure limit = heads->GetMaxAbsZeroPressure();
    cStringCvt value;
    value = limit.get_double(heads->GetUnits());
    const unsigned decimals = sensors != nullptr ? sensors->GetDecimalPoint(Ui::DEVICE_HEAD) : 0;
    const PressureUnits units = sensors != nullptr
                                    ? static_cast<PressureUnits>(sensors->GetUnits(Ui::DEVICE_HEAD).GetUnsigned())
                                    : heads->GetUnits();
    return tr("Unable to zero\nPressure must be below:\n") +
           QString::fromStdString(value.GetFixedPointString(10, decimals, SOURCE_LOCAL)) +
           QString::fromUtf8(Pressure::get_local_units_string(units)) + QStringLiteral(" ") + tr("Absolute");
}

// The range check keeps the index inside ZERO_REFUSALS. States that are no refusal are ignored.
void AppHome::DisplayZeroNotOkInfo(int state)
{
    if (state >= Ui::ZERO_LOAD_CELL_BUSY && state <= Ui::ZERO_RESIDUAL_PRESSURE_TOO_HIGH)
        ShowNag(tr(ZERO_REFUSALS[state]), NAG_OK);
    else if (state == Ui::ZERO_PRESSURE_TOO_HIGH)
        ShowNag(ZeroLimitText(), NAG_OK);
}

// SPAN_REFUSALS ends at the unstable state, so the warning states above it must not reach the
// lookup.
void AppHome::DisplaySpanNotOkInfo(int state)
{
    if (state == Ui::SPAN_LOAD_CELL_BUSY || state == Ui::SPAN_LOAD_CELL_UNSTABLE)
        ShowNag(tr(SPAN_REFUSALS[state]), NAG_OK);
}

void AppHome::on_buttonEmulZero_clicked()
{
    PullAllExcept(ui->buttonEmulZero);
    // The click has already toggled the button: checked means the user wants the zero set,
    // unchecked means cleared. If the prompt is then cancelled, the button shows the wrong state
    // only until UpdateEmulatedZeroButton next mirrors the head.
    if (ui->buttonEmulZero->isChecked())
        ShowNag(tr("Zero against the barometer?"), NAG_OK_CANCEL, this, &AppHome::HandleSetEmulatedZeroNag);
    else
        ShowNag(tr("Clear emulated zero?"), NAG_OK_CANCEL, this, &AppHome::HandleClearEmulatedZeroNag);
}

// Picks the value the vented head should show from its current pressure type. For types other than
// these two nothing is set and the menu returns.
void AppHome::HandleSetEmulatedZeroNag(NagButtonResponse response)
{
    cHeadMgr* heads = cObjects::headMgr;
    if (!Accepted(response) || heads == nullptr)
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    bool accepted = false;
    switch (heads->GetCurrentPressureType())
    {
    case BI_DIRECTIONAL:
        accepted = heads->SetEmulatedZero(0.0, BAR);
        break;
    case ABSOLUTE:
        // An absolute head open to the air should read the barometer, about 1.013 bar at standard
        // atmosphere. The unit of the conversion and the unit passed along must stay the same.
        accepted = heads->SetEmulatedZero(heads->GetBaroPressure().get_double(BAR), BAR);
        break;
    default:
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    if (accepted)
        emit change_input(Ui::INPUT_MENU);
    else
        ShowNag(tr("Check head is vented to atmosphere"), NAG_OK);
}

// Goes back to the menu whatever the answer; the button follows the head on the next reading
// cycle.
void AppHome::HandleClearEmulatedZeroNag(NagButtonResponse response)
{
    if (Accepted(response) && cObjects::headMgr != nullptr)
        cObjects::headMgr->ClearEmulatedZero();
    emit change_input(Ui::INPUT_MENU);
}

// The argument is the state after the click, so it is the tare wanted, not the one before.
void AppHome::on_buttonTare_clicked(bool checked)
{
    if (cObjects::headMgr != nullptr)
        cObjects::headMgr->SetTare(checked);
}

// Only a refusal, or a missing head manager, asks for the menu here; after an accepted reboot this
// handler requests no panel.
void AppHome::HandleLoadCellReinit(NagButtonResponse response)
{
    if (Accepted(response) && cObjects::headMgr != nullptr)
        cObjects::headMgr->RebootLoadCell();
    else
        emit change_input(Ui::INPUT_MENU);
}

// The four answers combine two independent choices: "don't show" turns the warning off for good or
// not, and OK opens the service application. NAG_RESPONSE_OK_DONT_SHOW does both.
void AppHome::HandleLocalGravityNag(NagButtonResponse response)
{
    if ((response == NAG_RESPONSE_OK_DONT_SHOW || response == NAG_RESPONSE_CANCEL_DONT_SHOW) &&
        cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->SetLocalGravityWarning(false);
    if (response == NAG_RESPONSE_OK_SHOW || response == NAG_RESPONSE_OK_DONT_SHOW)
        emit change_app(Ui::APP_SERVICE);
    emit change_input(Ui::INPUT_MENU);
}

// Tests for OK itself instead of using Accepted(), so a Yes would not stop the process.
void AppHome::HandleBiDirAbort(NagButtonResponse response)
{
    if (response == NAG_RESPONSE_OK && cObjects::headMgr != nullptr)
        cObjects::headMgr->AbortBiDiProcess();
}

// Runs at the end of each reading cycle, which has checked both managers, so they are used
// unchecked. As the same state is met many times in a row, each action here must bear repeating.
void AppHome::UpdateBiDirProcess()
{
    cHeadMgr* heads = cObjects::headMgr;
    cInstrumentMgr* instrument = cObjects::instrumentMgr;
    unsigned state = heads->getBiDiState();
    // Also keeps the state inside BIDI_TEXTS, as long as idle comes directly after the last state
    // that has a text.
    if (state == cHeadMgr::BIDI_IDLE || state > cHeadMgr::BIDI_IDLE)
        return;
    // Never over a chooser, the keypad or the information panel.
    if (cObjects::currentInput == Ui::INPUT_MENU || cObjects::currentInput == Ui::INPUT_NAG)
    {
        // Up to this state the process still runs and can be aborted, so the prompt offers that at
        // low priority. Later states are results and only need an OK.
        if (state <= cHeadMgr::BIDI_WAIT_EMULATED_ZERO)
            ShowPriorityNag(tr(BIDI_TEXTS[state]), NAG_ABORT, NAG_PRIORITY_LOW, this, &AppHome::HandleBiDirAbort);
        else
            ShowNag(tr(BIDI_TEXTS[state]), NAG_OK);
    }
    // Read afresh after the prompt, so that the switch acts on the state as it is now.
    state = heads->getBiDiState();
    const bool tareShown = instrument->getDisplayTare();
    switch (state)
    {
    case cHeadMgr::BIDI_START:
        emit change_input(Ui::INPUT_MENU);
        // The tare button is touched only while it is on display. It is greyed by its look and the
        // touch filter; its enabled flag stays as it was.
        if (tareShown)
        {
            ui->buttonTare->removeEventFilter(touchFilter);
            ui->buttonTare->installEventFilter(touchFilter);
            SetButtonStyle(ui->buttonTare, "ButtonAppGreyed");
        }
        // Restyling polishes the widget anew, so it is skipped when the look is already right.
        if (GetButtonStyle(ui->buttonEmulZero) != "ButtonAppGreyed")
            SetButtonStyle(ui->buttonEmulZero, "ButtonAppGreyed");
        break;
    case cHeadMgr::BIDI_WAIT_EMULATED_ZERO:
        // Marks the button the prompt now asks the user to press.
        if (GetButtonStyle(ui->buttonEmulZero) != "ButtonAppAlert")
            SetButtonStyle(ui->buttonEmulZero, "ButtonAppAlert");
        break;
    case cHeadMgr::BIDI_SUCCESS:
    case cHeadMgr::BIDI_FAILED:
    case cHeadMgr::BIDI_ABORTED:
        // The three results share one clean-up: the process is finalized, then the looks and the
        // filter set on the way are taken back.
        heads->FinalizeBiDiProcess();
        if (tareShown)
        {
            ui->buttonTare->removeEventFilter(touchFilter);
            SetButtonStyle(ui->buttonTare, "ButtonApp");
        }
        if (GetButtonStyle(ui->buttonEmulZero) != "ButtonApp")
            SetButtonStyle(ui->buttonEmulZero, "ButtonApp");
        break;
    default:
        break;
    }
}

// Takes the keypad's entry. Entries made while another application is current are left alone.
void AppHome::keyboard_execute(std::string& entry)
{
    if (cObjects::currentApp != Ui::APP_HOME)
        return;
    double value = 0.0;
    // An empty or non-numeric entry is refused, never read as 0.
    const bool number = ReadKeypadNumber(entry, value);
    bool accepted = false;
    // The focus was set by UpdateEmulatedZeroEntry before it opened the keypad; an entry meant for
    // something else is refused. The value is handed over only if it was read as a number.
    if (number && cObjects::keyboardFocus == Ui::FOCUS_EMULATED_ZERO && cObjects::headMgr != nullptr)
        accepted = cObjects::headMgr->SetEmulatedZero(value);
    update_text();
    // The menu replaces the keypad only after success; otherwise the error is signalled and no
    // other panel is requested.
    if (accepted)
        emit change_input(Ui::INPUT_MENU);
    else
        emit parameter_error();
}
