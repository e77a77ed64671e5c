// The stability limit sets of the head manager against the real environmental monitor and
// vacuum sensor: what each set stores, how one changed limit leaves a fixed set or extends the
// custom one, refused values, the set's values as read back, and the set after a restart.
#include "tests/main/headmgr-fixture.h"

#include "instrument/utility/power-on-keys.h"
#include "tests/main/headmgr-real-takers.h"

namespace
{
using H = cHeadMgr;

// Every test runs the manager against real takers, so a limit can be checked in two places: under
// its key in the store and as the taker or the head holds it.
class StabilitySets : public ManagerFixture
{
protected:
    // The base sets up the test surroundings first. The one record, A1, is not placed in a slot
    // until a test calls StartHeads, so a test can still change the store before that.
    void SetUp() override
    {
        ManagerFixture::SetUp();
        files.records = {MakeHead("A1")};
    }
    // Starts from NaN, which fails both EXPECT_NEAR and EXPECT_DOUBLE_EQ, so a key that yields no
    // number cannot pass for a match.
    double Stored(ePowerOn key)
    {
        double value = std::nan("");
        store.Restore(key, &value);
        return value;
    }
    // Looks at the stored text instead of the number, which tells a key nobody wrote from one
    // whose number merely looks right.
    bool EverStored(ePowerOn key) { return StoredText(key) != "<never stored>"; }
    // 99 is none of the set numbers the tests expect (0, 2 and 3), so a failed restore shows up as
    // a mismatch.
    unsigned ActiveSet()
    {
        unsigned set = 99;
        store.Restore(ePowerOn::DEFAULT_LIMITS, &set);
        return set;
    }

    cRealTakers takers;
    // Refers to the member above, so the order matters: takers is constructed before it and
    // destroyed after it.
    cScopedTakers scopedTakers{takers};
    cPowerOn store;
};

// The custom counterparts of the seven plain limit keys. A fixed set must leave them alone, or
// choosing it would overwrite the user's own limits.
const ePowerOn CUSTOM_KEYS[] = {ePowerOn::CUSTOM_AMBIENT_PRESS_LIMIT,    ePowerOn::CUSTOM_AMBIENT_TEMPERATURE_LIMIT,
                                ePowerOn::CUSTOM_RELATIVE_HUMIDITY_LIMIT, ePowerOn::CUSTOM_HEAD_TEMPERATURE_LIMIT,
                                ePowerOn::CUSTOM_STABLE_LIMIT,            ePowerOn::CUSTOM_STABLE_DELAY,
                                ePowerOn::CUSTOM_VACUUM_LIMIT};

TEST_F(StabilitySets, AFreshStartAppliesAndStoresThePrecisionSet)
{
    H& mgr = StartHeads();
    EXPECT_EQ(mgr.GetDefaultLimitsEnum(), H::DEFAULT_LIMITS_PRECISION);
    EXPECT_EQ(ActiveSet(), 0u);
    const struct
    {
        ePowerOn key;
        double value;
    } keys[] = {{ePowerOn::AMBIENT_PRESS_LIMIT, 0.01},     {ePowerOn::AMBIENT_TEMPERATURE_LIMIT, 2.0},
                {ePowerOn::RELATIVE_HUMIDITY_LIMIT, 20.0}, {ePowerOn::HEAD_TEMPERATURE_LIMIT, 2.0},
                {ePowerOn::STABLE_LIMIT, 0.005},           {ePowerOn::STABLE_DELAY, 3.0},
                {ePowerOn::VACUUM_LIMIT, 5e-05}};
    // The tolerance is relative because the values span from 5e-05 to 20. A fixed 1e-9 would be 20
    // millionths of the vacuum limit but next to nothing of the humidity limit.
    for (const auto& k : keys)
        EXPECT_NEAR(Stored(k.key), k.value, k.value * 1e-9) << static_cast<int>(k.key);
    for (const ePowerOn key : CUSTOM_KEYS)
        EXPECT_FALSE(EverStored(key)) << static_cast<int>(key);
    // The takers hold them too.
    EXPECT_DOUBLE_EQ(takers.monitor.getRelativeHumidityStableLimit(), 20.0);
    EXPECT_NEAR(takers.vacuum.getVacuumStableLimit().get_double(BAR), 5e-05, 1e-15);
    // The delay is held by the head, not by a taker, so it is read from the current head.
    EXPECT_NEAR(mgr.getCurrentHead().getPressureStableDelay(), 3.0, 1e-12);
    EXPECT_TRUE(mgr.isParametersMatchPrecisionDefault());
    EXPECT_FALSE(mgr.isParametersMatchIndustrialDefault());
}

TEST_F(StabilitySets, OneChangedLimitLeavesAFixedSetForGood)
{
    H& mgr = StartHeads();
    // The value in force: every limit still matches.
    EXPECT_TRUE(mgr.setRelativeHumidityStableLimit(20.0));
    EXPECT_EQ(mgr.GetDefaultLimitsEnum(), H::DEFAULT_LIMITS_PRECISION);
    // 25 differs from the precision set's 20, so the set becomes none, stored as 3.
    EXPECT_TRUE(mgr.setRelativeHumidityStableLimit(25.0));
    EXPECT_EQ(mgr.GetDefaultLimitsEnum(), H::DEFAULT_LIMITS_NONE);
    EXPECT_EQ(ActiveSet(), 3u);
    // Matching again does not bring the set back.
    EXPECT_TRUE(mgr.setRelativeHumidityStableLimit(20.0));
    // The set is a stored choice, not worked out from the limits: all of them equal the precision
    // values again here, yet it stays none.
    EXPECT_EQ(mgr.GetDefaultLimitsEnum(), H::DEFAULT_LIMITS_NONE);

    // The window set through the head leaves the industrial set in the same way.
    ASSERT_TRUE(mgr.SetIndustrialDefault());
    // The industrial set has to be chosen first, since the set is already none at this point and
    // the 3 read below would otherwise prove nothing.
    EXPECT_TRUE(mgr.setPressureStableLimit(Pressure(0.02, PFS, DIFFERENTIAL)));
    EXPECT_EQ(ActiveSet(), 3u);
}

TEST_F(StabilitySets, RefusedLimitsStoreNothing)
{
    H& mgr = StartHeads();
    EXPECT_FALSE(mgr.setVacuumStableLimit(Pressure(0.002, BAR, DIFFERENTIAL)));
    // NaN compares false with any bound, so a check that looks only for values outside the range
    // would let it through.
    EXPECT_FALSE(mgr.setRelativeHumidityStableLimit(std::nan("")));
    EXPECT_FALSE(mgr.setAmbientPressStableLimit(Pressure(0.5, BAR, BAROMETER)));
    EXPECT_FALSE(mgr.setHeadTemperatureStableLimit(Temperature(26.0, DEG_C)));
    EXPECT_FALSE(mgr.setPressureStableLimit(Pressure(0.0009, PFS, DIFFERENTIAL)));
    // The keys still hold the precision values, so a refused limit reaches neither the store nor,
    // as the set checked below shows, the choice of set.
    EXPECT_NEAR(Stored(ePowerOn::VACUUM_LIMIT), 5e-05, 1e-15);
    EXPECT_DOUBLE_EQ(Stored(ePowerOn::RELATIVE_HUMIDITY_LIMIT), 20.0);
    EXPECT_DOUBLE_EQ(Stored(ePowerOn::AMBIENT_PRESS_LIMIT), 0.01);
    EXPECT_EQ(mgr.GetDefaultLimitsEnum(), H::DEFAULT_LIMITS_PRECISION);
    // A difference in Fahrenheit is stored in Celsius.
    EXPECT_TRUE(mgr.setHeadTemperatureStableLimit(Temperature(3.6, DEG_F)));
    // A limit is a difference, so only the scale factor applies: 3.6 / 1.8 = 2.0. Converted as a
    // reading, with the 32 degree offset, it would give about -15.8.
    EXPECT_NEAR(Stored(ePowerOn::HEAD_TEMPERATURE_LIMIT), 2.0, 1e-9);
}

TEST_F(StabilitySets, TheCustomSetGrowsWithEveryChangeWhileItIsActive)
{
    H& mgr = StartHeads();
    // The key table's custom window and vacuum limit lie outside their ranges: both refused,
    // the limits in force kept, the custom set active all the same.
    EXPECT_FALSE(mgr.SetCustomDefault());
    // SetCustomDefault answers false as soon as a limit is refused, yet 2 is stored: false does
    // not mean that the former set is still active.
    EXPECT_EQ(ActiveSet(), 2u);
    EXPECT_NEAR(mgr.getCurrentHead().getPressureStableLimit().get_double_wo_offset(PFS, DIFFERENTIAL), 0.005, 1e-12);
    EXPECT_NEAR(takers.vacuum.getVacuumStableLimit().get_double(BAR), 5e-05, 1e-15);

    // While the custom set is active, a change goes to two keys: the plain one for the limit in
    // force and the custom one, from which the set is rebuilt later.
    EXPECT_TRUE(mgr.setPressureStableDelay(5.0));
    EXPECT_DOUBLE_EQ(Stored(ePowerOn::STABLE_DELAY), 5.0);
    EXPECT_DOUBLE_EQ(Stored(ePowerOn::CUSTOM_STABLE_DELAY), 5.0);
    EXPECT_TRUE(mgr.setAmbientPressStableLimit(Pressure(2000.0, PA, BAROMETER)));
    // Ambient pressure limits are stored in bar: 2000 Pa / 100000 = 0.02.
    EXPECT_DOUBLE_EQ(Stored(ePowerOn::CUSTOM_AMBIENT_PRESS_LIMIT), 0.02);

    // Puts 3.0 in force without touching the custom key. If it wrote there too, the 5.0 expected
    // below would be lost.
    ASSERT_TRUE(mgr.SetPrecisionDefault());
    EXPECT_DOUBLE_EQ(mgr.getCurrentHead().getPressureStableDelay(), 3.0);
    // The answer is not checked: the test has changed only the delay and the ambient limit, not
    // the window and vacuum limit refused before.
    mgr.SetCustomDefault();
    EXPECT_DOUBLE_EQ(mgr.getCurrentHead().getPressureStableDelay(), 5.0);
    EXPECT_NEAR(takers.monitor.getAmbientPressStableLimit().get_double(BAR), 0.02, 1e-12);
}

TEST_F(StabilitySets, DefaultValuesOfEachSet)
{
    H& mgr = StartHeads();
    // Written past the manager, so the plain key (0.02 bar) and the precision set (0.01 bar) now
    // disagree, and the rows below show which source a set reads.
    store.Store(ePowerOn::AMBIENT_PRESS_LIMIT, 0.02);
    const struct
    {
        H::eDefaultLimits set;
        // Kept as a plain number so that the table can hold 7, which is no parameter and gives
        // 0.0.
        unsigned parameter;
        double value;
    } cases[] = {
        {H::DEFAULT_LIMITS_INDUSTRIAL, H::DEFAULT_PARAM_VACUUM, 0.0001},
        {H::DEFAULT_LIMITS_PRECISION, H::DEFAULT_PARAM_AMBIENT_PRESSURE, 1000.0},
        {H::DEFAULT_LIMITS_PRECISION, H::DEFAULT_PARAM_PRESSURE_DELAY, 3.0},
        {H::DEFAULT_LIMITS_NONE, H::DEFAULT_PARAM_AMBIENT_PRESSURE, 2000.0},
        {H::DEFAULT_LIMITS_CUSTOM, H::DEFAULT_PARAM_AMBIENT_PRESSURE, 1000.0},
        {H::DEFAULT_LIMITS_CUSTOM, H::DEFAULT_PARAM_VACUUM, 2.0},
        {H::DEFAULT_LIMITS_PRECISION, 7, 0.0},
    };
    // Ambient pressure comes back in pascal although it is stored in bar: the none set gives 0.02
    // * 100000 = 2000, the precision set 1000. The vacuum limit stays in bar. The custom rows read
    // keys this test has not stored, so they show the key table's defaults, here 2.0 for the
    // vacuum limit.
    for (const auto& c : cases)
        EXPECT_NEAR(mgr.GetDefaultValue(c.set, static_cast<H::eDefaultParameters>(c.parameter)), c.value, 1e-9)
            << c.set << " " << c.parameter;
}

TEST_F(StabilitySets, TheChosenSetSurvivesARestart)
{
    ASSERT_TRUE(StartHeads().SetIndustrialDefault());
    // The takers belong to the fixture and outlive the restart. Moving one to 10 behind the
    // manager's back makes the 50 below proof that the start applied the set again.
    ASSERT_TRUE(takers.monitor.setRelativeHumidityStableLimit(10.0));
    CloseStore();
    H& mgr = StartHeads();
    EXPECT_EQ(mgr.GetDefaultLimitsEnum(), H::DEFAULT_LIMITS_INDUSTRIAL);
    EXPECT_DOUBLE_EQ(takers.monitor.getRelativeHumidityStableLimit(), 50.0);
    EXPECT_DOUBLE_EQ(mgr.getCurrentHead().getPressureStableDelay(), 1.0);

    // None re-applies the limits in force, as stored.
    ASSERT_TRUE(mgr.setRelativeHumidityStableLimit(30.0));
    // Same trick for the none set: the store holds 30 and the taker 10, so reading 30 after the
    // restart shows that the stored limit was applied.
    ASSERT_TRUE(takers.monitor.setRelativeHumidityStableLimit(10.0));
    CloseStore();
    EXPECT_EQ(StartHeads().GetDefaultLimitsEnum(), H::DEFAULT_LIMITS_NONE);
    EXPECT_DOUBLE_EQ(takers.monitor.getRelativeHumidityStableLimit(), 30.0);
}
} // namespace
