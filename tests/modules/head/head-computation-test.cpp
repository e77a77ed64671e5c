// The pressure computation: the worked figures, the measuring configurations, the fluid head,
// tare and emulated zero, and what unknown inputs do.
#include "tests/modules/head/head-fixture.h"

#include <cmath>

namespace
{
constexpr double PA_PER_BAR = 100000.0;

class HeadComputation : public HeadFixture
{
protected:
    // A gauge head on the figures of the worked example.
    void WorkedExample()
    {
        head->setModelType(Ui::MODEL_KLT2600G);
        head->setCurrentPressureType(GAUGE);
        cHeadPress::SetGravity(9.7923088);
    }
};

TEST_F(HeadComputation, WorkedChainOfFactors)
{
    struct sCase
    {
        double lambda;
        double headCelsius;
        double bar;
    };
    for (const sCase& c : {sCase{0.0, 20.0, 0.998511341}, sCase{5e-7, 23.0, 0.998483882}})
    {
        SCOPED_TRACE(c.lambda);
        WorkedExample();
        head->setLambda(c.lambda);
        monitor.setHeadTemperature(Temperature(c.headCelsius, DEG_C));
        Tick();
        EXPECT_NEAR(head->Cg(), 0.9985376046, 5e-11);
        EXPECT_NEAR(head->Cd(), 1.0000006979, 5e-11);
        EXPECT_NEAR(head->getPressure(BAR), c.bar, 5e-10);
        EXPECT_NEAR(head->getGasDensity(), 1.1993, 0.00005);
    }
}

TEST_F(HeadComputation, AirDensityAndVacuum)
{
    EXPECT_NEAR(head->Cd(), 1.0000006979, 5e-11);
    EXPECT_NEAR(head->getGasDensity(), 1.1993, 0.00005);

    // In vacuum no buoyancy, but the air density is still followed.
    head->setResidualPressure(Pressure(10.0, PA, ABSOLUTE));
    SetAir(101325.0, 20.0, 0.0);
    EXPECT_EQ(head->Cd(), 1.0);
    EXPECT_NEAR(head->getGasDensity(), 1.2045, 0.00005);

    // Switched off: 1, and the density keeps its value.
    head->setResidualPressure(Pressure(1.0, BAR, ABSOLUTE));
    cOption::bOptions[eOption::DISABLE_DENSITY_CORRECTION] = true;
    SetAir(90000.0, 30.0, 80.0);
    EXPECT_EQ(head->Cd(), 1.0);
    EXPECT_NEAR(head->getGasDensity(), 1.2045, 0.00005);
}

TEST_F(HeadComputation, ZeroDuringTheStartDelay)
{
    head->initialize();
    head->setModelType(Ui::MODEL_KLT2600G);
    head->setCurrentPressureType(GAUGE);
    head->setFilterPercent(0.0);
    clock.Advance(1900000);
    head->Update();
    EXPECT_EQ(head->getPressure(BAR), 0.0);
    for (PType t : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
        EXPECT_EQ(head->getUncertainty(t).getReading(), 0.0);
    clock.Advance(200000);
    head->Update();
    EXPECT_GT(head->getPressure(BAR), 0.9);
}

// The nine measuring configurations, on a head whose Kn, linearity tables, residual, ambient
// pressure and emulated zero all differ, so that each shows in the reading.
struct sConfiguration
{
    Ui::eModelType model;
    bool absoluteBase;
    PType current;
    double held; // bar, in the native type
    PType reported;
};

TEST_F(HeadComputation, MeasuringConfigurations)
{
    constexpr double AMBIENT = 0.9;
    constexpr double RESIDUAL = 101325.0 / 760.0 / PA_PER_BAR; // 2000 Pa capped at 1000 mTorr
    constexpr double G = 0.01, A = 0.02;              // intercepts of the GAUGE and ABSOLUTE tables
    constexpr double EZ = 0.3;
    const sConfiguration rows[] = {
        {Ui::MODEL_KLT2600G, false, GAUGE, 0.5 + G, GAUGE},
        {Ui::MODEL_KLT2600G, false, ABSOLUTE, 1.0 + G, ABSOLUTE},
        {Ui::MODEL_KLT2600G, false, BI_DIRECTIONAL, 1.0 + EZ, BI_DIRECTIONAL}, // empty table
        {Ui::MODEL_KLT2600A, true, GAUGE, 0.5 + G, ABSOLUTE},
        {Ui::MODEL_KLT2600A, true, ABSOLUTE, 1.0 + RESIDUAL + A, ABSOLUTE},
        {Ui::MODEL_KLT2600A, true, BI_DIRECTIONAL, 1.0 + RESIDUAL + A + EZ, BI_DIRECTIONAL},
        {Ui::MODEL_KLT2600A, false, GAUGE, 0.5 + G, ABSOLUTE},
        {Ui::MODEL_KLT2600A, false, ABSOLUTE, 1.0 + G + AMBIENT, ABSOLUTE},
        {Ui::MODEL_KLT2600A, false, BI_DIRECTIONAL, 1.0 + A + EZ, BI_DIRECTIONAL},
    };
    cOption::bOptions[eOption::DISABLE_DENSITY_CORRECTION] = true;
    Pressure::ambient_pressure = Pressure(AMBIENT, BAR, BAROMETER);
    cell.SetKilograms(5.0);
    int i = 0;
    for (const sConfiguration& row : rows)
    {
        SCOPED_TRACE(i++);
        head = std::make_unique<cHead>(monitor);
        clock.Advance(2500000);
        head->setFilterPercent(0.0);
        head->setModelType(row.model);
        head->setAbsoluteBase(row.absoluteBase);
        head->setBaroPresent(true);
        ASSERT_EQ(head->setCurrentPressureType(row.current), 1);
        head->setKn(GAUGE, 0.1);
        head->setKn(ABSOLUTE, 0.2);
        head->setResidualPressure(Pressure(2000.0, PA, ABSOLUTE));
        const double intercepts[] = {G, A, 0.04};
        for (PType t : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
        {
            head->AllowNonNativeLinearity(true);
            cLinearity& table = head->getLinearity(t);
            for (unsigned s = 0; s < cLinearity::MAX_SEGMENTS; ++s)
                table.setIntercept(s, intercepts[t]);
        }
        head->setEmulatedZero(Pressure(EZ, BAR, BI_DIRECTIONAL)); // the pressure is still 0
        head->Update();
        EXPECT_EQ(head->getPressureType(), row.reported);
        const PType native = head->getNativePressureType();
        EXPECT_NEAR(head->getPressure(BAR), Pressure(row.held, BAR, native).get_double(BAR, row.reported), 1e-12);
    }
}

TEST_F(HeadComputation, ResidualVacuumBelowTheCapIsAddedWhole)
{
    cOption::bOptions[eOption::DISABLE_DENSITY_CORRECTION] = true;
    head->setModelType(Ui::MODEL_KLT2600A);
    head->setAbsoluteBase(true);
    head->setCurrentPressureType(ABSOLUTE);
    head->setResidualPressure(Pressure(50.0, PA, ABSOLUTE));
    Tick();
    const double withResidual = head->getPressure(PA);
    head->setResidualPressure(Pressure(0.0, PA, ABSOLUTE));
    Tick();
    EXPECT_NEAR(withResidual - head->getPressure(PA), 50.0, 1e-6);
    // Unknown: the reading is unknown, not the cap.
    head->setResidualPressure(Pressure());
    Tick();
    EXPECT_TRUE(std::isnan(head->getPressure(PA)));
}

// The ambient pressure of an absolute head without a base is added after the filter: the
// filter never sees it.
TEST_F(HeadComputation, AmbientAddedAfterTheFilter)
{
    head->setModelType(Ui::MODEL_KLT2600A);
    head->setBaroPresent(true);
    head->setCurrentPressureType(ABSOLUTE);
    head->setFilterPercent(90.0);
    head->setFilterWindow(0.0);
    Tick();
    const double first = head->getPressure(BAR);
    Pressure::ambient_pressure = Pressure(1.1, BAR, BAROMETER);
    Tick();
    EXPECT_NEAR(head->getPressure(BAR) - first, 1.1 - 1.01325, 1e-9);
}

// Fluid head of 1 m at 20 °C and standard gravity on an absolute line pressure.
struct sFluidHead
{
    Ui::eReferenceLevelGasType gas;
    double lineKilopascals;
    double addedPascals;
    double tolerance;
};

// Where a head holds its pressure: an absolute-native head on an absolute base in ABSOLUTE
// holds the line pressure itself; the others hold it less the ambient pressure (a gauge head, an
// absolute-native head reading gauge, or one without an absolute base, whose barometer is added
// only after the fluid head). The density is the line's either way.
struct sFluidHeadMode
{
    Ui::eModelType model;
    bool absoluteBase;
    PType type;
    bool holdsAbsolute;
};

TEST_F(HeadComputation, FluidHead)
{
    // Both gases from the reference densities of the gas-density table, all at 20 °C: nitrogen
    // 1.16483 kg/m³ at one atmosphere, 11.51836 at 1 MPa, 114.84168 at 10 MPa; dry air 1.20429,
    // 11.92216 and 120.23501. The linear dry-air fit gave 105.0544 and 1157.147 Pa.
    const sFluidHead rows[] = {
        {Ui::GAS_DRY_AIR, 1000.0, (11.92216 - 1.20429) * 9.80665, 0.02},
        {Ui::GAS_DRY_AIR, 10000.0, (120.23501 - 1.20429) * 9.80665, 0.3},
        {Ui::GAS_DRY_AIR, 101.325, 0.0, 1e-9},
        {Ui::GAS_NITROGEN, 1000.0, (11.51836 - 1.16483) * 9.80665, 0.02},
        {Ui::GAS_NITROGEN, 10000.0, (114.84168 - 1.16483) * 9.80665, 0.3},
        {Ui::GAS_NITROGEN, 101.325, 0.0, 1e-9},
    };
    const sFluidHeadMode modes[] = {
        {Ui::MODEL_KLT2600A, true, ABSOLUTE, true},
        {Ui::MODEL_KLT2600A, true, BI_DIRECTIONAL, true},
        {Ui::MODEL_KLT2600G, true, GAUGE, false},
        {Ui::MODEL_KLT2600A, false, ABSOLUTE, false},
        {Ui::MODEL_KLT2600A, false, GAUGE, false},
        {Ui::MODEL_KLT2600A, false, BI_DIRECTIONAL, false},
        {Ui::MODEL_KLT2600A, true, GAUGE, false},
    };
    cOption::bOptions[eOption::DISABLE_DENSITY_CORRECTION] = true;
    for (const sFluidHeadMode& mode : modes)
        for (const sFluidHead& row : rows)
        {
            SCOPED_TRACE(mode.model);
            SCOPED_TRACE(mode.absoluteBase);
            SCOPED_TRACE(mode.type);
            SCOPED_TRACE(row.lineKilopascals);
            SCOPED_TRACE(row.gas);
            head->setModelType(mode.model);
            head->setAbsoluteBase(mode.absoluteBase);
            head->setBaroPresent(!mode.absoluteBase);
            ASSERT_EQ(head->setCurrentPressureType(mode.type), 1);
            head->setResidualPressure(Pressure(0.0, PA, ABSOLUTE));
            head->setKn(GAUGE, 1.0);
            head->setKn(ABSOLUTE, 1.0);
            const double held = mode.holdsAbsolute ? row.lineKilopascals : row.lineKilopascals - 101.325;
            cell.SetKilograms(held / 100.0);
            head->setReferenceLevelGasType(row.gas);
            Tick();
            const double without = head->getPressure(KPA);
            ASSERT_EQ(head->setReferenceLevelHeight(Length(1.0, METERS)), 1);
            Tick();
            EXPECT_NEAR((head->getPressure(KPA) - without) * 1000.0, row.addedPascals, row.tolerance);
            head->setReferenceLevelHeight(Length(0.0, METERS));
        }
}

// The edges: the tallest column, the gas temperatures' limits and the top of a 500 bar gauge
// head, against the reference densities of the gas-density tables.
TEST_F(HeadComputation, FluidHeadAtItsLimits)
{
    struct sEdge
    {
        Ui::eReferenceLevelGasType gas;
        double celsius;
        double lineDensity;      // kg/m³ at 50100 kPa
        double referenceDensity; // kg/m³ at 101.325 kPa
    };
    const double height = 30.48;
    cOption::bOptions[eOption::DISABLE_DENSITY_CORRECTION] = true;
    head->setModelType(Ui::MODEL_KLT2600G);
    head->setRange(Pressure(500.0, BAR, DIFFERENTIAL));
    head->setCurrentPressureType(GAUGE);
    head->setKn(GAUGE, 1.0);
    for (const sEdge& e : {sEdge{Ui::GAS_DRY_AIR, 0.0, 481.14309, 1.29276}, sEdge{Ui::GAS_DRY_AIR, 100.0, 361.04310, 0.94565},
                           sEdge{Ui::GAS_NITROGEN, 0.0, 447.51505, 1.25039}})
    {
        SCOPED_TRACE(e.gas);
        SCOPED_TRACE(e.celsius);
        head->setReferenceLevelGasType(e.gas);
        ASSERT_EQ(head->setReferenceLevelGasTemperature(Temperature(e.celsius, DEG_C)), 1);
        cell.SetKilograms((50100.0 - 101.325) / 100.0);
        Tick();
        const double without = head->getPressure(KPA);
        ASSERT_EQ(head->setReferenceLevelHeight(Length(height, METERS)), 1);
        Tick();
        const double added = (e.lineDensity - e.referenceDensity) * height * 9.80665;
        EXPECT_NEAR((head->getPressure(KPA) - without) * 1000.0 / added, 1.0, 2e-4);
        // At zero the column holds air of the ambient pressure only.
        cell.SetKilograms(0.0);
        Tick();
        EXPECT_TRUE(std::isfinite(head->getPressure(KPA)));
        EXPECT_NEAR(head->getPressure(KPA), 0.0, 0.01);
        head->setReferenceLevelHeight(Length(0.0, METERS));
    }
}

TEST_F(HeadComputation, FluidHeadDensityFits)
{
    // Real dry air, not the old fit's 1.2139.
    EXPECT_NEAR(cHead::calculateDensity(101.325, 20.0, Ui::GAS_DRY_AIR), 1.2043, 0.0001);
    // Real nitrogen, not the old fit's -0.8565.
    EXPECT_NEAR(cHead::calculateDensity(101.325, 20.0, Ui::GAS_NITROGEN), 1.1648, 0.0001);
}

TEST_F(HeadComputation, TareTakenOnceAndClearedByTheSecondCall)
{
    Tick();
    const double reading = head->getPressureDisplayed(BAR);
    ASSERT_GT(reading, 0.5);
    head->setTare(true);
    EXPECT_TRUE(head->getTareEnabled());
    EXPECT_NEAR(head->getPressureDisplayed(BAR), 0.0, 1e-12);
    EXPECT_NEAR(head->getPressure(BAR), reading, 1e-12); // the computation never uses it
    head->setTare(true);
    EXPECT_FALSE(head->getTareEnabled());
    EXPECT_NEAR(head->getPressureDisplayed(BAR), reading, 1e-12);
}

TEST_F(HeadComputation, EmulatedZero)
{
    head->setModelType(Ui::MODEL_KLT2600A);
    head->setAbsoluteBase(true);
    head->setCurrentPressureType(BI_DIRECTIONAL);
    head->setResidualPressure(Pressure(0.0, PA, ABSOLUTE));
    Tick();
    const Pressure target(0.25, BAR, BI_DIRECTIONAL);
    head->setEmulatedZero(target);
    Tick();
    EXPECT_NEAR(head->getPressureDisplayed(BAR), 0.25, 1e-12);
    head->setEmulatedZero(target); // about nothing more to add
    Tick();
    EXPECT_NEAR(head->getPressureDisplayed(BAR), 0.25, 1e-12);

    // Twice without a computation between: the shift counts twice.
    const double before = head->getPressureDisplayed(BAR);
    head->setEmulatedZero(Pressure(0.5, BAR, BI_DIRECTIONAL));
    head->setEmulatedZero(Pressure(0.5, BAR, BI_DIRECTIONAL));
    Tick();
    EXPECT_NEAR(head->getPressureDisplayed(BAR), before + 2 * (0.5 - before), 1e-12);

    // An unknown target changes nothing.
    const Pressure shift = head->getEmulatedZero();
    head->setEmulatedZero(Pressure());
    EXPECT_EQ(head->getEmulatedZero().get_double(BAR), shift.get_double(BAR));
    head->clearEmulatedZero();
    EXPECT_EQ(head->getEmulatedZero().get_double(BAR), 0.0);
}

TEST_F(HeadComputation, UnknownInputsGiveAnUnknownPressureAndNothingElse)
{
    for (int i = 0; i < 10; ++i)
        Tick();
    const unsigned count = head->getReadings().getCount();
    const std::string peaks = head->getPeakString();
    for (int input = 0; input < 3; ++input)
    {
        SCOPED_TRACE(input);
        if (input == 0)
            cell.SetKilograms(NAN);
        else if (input == 1)
            monitor.setHeadTemperature(Temperature(NAN, DEG_C));
        else
            monitor.setAmbientPress(Pressure(NAN, PA, BAROMETER));
        Tick();
        EXPECT_TRUE(std::isnan(head->getPressure(BAR)));
        EXPECT_FALSE(head->isPressureStable());
        EXPECT_EQ(head->getPeakString(), peaks);
        head->setTare(true);
        EXPECT_FALSE(head->getTareEnabled());
        cell.SetKilograms(10.0);
        monitor.setHeadTemperature(Temperature(20.0, DEG_C));
        monitor.setAmbientPress(Pressure(101325.0, PA, BAROMETER));
    }
    EXPECT_GE(head->getReadings().getCount(), count); // never emptied by them
}

TEST_F(HeadComputation, NoLoadCell)
{
    cObjects::loadCell = nullptr;
    EXPECT_TRUE(std::isnan(head->Mass()));
    Tick();
    EXPECT_TRUE(std::isnan(head->getPressure(BAR)));
    EXPECT_EQ(head->okToZero(), Ui::ZERO_LOAD_CELL_UNSTABLE);
    EXPECT_EQ(head->okToSpan(), Ui::SPAN_LOAD_CELL_UNSTABLE);
    EXPECT_EQ(head->getPressureDisplayedString(), "");
    cObjects::loadCell = &cell;
    cell.SetFound(false);
    EXPECT_EQ(head->getPressureDisplayedString(), "");
    cell.SetFound(true);
    Tick();
    EXPECT_NE(head->getPressureDisplayedString(), "");
}
} // namespace
