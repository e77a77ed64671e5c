/*
 * Times a run of unanswered queries from its first one, restarting after an answer or a long
 * polling gap.
 */
#include "instrument/utility/silence-watch.h"

void cSilenceWatch::Queried()
{
    if (!awaiting || sinceLastQuery.GetMicroseconds() > pollPauseUs)
    {
        awaiting = true;
        sinceFirstQuery.Start();
    }
    sinceLastQuery.Start();
}

bool cSilenceWatch::IsSilent() const
{
    return awaiting && silenceLimitUs != 0 && sinceFirstQuery.GetMicroseconds() > silenceLimitUs;
}
