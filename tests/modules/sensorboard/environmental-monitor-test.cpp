// The environmental monitor of the sensor board: identity, the range and tolerance judgements
// with their errors, and the calibration state.
#include "board-fixture.h"

#include <cmath>
#include <limits>

namespace
{
// A load cell whose temperature drift the test decides.
class cDriftingLoadCell : public cBareLoadCell
{
public:
    // Gives the same answer for zero and span, so a test moves both with the one flag.
    bool isWithinTolerance(eLoadCellCalType) override { return within; }
    // Keeps the order of the calls, which shows that the monitor passes its calibrations on to the
    // load cell.
    void setCalibrated(eLoadCellCalType type) override { calibrated.push_back(type); }
    bool within = true;
    std::vector<eLoadCellCalType> calibrated;
};

// Runs the tests on the monitor of a started board, with four readings the tests set by hand and a
// load cell whose drift they switch. Time passes through the simulated clock, and errors are read
// by emptying the shared cError queue, so a test sees what was raised since it last looked.
class EnvironmentalMonitor : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        Start();
        emm = board->getEMM();
        // Has to follow BoardTest::SetUp, which sets this pointer to null. BoardTest::TearDown
        // clears it again before the load cell, a member of this fixture, is destroyed.
        cObjects::loadCell = &loadCell;
        // The readings set here are judged as they stand.
        for (cSensor* s : {static_cast<cSensor*>(emm->getHeadTempProbe()), static_cast<cSensor*>(emm->getEMMBaro()),
                           static_cast<cSensor*>(emm->getEMMTemp()), static_cast<cSensor*>(emm->getEMMRH())})
            s->SetFilterEnable(false);
        // The common starting point: 0.98 bar, 22.5 °C, 45 % and 21.9 °C lie inside the ranges, so
        // no range error disturbs a test that starts here.
        Set(0.98, 22.5, 45.0, 21.9);
    }

    void Set(double bar, double ambientC, double humidity, double headC)
    {
        emm->setAmbientPress(Pressure(bar, BAR, ABSOLUTE));
        emm->setAmbientTemp(Temperature(ambientC, DEG_C));
        emm->setRelativeHumidity(humidity);
        emm->setHeadTemperature(Temperature(headC, DEG_C));
    }

    // Zero, then span, then the 2 s after them.
    void Calibrate()
    {
        // The readings in force at this moment become the reference for the tolerances, so a test
        // sets them before it calibrates. The span completes the first calibration and starts the
        // 2 s wait; 2.1 s takes the clock just past it.
        emm->setCalibrationValues(LOADCELL_CAL_ZERO);
        emm->setCalibrationValues(LOADCELL_CAL_SPAN);
        clock.Advance(2100000);
    }

    // The codes queued, oldest first.
    static std::vector<int> Queued()
    {
        // Reading empties the queue. A second call returns just what was raised in between, and a
        // code read here is no longer queued when the monitor decides whether to push it again.
        std::vector<int> codes;
        cError reader;
        while (cError::size() > 0)
            codes.push_back(reader.Pop());
        return codes;
    }

    cDriftingLoadCell loadCell;
    cEnvironmentalMonitor* emm = nullptr;
};

TEST_F(EnvironmentalMonitor, BeforeAnyCalibrationNothingIsInToleranceAndNoToleranceErrorIsRaised)
{
    // Switched on so that the empty queue at the end comes from the missing calibration and not
    // from the option.
    cOption::bOptions[eOption::EMM_TOLERANCE_ERROR] = true;
    ASSERT_TRUE(emm->update());
    EXPECT_TRUE(emm->isZeroCalibrationNecessary());
    EXPECT_TRUE(emm->isSpanCalibrationNecessary());
    // Without a reference there is nothing to be far from: the monitor reports itself close and
    // sets no bits, although the single quantities do not count as in tolerance and both
    // calibrations are necessary.
    EXPECT_TRUE(emm->isEMMCloseToLastCalibrated());
    EXPECT_EQ(emm->getEMMNotWithin(), 0u);
    EXPECT_FALSE(emm->AmbientPressInTolerance());
    EXPECT_FALSE(emm->AmbientTempInTolerance());
    EXPECT_FALSE(emm->RelativeHumidityInTolerance());
    EXPECT_FALSE(emm->HeadTemperatureInTolerance());
    // Pressure goes 0.90, 0.95, 1.00 bar and temperature 22.5, 25.5, 28.5 °C. These steps are
    // large enough to leave the tolerance after a calibration but stay in the compensated ranges,
    // so neither kind of error may appear. The 4.5 s in total outlast the 2 s wait.
    for (int i = 0; i < 3; ++i)
    {
        clock.Advance(1500000);
        Set(0.90 + 0.05 * i, 22.5 + 3 * i, 45.0, 21.9);
        emm->update();
    }
    EXPECT_EQ(Queued(), std::vector<int>{});
    EXPECT_EQ(emm->getLastZeroCalPType(), cEnvironmentalMonitor::NO_CALIBRATION_PTYPE);
}

TEST_F(EnvironmentalMonitor, AZeroAloneIsNoFirstCalibrationAndTheStopwatchesStartWithTheSpan)
{
    // Set before the zero, because the calibration records the pressure type in force when it is
    // taken.
    board->setPressureType(BI_DIRECTIONAL);
    emm->setCalibrationValues(LOADCELL_CAL_ZERO);
    EXPECT_FALSE(emm->GetFirstCalibrationPerformed());
    EXPECT_EQ(emm->getLastZeroCalPType(), BI_DIRECTIONAL);
    EXPECT_EQ(emm->getLastSpanCalPType(), cEnvironmentalMonitor::NO_CALIBRATION_PTYPE);
    // 5 s would more than cover the 2 s wait if the zero started it; that the pressure is still
    // out of tolerance after the span shows that the wait runs from the span.
    clock.Advance(5000000);
    emm->setCalibrationValues(LOADCELL_CAL_SPAN);
    EXPECT_TRUE(emm->GetFirstCalibrationPerformed());
    EXPECT_EQ(loadCell.calibrated, (std::vector<eLoadCellCalType>{LOADCELL_CAL_ZERO, LOADCELL_CAL_SPAN}));
    ASSERT_TRUE(emm->update());
    EXPECT_FALSE(emm->isZeroCalibrationNecessary());
    EXPECT_FALSE(emm->AmbientPressInTolerance()) << "for 2 s after the calibration";
    clock.Advance(1900000);
    EXPECT_FALSE(emm->AmbientTempInTolerance());
    // 1.9 s and 0.2 s make 2.1 s since the span, just past the wait.
    clock.Advance(200000);
    EXPECT_TRUE(emm->AmbientPressInTolerance());
    EXPECT_TRUE(emm->HeadTemperatureInTolerance());
    EXPECT_TRUE(emm->isEMMCloseToLastCalibrated());

    // Head selection: back to the state without calibration.
    emm->setCalRequired();
    // With the first calibration withdrawn, the bits return to 0 and the pressure types to
    // NO_CALIBRATION_PTYPE, as before any calibration.
    EXPECT_TRUE(emm->SetFirstCalibrationPerformed(false));
    EXPECT_FALSE(emm->AmbientPressInTolerance());
    EXPECT_EQ(emm->getEMMNotWithin(), 0u);
    EXPECT_EQ(emm->getLastZeroCalPType(), cEnvironmentalMonitor::NO_CALIBRATION_PTYPE);
}

TEST_F(EnvironmentalMonitor, AnUnreasonablePressureBlocksItsCompensatedRangeError)
{
    // The steps depend on each other. 1.2 bar is unreasonable and raises its error once, not again
    // on the second pass even though the queue has been emptied. 1.1 bar is reasonable but above
    // the compensated limit of 1.06, and stays silent because it follows the unreasonable value.
    // Only after 1.0 bar, which is inside the range, does 1.1 raise the range error.
    const struct
    {
        double bar;
        std::vector<int> raised;
    } steps[] = {
        {1.2, {ERR_AMBIENT_PRESS_UNREASONABLE}},
        {1.2, {}},
        {1.1, {}},
        {1.0, {}},
        {1.1, {ERR_AMBIENT_PRESS_OUT_OF_RANGE}},
    };
    for (const auto& s : steps)
    {
        emm->setAmbientPress(Pressure(s.bar, BAR, ABSOLUTE));
        emm->update();
        EXPECT_EQ(Queued(), s.raised) << s.bar;
    }
    EXPECT_STREQ(cError::GetErrorString(ERR_AMBIENT_PRESS_UNREASONABLE), "Ambient pressure is an unreasonable value");
}

TEST_F(EnvironmentalMonitor, RangeBounds)
{
    enum eQuantity
    {
        PRESS,
        HUMIDITY,
        AMB_TEMP,
        HEAD_TEMP
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The bounds themselves belong to the range: 0.70 and 1.06 bar are compensated, 0.69 and 1.07
    // are not. Values in other units are converted first, so 104 °F is (104 - 32) / 1.8 = 40 °C
    // and passes where 40.1 °C fails. A NaN humidity must fail both judgements.
    struct
    {
        eQuantity quantity;
        double value;
        int unit; // BAR or MBAR, DEG_C or DEG_F; not used for humidity
        bool reasonable;
        bool compensated; // the head temperature has no compensated range
    } const cases[] = {
        {PRESS, 0.70, BAR, true, true},        {PRESS, 1.06, BAR, true, true},
        {PRESS, 0.69, BAR, true, false},       {PRESS, 1.07, BAR, true, false},
        {PRESS, 1.17, BAR, true, false},       {PRESS, 1.18, BAR, false, false},
        {PRESS, 1000, MBAR, true, true},       {HUMIDITY, -1, 0, true, false},
        {HUMIDITY, 101, 0, true, false},       {HUMIDITY, 95, 0, true, true},
        {HUMIDITY, 95.1, 0, true, false},      {HUMIDITY, 101.1, 0, false, false},
        {HUMIDITY, nan, 0, false, false},      {AMB_TEMP, 15, DEG_C, true, true},
        {AMB_TEMP, 40.1, DEG_C, true, false},  {AMB_TEMP, 104, DEG_F, true, true},
        {AMB_TEMP, -70.1, DEG_C, false, false}, {HEAD_TEMP, -20, DEG_C, true, true},
        {HEAD_TEMP, 120.1, DEG_C, false, false},
    };
    for (const auto& c : cases)
    {
        bool reasonable = false;
        bool compensated = false;
        switch (c.quantity)
        {
        case PRESS:
            // The unit is held as an int because pressures and temperatures have different unit
            // types; the quantity decides which one it is cast to.
            emm->setAmbientPress(Pressure(c.value, static_cast<PressureUnits>(c.unit), ABSOLUTE));
            reasonable = emm->AmbientPressReasonable();
            compensated = emm->AmbientPressWithinCompensatedRange();
            break;
        case HUMIDITY:
            emm->setRelativeHumidity(c.value);
            reasonable = emm->RelativeHumidityReasonable();
            compensated = emm->RelativeHumidityWithinCompensatedRange();
            break;
        case AMB_TEMP:
            emm->setAmbientTemp(Temperature(c.value, static_cast<TemperatureUnits>(c.unit)));
            reasonable = emm->AmbientTempReasonable();
            compensated = emm->AmbientTempWithinCompensatedRange();
            break;
        case HEAD_TEMP:
            emm->setHeadTemperature(Temperature(c.value, static_cast<TemperatureUnits>(c.unit)));
            reasonable = compensated = emm->HeadTemperatureReasonable();
            break;
        }
        EXPECT_EQ(reasonable, c.reasonable) << c.quantity << " " << c.value;
        EXPECT_EQ(compensated, c.compensated) << c.quantity << " " << c.value;
    }
}

TEST_F(EnvironmentalMonitor, AHeadTemperatureOf121RaisesHeadTempProbeNotFound)
{
    // Just above the reasonable limit, which lies between 120 and 120.1 °C. Such a reading is
    // reported as a missing probe, not as a range error.
    emm->setHeadTemperature(Temperature(121, DEG_C));
    emm->update();
    EXPECT_EQ(Queued(), std::vector<int>{ERR_HEAD_TEMP_NOT_FOUND});
    EXPECT_STREQ(cError::GetErrorString(ERR_HEAD_TEMP_NOT_FOUND), "Head Temp probe not found");
}

TEST_F(EnvironmentalMonitor, AProbeMissingAtStartIsNotFoundNotOutOfTolerance)
{
    sSimEnvReadings noProbe;
    // A head temperature of 0.0 is how the simulated module shows that no probe is fitted. It has
    // to be set before Start(), which connects the sensors.
    noProbe.headTemp = 0.0;
    env()->SetReadings(noProbe);
    cError::Clear();
    Start();
    // Start() has replaced the board, so the monitor is fetched again; emm still points to the one
    // of the former board.
    EXPECT_FALSE(board->getEMM()->getHeadTempProbe()->isInitialized());
    const std::vector<int> codes = Queued();
    // The start may queue other codes as well, so the test searches for the code instead of
    // comparing the whole queue.
    EXPECT_NE(std::find(codes.begin(), codes.end(), ERR_HEAD_TEMP_NOT_FOUND), codes.end());
    EXPECT_EQ(std::find(codes.begin(), codes.end(), ERR_HEAD_TEMP_LINEARITY_TOLERANCE), codes.end());
}

TEST_F(EnvironmentalMonitor, ToleranceErrorsOnEveryChangeOnceCalibrated)
{
    cOption::bOptions[eOption::EMM_TOLERANCE_ERROR] = true;
    // Each move changes one quantity from the calibrated readings and leaves the other three
    // alone, so exactly one pair of codes can appear. The differences are 0.02 bar, 6 % humidity,
    // 1.1 °C at the head and 1.5 °C ambient.
    struct
    {
        const char* what;
        std::function<void(bool)> move; // out of tolerance (true) or back
        int out;
        int back;
    } const cases[] = {
        {"pressure", [&](bool out) { emm->setAmbientPress(Pressure(out ? 1.0 : 0.98, BAR, ABSOLUTE)); },
         ERR_AMBIENT_PRESS_TOLERANCE, ERR_AMBIENT_PRESS_IN_TOLERANCE},
        {"humidity", [&](bool out) { emm->setRelativeHumidity(out ? 51.0 : 45.0); }, ERR_HUMIDITY_TOLERANCE,
         ERR_HUMIDITY_IN_TOLERANCE},
        {"head temperature", [&](bool out) { emm->setHeadTemperature(Temperature(out ? 23.0 : 21.9, DEG_C)); },
         ERR_HEAD_TEMP_TOLERANCE, ERR_HEAD_TEMP_IN_TOLERANCE},
        {"ambient temperature", [&](bool out) { emm->setAmbientTemp(Temperature(out ? 24.0 : 22.5, DEG_C)); },
         ERR_AMBIENT_TEMP_TOLERANCE, ERR_AMBIENT_TEMP_IN_TOLERANCE},
    };
    // The first pass that is evaluated raises nothing, even with a quantity out.
    Calibrate();
    // The first pass only takes note of the state. The return to tolerance is then a change and
    // raises its code, although no code for leaving the tolerance came before it.
    cases[0].move(true);
    emm->update();
    EXPECT_EQ(Queued(), std::vector<int>{});
    cases[0].move(false);
    clock.Advance(2100000);
    emm->update();
    EXPECT_EQ(Queued(), std::vector<int>{ERR_AMBIENT_PRESS_IN_TOLERANCE});

    for (const auto& c : cases)
    {
        // Leaving the tolerance counts on the next pass, without a wait, whereas the way back
        // takes 2 s.
        c.move(true);
        emm->update();
        EXPECT_EQ(Queued(), std::vector<int>{c.out}) << c.what;
        // Back, but in tolerance only once it has stayed there for 2 s.
        c.move(false);
        emm->update();
        EXPECT_EQ(Queued(), std::vector<int>{}) << c.what;
        clock.Advance(2100000);
        emm->update();
        EXPECT_EQ(Queued(), std::vector<int>{c.back}) << c.what;
    }

    // A code still queued is not pushed again.
    cases[0].move(true);
    emm->update();
    cases[0].move(false);
    clock.Advance(2100000);
    emm->update();
    cases[0].move(true);
    emm->update();
    // Three changes but two codes: the second departure finds the first departure's code still in
    // the queue, which was not read in between.
    EXPECT_EQ(Queued(), (std::vector<int>{ERR_AMBIENT_PRESS_TOLERANCE, ERR_AMBIENT_PRESS_IN_TOLERANCE}));

    // Without the option nothing is raised.
    cOption::bOptions[eOption::EMM_TOLERANCE_ERROR] = false;
    cases[1].move(true);
    emm->update();
    EXPECT_EQ(Queued(), std::vector<int>{});
}

TEST_F(EnvironmentalMonitor, NotWithinBits)
{
    Calibrate();
    EXPECT_EQ(emm->getEMMNotWithin(), 0u);
    // One bit for each quantity, so several can be out at once. The value is worked out at the
    // call: it is right straight after a move, without an update().
    struct
    {
        const char* what;
        std::function<void()> move;
        unsigned bit;
    } const cases[] = {
        {"pressure", [&] { emm->setAmbientPress(Pressure(1.0, BAR, ABSOLUTE)); }, 1},
        {"ambient temperature", [&] { emm->setAmbientTemp(Temperature(25.0, DEG_C)); }, 2},
        {"humidity", [&] { emm->setRelativeHumidity(60.0); }, 4},
        {"head temperature", [&] { emm->setHeadTemperature(Temperature(19.0, DEG_C)); }, 8},
    };
    for (const auto& c : cases)
    {
        Set(0.98, 22.5, 45.0, 21.9);
        // The quantity moved in the previous case is back, but it counts as in tolerance only
        // after 2 s; without this step its bit would still be set beside the next one.
        clock.Advance(2100000);
        ASSERT_EQ(emm->getEMMNotWithin(), 0u) << c.what;
        c.move();
        EXPECT_EQ(emm->getEMMNotWithin(), c.bit) << c.what;
        ASSERT_TRUE(emm->update());
        EXPECT_FALSE(emm->isEMMCloseToLastCalibrated()) << c.what;
        EXPECT_TRUE(emm->isZeroCalibrationNecessary()) << c.what;
    }

    // The load cell: only once it has been out for more than 2 s.
    Set(0.98, 22.5, 45.0, 21.9);
    clock.Advance(2100000);
    ASSERT_EQ(emm->getEMMNotWithin(), 0u);
    // The delay is the reverse of that of the readings: the load cell's bit waits until the drift
    // has lasted 2 s (0 after 1.9 s, 16 after 2.1 s) and goes at once when the drift ends.
    loadCell.within = false;
    clock.Advance(1900000);
    EXPECT_EQ(emm->getEMMNotWithin(), 0u);
    clock.Advance(200000);
    EXPECT_EQ(emm->getEMMNotWithin(), 16u);
    loadCell.within = true;
    EXPECT_EQ(emm->getEMMNotWithin(), 0u);
}

TEST_F(EnvironmentalMonitor, InitializingAgainAsksTheIdentityButLeavesTheSensorsAndResetsTheGasDensity)
{
    EXPECT_TRUE(emm->isConnected());
    EXPECT_EQ(emm->getSerialNumber(), "1000123");
    EXPECT_EQ(emm->getManufacturer(), "TOVRAK");
    EXPECT_EQ(emm->getModel(), "EMM");
    EXPECT_EQ(emm->getVersion(), "V1.08");
    // Any value other than 0, so that the reset by initialize() can be seen.
    emm->setGasDensityCalibrated(1.2);
    const auto wire = Wire([&] { EXPECT_TRUE(emm->initialize()); });
    // The identity query is the whole traffic; a sensor being connected again would add its own
    // commands to the record.
    EXPECT_EQ(wire, std::vector<std::string>{"MSID?"});
    EXPECT_EQ(emm->getGasDensityCalibrated(), 0.0);
}

TEST_F(EnvironmentalMonitor, ASilentModuleRaises110UntilItIsFound)
{
    sSimFaults silent;
    silent.noReply = true;
    sim->SetFaults(silent);
    cError::Clear();
    EXPECT_FALSE(emm->initialize());
    EXPECT_FALSE(emm->initialize());
    // Both failed calls leave their code here, though the queue was not emptied between them. A
    // module that answers without a serial number behaves differently: its code is not repeated
    // while queued.
    EXPECT_EQ(Queued(), (std::vector<int>{ERR_EMM_NOT_FOUND, ERR_EMM_NOT_FOUND}));
    EXPECT_TRUE(emm->isConnected()) << "what was found stays found";
    EXPECT_EQ(emm->getSerialNumber(), "1000123");

    // Puts the code back into the queue, which the check above emptied, so that there is something
    // for the successful call to withdraw.
    EXPECT_FALSE(emm->initialize());
    sim->SetFaults(sSimFaults());
    EXPECT_TRUE(emm->initialize());
    EXPECT_FALSE(cError::HasErrorCode(ERR_EMM_NOT_FOUND)) << "withdrawn once the module answers";
}

TEST_F(EnvironmentalMonitor, AModuleWithoutSerialNumberOrSensorsIsNotFound)
{
    // A second monitor on the board's port, whose sensors were not connected by Start().
    cEnvironmentalMonitor fresh(COMM_USB_1, '1');
    // The identity reads manufacturer, model, serial number, version; here the third field is
    // empty.
    env()->SetModuleIdentity("TOVRAK,EMM,,V1.08");
    cError::Clear();
    EXPECT_FALSE(fresh.initialize());
    EXPECT_EQ(Queued(), std::vector<int>{ERR_EMM_NOT_FOUND});
    EXPECT_FALSE(fresh.initialize());
    EXPECT_FALSE(fresh.initialize());
    EXPECT_EQ(cError::size(), 1u) << "not raised again while queued";

    // Found by its serial number, with sensors that were never connected: still not found.
    env()->SetModuleIdentity("TOVRAK,EMM,42,V1.08");
    // The result follows the serial number alone: the call succeeds, yet the error is in the queue
    // because the sensors are not connected.
    EXPECT_TRUE(fresh.initialize());
    EXPECT_TRUE(cError::HasErrorCode(ERR_EMM_NOT_FOUND));
}

TEST_F(EnvironmentalMonitor, AMonitorOnNoPortSendsNothing)
{
    // Cleared before the monitor is built, so bytes sent by its constructor would be caught as
    // well as those of update().
    bus->ClearReceivedBytes();
    cEnvironmentalMonitor placeholder(COMM_NONE, '*');
    EXPECT_FALSE(placeholder.isConnected());
    EXPECT_FALSE(placeholder.update());
    EXPECT_NE(placeholder.getProtocol(), protocol());
    EXPECT_EQ(bus->GetReceivedBytes(), "");
}

TEST_F(EnvironmentalMonitor, UnitsLimitsAndTexts)
{
    EXPECT_FALSE(emm->setPressureUnits(PFS));
    EXPECT_FALSE(emm->setPressureUnits(static_cast<PressureUnits>(0)));
    // The refused units, feet and an undefined value, have left the setting as it was.
    EXPECT_EQ(emm->getPressUnits(), INVALID);
    EXPECT_TRUE(emm->setPressureUnits(MBAR));
    EXPECT_EQ(emm->getEMMBaro()->getUnits(), MBAR);
    // The units of the calibration values stay as they are when the units of the readings change.
    EXPECT_EQ(emm->getCalPressUnits(), BAR);
    EXPECT_FALSE(emm->setTemperatureUnits(static_cast<TemperatureUnits>(9)));
    EXPECT_TRUE(emm->setTemperatureUnits(DEG_F));
    EXPECT_EQ(emm->getHeadTempProbe()->getUnits(), DEG_F);
    EXPECT_EQ(emm->getEMMTemp()->getUnits(), DEG_F);
    EXPECT_EQ(emm->getCalTempUnits(), DEG_C);

    // The head temperature limit goes to the load cell too; a refused one goes nowhere.
    EXPECT_TRUE(emm->setHeadTemperatureStableLimit(Temperature(2.0, DEG_C)));
    EXPECT_DOUBLE_EQ(loadCell.getCalibratedLimit().get_double(DEG_C), 2.0);
    // A limit of 0.5 °C is refused, and the load cell must still hold the 2.0 °C given before;
    // otherwise monitor and load cell would judge by different limits.
    EXPECT_FALSE(emm->setHeadTemperatureStableLimit(Temperature(0.5, DEG_C)));
    EXPECT_DOUBLE_EQ(loadCell.getCalibratedLimit().get_double(DEG_C), 2.0);
    EXPECT_FALSE(emm->setRelativeHumidityStableLimit(60.0));
    EXPECT_TRUE(emm->setAmbientPressStableLimit(Pressure(0.02, BAR, DIFFERENTIAL)));

    // The texts follow the units chosen above: 25 °C is 25 * 1.8 + 32 = 77 °F, and 0.98 bar is 980
    // mbar.
    Set(0.98, 20.0, 45.0, 25.0);
    const unsigned headDecimals = emm->getHeadTempProbe()->GetDecimalPoint();
    cStringCvt expected;
    expected = 77.0;
    EXPECT_EQ(emm->getHeadTemperatureString(), expected.GetFixedPointString(5, headDecimals, SOURCE_LOCAL));
    // A limit is a difference, so it is scaled without the offset of 32: 2 * 1.8 = 3.6.
    expected = 3.6; // 2 °C as a difference in °F
    EXPECT_EQ(emm->getHeadTemperatureStableLimitString(), expected.GetFixedPointString(5, headDecimals, SOURCE_LOCAL));
    expected = 980.0;
    EXPECT_EQ(emm->getAmbientPressString(),
              expected.GetFixedPointRangeString(7, 1200.0, emm->getEMMBaro()->GetDecimalPoint(), SOURCE_LOCAL));
}
} // namespace
