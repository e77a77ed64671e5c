// The head manager's access to readings, tare, emulated zero and peaks; the reference-level
// settings across all slots and a restart; the filter settings it stores; the defaults.
#include "instrument/utility/power-on-keys.h"
#include "tests/main/headmgr-fixture.h"
#include "tests/main/headmgr-real-takers.h"

#include <string>

namespace
{
using H = cHeadMgr;

// The cast has no range check, so a test can also name slots that hold no head, such as 7, 9 or
// 12, and see how the manager answers for them.
H::eHead Slot(unsigned n)
{
    return static_cast<H::eHead>(n);
}

// Each test runs a manager that loads one ordinary head, A1. The settings under test are checked
// through the manager, in the records of single slots and, past the manager, in the power-on
// store.
class HeadServices : public ManagerFixture
{
protected:
    // The record has to be in the list before StartHeads loads the heads. A test that starts the
    // manager again must use the reference it gets from that later start.
    H& Start()
    {
        files.records = {MakeHead("A1")};
        return StartHeads();
    }
    std::string Stored(ePowerOn key) { return StoredText(key); }
    cRealTakers takers;
    // Built from takers, so it must be declared after it: members are built in order and destroyed
    // in reverse, which keeps takers alive for as long as this one refers to it.
    cScopedTakers scopedTakers{takers};
    // Direct way into the store, used to plant a value that the manager's setters would refuse and
    // to read back what they left there.
    cPowerOn store;
};

TEST_F(HeadServices, EmulatedZeroTargetsOnTheLimitsAreTakenAndOutsideRefused)
{
    cell.SetMassKg(2.0);
    H& mgr = Start();
    const double low = mgr.GetMinEmulatedZeroLimit(BAR);
    const double high = mgr.GetMaxEmulatedZeroLimit(BAR);
    // 5 % of the 10 bar range on either side of the reading.
    EXPECT_NEAR(high - low, 1.0, 1e-9);
    // Width and midpoint together fix both ends: low is the reading minus 0.5 bar, high is the
    // reading plus 0.5 bar.
    EXPECT_NEAR((high + low) / 2.0, mgr.GetPressureDisplayed(BAR), 1e-9);
    // The limits themselves belong to the allowed range; a millionth of a bar beyond is out. NaN
    // needs its own case because it compares false with everything, so a check for "below low or
    // above high" alone would let it through.
    const struct
    {
        double target;
        bool accepted;
    } cases[] = {{low, true}, {high, true}, {low - 1e-6, false}, {high + 1e-6, false}, {std::nan(""), false}};
    // A failure prints the distance from the low limit, which tells the cases apart: 0, about 1,
    // just under 0, just over 1, or NaN.
    for (const auto& c : cases)
        EXPECT_EQ(mgr.SetEmulatedZero(c.target, BAR), c.accepted) << c.target - low;
}

TEST_F(HeadServices, TareSwitchesItsDisplayOnAndPeaksCarryIt)
{
    cell.SetMassKg(2.0);
    H& mgr = Start();
    cInstrumentMgr& instrument = StartInstrument();
    // Switched off first, so that finding it on later can be put down to SetTare.
    instrument.setDisplayTare(false);
    // The reset followed by one update leaves this reading as the peak, which is why the maximum
    // can be compared with the displayed value below.
    ASSERT_TRUE(mgr.ResetPeak());
    mgr.Update();
    const double reading = mgr.GetPressureDisplayed(BAR);
    // Guards the zero checks further down: with a reading already near zero they would pass
    // without any tare.
    ASSERT_GT(reading, 0.1);
    // The peak comes as text with limited digits, hence the wider tolerance; std::stod reads the
    // leading number and ignores what follows it.
    EXPECT_NEAR(std::stod(mgr.GetPeakMax()), mgr.GetPressureDisplayed(), 1e-4);

    ASSERT_TRUE(mgr.SetTare(true));
    EXPECT_TRUE(instrument.getDisplayTare());
    EXPECT_TRUE(mgr.GetTare());
    // The tare is kept as the value to add: for a pressure p it is -p, and p + (-p) shows 0.
    EXPECT_NEAR(mgr.GetTareValue(), -mgr.GetPressure(), 1e-9);
    mgr.Update();
    EXPECT_NEAR(mgr.GetPressureDisplayed(BAR), 0.0, 1e-9);
    // No second ResetPeak was called, so both peaks reach zero through the tare itself.
    EXPECT_NEAR(std::stod(mgr.GetPeakMax()), 0.0, 1e-6);
    EXPECT_NEAR(std::stod(mgr.GetPeakMin()), 0.0, 1e-6);

    // An invalid slot: no tare, empty texts; the displayed value still comes from the record.
    EXPECT_DOUBLE_EQ(mgr.GetTareValue(Slot(7)), 0.0);
    EXPECT_FALSE(mgr.SetTare(Slot(7), true));
    EXPECT_EQ(mgr.GetPeakString(Slot(7)), "");
    EXPECT_EQ(mgr.GetPressureDisplayedString(Slot(7)), "");
    EXPECT_FALSE(mgr.ResetPeak(Slot(7)));
}

TEST_F(HeadServices, ReferenceLevelLimits)
{
    H& mgr = Start();
    // Lambdas without captures convert to plain function pointers, which lets setters with
    // different argument types share one table. Height is limited in both directions, 30.48 m
    // being 100 ft; for the temperature 100 C is still taken, while 100.1 C and -1 C are not.
    const struct
    {
        const char* what;
        bool accepted;
        bool (*set)(H&);
    } cases[] = {
        {"30.48 m", true, [](H& m) { return m.SetReferenceLevelHeight(Length(30.48, METERS)); }},
        {"-30.48 m", true, [](H& m) { return m.SetReferenceLevelHeight(Length(-30.48, METERS)); }},
        {"30.5 m", false, [](H& m) { return m.SetReferenceLevelHeight(Length(30.5, METERS)); }},
        {"NaN m", false, [](H& m) { return m.SetReferenceLevelHeight(Length(std::nan(""), METERS)); }},
        {"100 C", true, [](H& m) { return m.SetReferenceLevelGasTemperature(Temperature(100.0, DEG_C)); }},
        {"100.1 C", false, [](H& m) { return m.SetReferenceLevelGasTemperature(Temperature(100.1, DEG_C)); }},
        {"-1 C", false, [](H& m) { return m.SetReferenceLevelGasTemperature(Temperature(-1.0, DEG_C)); }},
        {"gas 2", false,
         [](H& m) { return m.SetReferenceLevelGasType(static_cast<Ui::eReferenceLevelGasType>(2)); }},
    };
    for (const auto& c : cases)
    {
        // Read anew for each case, because the accepted cases before it have changed the stored
        // texts.
        const std::string height = Stored(ePowerOn::REFERENCE_LEVEL_HEIGHT);
        const std::string temperature = Stored(ePowerOn::REFERENCE_LEVEL_GAS_TEMPERATURE);
        // Reading the change flag clears it. This call drops whatever an earlier case left, so the
        // flag read after the setter belongs to this case alone.
        mgr.GetReferenceLevelChange();
        EXPECT_EQ(c.set(mgr), c.accepted) << c.what;
        EXPECT_EQ(mgr.GetReferenceLevelChange(), c.accepted) << c.what;
        // A refused value must not reach the store either, or it would come back at the next
        // start.
        if (!c.accepted)
        {
            EXPECT_EQ(Stored(ePowerOn::REFERENCE_LEVEL_HEIGHT), height) << c.what;
            EXPECT_EQ(Stored(ePowerOn::REFERENCE_LEVEL_GAS_TEMPERATURE), temperature) << c.what;
        }
    }
    // The correction is on only for a height that shows.
    ASSERT_TRUE(mgr.SetReferenceLevelHeight(Length(0.0, METERS)));
    EXPECT_FALSE(mgr.GetReferenceLevelEnable());
    // One millimetre is 0.10 cm, which still shows with the two decimals of the height text, so
    // the correction goes on.
    ASSERT_TRUE(mgr.SetReferenceLevelHeight(Length(0.001, METERS)));
    EXPECT_TRUE(mgr.GetReferenceLevelEnable());
    // The edit slot has to follow as well, not just the head in use.
    EXPECT_TRUE(mgr.getHead(H::EDIT_HEAD).getReferenceLevelEnable());
}

TEST_F(HeadServices, ReferenceLevelTextsInBothUnitSets)
{
    H& mgr = Start();
    ASSERT_TRUE(mgr.SetReferenceLevelGasType(Ui::GAS_NITROGEN));
    ASSERT_TRUE(mgr.GetReferenceLevelUnits());
    // The number is set right-aligned in ten places: nitrogen's 1.2506 is rounded to 1.251 and
    // gets five leading spaces.
    EXPECT_EQ(mgr.GetReferenceLevelGasDensityString(), "     1.251 " + std::string(Density::GetUnitsString(KG_PER_M3)));
    ASSERT_TRUE(mgr.SetReferenceLevelHeight(Length(1.0, METERS)));
    EXPECT_EQ(mgr.GetReferenceLevelHeightString(), "    100.00 " + std::string(Length::GetUnitsString(CM)));
    // cm/s² picks the first set as m/s² does; ft/s² the second.
    EXPECT_TRUE(mgr.SetLocalGravityUnits(CM_PER_S2));
    // What is kept is the choice between two unit sets, not the unit that was passed in, so cm/s²
    // reads back as the first set's m/s².
    EXPECT_EQ(mgr.GetLocalGravityUnits(), M_PER_S2);
    EXPECT_TRUE(mgr.SetLocalGravityUnits(FT_PER_S2));
    EXPECT_EQ(mgr.GetReferenceLevelHeightUnits(), INCHES);
    EXPECT_EQ(mgr.getHead(Slot(1)).getReferenceLevelTemperatureUnits(), DEG_F);
    // "0" stands for the second set; the height and temperature units checked above follow from
    // this one value.
    EXPECT_EQ(Stored(ePowerOn::REFERENCE_LEVEL_UNITS), "0");
    ASSERT_TRUE(mgr.SetReferenceLevelGasTemperature(Temperature(100.0, DEG_C)));
    // 100 C * 9 / 5 + 32 = 212 F: the value is converted for the text although it was set in
    // Celsius.
    EXPECT_EQ(mgr.GetReferenceLevelGasTemperatureString(), "    212.00 " + std::string(Temperature::GetUnitsString(DEG_F)));
}

TEST_F(HeadServices, ReferenceLevelSettingsReachEverySlotAndSurviveARestart)
{
    // A pointer rather than a reference, because it is set again after the restart.
    H* mgr = &Start();
    ASSERT_TRUE(mgr->SetReferenceLevelHeight(Length(1.5, METERS)));
    ASSERT_TRUE(mgr->SetReferenceLevelGasTemperature(Temperature(30.0, DEG_C)));
    ASSERT_TRUE(mgr->SetReferenceLevelGasType(Ui::GAS_DRY_AIR));
    mgr->SetReferenceLevelUnits(false);
    // The first pass checks the settings as they were made, then closes the store and starts the
    // manager again. The second pass sets nothing, so what it finds must have come through the
    // store.
    for (int restart = 0; restart < 2; ++restart)
    {
        SCOPED_TRACE(restart ? "after a restart" : "as set");
        // Slots without a head are checked too: the settings belong to the instrument and are
        // copied into every record, whatever was loaded there.
        for (unsigned slot = 0; slot < H::HEAD_SLOTS; ++slot)
        {
            cHead& head = mgr->getHead(Slot(slot));
            EXPECT_NEAR(head.getReferenceLevelHeight().get_double(METERS), 1.5, 1e-12) << slot;
            EXPECT_NEAR(head.getReferenceLevelGasTemperature().get_double(DEG_C), 30.0, 1e-12) << slot;
            EXPECT_EQ(head.getReferenceLevelGasType(), Ui::GAS_DRY_AIR) << slot;
            EXPECT_EQ(head.getReferenceLevelHeightUnits(), INCHES) << slot;
            EXPECT_TRUE(head.getReferenceLevelEnable()) << slot;
        }
        // The density is never set here; it follows from the gas, before and after the restart.
        EXPECT_NEAR(mgr->GetReferenceLevelGasDensity().get_double(KG_PER_M3), 1.2922, 1e-12);
        CloseStore();
        mgr = &StartHeads();
    }
}

TEST_F(HeadServices, AStoredGasNumberThatNamesNoGasFallsBackToNitrogen)
{
    H& mgr = Start();
    // Another gas is set first, so that nitrogen below is the fallback and not a value left from
    // the start.
    ASSERT_TRUE(mgr.SetReferenceLevelGasType(Ui::GAS_DRY_AIR));
    // Written straight into the store, past the manager's setter.
    store.Store(ePowerOn::REFERENCE_LEVEL_GAS_TYPE, 7u);
    EXPECT_EQ(mgr.GetReferenceLevelGasType(), Ui::GAS_NITROGEN);
    ASSERT_TRUE(mgr.setCurrentHead(Slot(1), true, false));
    // By the time the head has been selected, the stored 7 has given way to nitrogen's number 0,
    // so store, record and density agree again.
    EXPECT_EQ(Stored(ePowerOn::REFERENCE_LEVEL_GAS_TYPE), "0");
    EXPECT_EQ(mgr.getHead(Slot(1)).getReferenceLevelGasType(), Ui::GAS_NITROGEN);
    EXPECT_NEAR(mgr.GetReferenceLevelGasDensity().get_double(KG_PER_M3), 1.2506, 1e-12);
}

TEST_F(HeadServices, FilterSettingsAreStoredAndSurviveARestart)
{
    H& mgr = Start();
    ASSERT_TRUE(mgr.SetFilterLength(7u));
    ASSERT_TRUE(mgr.SetFilterPercent(40.0));
    ASSERT_TRUE(mgr.SetFilterWindow(0.5));
    // An invalid slot is refused and reads as length 1; the 7 set before must stay, which the
    // stored value below confirms.
    EXPECT_FALSE(mgr.SetFilterLength(Slot(9), 3u));
    EXPECT_EQ(mgr.GetFilterLength(Slot(9)), 1u);
    CloseStore();
    // The zeros differ from the values expected, so a Restore that reported success without
    // filling its variable would be noticed.
    unsigned length = 0;
    double percent = 0.0;
    double window = 0.0;
    ASSERT_TRUE(store.Restore(ePowerOn::FILTER_LEN, &length));
    ASSERT_TRUE(store.Restore(ePowerOn::FILTER_PERCENT, &percent));
    ASSERT_TRUE(store.Restore(ePowerOn::FILTER_WINDOW, &window));
    EXPECT_EQ(length, 7u);
    EXPECT_DOUBLE_EQ(percent, 40.0);
    EXPECT_DOUBLE_EQ(window, 0.5);
}

TEST_F(HeadServices, StabilityWindowOfAnInvalidSlotIsTheLastValidOne)
{
    H& mgr = Start();
    ASSERT_TRUE(mgr.setPressureStableLimit(Pressure(0.02, PFS, DIFFERENTIAL)));
    // The valid slot is read first, because the invalid slot below answers with the last valid
    // window.
    const Pressure valid = mgr.GetPressureStableLimit(Slot(1));
    EXPECT_NEAR(valid.get_double_wo_offset(PFS, DIFFERENTIAL), 0.02, 1e-12);
    EXPECT_NEAR(mgr.GetPressureStableLimit(Slot(12)).get_double_wo_offset(PFS, DIFFERENTIAL), 0.02, 1e-12);
    // Text and delay have no such fallback: they come back empty and 0.
    EXPECT_EQ(mgr.GetPressureStableLimitString(Slot(12)), "");
    EXPECT_DOUBLE_EQ(mgr.GetPressureStableDelay(Slot(12)), 0.0);
}

TEST_F(HeadServices, LoadDefaultRestoresThePrecisionSetAndTheDisplayDefaults)
{
    H& mgr = Start();
    // Delay and resolution are moved off their defaults, 9 against 3 and 5 against 7, so that
    // LoadDefault has something to undo.
    ASSERT_TRUE(mgr.setPressureStableDelay(9.0));
    ASSERT_TRUE(mgr.SetResolution(5u));
    EXPECT_TRUE(mgr.LoadDefault());
    EXPECT_DOUBLE_EQ(mgr.GetPressureStableDelay(), 3.0);
    EXPECT_EQ(mgr.GetResolution(), 7u);
    EXPECT_EQ(mgr.GetFilterType(Slot(1)), FILTER_EXPONENTIAL);
    EXPECT_EQ(mgr.GetDefaultLimitsEnum(), H::DEFAULT_LIMITS_PRECISION);
}
} // namespace
