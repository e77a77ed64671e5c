#pragma once
// The xBPI side of a simulated Sartorius weighing module, a peer on a cSimSerialDevice. It cuts
// request frames from the raw bytes, answers each function of a request with its blocks in one
// reply frame, and puts faults on the line when told. It frames and sums with code of its own,
// never the instrument's, so that a fault on one side cannot hide one on the other.
//
// A request is L, 0x01, function blocks (0x08 + n, the code in n bytes, then the function's
// data blocks), S; a reply is L, 0x41, blocks, S. L counts the bytes after it, S is the 8-bit
// sum of the bytes before it.
//
// As constructed the module is powered, in xBPI and hears any line. Once its power is switched
// (SetPowered, which the simulated sensor board's "SV1" output drives) it behaves as after a
// real power-on: it hears only 9600 baud with odd parity, answers nothing but 90 "Set xBPI
// protocol" until it has taken it, restarts on 88 (silent meanwhile), moves to 57600 baud after
// acknowledging 92 "4", and reports reading type 3 until it has warmed up. Its weighing follows
// the load with zero and tare, settles after a change of load, goes over- or underloaded out of
// its range, adjusts with its internal weight (40 "120" running, then finished; 41 interrupts;
// 46 the deviation) and moves the internal weight on and off (107) through an intermediate
// position.
//
// Time runs on steady_clock unless a time source is given (read on the device thread: it must
// be safe to read from there).
#include "simulator/sim-serial-device.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// What the module measures and reports, and how long its own actions take.
struct sSimSartoriusState
{
    enum eStability
    {
        DYNAMIC,
        STABLE,
        OVERLOAD,
        UNDERLOAD
    };
    float load = 0.0f;         // on the platform, in the unit of unitCode
    int unitCode = 3;          // 2 g, 3 kg, 5 lb, 6 oz
    int readingType = 5;       // low four bits of the reading byte, once warmed up
    float temperature = 20.0f; // degrees Celsius
    eStability stability = STABLE; // once settled and within the range
    float capacity = 0.0f;     // a gross load above it is an overload (0: none)
    float underload = 0.0f;    // a gross load below minus this is an underload (0: none)
    int64_t settleUs = 0;      // dynamic this long after a change of load
    // The weighing-platform status block; byte 3's stability bits (0x02 overload, 0x04
    // underload, 0x08 stable), byte 5's weight position and byte 6's adjustment state are the
    // module's own. Bytes 0 and 1 are a platform error and its class (0x01 fatal, 0x02 static,
    // 0x04 temporary, which 65 resets).
    std::array<uint8_t, 8> status{};
    std::array<uint8_t, 5> serialNumber{0x0A, 0x1B, 0x2C, 0x3D, 0x4E};
    std::string model = "LA1200S";
    std::string userId = "HVX";
    std::string manufacturer = "BALANCE";
    std::string softwareVersion = "01-25-03";
    bool errorsPersist = false;       // 65 is acknowledged, but the error stays
    float adjustmentDeviation = 0.0f; // reported by 46, in the unit of unitCode
    int64_t restartSilenceUs = 200000;
    int64_t warmUpUs = 0;
    int64_t adjustmentUs = 3000000;
    int64_t weightTravelUs = 1000000;
};

// The faults a real module (or its line) shows. Every switch acts on all answers until reset.
struct sSimSartoriusFaults
{
    bool silent = false;          // no answer at all
    int64_t replyDelayUs = 0;     // answers leave this much later
    bool badChecksum = false;     // the sum is one off
    bool wrongHeader = false;     // 0x42 where 0x41 belongs
    std::string garbage;          // bytes sent in front of every answer
    int64_t garbagePauseUs = 0;   // between the garbage and the answer
    size_t cutShort = 0;          // the answer's last bytes left off
    int64_t splitPauseUs = 0;     // the answer split in two halves this far apart
    int statusFunction = -1;      // this function is answered with a status block
    int statusCode = 0;           // of this code
    unsigned statusTimes = 0;     // only the next so many times (0: every time)
    int lateFunction = -1;        // a reply holding this function leaves lateUs later
    int64_t lateUs = 0;
    unsigned restartRepeats = 0;  // each restart is followed by this many more
};

// One function the module heard.
struct sSimSartoriusCall
{
    int code = 0;
    std::string input;   // the data of its first data block, as sent
    unsigned baud = 0;   // of the line it came on
    bool oddParity = false;
    bool answered = false;
};

class cSimSartorius : public cSimSerialPeer
{
public:
    cSimSartorius();

    // Back to the module as delivered: powered, in xBPI on any line, nothing recorded, no
    // faults, steady_clock time.
    void Reset();
    void SetState(const sSimSartoriusState& s);
    sSimSartoriusState GetState() const;
    void SetFaults(const sSimSartoriusFaults& f);
    void SetTimeSource(std::function<int64_t()> microseconds);
    // It answers only while the line is at this speed and odd parity setting (0: any speed).
    void RequireLine(unsigned baud, bool oddParity);

    // The module restarts by itself, as on 88: silent for restartSilenceUs (once more for each
    // of the faults' restartRepeats), then answering as before.
    void Restart();

    // The power input. Switching it on starts the module as after a power-on.
    void SetPowered(bool on);
    bool IsPowered() const;
    // Times it was switched on.
    unsigned CountPowerOns() const;

    // The function codes of the requests received, oldest first.
    std::vector<int> GetReceivedCodes() const;
    std::vector<sSimSartoriusCall> GetCalls() const;
    size_t CountRequests() const;
    void ClearRecords();
    // Module parameters as written by 86.
    unsigned GetParameter(unsigned number) const;
    unsigned CountSaves() const;
    unsigned CountErrorResets() const;
    // The status block as 48 would answer it now.
    std::array<uint8_t, 8> GetStatusBlock() const;

    std::vector<sSimChunk> Receive(const std::string& bytes, const sSimLine& line) override;

private:
    struct sCall
    {
        int code = 0;
        std::vector<std::string> inputs; // data of its data blocks, header left off
    };
    enum eMode
    {
        MODE_SBI,  // after a power-on: only 90 is heard
        MODE_XBPI
    };

    int64_t Now() const;
    void Answer(const std::vector<uint8_t>& request, const sSimLine& line, std::vector<sSimChunk>& out);
    bool Cut(const std::vector<uint8_t>& request, std::vector<sCall>& calls) const;
    std::string Block(const sCall& call);
    void Act(const sCall& call);
    void BeginRestart(int64_t now);
    std::string Frame(const std::string& blocks) const;
    std::string Measured(float value) const;
    std::array<uint8_t, 8> Status() const;
    int ReadingType() const;
    float Gross() const;

    mutable std::mutex mutex;
    sSimSartoriusState state;
    sSimSartoriusFaults faults;
    std::function<int64_t()> timeSource;
    unsigned requiredBaud = 0;
    bool requiredOdd = false;
    std::vector<uint8_t> gathering;
    int64_t lastBytesUs = 0;
    std::vector<int> codes;
    std::vector<sSimSartoriusCall> calls;
    size_t requests = 0;

    // The module's own state.
    bool powered = true;
    unsigned powerOns = 0;
    eMode mode = MODE_XBPI;
    int64_t poweredAtUs = 0;
    int64_t silentUntilUs = 0;
    unsigned switchToBaud = 0; // after the acknowledge now on its way
    int64_t loadChangedUs = 0;
    float zeroOffset = 0.0f;
    float tare = 0.0f;
    bool adjusting = false;
    int64_t adjustmentEndUs = 0;
    bool weightOn = false;     // where the internal weight goes
    int64_t weightMovedUs = 0; // when it arrives there
    std::array<unsigned, 32> parameters{};
    unsigned saves = 0;
    unsigned errorResets = 0;
    unsigned statusAnswers = 0;
};
