#pragma once
// The weighing module that speaks the Mettler text command set on the load cell's serial port
// (and the Ohaus module, recognised by its identity reply and driven the same way in grams).
//
// One command at a time: a command line is written, a reply is marked as awaited, and the
// reply is taken on a later step of Update(). A reply line is the command's echo, a blank, a
// status character and optional data (read in protocol-mettler-reply.h). Only a line that
// carries the echo of the command sent is taken; anything else on the line (an unsolicited
// line, the late reply of an earlier command) is dropped. Initialisation, the reading loop, zero, span, tare and the calibration
// test are sub-state machines that Update() advances one step per call.
//
// Everything runs on the event-loop thread. The only waits inside a step are the 10 ms ones
// for a second temperature line and for the reply that an activity abandons.
#include "instrument/communications/comm.h"
#include "instrument/communications/protocol-mettler-reply.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/units/quantities.h"

#include <cstddef>
#include <deque>
#include <regex>
#include <string>

class cLoadCellMettler : public cLoadCell
{
public:
    // The command texts, each with its line end (the port adds nothing).
    static constexpr const char* CMD_IDENTITY = "I2\r\n";
    static constexpr const char* CMD_MODE = "M01 0\r\n";
    static constexpr const char* CMD_AUTOZERO_ON = "M03 1\r\n";
    static constexpr const char* CMD_AUTOZERO_OFF = "M03 0\r\n";
    static constexpr const char* CMD_UNITS = "M21 0 1\r\n";
    static constexpr const char* CMD_CALIBRATION = "C0 0 0\r\n";
    static constexpr const char* CMD_WEIGHT = "SI\r\n";
    static constexpr const char* CMD_TEMPERATURE = "M28\r\n";
    static constexpr const char* CMD_ZERO = "Z\r\n";
    static constexpr const char* CMD_SPAN_INTERNAL = "C3\r\n";
    static constexpr const char* CMD_SPAN_EXTERNAL = "C2\r\n";
    static constexpr const char* CMD_TARE = "T\r\n";
    static constexpr const char* CMD_TARE_CLEAR = "TAC\r\n";
    static constexpr const char* CMD_CAL_TEST = "TST3\r\n";

    static constexpr unsigned BASE_POLL_INTERVAL_US = 90000;
    static constexpr unsigned OHAUS_POLL_FACTOR = 10;
    static constexpr double POWER_OFF_MS = 1000.0;
    static constexpr double SETTLE_S = 1.0;
    static constexpr double STARTUP_WAIT_S = 7.5;
    static constexpr double INIT_REPLY_S = 5.0;
    static constexpr double ID_PAUSE_S = 1.0;
    static constexpr double WEIGHT_REPLY_S = 10.0;
    static constexpr double TEMPERATURE_PERIOD_S = 10.0;
    static constexpr double ZERO_TIMEOUT_S = 30.0;
    static constexpr double SPAN_FIRST_TIMEOUT_S = 60.0;
    static constexpr double SPAN_SECOND_TIMEOUT_S = 120.0;
    static constexpr double TARE_TIMEOUT_S = 60.0;
    static constexpr double CAL_TEST_TIMEOUT_S = 120.0;
    static constexpr double RESULT_HOLD_S = 1.5;
    static constexpr double LINE_WAIT_MS = 10.0;
    static constexpr double CAL_TEST_LIMIT_KG = 0.02;
    // Complete reply lines kept for the steps that follow; more are dropped.
    static constexpr std::size_t MAX_PENDING_LINES = 8;

    // On the load cell's port (17).
    cLoadCellMettler();
    // On a given port (not owned), for a module on another line.
    explicit cLoadCellMettler(cComm* port);
    ~cLoadCellMettler() = default;

    // The contract of cLoadCell.
    int Update() override;
    bool setOnline(bool online) override;
    bool zero() override;
    bool span() override;
    // true tares ("T"), false clears the tare ("TAC").
    bool tare(bool set) override;
    bool cal_test() override;
    // This module has no exercise and no settings of its own to store: refused.
    bool exercise() override;
    bool abortExercise() override;
    bool enableAutoZero(bool enable) override;
    bool saveSettings() override;
    // The module's first temperature.
    Temperature getLoadCellTemperature() override;
    // Both temperatures have moved by strictly less than the calibrated limit since that
    // calibration; false before the first temperature reply or calibration.
    bool isWithinTolerance(eLoadCellCalType type) override;
    void setCalibrated(eLoadCellCalType type) override;

    // The steps and reply handlers.
    virtual int UpdateInitialize();
    virtual int UpdateLoadCell();
    using cLoadCell::SetLoadCellMass;
    // The value of a stable or dynamic weight reply; a reply without a value changes nothing.
    virtual void SetLoadCellMass(std::string reply);
    virtual void SetLoadCellTemp(std::string reply);
    virtual void CheckLoadCellStable(std::string reply);
    // Against the temperature pattern while a temperature query is outstanding, else the
    // weight pattern.
    virtual bool isValidUpdateResponse(std::string reply);
    virtual int UpdateZero();
    virtual int UpdateSpan();
    virtual int UpdateTare();
    virtual int UpdateCalTest();
    virtual void ParseLoadCellSn(std::string& message);
    virtual void setRequestedMass(const std::string& mass);

    // The dialogue.
    // Writes the command and awaits the reply that carries its echo.
    bool SendCommandWaitResponse(std::string command);
    // All text the port has received so far (kept until the next call); the complete lines
    // in it go to the lines awaiting a step.
    const std::string& ReadResponse();
    // Drops an awaited reply, and a temperature reply still on its way.
    void ClearExistingResponse();
    // Grams, a tenfold poll interval; for good.
    void SetOhausSettings();
    void setSerialNumber(std::string& serial);

    bool IsOhaus() const { return isOhaus; }
    unsigned GetPollInterval() const { return pollInterval; }
    MassUnits GetReadingUnit() const { return readingUnit; }

protected:
    // The reply to the command sent, when one has come: the awaited line is taken and the
    // wait ends. Lines of other commands are dropped.
    bool TakeReply(std::string& line);
    // Writes a command; awaited marks its reply as awaited.
    bool Send(const char* command, bool awaited = true);
    // The next line with this echo, from the lines already read or, within LINE_WAIT_MS, from
    // the port.
    bool WaitLine(const std::string& echo, std::string& line);
    void Raise(eErrorCode code);
    void Fail(eErrorCode code, int loadCellCode);
    void Switch(bool on);
    void DropLines();
    bool PortParameters(eBaud baud);

    cComm* port;
    unsigned baudTries = 0;
    unsigned idRetries = 0;
    unsigned pollInterval = BASE_POLL_INTERVAL_US;
    unsigned basePollInterval = BASE_POLL_INTERVAL_US;
    bool isOhaus = false;
    Temperature temperature1;
    Temperature temperature2;
    Temperature zeroTemperature1;
    Temperature zeroTemperature2;
    Temperature spanTemperature1;
    Temperature spanTemperature2;
    cMicroSecondTimer temperatureTimer;
    std::regex weightPattern;
    std::regex temperaturePattern;
    std::regex temperatureLinePattern;

private:
    void Construct();
    void WaitReply(const char* command);
    bool InitReply(char& status);
    const mettler::sWeight* MatchWeight(const std::string& reply);
    void InitStep(eInitializeState next);

    // The echo of the command whose reply is awaited.
    std::string awaitedEcho;
    // Text of the port not yet ended by CR LF, and complete lines no step has taken yet.
    std::string partial;
    bool skippingLine = false;
    std::deque<std::string> lines;
    std::string response;
    // The last weight reply matched, and what it gave.
    std::string matchedReply;
    bool matched = false;
    mettler::sWeight matchedWeight;
};
