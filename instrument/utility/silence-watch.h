#pragma once
// Whether a polled peer has gone silent: a query went out and no accepted answer has come for
// longer than the limit, while the queries kept going out. A gap between two queries longer
// than the pause is a pause in the polling (another peer served, the loop was held by a
// blocking exchange): the silence counts again from the next query, so a peer nobody asked is
// never taken for a silent one.
#include "instrument/utility/micro-second-timer.h"

class cSilenceWatch
{
public:
    void SetLimits(unsigned limitUs, unsigned pauseUs)
    {
        silenceLimitUs = limitUs;
        pollPauseUs = pauseUs;
    }
    void Queried();
    void Answered() { awaiting = false; }
    // Never silent without a limit.
    bool IsSilent() const;

private:
    unsigned silenceLimitUs = 0;
    unsigned pollPauseUs = 0;
    bool awaiting = false;
    cMicroSecondTimer sinceFirstQuery;
    cMicroSecondTimer sinceLastQuery;
};
