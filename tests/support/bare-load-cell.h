#pragma once
// A load cell without a module, for the tests and the benchmarks: every activity starts through
// the base's common forms and nothing is sent anywhere. The state the module would report is
// set directly.
#include "instrument/modules/loadcell/load-cell.h"

class cBareLoadCell : public cLoadCell
{
public:
    int Update() override { return 0; }
    bool setOnline(bool online) override { return SwitchOnline(online); }
    bool zero() override { return BeginZero(); }
    bool span() override { return BeginSpan(); }
    bool tare(bool set) override { return BeginTare(set); }
    bool cal_test() override { return BeginCalTest(); }
    bool exercise() override { return BeginExercise(); }
    bool abortExercise() override { return true; }
    bool saveSettings() override { return true; }
    Temperature getLoadCellTemperature() override { return Temperature(25.0, DEG_C); }
    bool isWithinTolerance(eLoadCellCalType) override { return true; }
    void setCalibrated(eLoadCellCalType) override {}

    // The stability code of the last reply the module would have sent.
    void SetStability(int code) { stable = code; }
    // What a driver would have recorded: the last error code, whether the module answered at
    // its start, the mass a span asks for, the exercise's dwell begun now.
    void SetError(int code) { error = code; }
    void SetFound(bool answered) { found = answered; }
    bool SetRequestedMass(const std::string& text) { return SetRequestedMassText(text); }
    void StartDwell() { exerciseTimer.Start(); }
};
