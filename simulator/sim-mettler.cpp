/*
 * Gathers received bytes into command lines, answers each from the simulated weighing state, and
 * sends delayed lines from a worker thread. Receive hands a finished line to Answer, which takes
 * the normal text from Reply, lets Spoil damage it and queues timed lines through After for Run to
 * carry out. One mutex guards state, faults, queue and clock; Answer, Reply, After and Now expect
 * it to be held, while calls into the device are made with it released. Nothing is answered before
 * Power(true), and timed lines also need SetDevice.
 */
#include "simulator/sim-mettler.h"

#include <cmath>
#include <cstdio>

namespace
{
// A command line still unfinished after this is dropped.
constexpr auto STALE = std::chrono::milliseconds(200);
// Bytes beyond this are dropped, not the line: the first 64 still count as the command when LF
// arrives.
constexpr size_t LONGEST_COMMAND = 64;

std::string FirstWord(const std::string& line)
{
    return line.substr(0, line.find(' '));
}

std::string Line(const std::string& text)
{
    return text + "\r\n";
}
} // namespace

cSimMettler::cSimMettler() : lastBytes(Clock::now())
{
    thread = std::thread(&cSimMettler::Run, this);
}

cSimMettler::~cSimMettler()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the mutex so that Run cannot miss the wake-up between testing stop and
        // starting to wait. Lines still queued are not sent.
        stop = true;
    }
    wake.notify_all();
    thread.join();
}

// The pointer is used after the mutex is released, so the device must outlive a send already
// begun; setting null does not wait for one.
void cSimMettler::SetDevice(cSimSerialDevice* d)
{
    std::lock_guard<std::mutex> lock(mutex);
    device = d;
}

// Tare and zero are kept outside the state and survive this. Settling restarts only when the load
// differs, whereas SetLoad restarts it even for an equal load.
void cSimMettler::SetState(const sSimMettlerState& s)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (s.load != state.load)
        loadChangedUs = Now();
    state = s;
}

sSimMettlerState cSimMettler::GetState() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return state;
}

void cSimMettler::SetFaults(const sSimMettlerFaults& f)
{
    std::lock_guard<std::mutex> lock(mutex);
    faults = f;
}

void cSimMettler::SetLoad(double load)
{
    std::lock_guard<std::mutex> lock(mutex);
    state.load = load;
    loadChangedUs = Now();
}

// Repeating the present value changes nothing, so it does not restart the start-up delay. A real
// change loses tare, zero, a half-received line and a held reply; the load, the faults and the
// received log stay.
void cSimMettler::Power(bool on)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (on == powered)
        return;
    powered = on;
    ++generation; // what a module had still to say dies with its supply
    timed.clear();
    held.clear();
    gathering.clear();
    tare = 0.0;
    zeroOffset = 0.0;
    if (on && state.startupDelayUs >= 0)
        After(state.startupDelayUs, [this] { Announce(); });
}

bool cSimMettler::IsPowered() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return powered;
}

void cSimMettler::Announce()
{
    cSimSerialDevice* d;
    std::string text;
    unsigned baud;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!powered || device == nullptr)
            return;
        d = device;
        text = Line("I4 A \"" + state.serial + "\"");
        baud = state.baud;
    }
    const sSimLine line = d->GetLine();
    if (line.baud != baud || line.oddParity)
    {
        // Heard at another speed: bytes with their high bit set and no line end.
        std::string noise;
        for (char c : text)
            if (c != '\r' && c != '\n')
                noise += static_cast<char>(static_cast<unsigned char>(c) | 0x80);
        text = noise;
    }
    d->Send({{text, 0}});
}

// An action being carried out counts too, although Run has already taken it off the queue.
size_t cSimMettler::CountDue() const
{
    std::lock_guard<std::mutex> lock(mutex);
    const int64_t now = Now();
    size_t n = 0;
    for (const sTimed& t : timed)
        n += t.generation == generation && t.dueUs <= now ? 1 : 0;
    return n + (running ? 1 : 0);
}

void cSimMettler::SetTimeSource(std::function<int64_t()> microseconds)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        timeSource = std::move(microseconds);
    }
    wake.notify_all();
}

int64_t cSimMettler::Now() const
{
    if (timeSource)
        return timeSource();
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

std::vector<std::string> cSimMettler::GetReceived() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return received;
}

void cSimMettler::ClearReceived()
{
    std::lock_guard<std::mutex> lock(mutex);
    received.clear();
}

double cSimMettler::GetTare() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return tare;
}

double cSimMettler::GetZero() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return zeroOffset;
}

std::vector<sSimChunk> cSimMettler::Receive(const std::string& bytes, const sSimLine& line)
{
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<sSimChunk> out;
    if (!powered || line.baud != state.baud || line.oddParity)
        return out;
    const auto now = Clock::now();
    // The gap is measured between calls and on the real clock, even when a test time source is
    // set.
    if (now - lastBytes > STALE)
        gathering.clear();
    lastBytes = now;
    for (char c : bytes)
    {
        if (c == '\n')
        {
            std::string command = gathering;
            gathering.clear();
            if (!command.empty() && command.back() == '\r')
                command.pop_back();
            if (!command.empty())
                Answer(command, out);
        }
        else if (gathering.size() < LONGEST_COMMAND)
            gathering += c;
    }
    return out;
}

void cSimMettler::Answer(const std::string& command, std::vector<sSimChunk>& out)
{
    received.push_back(command);
    const std::string word = FirstWord(command);
    if (faults.silent || word == faults.silentTo)
        return;
    std::vector<std::pair<std::string, int64_t>> later;
    // A refused command never reaches Reply, so it changes neither tare nor zero and starts no
    // timed line. "SI" is refused as "S I", since its normal replies begin with "S".
    std::string reply = word == faults.refuse ? Line((word == "SI" ? "S" : word) + " " + faults.refuseStatus)
                                              : Reply(command, later);
    reply = Spoil(reply);
    std::string front = faults.unsolicited;
    // With late set to "Z", the commands "Z" and "SI" bring no reply to the first, then "Z A"
    // followed by the weight. The zero itself is carried out at once; only its text waits.
    if (!faults.late.empty() && word == faults.late)
    {
        // This reply comes late: after the next command has been sent.
        front += held;
        held = reply;
        reply.clear();
    }
    else
    {
        front += held;
        held.clear();
    }
    if (!front.empty())
        out.push_back({front, 0});
    if (!reply.empty())
        out.push_back({reply, 0});
    for (const auto& l : later)
    {
        const std::string text = Spoil(l.first);
        // A negative delay means the line never comes, which is how a span without an end is
        // played.
        if (l.second < 0)
            continue;
        After(l.second, [this, text] { SendNow(text); });
    }
}

std::string cSimMettler::Spoil(const std::string& reply) const
{
    std::string r = reply;
    if (faults.wrongEcho)
    {
        const size_t blank = r.find(' ');
        // "Z A" becomes "X A"; "ES" has no blank and keeps its text. In a reply of two lines only
        // the first echo changes.
        if (blank != std::string::npos)
            r = "X" + r.substr(blank);
    }
    if (faults.cutLine > 0)
        r.erase(r.size() - std::min(r.size(), faults.cutLine));
    return r;
}

std::string cSimMettler::Unit() const
{
    return state.ohaus ? "g" : "kg";
}

// The value must already be in the module's unit, as nothing is converted. 1.23456 is padded to
// ten characters with three blanks.
std::string cSimMettler::Mass(double value) const
{
    char text[64];
    std::snprintf(text, sizeof text, state.ohaus ? "%10.2f %s" : "%10.5f %s", value, Unit().c_str());
    return text;
}

std::string cSimMettler::Reply(const std::string& command, std::vector<std::pair<std::string, int64_t>>& later)
{
    const std::string word = FirstWord(command);
    // The limits below are compared with this load above the zero, before the tare; a load exactly
    // on a limit is accepted.
    const double gross = state.load - zeroOffset;
    if (word == "I2")
        return Line("I2 A \"" + (state.ohaus ? std::string("EX10201N 10200 g") : state.model) + "\"");
    if (word == "M01" || word == "M03" || word == "M21" || word == "C0")
        return Line(word + " A");
    if (word == "SI")
    {
        if (gross > state.capacity)
            return Line("S +");
        if (gross < state.underload)
            return Line("S -");
        const bool settling = Now() - loadChangedUs < state.settleUs;
        return Line(std::string("S ") + (settling ? "D" : "S") + " " + Mass(gross - tare));
    }
    if (word == "M28")
    {
        char first[48];
        char second[48];
        std::snprintf(first, sizeof first, "M28 B 1 %.2f", state.temperature1);
        std::snprintf(second, sizeof second, "M28 A 2 %.2f", state.temperature2);
        if (faults.secondTemperatureDelayUs <= 0)
            return Line(first) + Line(second);
        later.push_back({Line(second), faults.secondTemperatureDelayUs});
        return Line(first);
    }
    if (word == "Z")
    {
        if (gross > state.zeroUpper)
            return Line("Z +");
        if (gross < state.zeroLower)
            return Line("Z -");
        // Makes the offset equal to the load: load 0.15 with offset 0.05 gives gross 0.10, and the
        // offset becomes 0.15.
        zeroOffset += gross;
        return Line("Z A");
    }
    if (word == "T")
    {
        if (gross > state.tareUpper)
            return Line("T +");
        if (gross < state.tareLower)
            return Line("T -");
        tare = gross;
        return Line("T S " + Mass(tare));
    }
    if (word == "TAC")
    {
        tare = 0.0;
        return Line("TAC A");
    }
    if (word == "C3" || word == "C2")
    {
        if (word == "C2")
        {
            char mass[48];
            std::snprintf(mass, sizeof mass, state.ohaus ? "%.2f g" : "%.5f kg", state.externalMass);
            // With the default 20000 us the request is due at 10000 and the end at 20000. When the
            // span never ends, the request is still due at once.
            later.push_back({Line("C2 B \"" + std::string(mass) + "\""), state.spanTimeUs < 0 ? 0 : state.spanTimeUs / 2});
        }
        later.push_back({Line(word + " " + state.spanEnd), state.spanTimeUs});
        return Line(word + " B");
    }
    if (word == "TST3")
    {
        const std::string end = state.calTestEnd == 'A' ? "TST3 A " + Mass(state.calTestDeviation)
                                                       : "TST3 " + std::string(1, state.calTestEnd);
        later.push_back({Line(end), state.calTestTimeUs});
        return Line("TST3 B");
    }
    return Line("ES");
}

void cSimMettler::After(int64_t us, std::function<void()> action)
{
    // The caller holds the mutex.
    timed.push_back({Now() + us, generation, std::move(action)});
    wake.notify_all();
}

void cSimMettler::SendNow(const std::string& bytes)
{
    cSimSerialDevice* d;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!powered)
            return;
        d = device;
    }
    if (d != nullptr)
        d->Send({{bytes, 0}});
}

void cSimMettler::Run()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!stop)
    {
        if (timed.empty())
        {
            wake.wait(lock);
            continue;
        }
        auto first = timed.begin();
        // Strictly earlier, so that of two lines due together the one queued first goes first;
        // "C2" with a span time of 0 relies on it.
        for (auto it = timed.begin(); it != timed.end(); ++it)
            if (it->dueUs < first->dueUs)
                first = it;
        const int64_t left = first->dueUs - Now();
        if (left > 0)
        {
            // A test clock moves without telling: look again every millisecond.
            wake.wait_for(lock, std::chrono::microseconds(timeSource ? std::min<int64_t>(left, 1000) : left));
            continue;
        }
        // Taken off the queue before unlocking, since After or Power may change the vector while
        // the action runs.
        sTimed t = std::move(*first);
        timed.erase(first);
        if (t.generation != generation)
            continue;
        running = true;
        // The actions lock the mutex themselves, in SendNow and Announce.
        lock.unlock();
        t.action();
        lock.lock();
        running = false;
    }
}
