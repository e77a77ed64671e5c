#pragma once
// The Sartorius weighing module, spoken to in xBPI through the balance protocol of its port.
//
// Everything runs inside the 50 ms call of Update, one step per call: initialisation (power
// cycle, switch of the module to xBPI at 9600 8O1 with a restart, then 57600 baud, identity,
// module parameters, a first valid reading), the reading cycle that keeps one combined request
// for mass, temperature and platform status in flight, and the activities (zero, span with the
// internal weight, cal test, exercise, tare), each a sub-state machine with its time-outs.
//
// Exchanges that wait (SendCommandAndWait) block for at most the protocol's ready time-out;
// the reading cycle itself never waits.
#include "instrument/communications/comm.h"
#include "instrument/communications/protocol-sartorius.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/log.h"

#include <string>
#include <vector>

class cLoadCellSartorius : public cLoadCell
{
public:
    using cMeasuredValue = xbpi::sMeasuredValue;
    using cXBPIFunction = cProtocolSartorius::cXBPIFunction;
    using cFuncResponse = cProtocolSartorius::cFuncResponse;

    // Ready time-outs of the protocol: the normal one, and the restart's while it is awaited.
    static constexpr long READY_TIMEOUT_US = 200000;
    static constexpr long RESTART_READY_TIMEOUT_US = 750000;
    // Switch attempts after which the module counts as absent.
    static constexpr unsigned MAX_XBPI_ATTEMPTS = 10;
    // The cal test fails when the module reports a larger deviation than this.
    static constexpr double CAL_TEST_LIMIT_KG = 0.02;

    // On the port's balance protocol (cCommunicationsMgr::GetSartoriusProtocol).
    explicit cLoadCellSartorius(eCommPort port);
    // On a given protocol (tests, fuzzing).
    explicit cLoadCellSartorius(cProtocolSartorius& protocol);

    int Update() override;
    bool setOnline(bool online) override;
    bool zero() override;
    bool span() override;
    bool tare(bool set) override;
    bool cal_test() override;
    bool exercise() override;
    bool abortExercise() override;
    bool enableAutoZero(bool on) override;
    bool saveSettings() override;
    Temperature getLoadCellTemperature() override;
    bool isWithinTolerance(eLoadCellCalType type) override;
    void setCalibrated(eLoadCellCalType type) override;
    virtual void CheckLoadCellStable(std::string unused);

    bool UpdateInitialize();
    int UpdateLoadCell();
    void CheckStatus();
    int UpdateZero();
    int UpdateSpan();
    int UpdateExercise();
    int UpdateTare();
    int UpdateCalTest();

    // Diagnostic dumps to the log.
    void PrintAdjState();
    void PrintParamSpecific(unsigned int number);
    void PrintParamTable();

    unsigned getXbpiAttempts() const { return xbpiAttempts; }
    const cMeasuredValue& getLastMeasuredValue() const { return lastMeasuredValue; }
    cProtocolSartorius& getProtocol() { return *sar; }

private:
    void Construct();
    // The reading set, when nothing is outstanding and the last left more than 50 ms ago.
    void SendReadingSet();
    // One send with SendCommandAndWait and its reply; true when the reply carries data.
    bool Send(const cXBPIFunction& function, const std::string& i1 = "", const std::string& i2 = "");
    bool Send(const cXBPIFunction& function, cFuncResponse& reply, const std::string& i1 = "",
              const std::string& i2 = "");
    // One call of an activity's status check, timed by `watch`.
    enum eCheck
    {
        CHECK_RUNNING,
        CHECK_FAILED,     // a temporary error was reported
        CHECK_UNANSWERED, // more than 200 ms, and no status reply came
        CHECK_PASSED      // more than 200 ms, with status replies and no temporary error
    };
    // Before an activity enters its status check.
    void BeginStatusCheck();
    eCheck StatusCheck(const cMicroSecondTimer& watch);
    // The adjustment's state in the low four bits of byte 6 of the platform status.
    int AdjustmentState() const;
    unsigned char StatusByte(unsigned index) const;
    // The port's parameters: 9600 8O1, or 57600 8O1 after the baud switch.
    void ConfigurePort();
    bool InitialStep3();
    void InitialStep4();
    void InitialStep7();
    void FinishInitialize();
    // Error 34 once per initialisation, and the module counted as absent.
    void GiveUpSwitch();
    void RaiseNotFound();
    void TimeOut(eErrorCode code, int loadCellError);
    // An activity that waits for a first reading before it begins gives up with its own
    // time-out once operationTimer passes the limit: a module reporting only errors never
    // delivers that reading.
    bool StartTimedOut(double limitS, eErrorCode code, int loadCellError);

    cProtocol* protocol = nullptr;
    cProtocolSartorius* sar = nullptr;
    cMeasuredValue lastMeasuredValue;
    Temperature loadCellTemperature;
    Temperature zeroCalTemperature;
    Temperature spanCalTemperature;
    unsigned xbpiAttempts = 0;
    bool notFoundRaised = false;
    std::vector<cXBPIFunction> readingSet;

    sCommParam params;
    // The reading cycle's memory.
    cMicroSecondTimer queryTimer;
    cMeasuredValue mvb;
    double lastMass = 0.0;
    int lastStat = 99;
    // The status check's memory: a request went out, and a reply came back.
    bool statusAsked = false;
    bool statusAnswered = false;
    // The exercise's memory.
    int exerciseLastState = -1;
    unsigned exerciseAttempts = 0;
    // The last platform status dumped by PrintAdjState.
    bool adjDumped = false;
    cProtocolSartorius::cPlatformStatus lastAdjStatus;
};
