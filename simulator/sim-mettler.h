#pragma once
// A simulated Mettler weighing module (or its Ohaus variant) on a cSimSerialDevice: it hears
// text commands ending CR LF and answers each with its echo, a blank, a status character and
// data ("SI" -> "S S      1.23456 kg"). It speaks with code of its own, never the
// instrument's, so that a fault on one side cannot hide one on the other.
//
// Its supply comes from the sensor board's "MET" output (Power): unpowered it hears nothing;
// after power-on it sends its start-up line with its serial between double quotes. It hears
// only a line at its own speed with 8 data bits, no parity (19200, or 9600 for a 9600 module);
// a line at another speed reads its start-up line as noise.
//
// Commands: "I2" identity; "M01", "M03", "M21", "C0" settings (accepted); "SI" weight; "M28"
// two temperature lines; "Z" zero; "T" tare; "TAC" clear the tare; "C3" span with the
// internal weight ("C3 B", then after the span time "C3 A"); "C2" span with an external weight
// ("C2 B", a weight request "C2 B "<mass> kg"", then "C2 A"); "TST3" calibration test
// ("TST3 B", then "TST3 A <deviation> kg"). Anything else is answered "ES".
//
// Timed lines (start-up, the end of a span or test) leave from a thread of the module's own, on
// steady_clock unless a time source is given (a test clock, read on that thread: it must be safe
// to read from there). The second temperature line and the settling follow the same time.
#include "simulator/sim-serial-device.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sSimMettlerState
{
    bool ohaus = false;          // answers "I2" with an "EX" model and weighs in grams
    unsigned baud = 19200;       // the speed it hears
    std::string serial = "B123456789";
    std::string model = "WKC10 10.00000 kg";
    double load = 0.0;           // gross, in its unit (kg, or g for the Ohaus)
    int64_t settleUs = 0;        // after a change of load the reading is dynamic this long
    double capacity = 10.2;      // above it the weight reply is "S +"
    double underload = -0.5;     // below it "S -"
    double temperature1 = 22.5;  // degrees Celsius
    double temperature2 = 23.0;
    double zeroUpper = 0.2, zeroLower = -0.2; // gross loads a zero takes
    double tareUpper = 10.0, tareLower = 0.0; // gross loads a tare takes
    int64_t spanTimeUs = 20000;  // from "B" to the span's end; negative: it never ends
    char spanEnd = 'A';          // the span's last status ('I': aborted)
    double externalMass = 10.0;  // what "C2" asks for
    double calTestDeviation = 0.00012; // in its unit
    char calTestEnd = 'A';
    int64_t calTestTimeUs = 20000;
    int64_t startupDelayUs = 20000; // from power-on to the start-up line; negative: none
};

// Faults of the module or its line; each acts until reset.
struct sSimMettlerFaults
{
    bool silent = false;        // answers nothing
    std::string silentTo;       // answers nothing to this command (its first word)
    std::string refuse;         // this command is answered with refuseStatus alone
    char refuseStatus = 'I';
    std::string late;           // the reply to this command is held back and sent ahead of the next reply
    std::string unsolicited;    // a line (with its CR LF) sent ahead of every reply
    int64_t secondTemperatureDelayUs = 0; // the second "M28" line this much after the first
    bool wrongEcho = false;     // replies carry "X" for their echo
    size_t cutLine = 0;         // replies lose their last bytes (the line end first)
};

class cSimMettler : public cSimSerialPeer
{
public:
    cSimMettler();
    ~cSimMettler() override;
    cSimMettler(const cSimMettler&) = delete;
    cSimMettler& operator=(const cSimMettler&) = delete;

    // The device it sits on, for the lines it sends of its own accord (not owned).
    void SetDevice(cSimSerialDevice* device);

    void SetState(const sSimMettlerState& s);
    sSimMettlerState GetState() const;
    void SetFaults(const sSimMettlerFaults& f);
    void SetTimeSource(std::function<int64_t()> microseconds);
    // The load alone (the reading is dynamic for settleUs after it).
    void SetLoad(double load);

    // The board's "MET" output.
    void Power(bool on);
    bool IsPowered() const;
    // Sends the start-up line now (a module that announces itself late).
    void Announce();

    // Timed lines whose time has come and that are not on the line yet.
    size_t CountDue() const;

    // The command lines heard, without their line ends, oldest first.
    std::vector<std::string> GetReceived() const;
    void ClearReceived();
    // The tare and zero the module holds, in its unit.
    double GetTare() const;
    double GetZero() const;

    std::vector<sSimChunk> Receive(const std::string& bytes, const sSimLine& line) override;

private:
    using Clock = std::chrono::steady_clock;
    struct sTimed
    {
        int64_t dueUs;
        unsigned generation;
        std::function<void()> action;
    };

    void Answer(const std::string& command, std::vector<sSimChunk>& out);
    std::string Reply(const std::string& command, std::vector<std::pair<std::string, int64_t>>& later);
    std::string Mass(double value) const;
    std::string Unit() const;
    std::string Spoil(const std::string& reply) const;
    void After(int64_t us, std::function<void()> action);
    void SendNow(const std::string& bytes);
    void Run();
    int64_t Now() const;

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::thread thread;
    bool stop = false;
    bool running = false; // a timed action is being carried out
    std::vector<sTimed> timed;
    unsigned generation = 0; // a power cycle drops what the module had still to say
    cSimSerialDevice* device = nullptr;
    std::function<int64_t()> timeSource;

    sSimMettlerState state;
    sSimMettlerFaults faults;
    bool powered = false;
    int64_t loadChangedUs = -(int64_t(1) << 40);
    double tare = 0.0;
    double zeroOffset = 0.0;
    std::string gathering;
    Clock::time_point lastBytes;
    std::string held;
    std::vector<std::string> received;
};
