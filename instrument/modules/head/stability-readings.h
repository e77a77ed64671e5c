#pragma once
// The stability history of a head: the readings of the last delay with their times, newest at
// the front. The pressure is stable once the readings of more than the delay back stay within
// the limit (highest minus lowest); a reading beyond the limit empties the history, so that
// stability returns only a full delay later.
//
// The answer is that of walking the history from the newest reading to the first one older
// than the delay, without walking it: the highest and lowest of that span are kept as running
// maximum and minimum, so a reading costs O(1) amortised however long the delay.
//
// After an Add at most maxSize + 2 readings are held: with readings 50 ms apart, maxSize 2400
// then covers a little more than the largest delay of 120 s.
//
// A reading that is not a number never widens the window nor empties the history, but while
// one is within the span the pressure is not stable. Times come from the program clock.
#include "instrument/utility/units/pressure.h"

#include <cstdint>
#include <deque>

struct sTimestampReading
{
    sTimestampReading(); // stamped now
    sTimestampReading(const Pressure& p, int64_t us) : pressure(p), timestamp(us) {}
    Pressure pressure;
    int64_t timestamp; // microseconds of the program clock
};

class cStabilityReadings
{
public:
    static constexpr int BUILT_DELAY_MS = 120000;
    static constexpr unsigned MAX_SIZE = 2400;

    void Add(const Pressure& p);
    bool IsStable();
    void ForceUnstable(); // empties the history
    unsigned getCount() const { return static_cast<unsigned>(history.size()); }
    // Milliseconds; also sets the history limit to MAX_SIZE.
    void setStableDelay(int ms);
    int getStableDelay() const { return stableDelay; }
    // The largest window, read as a difference (percent of full scale through the shared span).
    void setStableLimit(const Pressure& limit) { stableLimit = limit; }
    const Pressure& getStableLimit() const { return stableLimit; }
    void setMaxSize(const unsigned int& size);
    unsigned getMaxSize() const { return maxSize; }
    const std::deque<sTimestampReading>& getHistory() const { return history; }

private:
    struct sExtreme
    {
        uint64_t seq;
        double bar;
    };
    // Sequence number of history[i] is newestSeq - i.
    const sTimestampReading& BySeq(uint64_t seq) const { return history[static_cast<size_t>(newestSeq - seq)]; }
    uint64_t OldestSeq() const { return newestSeq + 1 - history.size(); }
    static double Bar(const Pressure& p) { return p.get_double(BAR); }
    void Track(uint64_t seq, double bar);
    // Drops the readings before seq from the span.
    void MoveSpanStart(uint64_t seq);
    void Rebuild();

    int stableDelay = BUILT_DELAY_MS;
    Pressure stableLimit;
    unsigned maxSize = MAX_SIZE;
    std::deque<sTimestampReading> history;

    // The span the walk would look at: from spanStart (the newest reading older than the delay,
    // or the oldest) to the newest.
    uint64_t newestSeq = 0;
    uint64_t spanStart = 1;
    std::deque<sExtreme> highs; // falling values, oldest first
    std::deque<sExtreme> lows;  // rising values, oldest first
    unsigned notANumber = 0;    // readings in the span that are not numbers
};
