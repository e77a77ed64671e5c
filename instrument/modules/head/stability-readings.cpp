/*
 * Decides whether a pressure has settled by keeping timed readings and the extremes of the stretch
 * that counts. Add numbers each reading and feeds it to Track; IsStable moves the start of the
 * stretch forward with the clock, then compares the highest value with the lowest. Sequence
 * numbers, which run on even when the history is emptied, tie the history and the extremes
 * together.
 */
#include "instrument/modules/head/stability-readings.h"

#include "instrument/utility/clock.h"

#include <cmath>

sTimestampReading::sTimestampReading() : timestamp(cClock::Get().NowMicroseconds())
{
}

void cStabilityReadings::Add(const Pressure& p)
{
    // One reading more than maxSize is kept back: stability needs a reading older than the
    // delay, and 2400 readings 50 ms apart span exactly the largest delay, 120 s, never more.
    while (history.size() > maxSize + 1)
    {
        // MoveSpanStart looks up each reading it drops, so it has to run before pop_back removes
        // the oldest one.
        if (spanStart <= OldestSeq())
            MoveSpanStart(OldestSeq() + 1);
        history.pop_back();
    }
    history.emplace_front(p, cClock::Get().NowMicroseconds());
    ++newestSeq;
    if (history.size() == 1)
        spanStart = newestSeq;
    Track(newestSeq, Bar(p));
}

// Bars 3, 1, 2 leave highs 3, 2 and lows 1, 2, a window of 2; an equal older value goes too, as
// the newer one outlasts it.
void cStabilityReadings::Track(uint64_t seq, double bar)
{
    if (!std::isfinite(bar))
    {
        ++notANumber;
        return;
    }
    while (!highs.empty() && highs.back().bar <= bar)
        highs.pop_back();
    highs.push_back({seq, bar});
    while (!lows.empty() && lows.back().bar >= bar)
        lows.pop_back();
    lows.push_back({seq, bar});
}

void cStabilityReadings::MoveSpanStart(uint64_t seq)
{
    for (; spanStart < seq; ++spanStart)
    {
        if (!std::isfinite(Bar(BySeq(spanStart).pressure)) && notANumber > 0)
            --notANumber;
    }
    while (!highs.empty() && highs.front().seq < seq)
        highs.pop_front();
    while (!lows.empty() && lows.front().seq < seq)
        lows.pop_front();
}

void cStabilityReadings::Rebuild()
{
    highs.clear();
    lows.clear();
    notANumber = 0;
    spanStart = OldestSeq();
    for (uint64_t seq = spanStart; seq <= newestSeq && !history.empty(); ++seq)
        Track(seq, Bar(BySeq(seq).pressure));
}

bool cStabilityReadings::IsStable()
{
    if (history.empty())
        return false;
    if (maxSize == 0)
        return true;
    const int64_t now = cClock::Get().NowMicroseconds();
    auto older = [&](uint64_t seq) { return (now - BySeq(seq).timestamp) / 1000 > stableDelay; };
    uint64_t start = spanStart;
    // With a delay of 1000 ms and ages of 1200, 1100 and 900 ms, the start stops at 1100.
    while (start < newestSeq && older(start + 1))
        ++start;
    if (start != spanStart)
        MoveSpanStart(start);

    if (!highs.empty())
    {
        const double window = highs.front().bar - lows.front().bar;
        const double limit = stableLimit.get_double_wo_offset(BAR, DIFFERENTIAL);
        if (window > limit)
        {
            ForceUnstable();
            return false;
        }
    }
    // Without a reading older than the delay the history is still too short to judge.
    return older(spanStart) && notANumber == 0;
}

void cStabilityReadings::ForceUnstable()
{
    history.clear();
    highs.clear();
    lows.clear();
    notANumber = 0;
    spanStart = newestSeq + 1;
}

void cStabilityReadings::setStableDelay(int ms)
{
    stableDelay = ms;
    maxSize = MAX_SIZE;
    // A longer delay brings older readings back into the span.
    Rebuild();
}

void cStabilityReadings::setMaxSize(const unsigned int& size)
{
    maxSize = size;
}
