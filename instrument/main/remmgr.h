#pragma once
// The remote manager serves the remote command ports (RS-232, the serial "USB" port, Ethernet
// and GPIB). Every source has a parser of its own; a complete line read from a port goes to
// its source's parser, and the reply, formatted for the source's command set, goes back to the
// same port. It also keeps the remote history, the repeat mode, the indications of the status
// bar, the serial and GPIB settings, the reply format and terminator, the command set shared
// by all parsers, and the service-request mask.
//
// Nothing is served before the start gate opens: when the load cell has finished initialising
// (setLoadCellReady) or 60 s after ConstructData. Opening it discards every line that came
// before.
#include "instrument/main/parser.h"
#include "instrument/communications/comm.h"
#include "instrument/utility/error.h"
#include "instrument/utility/log.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/source.h"
#include "instrument/utility/string-cvt.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class cCommRs232;
class cCommEthernet;
class cCommWiFi;
class cCommGpib;

// The reading format of the maker's set: 1..6.
enum eOutputFormat : unsigned
{
    OUTPUT_FORMAT_1 = 1,
    OUTPUT_FORMAT_6 = 6
};
bool isValidOutputFormat(unsigned format);

class cRemoteMgr
{
public:
    static constexpr int64_t START_GATE_US = 60000000;
    static constexpr int64_t REPEAT_INTERVAL_US = 50000;
    static constexpr size_t HISTORY_LINES = 30;
    static constexpr size_t PARSER_COUNT = 10;
    // Lines one RemoteProcess call serves at most; the rest wait for the next tick.
    static constexpr unsigned LINES_PER_TICK = 512;
    // Messages dropped per port at most when the gate opens.
    static constexpr unsigned DRAIN_LIMIT = 4096;
    // The GPIB module is polled until quiet this long, for this long at most.
    static constexpr int64_t GPIB_DRAIN_QUIET_US = 30000;
    static constexpr int64_t GPIB_DRAIN_LIMIT_US = 250000;

    // Bits of the service-request mask.
    static constexpr unsigned SRQ_ERROR = 1u << 0;
    static constexpr unsigned SRQ_STABLE = 1u << 1;

    cRemoteMgr();
    ~cRemoteMgr();
    cRemoteMgr(const cRemoteMgr&) = delete;
    cRemoteMgr& operator=(const cRemoteMgr&) = delete;

    // Set-up and cycle.
    int ConstructData();
    int Initialize(eCommPort ethernet, eCommPort usb, eCommPort serial, eCommPort gpib, eCommPort wifi,
                   eCommPort aux);
    int LoadNvMem();
    int Update();
    int RemoteProcess(eSource source);
    // The first true opens the gate for good and discards what waited; later calls (a load
    // cell that restarts) drop nothing.
    void setLoadCellReady(bool ready);
    bool getLoadCellReady() const { return loadCellReady; }
    bool IsGateOpen() const { return gateOpen; }
    // Discards the complete messages waiting on the polled ports.
    void clearRemoteComms();

    // Replies.
    void WriteToSource(eSource source, std::string reply);
    // The reply as sent, terminator included, in one buffer that the next call overwrites.
    const std::string& ProcessResponse(const std::string& reply, eSource source);
    // The line and "\n" to the port of the last source, unformatted and not recorded.
    int RemoteSendFileLine(const std::string& line);

    // Lookups.
    cComm* GetSource(eSource source);
    cParser* GetParser(eSource source);
    cCommRs232* GetSerial();
    cCommRs232* GetUsb();
    cCommEthernet* GetEthernet();
    cCommWiFi* GetWiFi();
    cCommGpib* GetGpib(unsigned logical);
    static const char* GetRemoteSourceString(eSource source);
    eSource GetLastSource() const { return lastSource; }
    const std::string& GetLastInput(eSource source) const;
    bool GetRepeat(eSource source) const;

    // A port that serves a source in place of its own (tests and fuzzing); nullptr returns
    // the source to its own port.
    void SetSourcePort(eSource source, cComm* port);

    // Indications.
    static bool GetRemoteActivity();
    bool GetRemoteChange();
    bool GetRemoteState() const { return remoteState; }
    size_t GetRemoteHistorySize() const { return history.size(); }
    // Takes the oldest line; "" when there is none.
    std::string GetRemoteHistory();

    // Serial settings, applied to the serial and the USB port.
    int SetSerialBaud(cStringCvt& text);
    int SetSerialDataBits(cStringCvt& text);
    int SetSerialStopBits(cStringCvt& text);
    int SetSerialParity(cStringCvt& text);
    int SetSerialEcho(cStringCvt& text);
    eBaud GetSerialBaud();
    eData GetSerialDataBits();
    eStop GetSerialStopBits();
    eParity GetSerialParity();
    bool GetSerialEcho();
    std::string GetSerialBaudString();
    std::string GetSerialDataString();
    std::string GetSerialStopString();

    int SetGpibAddress(cStringCvt& text);
    cStringCvt& GetGpibAddress();
    std::string GetGpibAddressString();

    int SetOutputTermination(eOutputTermination term);
    eOutputTermination GetOutputTermination() const { return outputTermination; }
    std::string GetOutputTerminationString() const;

    int SetOutform(unsigned format);
    unsigned GetOutform() const { return outputFormat; }

    void SetCommandsets(cParser::eCommandSet set);

    int SetSRQMask(std::string& text);
    std::string GetSRQMaskString() const;
    static unsigned GetSRQMask() { return uServiceRequestMask; }

    static bool remoteActivity;
    static unsigned uServiceRequestMask;

private:
    static size_t Index(eSource source);
    void ServeLine(eSource source, const std::string& text);
    void ServeTalkRequest(eSource source);
    void Repeat(eSource source, cComm& port);
    void AddRemoteHistory(eSource source, const std::string& text, bool isInput);
    void DrainPort(cComm& port, int64_t quietUs);
    void RequestRefresh();
    // A serial setting named in the text, given to the serial and USB remote ports and stored.
    template <class E>
    int SetSerialSetting(cStringCvt& text, bool (cCommRs232::*set)(E), ePowerOn key);

    eSource lastSource = SOURCE_GPIB;
    cLog log;
    cError error;
    cPowerOn store;
    eOutputFormat outputFormat = OUTPUT_FORMAT_1;
    eOutputTermination outputTermination = OUTPUT_TERM_CRLF;
    bool remoteChange = false;
    bool remoteState = false;
    bool loadCellReady = false;
    bool gateOpen = false;
    cStringCvt work;
    std::array<cMicroSecondTimer, PARSER_COUNT> repeatTimers;
    cMicroSecondTimer startTimer;
    std::array<bool, PARSER_COUNT> repeatFlags{};
    std::array<std::string, PARSER_COUNT> lastInput;
    std::deque<std::string> history;

    std::array<std::unique_ptr<cParser>, PARSER_COUNT> parsers;
    cCommGpib* gpib = nullptr; // the registry's one GPIB port
    std::array<cComm*, PARSER_COUNT> portOverride{};
    std::string responseBuffer;
};
