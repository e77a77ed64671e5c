/*
 * Lets a test run the managers without hardware: SetUp installs fakes for the board, the sensors
 * and the head files, and the managers reach them through the installed pointers and the cObjects
 * globals. The fakes answer from public fields and note what they are told, so a test sets fields
 * before a call and reads them after it. StartHeads and StartInstrument build a manager once the
 * fakes are in place, and calling them again plays a restart. TearDown destroys the managers
 * before it takes the fakes away.
 */
#pragma once
// The head manager and the instrument manager on a test clock and a fresh settings store, with a
// sensor board, a sensor manager and head data files of the test's own and a load cell whose
// readings and states the test sets.
#include "instrument/main/active-load-cell.h"
#include "instrument/main/headmgr.h"
#include "tests/support/error-texts.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/utility/clock.h"
#include "tests/support/bare-load-cell.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// Exposes state of the base class that the tests need to set, so that stability, mass and presence
// change exactly when a test says so.
class cStepLoadCell : public cBareLoadCell
{
public:
    // Gives the same answer on each call until the test changes newReading; it does not fall back
    // to 0 after being read.
    int Update() override { return newReading; }
    void SetStable(int s) { stable = s; }
    void SetMassKg(double kg) { mass = Mass(kg, KILOGRAMS); }
    void SetFound(bool f) { found = f; }
    void SetCalTestMassKg(double kg) { calTestMass = Mass(kg, KILOGRAMS); }
    // In the reading loop, stable, with no change pending.
    void Reading()
    {
        SetLoadCellState(LOADCELL_UPDATE);
        stable = STABILITY_STABLE;
        found = true;
        // Called for its effect, not its result: it takes the change that setting the state left
        // behind, which a manager would otherwise meet on its first look.
        getStateChange();
    }
    int newReading = 0;
};

// The getters return fields the test sets and the setters store their last argument. Commands that
// report success answer true, so a board that refuses has to be tested elsewhere.
struct cFakeBoard : cHeadMgrBoard
{
    bool isInitialized() override { return initialized; }
    bool getSmartHeadConnected() override { return false; }
    bool hasAbsoluteBase() override { return absoluteBase; }
    int getHardwareVersion() override { return hardwareVersion; }
    Ui::eMotorState getMotorState() override { return motor; }
    void setMotorDirection(bool clockwise) override { direction = clockwise; }
    void setPressureType(PType type) override { pressureType = type; }
    bool setMotorType(Ui::eMotorType type) override
    {
        motorType = type;
        return true;
    }
    bool setMotorLimit(unsigned mA) override
    {
        motorLimit = mA;
        return true;
    }
    bool setMotorSpeed(unsigned percent) override
    {
        motorSpeed = percent;
        return true;
    }
    bool LoadDefault() override { return true; }
    Pressure getVacuumPressure() override { return vacuum; }
    // Counted instead of flagged, so a test can tell one request from several.
    void setCalRequired() override { ++calRequired; }
    void SetFirstCalibrationPerformed(bool performed) override { firstCalibration = performed; }
    bool isZeroCalibrationNecessary() override { return zeroNecessary; }
    bool isSpanCalibrationNecessary() override { return spanNecessary; }
    bool isEnvironmentUsable() override { return environmentUsable; }
    // Kept as a list, so that both the number and the order of the calibrations can be checked.
    void setCalibrationValues(eLoadCellCalType type) override { calibrations.push_back(type); }
    void setGasDensityCalibrated(double density) override { gasDensity = density; }

    bool initialized = true;
    bool absoluteBase = false;
    int hardwareVersion = 0;
    Ui::eMotorState motor = Ui::MOTOR_ON;
    bool direction = false;
    PType pressureType = DIFFERENTIAL;
    Ui::eMotorType motorType = Ui::MOTOR_BRUSHED;
    unsigned motorLimit = 0;
    unsigned motorSpeed = 0;
    // Not a number until a test sets a pressure, so by default there is no usable vacuum value.
    Pressure vacuum{std::numeric_limits<double>::quiet_NaN(), PA, ABSOLUTE};
    int calRequired = 0;
    bool firstCalibration = true;
    bool zeroNecessary = false;
    bool spanNecessary = false;
    bool environmentUsable = true;
    std::vector<eLoadCellCalType> calibrations;
    double gasDensity = -1.0;
};

struct cFakeSensors : cHeadMgrSensors
{
    bool GetBaroPresent() override { return baroPresent; }
    // Any device other than DEVICE_VACUUM gets the answer of the environment field.
    bool IsInitialized(Ui::eDevice device) override { return device == Ui::DEVICE_VACUUM ? vacuum : environment; }
    std::string GetQxHeadReadingStringInQxUnits() override { return reading; }
    bool baroPresent = false;
    bool vacuum = true;
    bool environment = true;
    std::string reading = "1.234";
};

struct cFakeFiles : cHeadFileSource
{
    // Adds copies to the end of out and keeps records, so each later start gets the same heads
    // again unless the test clears the list.
    void LoadRecords(std::vector<cHead>& out) override { out.insert(out.end(), records.begin(), records.end()); }
    std::vector<cHead> records;
};

// A head as its data file would give it: models 3 and 5 are absolute-native.
inline cHead MakeHead(const std::string& serial, Ui::eModelType model = Ui::MODEL_KLT2600G)
{
    cHead head;
    head.setModelType(model);
    head.setSerialNumber(serial);
    // The manager's own rule makes the name, so the record agrees with the file a save of this
    // serial number would use.
    head.setFileName(cHeadMgr::getFilenameFromSN(serial));
    head.setRange(Pressure(10.0, BAR, DIFFERENTIAL));
    head.setMotorType(Ui::MOTOR_BRUSHLESS);
    return head;
}

// The marker text keeps a key that was never stored apart from one stored with an empty text.
inline std::string StoredText(ePowerOn key, Ui::eDevice device = Ui::DEVICE_HEAD)
{
    std::string text;
    return cPowerOn::RestoreStoredText(key, &text, device) ? text : "<never stored>";
}

// The texts of the remote error queue, oldest first; the queue is empty afterwards.
inline std::vector<std::string> QueuedErrorTexts() { return TakeErrorTexts(); }

// Empties the queue as it reads, so a second call returns only what was queued since. Tests use it
// both to check codes and to drop those of their preparation.
inline std::vector<eErrorCode> TakeErrorCodes()
{
    std::vector<eErrorCode> codes;
    cError reader;
    while (cError::size() > 0)
        codes.push_back(reader.Pop());
    return codes;
}

class ManagerFixture : public ::testing::Test
{
protected:
    // cObjects::loadCell, which the tests set, as the modules see it.
    cObjectsActiveLoadCell activeLoadCell;
    void SetUp() override
    {
        // The settings store is shared by the whole program. Closing it here keeps a test from
        // going on with the one used before it.
        cPowerOn::CloseDatabase();
        // The options are static too and would otherwise carry over from an earlier test.
        for (unsigned i = 0; i < OPTION_COUNT; ++i)
            cOption::bOptions[i] = false;
        cHeadMgrBoard::Install(&board);
        cHeadMgrSensors::Install(&sensors);
        cHeadFileSource::Install(&files);
        cObjects::loadCell = &cell;
        cObjects::currentApp = 0;
        cObjects::currentHead = cHeadMgr::EDIT_HEAD;
        cell.Reading();
        // Last, so that nothing queued during the preparation counts as an error of the test.
        cError::Clear();
    }
    void TearDown() override
    {
        // The managers go first, while the fakes and globals they may still call are in place.
        // After that no global may keep pointing into this fixture.
        heads.reset();
        instrument.reset();
        cObjects::headMgr = nullptr;
        cObjects::instrumentMgr = nullptr;
        cObjects::loadCell = nullptr;
        cObjects::currentHead = cHeadMgr::EDIT_HEAD;
        cObjects::currentApp = 0;
        cHeadMgrBoard::Install(nullptr);
        cHeadMgrSensors::Install(nullptr);
        cHeadFileSource::Install(nullptr);
        cError::Clear();
        cPowerOn::CloseDatabase();
    }

    // A head manager started as the window starts it.
    cHeadMgr& StartHeads()
    {
        // Destroyed explicitly before the new one is made. The assignment below alone would build
        // the second manager while the first still lived.
        heads.reset();
        cObjects::headMgr = nullptr;
        // Back to the edit slot, so that the head selected after the start comes from the store or
        // the files and not from the previous run.
        cObjects::currentHead = cHeadMgr::EDIT_HEAD;
        heads = std::make_unique<cHeadMgr>();
        // Set before ConstructData, so that code reached from there already finds the new manager.
        cObjects::headMgr = heads.get();
        heads->ConstructData();
        return *heads;
    }
    cInstrumentMgr& StartInstrument()
    {
        instrument.reset();
        cObjects::instrumentMgr = nullptr;
        instrument = std::make_unique<cInstrumentMgr>();
        cObjects::instrumentMgr = instrument.get();
        // The data is constructed before LoadNvMem fills in the stored values.
        instrument->ConstructData();
        instrument->LoadNvMem();
        return *instrument;
    }
    // The program stopped and started again.
    void CloseStore() { cPowerOn::CloseDatabase(); }

    cTestClock clock;
    // Declared after clock, which it refers to: members are built in this order and destroyed in
    // reverse.
    cScopedClock scopedClock{clock};
    cTempRoot root;
    cFakeBoard board;
    cFakeSensors sensors;
    cFakeFiles files;
    cStepLoadCell cell;
    std::unique_ptr<cHeadMgr> heads;
    std::unique_ptr<cInstrumentMgr> instrument;
};
