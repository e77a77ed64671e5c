// The head record: its rules, texts, range and decimals, copy, comparison and differences, and
// the fluid-head settings.
#include "tests/modules/head/head-fixture.h"

#include <cmath>

namespace
{
using HeadRecord = HeadFixture;

// Changing the Kn unit converts Kn and the range together, so the physical head stays the same and
// only the numbers differ.
TEST_F(HeadRecord, KnAndRangeArePressuresReadInTheKnUnit)
{
    head->setRange(Pressure(10.0, BAR, ABSOLUTE));
    // A refused unit returns 0 and leaves the previous one in force.
    EXPECT_EQ(head->setKnUnits(MBAR), 0);
    EXPECT_EQ(head->getKnUnits(), BAR);
    EXPECT_EQ(head->setKnUnits(PSI), 1);
    // 0.0999973 bar per kilogram times 14.503773773 psi per bar gives about 1.45034.
    EXPECT_NEAR(head->getKn(GAUGE), 0.0999973 * 14.503773773, 1e-9);
    EXPECT_NEAR(head->getKn(BI_DIRECTIONAL), 0.0999973 * 14.503773773, 1e-9);
    EXPECT_NEAR(head->getRange().get_double(PSI), 145.03773773, 1e-7);
    EXPECT_EQ(head->getRange().get_units(), PSI);
    // The computation follows: the same pressure whatever the Kn unit.
    Tick();
    const double psiHead = head->getPressure(BAR);
    head->setKnUnits(BAR);
    Tick();
    EXPECT_NEAR(head->getPressure(BAR), psiHead, 1e-12);
}

TEST_F(HeadRecord, ModelsAndPressureTypes)
{
    head->setModelType(Ui::MODEL_KLT2600A);
    EXPECT_EQ(head->getNativePressureType(), ABSOLUTE);
    head->setModelType(Ui::MODEL_KLT2600G);
    EXPECT_EQ(head->getNativePressureType(), GAUGE);
    EXPECT_EQ(cHead::getModelTypeString(Ui::MODEL_NONE), "");
    EXPECT_EQ(cHead::getModelTypeString(static_cast<Ui::eModelType>(7)), "");
    // Neither base nor barometer: the native type, answer 0.
    EXPECT_EQ(head->setCurrentPressureType(ABSOLUTE), 0);
    EXPECT_EQ(head->getCurrentPressureType(), GAUGE);
    head->setBaroPresent(true);
    // DIFFERENTIAL is refused even with a barometer present, so the 0 here has another cause than
    // the one above.
    EXPECT_EQ(head->setCurrentPressureType(DIFFERENTIAL), 0);
    EXPECT_EQ(head->setCurrentPressureType(ABSOLUTE), 1);
    // The uncertainty record has to follow the head's type, or it would describe another
    // measurement.
    EXPECT_EQ(head->getUncertainty().getCurrentPressureType(), ABSOLUTE);
}

TEST_F(HeadRecord, DatesAndCertificates)
{
    EXPECT_EQ(head->setDateOfCal(GAUGE, "03/09/2017"), 1);
    EXPECT_EQ(head->getDateOfCal(GAUGE), "03/09/2017");
    // Text that is not a date is refused and the stored date survives, while a blank text is
    // accepted and clears it.
    EXPECT_EQ(head->setDateOfCal(GAUGE, "no date"), 0);
    EXPECT_EQ(head->getDateOfCal(GAUGE), "03/09/2017");
    EXPECT_EQ(head->setDateOfCal(GAUGE, "   "), 1);
    EXPECT_EQ(head->getDateOfCal(GAUGE), "");
    // Types other than the three measuring ones have no calibration entry: setting returns 0 and
    // reading gives an empty text.
    EXPECT_EQ(head->setDateOfCal(DIFFERENTIAL, "03/09/2017"), 0);
    EXPECT_EQ(head->setCertificate(RATE, "X"), 0);
    EXPECT_EQ(head->getCertificate(RATE), "");
}

// Resolution counts all digits, so decimals are what the integer part leaves: a 10 bar range uses
// two, giving 8 - 2 = 6 decimals, or 5 - 2 = 3 at resolution 5. The range text keeps its width of
// ten characters in both cases.
TEST_F(HeadRecord, FractionalDigitsFollowRangeAndResolution)
{
    head->setRange(Pressure(10.0, BAR, ABSOLUTE));
    EXPECT_EQ(head->getFractionalDigits(), 6u);
    EXPECT_EQ(head->getNativeRangeString(SOURCE_SYSTEM), " 10.000000");
    head->setResolution(5);
    EXPECT_EQ(head->getFractionalDigits(), 3u);
    EXPECT_EQ(head->getNativeRangeString(SOURCE_SYSTEM), "    10.000");
    // A unit that cannot be read would make every reading unknown.
    EXPECT_EQ(head->setUnits(INVALID), 0);
    EXPECT_EQ(head->setSecondaryUnits(Ui::AUX_FIELD_2, NA), 0);
    EXPECT_EQ(head->setSecondaryUnits(static_cast<Ui::eAuxiliaryField>(20), PSI), 0);
    EXPECT_EQ(head->getUnits(), BAR);
    EXPECT_EQ(head->setResolution(4), 0);
    EXPECT_EQ(head->setResolution(9), 0);
    head->setResolution(8);
    // A request out of reach returns 0 but still moves the resolution to the nearest limit. No
    // decimals would need resolution 2, so it becomes 5; nine would need 11, so it becomes 8. Five
    // decimals fit exactly, as 2 + 5 = 7.
    EXPECT_EQ(head->setFractionalDigits(0), 0);
    EXPECT_EQ(head->getResolution(), 5u);
    EXPECT_EQ(head->getFractionalDigits(), 3u);
    EXPECT_EQ(head->setFractionalDigits(5), 1);
    EXPECT_EQ(head->getResolution(), 7u);
    EXPECT_EQ(head->setFractionalDigits(9), 0);
    EXPECT_EQ(head->getResolution(), 8u);
}

TEST_F(HeadRecord, SetRangeResetsAllSixTables)
{
    for (PType t : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
    {
        // The permission is used up by the next getLinearity call, so it is given again on each
        // pass.
        head->AllowNonNativeLinearity(true);
        head->getLinearity(t).setIntercept(0, 0.001);
        head->getFactoryLinearity(t).setSlope(1, 1.001);
    }
    head->setRange(Pressure(20.0, BAR, ABSOLUTE));
    for (PType t : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
    {
        SCOPED_TRACE(t);
        head->AllowNonNativeLinearity(true);
        const cLinearity& table = head->getLinearity(t);
        EXPECT_EQ(table.getIntercept(0), 0.0);
        EXPECT_EQ(table.getRangeMax(), 20.0);
        EXPECT_EQ(head->getFactoryLinearity(t).getSlope(1), 1.0);
        EXPECT_NEAR(head->getUncertainty(t).getRange(), 20.0, 1e-12);
    }
    // The limit is not a fixed share of the range: 20 bar gives 0.1 bar, which is 0.5 %, while 5
    // bar gives 0.05 bar, which is 1 %.
    EXPECT_NEAR(head->getMaxAbsZeroPressure().get_double(BAR), 0.1, 1e-12);
    head->setRange(Pressure(5.0, BAR, ABSOLUTE));
    EXPECT_NEAR(head->getMaxAbsZeroPressure().get_double(BAR), 0.05, 1e-12);
    // An unknown pressure is refused as a range, and the 5 bar set before remains.
    EXPECT_EQ(head->setRange(Pressure()), 0);
    EXPECT_EQ(head->getRange().get_double(BAR), 5.0);
}

TEST_F(HeadRecord, LinearityByTheHeadsRules)
{
    head->setModelType(Ui::MODEL_KLT2600G);
    cLinearity& own = head->getLinearity(GAUGE);
    own.setIntercept(0, 0.5);
    // Compares addresses: repeated calls must return the same stored table, not a copy, or edits
    // made through the reference would be lost.
    EXPECT_EQ(&head->getLinearity(GAUGE), &own);
    // Not the head's: an empty table, set back to identity whatever was written into it.
    cLinearity& empty = head->getLinearity(BI_DIRECTIONAL);
    empty.setIntercept(0, 0.5);
    EXPECT_EQ(head->getLinearity(BI_DIRECTIONAL).getIntercept(0), 0.0);
    EXPECT_EQ(head->getLinearity(ABSOLUTE).getIntercept(0), 0.0);
    head->AllowNonNativeLinearity(true);
    EXPECT_NE(&head->getLinearity(BI_DIRECTIONAL), &empty);
    EXPECT_EQ(&head->getLinearity(BI_DIRECTIONAL), &empty); // the permission was for one call
    // The option overrides even the native type, so the head's own table is no longer handed out.
    cOption::bOptions[eOption::DISABLE_HEAD_LINEARITY] = true;
    EXPECT_NE(&head->getLinearity(GAUGE), &own);
}

TEST_F(HeadRecord, Texts)
{
    head->setModelType(Ui::MODEL_KLT2600A);
    head->setSerialNumber("1234");
    head->setRange(Pressure(2.5, BAR, ABSOLUTE));
    EXPECT_EQ(head->getFullHeadString(), "KLT2600A: 1234: 2.5 bar");
    EXPECT_EQ(head->getShortHeadString(), "1234: 2.5 bar");
    EXPECT_EQ(head->getFileVersionString(), " 0.0");
    EXPECT_EQ(head->getKnString(SOURCE_SYSTEM, GAUGE), "0.0999973");
    EXPECT_EQ(head->getPistonCylinderString(), "0.1000 0.0000  7920 0.000009");
    EXPECT_EQ(head->getMotorTypeString(), "");
    head->setMotorType(Ui::MOTOR_BRUSHLESS);
    EXPECT_EQ(head->getMotorTypeString(), "Brushless");
    EXPECT_EQ(head->getMotorLimitString(), "325 mA");
    // Nobody set this speed: choosing the brushless type brought it along with the current limit.
    // Choosing the same type again must not overwrite a speed set since.
    EXPECT_EQ(head->getMotorSpeedString(), "95%");
    head->setMotorSpeed(50);
    head->setMotorType(Ui::MOTOR_BRUSHLESS); // the same type keeps the speed
    EXPECT_EQ(head->getMotorSpeed(), 50u);
    // Any other type: no text, never the previous one.
    head->setMotorType(static_cast<Ui::eMotorType>(5));
    EXPECT_EQ(head->getMotorTypeString(), "");
    head->setModelType(Ui::MODEL_NONE);
    EXPECT_EQ(head->getFullHeadString(), "");
}

// Copy, comparison and differences must agree on which fields count: a field ignored by the
// comparison must not appear as a difference either.
TEST_F(HeadRecord, CopyComparisonAndDifferences)
{
    head->setName("A");
    head->setCertificate(GAUGE, "C-1");
    // Set away from the built delay so that the check on the copy can tell whether the delay was
    // carried over.
    head->setPressureStableDelay(10.0);
    cHead copy(*head);
    EXPECT_TRUE(copy == *head);
    // The copy has its own history with the built delay, and no limit.
    EXPECT_EQ(copy.getReadings().getStableDelay(), cStabilityReadings::BUILT_DELAY_MS);

    // Nominal uncertainty takes no part in comparing heads, so the two remain equal and no row is
    // listed.
    copy.setNominalUncertainty(BI_DIRECTIONAL, 20.0);
    EXPECT_TRUE(copy == *head);
    EXPECT_TRUE(copy.getDifferences(*head).empty());

    copy.setCertificate(GAUGE, "C-2");
    EXPECT_FALSE(copy == *head);
    const auto rows = copy.getDifferences(*head);
    ASSERT_EQ(rows.size(), 1u);
    // In each row, mine is the value of the head the call is made on and theirs that of the
    // argument.
    EXPECT_EQ(rows[0].name, "Gauge Certificate");
    EXPECT_EQ(rows[0].mine, "C-2");
    EXPECT_EQ(rows[0].theirs, "C-1");

    cHead other;
    other = *head;
    EXPECT_TRUE(other == *head);
    other.setKnUnits(PSI);
    EXPECT_EQ(other.getDifferences(*head).front().name, "Kn Units");
}

TEST_F(HeadRecord, BaseAndHeadMatched)
{
    // Case and surrounding spaces do not count in the match. Two blank numbers do not match,
    // although they are equal once trimmed.
    head->setBaseSerialNumber(" ab12 ", "AB12");
    EXPECT_TRUE(head->getUncertainty(GAUGE).getMatchedBaseAndHead());
    head->setBaseSerialNumber("", "  ");
    EXPECT_FALSE(head->getUncertainty(ABSOLUTE).getMatchedBaseAndHead());
}

TEST(HeadPress, SettingsAndLimits)
{
    cHeadPress press;
    // The height limit has a small tolerance: 30.48005 m passes and is stored as given, while 30.5
    // m is refused and leaves it unchanged.
    EXPECT_EQ(press.SetHeight(30.48005), 1);
    EXPECT_TRUE(press.GetEnable());
    EXPECT_EQ(press.SetHeight(30.5), 0);
    EXPECT_EQ(press.GetHeight(), 30.48005);
    // A height this close to zero is accepted but switches the correction off. Negative heights
    // are valid and switch it on again.
    EXPECT_EQ(press.SetHeight(0.0000005), 1);
    EXPECT_FALSE(press.GetEnable());
    EXPECT_EQ(press.SetHeight(-10.0), 1);
    EXPECT_TRUE(press.GetEnable());
    // NaN compares false with both limits, so a test for too high or too low alone would let it
    // through.
    EXPECT_EQ(press.SetHeight(NAN), 0);
    EXPECT_EQ(press.SetTemperature(100.00005), 1);
    EXPECT_EQ(press.SetTemperature(-0.001), 0);
    EXPECT_EQ(press.SetGasType(static_cast<Ui::eReferenceLevelGasType>(2)), 0);
    // An index outside the known settings gives NaN instead of a number that could pass for a
    // limit.
    EXPECT_TRUE(std::isnan(cHeadPress::GetLimit(static_cast<eHeadPressureData>(3), true)));
}

TEST_F(HeadRecord, GravityIsSharedByEveryHead)
{
    cHead second(monitor);
    // A value out of range is refused and the shared gravity stays at standard.
    EXPECT_EQ(head->setLocalGravity(Acceleration(9.59, M_PER_S2)), 0);
    EXPECT_EQ(cHeadPress::GetGravity(), cHeadPress::STANDARD_GRAVITY);
    EXPECT_EQ(second.setLocalGravity(Acceleration(9.81, M_PER_S2)), 1);
    // Cg is local over standard gravity, here about 1.00034. The first head shows it although the
    // value was set through the second.
    EXPECT_NEAR(head->Cg(), 9.81 / 9.80665, 1e-15);
    EXPECT_NEAR(second.Cg(), 9.81 / 9.80665, 1e-15);
}
} // namespace
