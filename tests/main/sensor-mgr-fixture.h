/*
 * Surrounds one sensor manager with fakes that a test controls, so that it runs without hardware.
 * The manager reaches its partners through static pointers: the fixture points them at its own
 * board, head, instrument and barometers before a test body runs and clears them afterwards. A
 * test writes sensor state straight into the fakes, calls the manager, then checks what the fakes
 * recorded or what reached the settings store. Static settings are shared by the tests of a
 * process, so set-up puts them back to known values.
 */
#pragma once
// The sensor manager over sensors a test sets up as it needs them (initialised or not, range,
// reading, identity, features), a head manager and an instrument manager that record what they
// are told, and a settings store under a fresh path root.
#include "tests/main/sensor-mgr-doubles.h"

#include "instrument/main/calibration-guard.h"
#include "instrument/main/head-mgr-link.h"
#include "instrument/main/instrument-mgr-link.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr-board.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/external-barometer.h"
#include "instrument/utility/option.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// A sensor whose state a test sets directly.
template <typename S>
class cFake : public S
{
public:
    using S::S;
    bool connectCalled = false;

    // The answer comes from connectAnswer, false unless a test sets it. A refused attempt leaves
    // both state flags as they were, so connectCalled is the sign that it was made.
    bool connect() override
    {
        connectCalled = true;
        if (connectAnswer)
            this->connected = this->initialized = true;
        return connectAnswer;
    }
    bool initialize() override { return this->initialized = this->connected; }

    // The base arithmetic without module traffic; saves recorded.
    bool SetZero(double v) override { return cSensor::SetZero(v); }
    // The qualified names bind to cSensor's own versions and skip what S overrides; a plain call
    // would land in this class again and never return.
    bool SetZeroAbsolute(double v) override { return cSensor::SetZeroAbsolute(v); }
    bool ClearZero() override { return cSensor::ClearZero(); }
    bool SetFactoryZero(double v) override { return cSensor::SetFactoryZero(v); }
    bool SetFactoryZeroAbsolute(double v) override { return cSensor::SetFactoryZeroAbsolute(v); }
    bool ClearFactoryZero() override { return cSensor::ClearFactoryZero(); }
    bool SetSpan(double v) override { return cSensor::SetSpan(v); }
    bool SetSpanAbsolute(double v) override { return cSensor::SetSpanAbsolute(v); }
    bool ClearSpan() override { return cSensor::ClearSpan(); }
    bool SetFactorySpan(double v) override { return cSensor::SetFactorySpan(v); }
    bool SetFactorySpanAbsolute(double v) override { return cSensor::SetFactorySpanAbsolute(v); }
    bool ClearFactorySpan() override { return cSensor::ClearFactorySpan(); }
    bool RestoreFactoryCal() override { return cSensor::RestoreFactoryCal(); }
    bool SaveCal() override { return Saved("cal"); }
    bool SaveZero() override { return Saved("zero"); }
    bool SaveSpan() override { return Saved("span"); }
    bool SaveFactoryZero() override { return Saved("factory zero"); }
    bool SaveFactorySpan() override { return Saved("factory span"); }
    bool SaveFactory() override { return Saved("factory"); }
    bool SaveLinearity(Ui::eLinearityTable table) override
    {
        return Saved(table == Ui::LINEARITY_FACTORY ? "factory linearity" : "linearity");
    }
    // Notes the save before answering, so one that fails through savesFail is in the list too. The
    // list keeps the order of the calls and repeated saves.
    bool Saved(const char* what)
    {
        saves.push_back(what);
        return !savesFail;
    }
    std::vector<std::string> saves;
    bool savesFail = false; // every save answers false (the module did not take it)
    // Keeps the digits as the caller gave them before S can limit or refuse them, so
    // askedResolution may differ from GetResolution(). It stays 0 until the first request.
    bool SetResolution(unsigned digits) override
    {
        askedResolution = digits;
        return S::SetResolution(digits);
    }
    unsigned askedResolution = 0;

    // Brings the sensor up by writing its fields, without connect(), so connectCalled is not
    // touched. Writing through this-> is needed because S is a template parameter and its members
    // are not found by their bare names.
    void Up(double min, double max, double value)
    {
        this->connected = this->initialized = true;
        this->rangeMin = min;
        this->rangeMax = max;
        Read(value);
        this->linearityCoeffsValid = true;
    }
    void Down() { this->connected = this->initialized = false; }
    void Read(double value)
    {
        this->reading = this->unfilteredReading = value;
    }
    void Feature(unsigned f, bool on) { this->SetFeature(f, on); }
    void Identity(const std::string& maker, const std::string& sn, const std::string& version)
    {
        this->manufacturer = maker;
        this->serialNumber = sn;
        this->version = version;
    }
    void BadLinearity() { this->linearityCoeffsValid = false; }
    // Asked and never answering from now on (its limit 1 µs).
    void FallSilent()
    {
        this->silence.SetLimits(1, 1000000000);
        this->silence.Queried();
        // The wait must follow Queried(): 2 ms is 2000 times the 1 µs limit, so the unanswered
        // query is overdue when this returns.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    void SetResolutionDirect(unsigned r) { this->resolution = r; }
    bool connectAnswer = false;
};

// The board with sensors of the test's making.
class cTestBoard : public tBoardSensors<cFake, COMM_NONE>
{
public:
    bool isInitialized() override { return boardUp; }
    // Counts the call and reports boardUp without changing it, so a board set down stays down
    // however often it is initialised. InitializeEMM() does the same with emmUp.
    bool initialize() override
    {
        ++initializeCalls;
        return boardUp;
    }
    bool isEMMConnected() override { return emmUp; }
    bool InitializeEMM() override
    {
        ++emmCalls;
        return emmUp;
    }
    // Every sensor of the board up with a typical range.
    void AllUp()
    {
        // The ends return in expected results: a span of 60 - (-10) = 70 sets the probe's filter
        // window, and -10 and 60 are its first calibration points.
        probe.Up(-10.0, 60.0, 20.0);
        ambientPress.Up(0.5, 1.2, 1.0);
        ambientTemp.Up(0.0, 50.0, 21.0);
        humidity.Up(0.0, 100.0, 40.0);
        vacuum.Up(0.0, 0.001, 0.00001);
    }

    bool boardUp = true;
    bool emmUp = true;
    int initializeCalls = 0;
    int emmCalls = 0;
};

// The head manager's side as the sensor manager sees it, with what it was told.
class cRecordingHead : public cHeadMgrLink
{
public:
    bool isValidHeadSelected() override { return valid; }
    std::string GetModelTypeString() override { return "2650-50"; }
    std::string GetSerialNumberString() override { return " 4711 "; }
    std::string GetFileVersionString() override { return "2.1"; }
    double GetNominalUncertainty(bool) override { return uncertaintyPpm; }
    double GetUncertaintyCutoff() override { return cutoff; }
    PressureUnits GetUnits() override { return units; }
    PressureUnits GetCalUnits() override { return calUnits; }
    bool SetUnits(PressureUnits u) override
    {
        if (u == PFS)
            return false;
        units = u;
        return true;
    }
    PressureUnits GetSecondaryUnits(Ui::eAuxiliaryField f) override { return secondary[f]; }
    bool SetSecondaryUnits(Ui::eAuxiliaryField f, PressureUnits u) override
    {
        secondary[f] = u;
        return true;
    }
    PType GetPressureType() override { return current; }
    PType GetCurrentPressureType() override { return current; }
    PType GetNativePressureType() override { return native; }
    // RATE is refused before anything is noted, so calls lists accepted changes. SetTare() and
    // Update() add to the same list, which shows the order between them.
    bool SetCurrentPressureType(PType t) override
    {
        if (t == RATE)
            return false;
        current = t;
        calls.push_back("type");
        return true;
    }
    bool HasAbsoluteBase() override { return absoluteBase; }
    void SetAbsoluteBase(bool b) override { absoluteBase = b; }
    Pressure GetRange() override { return range; }
    void SetTare(bool) override { calls.push_back("tare"); }
    void Update() override { calls.push_back("update"); }
    void ResetPeak() override { ++peakResets; }
    void SetBaroPresent(bool present) override { baroPresent = present; }
    // Appends rather than overwrites: back() is the latest pressure, and an empty list means the
    // manager has sent none.
    void SetBaroPressure(const Pressure& p) override { baro.push_back(p); }
    void SetResidualPressure(const Pressure& p) override { residual.push_back(p); }
    bool setPressureStableLimit(const Pressure& p) override
    {
        stableLimit = p;
        return true;
    }
    void SetResolution(unsigned r) override { resolution = r; }
    bool SetCertificateString(const std::string& c) override
    {
        certificate = c;
        return true;
    }
    void saveHeadData() override { ++saves; }
    bool SetDateOfCalString(const std::string& d) override
    {
        dateOfCal = d;
        return true;
    }
    // One table for every type, each intercept 5.
    cLinearityTarget Linearity(PType, Ui::eLinearityTable) override
    {
        ++linearityReads;
        return cLinearityTarget(table);
    }
    // A fixed 2.5 bar gauge in whatever unit is asked; in PSI that is about 36.259, shown with the
    // 3 decimals given below.
    double GetPressureDisplayed(PressureUnits u) override { return Pressure(2.5, BAR, GAUGE).get_double(u); }
    unsigned GetFractionalDigits(PressureUnits u) override { return u == PSI ? 3 : 5; }

    bool valid = true;
    PressureUnits units = BAR;
    PressureUnits calUnits = BAR;
    PressureUnits secondary[3] = {BAR, BAR, BAR};
    PType current = GAUGE;
    PType native = GAUGE;
    bool absoluteBase = false;
    Pressure range{10.0, BAR, GAUGE};
    double uncertaintyPpm = 25.0;
    double cutoff = 0.0;
    int peakResets = 0;
    bool baroPresent = false;
    std::vector<Pressure> baro;
    std::vector<Pressure> residual;
    Pressure stableLimit;
    unsigned resolution = 0;
    std::string certificate;
    std::string dateOfCal;
    int saves = 0;
    int linearityReads = 0;
    cLinearity table = [] {
        cLinearity t;
        for (unsigned i = 0; i < cLinearity::MAX_SEGMENTS; ++i)
            t.setIntercept(i, 5.0);
        return t;
    }();
    std::vector<std::string> calls;
};

class SensorMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cPowerOn::RemoveDatabase();
        cError::Clear();
        Pressure::set_user_base1(PSI, DIFFERENTIAL);
        Pressure::set_user_multiplier1(1.0);
        Pressure::set_user_base2(PSI, DIFFERENTIAL);
        Pressure::set_user_multiplier2(1.0);
        // Options are static and a test may turn this one on, which changes the first barometric
        // pressure; it is cleared here before each test.
        cOption::bOptions[eOption::METRIC] = false;
        cHeadMgrLink::Install(&head);
        cInstrumentMgrLink::Install(&instrument);
        cSensorMgrBoard::Install(&board);
        cObjects::barometer = &baro;
        cObjects::externalBarometer = &ext;
        // Both barometers begin down, so a test that needs one raises it itself. AllUp() raises
        // baro and leaves ext down.
        ext.Down();
        baro.Down();
    }
    // The members die after this, so the static pointers are cleared here and none of them is left
    // pointing at a destroyed object.
    void TearDown() override
    {
        cHeadMgrLink::Install(nullptr);
        cInstrumentMgrLink::Install(nullptr);
        cSensorMgrBoard::Install(nullptr);
        cObjects::barometer = nullptr;
        cObjects::externalBarometer = nullptr;
    }

    // Every sensor up with a typical range, found by the manager.
    void AllUp()
    {
        board.AllUp();
        baro.Up(0.0, 1.2, 1.01325);
        mgr.FindSensors(COMM_USB_1, COMM_USB_4, COMM_USB_2);
    }

    static cStringCvt Text(const std::string& s)
    {
        cStringCvt t;
        t = s;
        return t;
    }
    static cStringCvt Indexed(unsigned index, const std::string& s)
    {
        cStringCvt t = Text(s);
        t.SetIndex(index);
        return t;
    }
    // Reads through a store object of its own, so the value comes from the store and not from the
    // manager's fields. The start value 9999 keeps a key that Restore() leaves untouched from
    // passing for a stored 0.
    static unsigned Stored(ePowerOn key, Ui::eDevice device = Ui::DEVICE_HEAD)
    {
        cPowerOn store;
        unsigned v = 9999;
        store.Restore(key, &v, device);
        return v;
    }

    // Declared first, so the path root is in place before the other members are built and goes
    // after they have been destroyed.
    cTempRoot root;
    cRecordingHead head;
    cRecordingInstrument instrument;
    cTestBoard board;
    cFake<cBarometer> baro{COMM_NONE};
    cFake<cExternalBarometer> ext{COMM_NONE};
    cSensorMgr mgr;
};
