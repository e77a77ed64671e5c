/*
 * Turns the load cell's state into messages, one step per Update call, and sends them through the
 * callbacks in out. Update goes to Initialise, which runs the dots and the key lock of a start, or
 * to Activity, which finds the text for a sub-state in ACTIVITY_TEXTS; an error text follows on
 * the same panel. Off the home screen only a completed start has any effect. The dot counters and
 * firstStatus are all that is carried from call to call, so the dots run at the pace of the
 * caller.
 */
#include "application/window/load-cell-messages.h"

#include "application/window/core-texts.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/log.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace
{
// By load-cell error code, 0 to 26; the codes without a message are empty.
const char* const ERROR_TEXTS[] = {
    nullptr,
    QT_TRANSLATE_NOOP("MainWindow", "Zero not performed."),
    QT_TRANSLATE_NOOP("MainWindow", "Zero upper limit exceeded."),
    QT_TRANSLATE_NOOP("MainWindow", "Zero lower limit exceeded."),
    QT_TRANSLATE_NOOP("MainWindow", "Zero process timeout."),
    QT_TRANSLATE_NOOP("MainWindow", "Zero failed. Loadcell error."),
    QT_TRANSLATE_NOOP("MainWindow", "Span process not started."),
    QT_TRANSLATE_NOOP("MainWindow", "Span process error."),
    QT_TRANSLATE_NOOP("MainWindow", "Span process aborted."),
    QT_TRANSLATE_NOOP("MainWindow", "Span process timeout."),
    QT_TRANSLATE_NOOP("MainWindow", "Span failed. Loadcell error."),
    QT_TRANSLATE_NOOP("MainWindow", "Tare not performed."),
    QT_TRANSLATE_NOOP("MainWindow", "Tare upper limit exceeded."),
    QT_TRANSLATE_NOOP("MainWindow", "Tare lower limit exceeded."),
    QT_TRANSLATE_NOOP("MainWindow", "Tare process timeout."),
    QT_TRANSLATE_NOOP("MainWindow", "Tare failed. Loadcell error."),
    QT_TRANSLATE_NOOP("MainWindow", "Cal Test not performed."),
    QT_TRANSLATE_NOOP("MainWindow", "Cal Test not possible."),
    QT_TRANSLATE_NOOP("MainWindow", "Cal Test aborted."),
    QT_TRANSLATE_NOOP("MainWindow", "Cal Test process timeout."),
    QT_TRANSLATE_NOOP("MainWindow", "Cal Test failed. Loadcell error."),
    nullptr,
    QT_TRANSLATE_NOOP("MainWindow", "Exercise process not started."),
    nullptr,
    QT_TRANSLATE_NOOP("MainWindow", "Exercise process timeout."),
    QT_TRANSLATE_NOOP("MainWindow", "Exercise process error."),
    QT_TRANSLATE_NOOP("MainWindow", "Exercise failed. Loadcell error."),
};

// What each activity shows by sub-state: a text on the information panel or a result prompt.
// The exercise's texts other than its start go out in English.
struct sActivityText
{
    // A cLoadCell state; together with one sub-state it selects the row.
    int state;
    // Up to five sub-states share one text. The filler can match nothing, because Activity returns
    // on a negative sub-state before it searches.
    int subStates[5]; // -1 fills
    // True sends the text to the prompt callback, false to the information panel.
    bool prompt;
    // False sends the literal as it stands; true looks it up in the current language first.
    bool translated;
    const char* text;
};
// clang-format off
const sActivityText ACTIVITY_TEXTS[] = {
    {cLoadCell::LOADCELL_ZERO, {0, 1, 6, -1, -1}, false, true, QT_TRANSLATE_NOOP("MainWindow", "Zero process started.")},
    {cLoadCell::LOADCELL_ZERO, {3, -1, -1, -1, -1}, true, true, QT_TRANSLATE_NOOP("MainWindow", "Zero process successful.")},
    {cLoadCell::LOADCELL_ZERO, {4, -1, -1, -1, -1}, true, true, QT_TRANSLATE_NOOP("MainWindow", "Zero process failed.")},
    {cLoadCell::LOADCELL_SPAN, {0, 1, 2, 3, -1}, false, true, QT_TRANSLATE_NOOP("MainWindow", "Span process started.")},
    {cLoadCell::LOADCELL_SPAN, {4, -1, -1, -1, -1}, false, true, QT_TRANSLATE_NOOP("MainWindow", "Please stack weight :")},
    {cLoadCell::LOADCELL_SPAN, {6, -1, -1, -1, -1}, true, true, QT_TRANSLATE_NOOP("MainWindow", "Span process successful.")},
    {cLoadCell::LOADCELL_SPAN, {7, -1, -1, -1, -1}, true, true, QT_TRANSLATE_NOOP("MainWindow", "Span process failed.")},
    {cLoadCell::LOADCELL_EXERCISE, {0, 1, -1, -1, -1}, false, true, QT_TRANSLATE_NOOP("MainWindow", "Exercise Load Cell process started.")},
    {cLoadCell::LOADCELL_EXERCISE, {3, -1, -1, -1, -1}, false, false, "Internal Weight On Platform"},
    {cLoadCell::LOADCELL_EXERCISE, {4, -1, -1, -1, -1}, false, false, "Removing Internal Weight from Platform"},
    {cLoadCell::LOADCELL_EXERCISE, {6, -1, -1, -1, -1}, false, false, "Loadcell exercise aborted."},
    {cLoadCell::LOADCELL_EXERCISE, {7, -1, -1, -1, -1}, false, false, "Loadcell exercise complete."},
    {cLoadCell::LOADCELL_EXERCISE, {8, -1, -1, -1, -1}, false, false, "Loadcell exercise failed to complete."},
    {cLoadCell::LOADCELL_TARE, {0, 1, 2, 3, 8}, false, true, QT_TRANSLATE_NOOP("MainWindow", "Tare process started.")},
    {cLoadCell::LOADCELL_TARE, {5, -1, -1, -1, -1}, true, true, QT_TRANSLATE_NOOP("MainWindow", "Tare process successful.")},
    {cLoadCell::LOADCELL_TARE, {6, -1, -1, -1, -1}, true, true, QT_TRANSLATE_NOOP("MainWindow", "Tare process failed.")},
    {cLoadCell::LOADCELL_CAL_TEST, {0, 1, 2, 7, -1}, false, true, QT_TRANSLATE_NOOP("MainWindow", "Cal Test process started.")},
    {cLoadCell::LOADCELL_CAL_TEST, {4, -1, -1, -1, -1}, true, true, QT_TRANSLATE_NOOP("MainWindow", "Cal Test process successful.")},
    {cLoadCell::LOADCELL_CAL_TEST, {5, -1, -1, -1, -1}, true, true, QT_TRANSLATE_NOOP("MainWindow", "Cal Test process failed.")},
};
// clang-format on

QString Tr(const char* text)
{
    // The tables hold English source texts and the lookup happens here, at each use, so a language
    // change reaches the next message without rebuilding them.
    return QCoreApplication::translate("MainWindow", text);
}

std::string TrUtf8(const char* text)
{
    return Tr(text).toUtf8().toStdString();
}
} // namespace

std::string cLoadCellMessages::ErrorText(int code)
{
    // The bounds are tested before the entry is read. Code 5 gives "Zero failed. Loadcell error.";
    // 23 lies within the table but its entry is null; 27 lies past its end.
    if (code < 0 || code >= static_cast<int>(std::size(ERROR_TEXTS)) || ERROR_TEXTS[code] == nullptr)
        return std::string();
    return TrUtf8(ERROR_TEXTS[code]);
}

void cLoadCellMessages::Update(cLoadCell& cell, cInstrumentMgr& instrument, bool homeShown)
{
    // Kept in a local, so a state that changes while Initialise runs cannot bring Activity into
    // the same step.
    const cLoadCell::eLoadCellState state = cell.getState();
    if (state == cLoadCell::LOADCELL_INITIALIZE)
        Initialise(cell, instrument, homeShown);
    // Stands after Initialise, which has work to do on other screens too when a start completes.
    if (!homeShown)
        return;
    if (state != cLoadCell::LOADCELL_INITIALIZE)
        Activity(cell, instrument);
    // After the state's own text, so it stands on the panel while the code is set.
    const std::string error = ErrorText(cell.getError());
    // A code without a message leaves the state's own text on the panel.
    if (!error.empty())
        out.information(error);
}

void cLoadCellMessages::Initialise(cLoadCell& cell, cInstrumentMgr& instrument, bool homeShown)
{
    if (cell.getInitializeState() == cLoadCell::INIT_COMPLETE)
    {
        // On any screen: a lock left on would keep every touch away for good.
        instrument.setKeyLockEnabled(false);
        // Lets the dots of the next start begin afresh.
        firstStatus = true;
        if (homeShown && cObjects::currentInput != Ui::INPUT_INFORMATION)
            out.showInformation();
        // After the panel: a prompt it opens comes over the information panel.
        const int prompted = out.afterBoot();
        // The lock is off and afterBoot has run by now, on whatever screen; the rest is display
        // only.
        if (!homeShown)
            return;
        instrument.setUpdateDisplay(true);
        // A prompt opened by afterBoot takes the place of the result text. Otherwise the result
        // goes out with 5000 ms and the menu as the panel to follow.
        if (prompted == 0)
            out.timedInformation(TrUtf8(cell.isFound() ? "Initialization complete." : "Initialization failed."),
                                 COMPLETE_SHOWN_MS, Ui::INPUT_MENU);
        return;
    }
    if (!homeShown)
        return;
    if (cObjects::currentInput != Ui::INPUT_INFORMATION)
        out.showInformation();
    instrument.setUpdateDisplay(true);
    // Set again at each step while the start runs, so a lock cleared elsewhere is back at the next
    // call; the completed branch above releases it.
    instrument.setKeyLockEnabled(true);
    // The first step shows one dot and counts itself as call 1. Calls two and three raise the
    // counter to 2 and 3; the fourth sets it to 0 and shows the second dot, and from there each
    // further dot takes four calls.
    if (firstStatus)
    {
        dots = 1;
        calls = 1;
        firstStatus = false;
    }
    else if (calls + 1 < CALLS_PER_DOT)
        ++calls;
    else
    {
        calls = 0;
        // The dots go from 4 to 5, and then, as 5 + 1 is more than MAX_DOTS, back to none.
        dots = dots + 1 > MAX_DOTS ? 0 : dots + 1;
    }
    // The step's name arrives in English and is translated at each call. The dots go on a second
    // line behind a fixed 19 spaces, so the name itself stays the same while they run.
    out.information(TranslateCoreText(cell.getInitializeStateString()) + "\n" + std::string(19, ' ') +
                    std::string(dots, '.'));
}

// The read can change the cell, so a caller has to keep the result instead of asking again.
int cLoadCellMessages::SubState(cLoadCell& cell)
{
    switch (cell.getState())
    {
    case cLoadCell::LOADCELL_ZERO:
        return cell.getZeroState();
    case cLoadCell::LOADCELL_SPAN:
        return cell.getSpanState();
    case cLoadCell::LOADCELL_EXERCISE:
        return cell.getExerciseState();
    case cLoadCell::LOADCELL_TARE:
        return cell.getTareState();
    case cLoadCell::LOADCELL_CAL_TEST:
        return cell.getCalTestState();
    default:
        return -1;
    }
}

void cLoadCellMessages::Activity(cLoadCell& cell, cInstrumentMgr& instrument)
{
    const int state = cell.getState();
    // Relies on the order of the enum: the five activities must lie between LOADCELL_ZERO and
    // LOADCELL_CAL_TEST. A state outside that range shows nothing and does not bring up the panel.
    if (state < cLoadCell::LOADCELL_ZERO || state > cLoadCell::LOADCELL_CAL_TEST)
        return;
    // Comes before the sub-state is known, so the panel is brought up even for a sub-state that
    // has no text.
    if (cObjects::currentInput != Ui::INPUT_INFORMATION)
        out.showInformation();
    // The one sub-state read of this call: reading an activity's end ends it.
    const int sub = SubState(cell);
    // Must stay ahead of the search: -1 is also the filler in subStates and would match a row of
    // the running activity.
    if (sub < 0)
        return;
    const sActivityText* row = nullptr;
    // The loop runs on after a match, so of two rows with the same state and sub-state the last
    // would win. As the table stands, each pair occurs once: tare with 8 finds "Tare process
    // started.", tare with 5 the success prompt.
    for (const sActivityText& r : ACTIVITY_TEXTS)
        if (r.state == state && std::find(std::begin(r.subStates), std::end(r.subStates), sub) != std::end(r.subStates))
            row = &r;
    // Sub-state 2 of the exercise, for one, has no row; the panel then keeps what it shows.
    if (row == nullptr)
        return;
    const std::string text = row->translated ? TrUtf8(row->text) : std::string(row->text);
    if (row->prompt)
        out.prompt(QString::fromStdString(text));
    else if (state == cLoadCell::LOADCELL_SPAN && sub == cLoadCell::SPAN_STACK_WEIGHT)
        out.information(text + "\n" + cell.getRequestedMass());
    else
        out.information(text);

    // Reached only with a row found above, so the time since zero is reset only as long as
    // ZERO_SUCCESS has its row in the table.
    if (state == cLoadCell::LOADCELL_ZERO && sub == cLoadCell::ZERO_SUCCESS)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Zero Success");
        instrument.resetCurrentTimeSinceZero();
    }
    else if (state == cLoadCell::LOADCELL_EXERCISE && sub == cLoadCell::EXERCISE_DWELL)
    {
        // Read once, so the status line and the log give the same number.
        const unsigned left = cell.getExerciseDwellRemaining();
        out.status(TrUtf8(QT_TRANSLATE_NOOP("MainWindow", "Time Remaining")) + " : " + std::to_string(left));
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "timeleft:%u", left);
    }
}
