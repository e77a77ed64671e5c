#pragma once
// A simulated clock under which every sleep also lets some real time pass, so that simulated
// modules on their own threads answer while the instrument waits. A long sleep passes in slices,
// each with a little real time, so a module whose answer falls due during the sleep has had its
// chance to send it when the sleep ends, however busy the machine is.
//
// With a protocol watched: while it awaits an answer that has not come, simulated time runs no
// faster than real time and a slice ends as soon as bytes arrive on its port, so a module gets
// its whole time-out in real time (a module kept silent costs its time-outs). A port watched
// without a protocol does the same while it holds no received byte.
#include "instrument/communications/protocol.h"
#include "instrument/utility/clock.h"

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

class cPacedClock : public cClock
{
public:
    int64_t NowMicroseconds() override { return now.load(); }
    void SleepMicroseconds(int64_t us) override
    {
        while (us > 0)
        {
            const int64_t slice = std::min<int64_t>(us, SLICE_US);
            if (AnswerAwaited())
                WaitForBytes(slice);
            else
                std::this_thread::sleep_for(std::chrono::microseconds(std::min<int64_t>(slice / 2, 1000)));
            now += slice;
            us -= slice;
        }
    }
    bool IsSimulated() const override { return true; }
    void Advance(int64_t us) { now += us; }
    void Watch(cProtocol* p) { watched = p; }
    void WatchPort(cComm* port) { watchedPort = port; }

private:
    const cComm* Port() const { return watchedPort != nullptr ? watchedPort : &watched->GetDevice(); }
    bool AnswerAwaited()
    {
        if (watchedPort == nullptr &&
            (watched == nullptr || watched->isReadyForAsyncQuery() || watched->ResponseAvailable()))
            return false;
        const cComm& port = *Port();
        return !port.IsLocked() && port.InputSize() == 0 && port.GetFileDescriptor() >= 0;
    }
    void WaitForBytes(int64_t us)
    {
        struct pollfd fd = {Port()->GetFileDescriptor(), POLLIN, 0};
        const struct timespec limit = {static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
        ::ppoll(&fd, 1, &limit, nullptr);
    }

    cProtocol* watched = nullptr;
    cComm* watchedPort = nullptr;
    static constexpr int64_t SLICE_US = 100000;
    std::atomic<int64_t> now{1000000};
};
