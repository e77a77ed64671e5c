#pragma once
// What the active load cell's activity shows while the home screen is up: the start-up steps with
// their running dots and the key lock, the progress texts of zero, span, exercise, tare and cal
// test on the information panel, their results as prompts, and the load cell's error texts.
// A completed start is followed on every screen (key lock off, the window's follow-up); only the
// messages are the home screen's.
#include "instrument/main/ui-ids.h"

#include <QString>

#include <functional>
#include <string>

class cInstrumentMgr;
class cLoadCell;

class cLoadCellMessages
{
public:
    // Where the messages go; each is called at once, on the caller's thread. Texts are UTF-8.
    struct sOutput
    {
        std::function<void(const std::string&)> information;
        std::function<void(const std::string&, unsigned long ms, Ui::eInput next)> timedInformation;
        std::function<void(const std::string&)> status;
        // A result prompt with its one OK button.
        std::function<void(const QString&)> prompt;
        // Brings up the information panel; called only while another panel is shown.
        std::function<void()> showInformation;
        // The follow-up of a completed start; non-zero when it opened a prompt of its own.
        std::function<int()> afterBoot;
    };

    static constexpr unsigned long COMPLETE_SHOWN_MS = 5000;
    // The dots change on every fourth call, 0 to 5 of them.
    static constexpr unsigned CALLS_PER_DOT = 4;
    static constexpr unsigned MAX_DOTS = 5;

    explicit cLoadCellMessages(sOutput output) : out(std::move(output)) {}

    // One step: reads the load cell's state and at most one of its sub-states (a sub-state read
    // may end the activity), and only while the home screen is shown.
    void Update(cLoadCell& cell, cInstrumentMgr& instrument, bool homeShown);

    // The text of a load-cell error code, translated; empty for 0, 21, 23 and codes above 26.
    static std::string ErrorText(int code);

private:
    void Initialise(cLoadCell& cell, cInstrumentMgr& instrument, bool homeShown);
    void Activity(cLoadCell& cell, cInstrumentMgr& instrument);
    // The running activity's sub-state, read through its own accessor; -1 for none.
    static int SubState(cLoadCell& cell);

    sOutput out;
    bool firstStatus = true;
    unsigned dots = 1;
    unsigned calls = 0;
};
