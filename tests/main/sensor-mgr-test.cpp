// The sensor manager's devices, units, conversions, readings, decimals and pressures.
#include "tests/main/sensor-mgr-fixture.h"

#include "instrument/communications/comm-memory.h"
#include "instrument/utility/power-on-keys.h"

#include <cmath>

using Ui::DEVICE_AMB_PRESS;
using Ui::DEVICE_AMB_TEMP;
using Ui::DEVICE_BARO;
using Ui::DEVICE_HEAD;
using Ui::DEVICE_HEAD_TEMP;
using Ui::DEVICE_HUMIDITY;
using Ui::DEVICE_VACUUM;

namespace
{
// A device number without a sensor behind it; the unknown-device test uses it to reach the
// fallback answers.
const Ui::eDevice DEVICE_7 = static_cast<Ui::eDevice>(7);
} // namespace

// Each row puts both fakes into a known state, asks for the barometer with a port and checks which
// object serves. The rows fix the preference: a barometer already up wins without a connection
// attempt, otherwise the external one is tried first and the internal one serves only when that
// fails.
TEST_F(SensorMgrTest, TheServingBarometerIsChosenAtStart)
{
    struct
    {
        const char* name;
        bool extUp;
        bool extAnswers;
        bool baroUp;
        bool baroAnswers;
        const cSensor* serving; // nullptr: the placeholder
        // Whether connect() of the external fake is expected to run. It is false when either
        // barometer is already up, and true in the "none" row, where the attempt is made and
        // fails.
        bool extTried;
        const char* keyword;
    } const cases[] = {
        {"external answers", false, true, false, false, &ext, true, "EXTERNALBARO"},
        {"external already up", true, false, false, false, &ext, false, "EXTERNALBARO"},
        {"internal answers", false, false, false, true, &baro, true, "BARO"},
        // An internal barometer already up keeps the external one from being tried.
        {"internal already up", false, true, true, false, &baro, false, "BARO"},
        {"none", false, false, false, false, nullptr, true, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The fakes are shared by the rows, so both go down and the flag is cleared first; a
        // barometer left up by the row before would decide the next one.
        ext.Down();
        baro.Down();
        ext.connectCalled = false;
        if (c.extUp)
            ext.Up(0, 1.2, 1.0);
        if (c.baroUp)
            baro.Up(0, 1.2, 1.0);
        ext.connectAnswer = c.extAnswers;
        baro.connectAnswer = c.baroAnswers;
        cSensor& s = mgr.GetSensor(COMM_USB_4, DEVICE_BARO);
        // Addresses are compared, not values: the manager hands out the very sensor object, or the
        // one shared placeholder when nothing serves.
        EXPECT_EQ(&s, c.serving ? c.serving : &cSensorMgr::NoSensor());
        EXPECT_EQ(ext.connectCalled, c.extTried);
        // Name and presence are asked after the search above and must agree with it: an empty name
        // goes with GetBaroPresent() being false.
        EXPECT_EQ(mgr.GetDeviceName(DEVICE_BARO).GetString(), c.keyword);
        EXPECT_EQ(mgr.GetBaroPresent(), c.serving != nullptr);
    }
}

TEST_F(SensorMgrTest, FindingTheDevicesRaisesLinearityErrorsAndTellsTheHeadOfTheBase)
{
    board.probe.connectAnswer = true;
    // The probe connects but with unusable coefficients, so the search must raise its linearity
    // error although the device was found.
    board.probe.BadLinearity();
    baro.connectAnswer = true;
    board.vacuum.connectAnswer = true;
    // Starts false, so that the true expected below can only come from FindSensors() having found
    // the vacuum sensor.
    head.absoluteBase = false;
    mgr.FindSensors(COMM_USB_1, COMM_USB_4, COMM_USB_2);
    // connect() of the fake leaves the coefficients as they were: not valid.
    EXPECT_TRUE(cError::HasErrorCode(ERR_HEAD_TEMP_LINEARITY_TOLERANCE));
    EXPECT_TRUE(cError::HasErrorCode(ERR_BARO_LINEARITY_TOLERANCE));
    EXPECT_TRUE(head.absoluteBase);
    EXPECT_TRUE(mgr.GetVacuumSensorFound());
    EXPECT_TRUE(mgr.IsInitialized(DEVICE_BARO));

    // Without the vacuum sensor the head is not told of a base and the reading shows the gap.
    cSensorMgr other;
    // Both lines are needed: the sensor is still up from the first search, and connectAnswer is
    // still true, so after Down() alone the new manager could connect it again.
    board.vacuum.Down();
    board.vacuum.connectAnswer = false;
    head.absoluteBase = false;
    other.FindSensors(COMM_USB_1, COMM_USB_4, COMM_USB_2);
    EXPECT_FALSE(head.absoluteBase);
    EXPECT_FALSE(other.GetVacuumSensorFound());
    // An absent sensor answers differently in its two forms: the text is the marker ".0.0", while
    // the number is a plain 0.0 that cannot be told from a real zero.
    EXPECT_EQ(other.GetSensorReadingString(DEVICE_VACUUM).GetString(), ".0.0");
    EXPECT_EQ(other.GetSensorReading(DEVICE_VACUUM).GetDouble(0), 0.0);
}

TEST_F(SensorMgrTest, UnknownDevicesAnswerThePlaceholderAndEmptyTexts)
{
    // With all sensors up, the empty answers below come from the device number and not from a
    // missing sensor.
    AllUp();
    EXPECT_EQ(&mgr.GetSensor(DEVICE_7), &cSensorMgr::NoSensor());
    EXPECT_FALSE(mgr.IsInitialized(DEVICE_7));
    EXPECT_EQ(mgr.GetDeviceName(DEVICE_7).GetString(), "");
    EXPECT_EQ(mgr.GetDeviceModel(DEVICE_7).GetString(), "");
    EXPECT_EQ(mgr.GetDeviceID(DEVICE_7).GetString(), "");
    EXPECT_EQ(mgr.GetUnits(DEVICE_7).GetString(), "");
    EXPECT_EQ(mgr.GetCalUnits(DEVICE_7).GetString(), "");
    // The value is not passed through: 5.0 comes back as 0.0, unlike humidity, whose conversion
    // returns its input.
    EXPECT_EQ(mgr.current_to_native(DEVICE_7, 5.0), 0.0);
    EXPECT_FALSE(mgr.Units(DEVICE_7, Text("14")));
    // No barometer: "" rather than the text of the call before.
    baro.Down();
    mgr.GetDeviceName(DEVICE_HEAD);
    EXPECT_EQ(mgr.GetDeviceName(DEVICE_BARO).GetString(), "");
}

TEST_F(SensorMgrTest, IdentityTexts)
{
    AllUp();
    // The stray blanks and lower case are deliberate: the ID text must come out trimmed and in
    // upper case. Its second field, HEADTEMP, is the device's keyword and does not come from the
    // identity given here.
    board.probe.Identity("tovrak ", " 12", "1.1");
    EXPECT_EQ(mgr.GetDeviceID(DEVICE_HEAD_TEMP).GetString(), "TOVRAK, HEADTEMP, 12, 1.1");
    EXPECT_EQ(mgr.GetDeviceID(DEVICE_HEAD).GetString(), "TOVRAK, HEAD2650-50, 4711, V2.1");
    EXPECT_EQ(mgr.GetDeviceModel(DEVICE_HEAD).GetString(), "HEAD2650-50");
    EXPECT_EQ(mgr.GetDeviceModel(DEVICE_AMB_TEMP).GetString(), "AMBTEMP");
    EXPECT_EQ(mgr.GetDeviceManufacturer(DEVICE_HEAD).GetString(), "TOVRAK");
    EXPECT_EQ(mgr.GetDeviceName(DEVICE_HUMIDITY).GetString(), "AMBRH");
    EXPECT_EQ(mgr.GetDeviceID(DEVICE_BARO).GetString(), baro.getID());
    EXPECT_EQ(mgr.GetSensorZDC(DEVICE_BARO).GetString(), "");
    EXPECT_EQ(mgr.GetOptionCode(DEVICE_HEAD).GetString(), "");

    struct
    {
        double ppm;
        // A fraction of full scale. Above 0 and up to 1 it gives the IS form with the percentage,
        // so 0.2 reads IS-20 and 1.0 reads IS-100; 0.0 and 1.5 lie outside and fall back to FS.
        // The ppm figure is divided by 10000 for percent: 25 ppm is 0.0025%.
        double cutoff;
        const char* text;
    } const accuracy[] = {
        {25.0, 0.0, "  0.0025% FS"},
        {25.0, 0.2, "  0.0025% IS-20"},
        {100.0, 1.0, "  0.0100% IS-100"},
        {100.0, 1.5, "  0.0100% FS"},
    };
    for (const auto& a : accuracy)
    {
        head.uncertaintyPpm = a.ppm;
        head.cutoff = a.cutoff;
        EXPECT_EQ(mgr.GetAccuracy(DEVICE_HEAD).GetString(), a.text);
    }
    // Capabilities of the head.
    EXPECT_TRUE(mgr.HasLinearityCorrection(DEVICE_HEAD));
    EXPECT_TRUE(mgr.HasAccuracy(DEVICE_HEAD));
    EXPECT_FALSE(mgr.HasFeature(DEVICE_HEAD, FEATURE_CAL_INTERVAL));
    EXPECT_FALSE(mgr.HasFeature(DEVICE_HEAD, FEATURE_RTCC));
}

TEST_F(SensorMgrTest, ConversionsByDeviceUnitAndValue)
{
    AllUp();
    // Working and calibration units differ on purpose, so a conversion that picks the wrong one of
    // the two gives a visibly wrong number.
    head.units = PSI;
    head.calUnits = KPA;
    struct
    {
        Ui::eDevice device;
        unsigned unit;
        double current;
        // Native units are bar for pressures and degrees Celsius for temperatures. The vacuum row
        // is 1000 mTorr = 1 Torr = 1.01325 / 760 bar. Humidity has no conversion, so 45 stays 45
        // whatever unit number was set.
        double native;
    } const cases[] = {
        {DEVICE_HEAD, PSI, 14.503773773020923, 1.0},
        {DEVICE_HEAD_TEMP, DEG_F, 212.0, 100.0},
        {DEVICE_AMB_TEMP, KELVIN, 273.15, 0.0},
        {DEVICE_AMB_PRESS, MBAR, 1013.25, 1.01325},
        {DEVICE_BARO, MBAR, 1013.25, 1.01325},
        {DEVICE_VACUUM, MTORR, 1000.0, 0.0013332236842105263},
        {DEVICE_HUMIDITY, BAR, 45.0, 45.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.device);
        // The head's unit was set directly on the fake above; the other devices take theirs
        // through Units(), which expects the unit's number as text.
        if (c.device != DEVICE_HEAD)
        {
            ASSERT_TRUE(mgr.Units(c.device, Text(std::to_string(c.unit))));
        }
        // The tolerance is relative for values above 1 and absolute below, so the tiny vacuum
        // value does not demand more precision than a double conversion gives.
        EXPECT_NEAR(mgr.current_to_native(c.device, c.current), c.native, 1e-12 * std::max(1.0, c.native));
        EXPECT_NEAR(mgr.native_to_current(c.device, c.native, false), c.current, 1e-9 * std::max(1.0, c.current));
    }
    // Differences: a temperature step has no offset.
    ASSERT_TRUE(mgr.Units(DEVICE_HEAD_TEMP, Text("2")));
    // 9 degrees Fahrenheit of difference are 9 * 5 / 9 = 5 degrees Celsius. Converted as a
    // reading, with the offset of 32, the same 9 would give about -12.8.
    EXPECT_NEAR(mgr.current_to_rel_native(DEVICE_HEAD_TEMP, 9.0), 5.0, 1e-12);
    EXPECT_NEAR(mgr.native_to_rel_current(DEVICE_HEAD_TEMP, 5.0), 9.0, 1e-12);
    // Calibration units: the head in kPa, the probe in degrees Celsius.
    EXPECT_NEAR(mgr.current_to_calunits(DEVICE_HEAD, 14.503773773020923), 100.0, 1e-9);
    EXPECT_NEAR(mgr.calunits_to_current(DEVICE_HEAD, 100.0), 14.503773773020923, 1e-9);
    EXPECT_NEAR(mgr.current_to_calunits(DEVICE_HEAD_TEMP, 212.0), 100.0, 1e-9);
    // A gauge head value read as a difference is not shifted by the ambient pressure.
    head.units = BAR;
    head.current = ABSOLUTE;
    // An ambient pressure other than zero makes a wrong shift show: 2.0 would become 2.9. The last
    // argument, true, asks for a difference.
    Pressure::ambient_pressure = Pressure(0.9, BAR, BAROMETER);
    EXPECT_DOUBLE_EQ(mgr.native_to_current(DEVICE_HEAD, 2.0, true), 2.0);
}

TEST_F(SensorMgrTest, TheBarometricUnitMovesAllThreeAndIsStoredOnce)
{
    AllUp();
    // Set through the ambient pressure, yet the board and both barometers must follow, and a
    // single stored entry holds the number for all three.
    ASSERT_TRUE(mgr.Units(DEVICE_AMB_PRESS, Text("15")));
    EXPECT_EQ(board.getPressUnits(), MBAR);
    EXPECT_EQ(baro.getUnits(), MBAR);
    EXPECT_EQ(ext.getUnits(), MBAR);
    EXPECT_EQ(Stored(ePowerOn::BAROMETER_UNITS), 15u);
    // The count is kept to show that a refused unit causes no refresh of the instrument either,
    // not just that the units stay.
    const int refreshes = instrument.refreshes;
    // Percent of full scale, a word, a number out of the table: refused, nothing changes.
    for (const char* bad : {"33", "MBAR", "", "99", "-1"})
    {
        EXPECT_FALSE(mgr.Units(DEVICE_BARO, Text(bad))) << bad;
        EXPECT_EQ(baro.getUnits(), MBAR) << bad;
        EXPECT_EQ(ext.getUnits(), MBAR) << bad;
    }
    EXPECT_EQ(instrument.refreshes, refreshes);
    EXPECT_EQ(Stored(ePowerOn::BAROMETER_UNITS), 15u);
    // Humidity takes any pressure unit number and changes nothing.
    EXPECT_TRUE(mgr.Units(DEVICE_HUMIDITY, Text("14")));
    EXPECT_FALSE(mgr.Units(DEVICE_HUMIDITY, Text("99")));
    // One temperature unit for both temperature devices.
    ASSERT_TRUE(mgr.Units(DEVICE_AMB_TEMP, Text("2")));
    EXPECT_EQ(board.probe.getUnits(), DEG_F);
    EXPECT_EQ(mgr.GetUnits(DEVICE_HEAD_TEMP).GetUnsigned(0), 2u);
    EXPECT_FALSE(mgr.Units(DEVICE_HEAD_TEMP, Text("5")));
    // The head's unit: the head decides, its peak is reset.
    const int peaks = head.peakResets;
    EXPECT_TRUE(mgr.Units(Ui::UNITS_TARGET_HEAD, Text("1")));
    EXPECT_EQ(head.units, PSI);
    // One unit change resets the peak exactly twice, so dropping or adding a reset in that path
    // fails here.
    EXPECT_EQ(head.peakResets, peaks + 2);
    EXPECT_EQ(Stored(ePowerOn::UNITS), 1u);
    EXPECT_FALSE(mgr.Units(DEVICE_HEAD, Text("33")));
    // Auxiliary fields and user bases.
    EXPECT_TRUE(mgr.Units(Ui::UNITS_TARGET_AUX2, Text("23")));
    // The auxiliary fields count from 1 and the array from 0, so AUX2 is index 1.
    EXPECT_EQ(head.secondary[1], KPA);
    EXPECT_EQ(Stored(ePowerOn::SECONDARY_UNITS_AUX2), 23u);
    EXPECT_TRUE(mgr.Units(Ui::UNITS_TARGET_USER1_BASE, Text("15")));
    EXPECT_EQ(Pressure::get_user_base1(), MBAR);
    EXPECT_EQ(Stored(ePowerOn::USER_UNITS_BASE_1), 15u);
}

TEST_F(SensorMgrTest, DecimalsFollowRangeUnitAndResolution)
{
    AllUp();
    struct
    {
        Ui::eDevice device;
        unsigned unit;
        unsigned resolution;
        // The digits of the resolution less the digits before the point of the range's maximum.
        // The barometer in psi: 1.2 bar is about 17.4, two digits, so 6 - 2 = 4. The vacuum in
        // mTorr: 760000 has six, so 7 - 6 = 1.
        unsigned decimals;
    } const cases[] = {
        // 0 to 1.2 bar shown in mbar: 1200 at 8 digits leaves 4 decimals, at 7 three.
        {DEVICE_BARO, MBAR, 8, 4},
        {DEVICE_BARO, MBAR, 7, 3},
        {DEVICE_BARO, BAR, 8, 7},
        {DEVICE_BARO, PSI, 6, 4},
        // The ambient pressure's limit is 6 digits: 1.2 bar is 1200 mbar, two decimals.
        {DEVICE_AMB_PRESS, MBAR, 8, 2},
        // The vacuum sensor is laid out for one standard atmosphere (760000 mTorr), whatever
        // its range.
        {DEVICE_VACUUM, MTORR, 7, 1},
        {DEVICE_VACUUM, BAR, 7, 6},
        // Temperatures and humidity: two.
        {DEVICE_HEAD_TEMP, DEG_C, 7, 2},
        {DEVICE_HUMIDITY, BAR, 7, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.device) + " " + std::to_string(c.unit) + " " + std::to_string(c.resolution));
        // The resolution goes in before the unit, and the decimals are read straight after
        // Units(). ReadingTexts does it the other way round and therefore calls
        // CalculateDecimalPoint() itself.
        mgr.GetSensor(c.device).SetResolution(c.resolution);
        if (c.device == DEVICE_BARO)
            baro.SetResolutionDirect(c.resolution);
        ASSERT_TRUE(mgr.Units(c.device, Text(std::to_string(c.unit))));
        EXPECT_EQ(mgr.GetDecimalPoint(c.device), c.decimals);
    }
    // The digit count changes at the power of ten: 1000.0 has four digits before the point and
    // leaves 3 of 7, 999.99 has three and leaves 4. A resolution of 0 answers 1 instead of
    // wrapping below zero.
    EXPECT_EQ(cSensorMgr::GetMaxDecimalPoint(1000.0, 7), 3u);
    EXPECT_EQ(cSensorMgr::GetMaxDecimalPoint(999.99, 7), 4u);
    EXPECT_EQ(cSensorMgr::GetMaxDecimalPoint(5.0, 0), 1u);
    // Digits short of the limit are taken off the decimals: 3 - (8 - 5) = 0. A resolution above
    // the limit, 8 against 7, adds none, so 4 stays 4.
    EXPECT_EQ(cSensorMgr::GetAdjustedMaxDecimal(3, 5, 8), 0u);
    EXPECT_EQ(cSensorMgr::GetAdjustedMaxDecimal(4, 8, 7), 4u);
    EXPECT_EQ(cSensorMgr::GetResolutionMaxLimit(DEVICE_HEAD), 8u);
    EXPECT_EQ(cSensorMgr::GetResolutionMaxLimit(DEVICE_AMB_PRESS), 6u);
    EXPECT_EQ(cSensorMgr::GetResolutionMaxLimit(DEVICE_VACUUM), 7u);
}

TEST_F(SensorMgrTest, ReadingTexts)
{
    AllUp();
    ASSERT_TRUE(mgr.Units(DEVICE_BARO, Text("15")));
    // Set after the unit, so the decimals must be worked out again before the text is read; at 8
    // digits, 1013.25 mbar then carries four of them.
    baro.SetResolutionDirect(8);
    mgr.CalculateDecimalPoint();
    EXPECT_EQ(mgr.GetSensorReadingString(DEVICE_BARO).GetString(), "1013.2500");
    EXPECT_NEAR(mgr.GetSensorReading(DEVICE_BARO).GetDouble(0), 1013.25, 1e-6);
    // A vacuum above the sensor's range shows the overrange mark; the number stays a number.
    board.vacuum.Read(0.002);
    EXPECT_EQ(mgr.GetSensorReadingString(DEVICE_VACUUM).GetString(), "++++++");
    EXPECT_NEAR(mgr.GetSensorReading(DEVICE_VACUUM).GetDouble(0), 0.002, 1e-12);
    board.ambientTemp.Down();
    EXPECT_EQ(mgr.GetSensorReadingString(DEVICE_AMB_TEMP).GetString(), ".0.0");
}

TEST_F(SensorMgrTest, HeadRangesFollowTheMeasuredType)
{
    struct
    {
        PType native;
        PType current;
        // Goes into the head's absoluteBase. For an absolute head it decides whether one
        // atmosphere is added to both ends of the range: without the base 0 to 10 becomes 1.01325
        // to 11.01325, with it the range stays.
        bool base;
        double max;
        double min;
    } const cases[] = {
        {GAUGE, GAUGE, false, 10.0, 0.0},
        {GAUGE, ABSOLUTE, false, 11.01325, 1.01325},
        {GAUGE, BI_DIRECTIONAL, false, 8.98675, -1.01325},
        {ABSOLUTE, ABSOLUTE, false, 11.01325, 1.01325},
        {ABSOLUTE, ABSOLUTE, true, 10.0, 0.0},
    };
    for (const auto& c : cases)
    {
        head.native = c.native;
        head.current = c.current;
        head.absoluteBase = c.base;
        EXPECT_NEAR(mgr.GetRangeMax(DEVICE_HEAD), c.max, 1e-12) << c.native << c.current << c.base;
        EXPECT_NEAR(mgr.GetRangeMin(DEVICE_HEAD), c.min, 1e-12) << c.native << c.current << c.base;
    }
    // The absolute head reads the same type in both halves; the base alone switches InEmulation().
    head.native = ABSOLUTE;
    head.current = ABSOLUTE;
    head.absoluteBase = true;
    EXPECT_TRUE(mgr.InEmulation());
    head.absoluteBase = false;
    EXPECT_FALSE(mgr.InEmulation());
}

TEST_F(SensorMgrTest, MeasureTypeChangesInItsOrder)
{
    head.native = GAUGE;
    head.current = GAUGE;
    // A type that cannot be selected is refused before the head is touched, which the empty call
    // list confirms.
    EXPECT_FALSE(mgr.MeasureType(RATE));
    EXPECT_TRUE(head.calls.empty());
    EXPECT_TRUE(mgr.MeasureType(ABSOLUTE));
    // The whole list is compared, so order and number both count: the type is set first, then the
    // tare is dealt with, then the head updates. The board is given the new type as well.
    EXPECT_EQ(head.calls, (std::vector<std::string>{"type", "tare", "update"}));
    EXPECT_EQ(board.getPressureType(), ABSOLUTE);
    EXPECT_TRUE(mgr.ToggleMeasureType());
    EXPECT_EQ(head.current, GAUGE);
    // After the toggle the head reads GAUGE, and the emulated type is the other one. InAbsolute()
    // holds although head.current is GAUGE, so it must not be taken for the type in use.
    EXPECT_EQ(mgr.GetMeasureTypeEmulated(), ABSOLUTE);
    EXPECT_TRUE(mgr.MeasureTypeEmulated());
    EXPECT_TRUE(mgr.InAbsolute());
    // The head's value gains one atmosphere, 1.0 + 1.01325; other devices come back unchanged.
    EXPECT_NEAR(mgr.EmulationAdjust(DEVICE_HEAD, 1.0), 2.01325, 1e-12);
    EXPECT_EQ(mgr.EmulationAdjust(DEVICE_BARO, 1.0), 1.0);
}

TEST_F(SensorMgrTest, BarometricAndResidualPressures)
{
    struct
    {
        Pressure p;
        // The accepted range is above 0 and up to 17 psi inclusive. Unset and infinite pressures
        // are refused like those out of range.
        bool accepted;
    } const baroCases[] = {
        {Pressure(17.0, PSI, BAROMETER), true},
        {Pressure(17.0001, PSI, BAROMETER), false},
        {Pressure(0.0, BAR, BAROMETER), false}, // a barometer reading 0 is broken
        {Pressure(0.001, BAR, BAROMETER), true},
        {Pressure(-0.001, BAR, BAROMETER), false},
        {Pressure(), false},
        {Pressure(std::numeric_limits<double>::infinity(), BAR, BAROMETER), false},
    };
    for (const auto& c : baroCases)
    {
        // Taken before each attempt, since the last accepted value differs along the table; a
        // refusal must leave exactly that value in place.
        const Pressure before = mgr.GetBaroPressure();
        EXPECT_EQ(mgr.SetBaroPressure(c.p), c.accepted) << c.p.get_double(PSI);
        if (!c.accepted)
        {
            EXPECT_EQ(mgr.GetBaroPressure().get_double(BAR), before.get_double(BAR));
        }
    }
    // Only the two accepted rows, 17 psi and 0.001 bar, may have been passed on to the head.
    EXPECT_EQ(head.baro.size(), 2u);

    // Not evacuated: handed on as it is, never as a usable vacuum.
    EXPECT_TRUE(mgr.SetResidualPressure(Pressure(2000.0, MTORR, ABSOLUTE)));
    EXPECT_NEAR(mgr.GetResidualPressure().get_double(MTORR), 2000.0, 1e-9);
    ASSERT_EQ(head.residual.size(), 1u);
    EXPECT_NEAR(head.residual[0].get_double(MTORR), 2000.0, 1e-9);
    // A negative or unset residual pressure is dropped entirely: the head still holds the one
    // entry from above.
    EXPECT_FALSE(mgr.SetResidualPressure(Pressure(-1.0, PA, ABSOLUTE)));
    EXPECT_FALSE(mgr.SetResidualPressure(Pressure()));
    EXPECT_EQ(head.residual.size(), 1u);

    EXPECT_DOUBLE_EQ(cSensorMgr::GetStandardAtmosphereNative(), 1.01325);
    // The option is read at the call: the same function now answers 1.0 bar instead of 1.01325.
    cOption::bOptions[eOption::METRIC] = true;
    EXPECT_DOUBLE_EQ(cSensorMgr::GetStandardAtmosphereNative(), 1.0);
}

TEST_F(SensorMgrTest, TheExternalBarometersCalibrationUnitServesWhileItServes)
{
    // A quartz transducer answering in mbar, on an in-memory port.
    cCommMemory port(COMM_USB_2);
    port.Connect(sCommParam());
    // Each request is answered while it is being written, so the reply is waiting when the driver
    // reads. The handler has to be in place before the barometer is constructed, because it is
    // expected to be initialized right after.
    port.onWrite = [&](const std::string& text) {
        if (text == "*0100SN\r\n")
            port.Inject("*0001SN=77\r\n");
        else if (text == "*0100UN\r\n")
            port.Inject("*0001UN=2\r\n");
        else if (text.compare(0, 5, "*0100") == 0)
            port.Inject("*0001XX=1\r\n");
    };
    cExternalBarometer quartz(COMM_NONE, port);
    ASSERT_TRUE(quartz.isInitialized());
    // Registered before FindSensors(), which then has to choose this object over the fixture's
    // barometers.
    cObjects::externalBarometer = &quartz;
    mgr.FindSensors(COMM_USB_1, COMM_USB_4, COMM_USB_2);
    ASSERT_EQ(&mgr.GetSensor(DEVICE_BARO), &quartz);
    // The internal barometer, absent, knows no unit.
    ASSERT_EQ(baro.getCalUnits(), INVALID);
    EXPECT_EQ(mgr.GetCalUnits(DEVICE_BARO).GetUnsigned(0), static_cast<unsigned>(MBAR));
    // The working unit is bar here, so 1.0 becomes 1000 mbar and back.
    EXPECT_NEAR(mgr.current_to_calunits(DEVICE_BARO, 1.0), 1000.0, 1e-9);
    EXPECT_NEAR(mgr.calunits_to_current(DEVICE_BARO, 1000.0), 1.0, 1e-12);
    EXPECT_EQ(mgr.GetDeviceName(DEVICE_BARO).GetString(), "EXTERNALBARO");
    // The transducer is a local of this test, so the global pointer goes back to the fixture's
    // fake before it is destroyed.
    cObjects::externalBarometer = &ext;
}
