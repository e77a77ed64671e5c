#pragma once
// The xBPI side of a simulated Sartorius weighing module, a peer on a cSimSerialDevice. It cuts
// request frames from the raw bytes, answers each function of a request with one block of one
// reply frame, and puts faults on the line when told. It frames and sums with code of its own,
// never the instrument's, so that a fault on one side cannot hide one on the other.
//
// A request is L, 0x01, function blocks (0x08 + n, the code in n bytes, then the function's
// data blocks), S; a reply is L, 0x41, blocks, S. L counts the bytes after it, S is the 8-bit
// sum of the bytes before it.
#include "simulator/sim-serial-device.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// What the module measures and reports.
struct sSimSartoriusState
{
    enum eStability
    {
        DYNAMIC,
        STABLE,
        OVERLOAD,
        UNDERLOAD
    };
    float load = 0.0f;        // in the unit of unitCode
    int unitCode = 3;         // 2 g, 3 kg, 5 lb, 6 oz
    int readingType = 5;      // low four bits of the reading byte
    float temperature = 20.0f; // degrees Celsius
    eStability stability = STABLE;
    // The weighing-platform status block; the stability bits of byte 3 (0x02 overload,
    // 0x04 underload, 0x08 stable) come from `stability`.
    std::array<uint8_t, 8> status{};
    std::array<uint8_t, 5> serialNumber{0x0A, 0x1B, 0x2C, 0x3D, 0x4E};
    std::string model = "LA1200S";
    std::string softwareVersion = "01-25-03";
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
};

class cSimSartorius : public cSimSerialPeer
{
public:
    void SetState(const sSimSartoriusState& s);
    sSimSartoriusState GetState() const;
    void SetFaults(const sSimSartoriusFaults& f);
    // It answers only while the line is at this speed and odd parity setting (0: any speed).
    void RequireLine(unsigned baud, bool oddParity);

    // The function codes of the requests received, oldest first.
    std::vector<int> GetReceivedCodes() const;
    size_t CountRequests() const;

    std::vector<sSimChunk> Receive(const std::string& bytes, const sSimLine& line) override;

private:
    struct sCall
    {
        int code = 0;
        std::vector<std::string> inputs; // data of its data blocks, header left off
    };

    void Answer(const std::vector<uint8_t>& request, std::vector<sSimChunk>& out);
    bool Cut(const std::vector<uint8_t>& request, std::vector<sCall>& calls) const;
    std::string Block(const sCall& call) const;
    std::string Frame(const std::string& blocks) const;

    mutable std::mutex mutex;
    sSimSartoriusState state;
    sSimSartoriusFaults faults;
    unsigned requiredBaud = 0;
    bool requiredOdd = false;
    std::vector<uint8_t> gathering;
    std::chrono::steady_clock::time_point lastBytes;
    std::vector<int> codes;
    size_t requests = 0;
};
