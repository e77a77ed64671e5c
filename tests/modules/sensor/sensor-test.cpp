// The sensor base without a module: identity, setters, limits, calibration arithmetic and the
// reading pattern.
#include "instrument/modules/sensor/sensor.h"

#include "instrument/utility/option.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
// A NaN makes any ordered comparison false, so a check written as "refuse if above the limit"
// would let it in. The setter and calibration tests below pass it to make sure it is refused.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A sensor whose module data a test sets directly.
class cBenchSensor : public cSensor
{
public:
    // Writes the fields directly, past the setters and their checks. The accuracy stays text, as a
    // module would give it, because the sensor works out its adjustment limit from that text.
    void Preset(const std::string& acc, double min, double max, eSensorSeries s = SENSOR_SERIES_NONE)
    {
        accuracy = acc;
        rangeMin = min;
        rangeMax = max;
        series = s;
    }
    // One measuring cycle: the raw value has to be in place before Calculate works on it. With the
    // filter off the value reaches GetReading unchanged.
    void Read(double value)
    {
        SetReading(value);
        Calculate();
    }
    void SetVersion(const std::string& v) { version = v; }
};
} // namespace

TEST(Sensor, APlaceholderCarriesTheDefaults)
{
    cSensor s;
    EXPECT_EQ(s.getManufacturer(), "TOVRAK");
    EXPECT_EQ(s.getModel(), "VIRTUAL");
    EXPECT_EQ(s.GetSerialNumber(), "0000000");
    EXPECT_EQ(s.getID(), "TOVRAK,VIRTUAL,0000000,0.0");
    EXPECT_EQ(s.getDateOfCal(), "030917");
    EXPECT_EQ(s.GetCertificate(), "no cert");
    EXPECT_EQ(s.GetBDC(), "000000");
    EXPECT_EQ(s.getAddress(), '*');
    EXPECT_FALSE(s.isInitialized());
    EXPECT_FALSE(s.isConnected());
    EXPECT_EQ(s.getProtocol(), nullptr);
    EXPECT_TRUE(s.HasFeature(FEATURE_MODULE_PROTOCOL));
    // Starts at 1 because index 0 is the module protocol, the one feature a new sensor has.
    for (unsigned i = 1; i < SENSOR_FEATURE_COUNT; ++i)
        EXPECT_FALSE(s.HasFeature(i)) << i;
    EXPECT_FALSE(s.HasFeature(11));
    // An index that names no feature reads as off and cannot be switched on.
    EXPECT_FALSE(s.SetFeature(11, true));
    // Nothing to talk to: the module data cannot be read.
    EXPECT_FALSE(s.transferDataFromSensor(false));
}

TEST(Sensor, IdentityFieldsKeepTheirLengths)
{
    cSensor s;
    // Nine characters fit and a tenth is refused, which leaves the old name. Model and serial
    // number behave differently: they are cut, to 15 and 12 characters.
    EXPECT_TRUE(s.setManufacturer("ABCDEFGHI"));
    EXPECT_FALSE(s.setManufacturer("ABCDEFGHIJ"));
    EXPECT_EQ(s.getManufacturer(), "ABCDEFGHI");
    s.setModel("MODEL-0123456789");
    EXPECT_EQ(s.getModel(), "MODEL-012345678");
    s.SetSerialNumber("SN-0123456789");
    EXPECT_EQ(s.GetSerialNumber(), "SN-012345678");

    // An identity answer with fields missing leaves the missing ones as they were.
    EXPECT_TRUE(s.loadIdData("MAKER,BARO"));
    // The identity is the answer's own text, not put together from the fields: it stays
    // "MAKER,BARO" although the serial number still has a value.
    EXPECT_EQ(s.getID(), "MAKER,BARO");
    EXPECT_EQ(s.getManufacturer(), "MAKER");
    EXPECT_EQ(s.getModel(), "BARO");
    EXPECT_EQ(s.GetSerialNumber(), "SN-012345678");
    EXPECT_EQ(s.getVersion(), "0.0.0");
}

TEST(Sensor, VersionNumber)
{
    // Blanks and a leading V of either case are skipped, and reading stops where the number ends.
    // The result is a decimal number, so 2.10 equals 2.1; a text without a number counts as 0.
    const struct
    {
        const char* text;
        double number;
    } cases[] = {{"V1.07", 1.07}, {"1.08", 1.08}, {" v1.06 ", 1.06}, {"", 0.0}, {"   ", 0.0}, {"V2.10,B", 2.1}};
    for (const auto& c : cases)
    {
        cBenchSensor s;
        s.SetVersion(c.text);
        EXPECT_DOUBLE_EQ(s.getVersionDouble(), c.number) << c.text;
    }
}

TEST(Sensor, DatesCertificatesAndCheckedSetters)
{
    cSensor s;
    // Dates are kept as six digits, month, day and two-digit year, whether they come with slashes
    // and a full year or already in that form. An impossible date is refused and the old one
    // stays.
    EXPECT_TRUE(s.setDateOfCal("03/09/2017"));
    EXPECT_EQ(s.getDateOfCal(), "030917");
    EXPECT_TRUE(s.setDateOfManufacture("121520"));
    EXPECT_EQ(s.getDateOfManufacture(), "121520");
    EXPECT_FALSE(s.setDateOfCal("13/45/17"));
    EXPECT_EQ(s.getDateOfCal(), "030917");

    // The certificate is kept with blanks in place of the asterisks, and the second getter turns
    // them back.
    s.setCertificateWithAsterisk("CERT*0815*A");
    EXPECT_EQ(s.GetCertificate(), "CERT 0815 A");
    EXPECT_EQ(s.GetCertificateWithAsterisk(), "CERT*0815*A");

    // Sixteen characters are the most; '@', '#', line ends and other control characters are
    // refused, while an empty text passes.
    const struct
    {
        std::string text;
        bool ok;
    } certificates[] = {
        {"CERT-0815", true},       {"1234567890123456", true}, {"12345678901234567", false},
        {"A@B", false},            {"A#B", false},             {"CERT\r#*SAVE", false},
        {"A\nB", false},           {std::string("A\x01", 2), false}, {"", true},
    };
    for (const auto& c : certificates)
        EXPECT_EQ(cSensor::CheckCertificate(c.text), c.ok) << c.text;

    EXPECT_FALSE(s.SetResolution(4));
    EXPECT_FALSE(s.SetResolution(9));
    EXPECT_TRUE(s.SetResolution(5));
    EXPECT_TRUE(s.SetResolution(8));
    EXPECT_EQ(s.GetResolution(), 8u);
    EXPECT_TRUE(s.SetDecimalPoint(7));
    EXPECT_FALSE(s.SetDecimalPoint(8));
    EXPECT_EQ(s.GetDecimalPoint(), 7u);
    EXPECT_TRUE(s.SetCoefficient(23, 2.5));
    // Coefficients run from 0 to 23. Beyond them the setter refuses and the getter returns 0
    // instead of reading past the end.
    EXPECT_FALSE(s.SetCoefficient(24, 1.0));
    EXPECT_DOUBLE_EQ(s.GetCoefficient(23), 2.5);
    EXPECT_DOUBLE_EQ(s.GetCoefficient(24), 0.0);
}

TEST(Sensor, FilterWindowIsBoundedByTheRangeSpan)
{
    cSensor s;
    s.SetRangeMin(0.8);
    s.SetRangeMax(1.2);
    // Uses the computed span and not 0.4, because 1.2 - 0.8 is slightly less than 0.4 in binary.
    // The bound itself is allowed and the very next double above it is not.
    EXPECT_TRUE(s.SetFilterWindow(s.GetRangeSpan()));
    EXPECT_FALSE(s.SetFilterWindow(std::nextafter(s.GetRangeSpan(), 2.0)));
    EXPECT_FALSE(s.SetFilterWindow(-0.1));
    EXPECT_FALSE(s.SetFilterWindow(NaN));
    EXPECT_DOUBLE_EQ(s.GetFilterWindow(), s.GetRangeSpan());
}

TEST(Sensor, StandardAtmosphereFollowsTheMetricOption)
{
    // The option is global to the program, so its old value is put back at the end. The checks
    // between are EXPECTs, which do not leave the test early and skip that.
    const bool was = cOption::bOptions[eOption::METRIC];
    cOption::bOptions[eOption::METRIC] = true;
    EXPECT_DOUBLE_EQ(cSensor::GetStandardAtmosphere(), 1.0);
    cOption::bOptions[eOption::METRIC] = false;
    EXPECT_DOUBLE_EQ(cSensor::GetStandardAtmosphere(), 1.01325);
    const Pressure p = cSensor::GetStandardAtmospherePressure();
    EXPECT_EQ(p.get_units(), BAR);
    EXPECT_EQ(p.get_type(), BAROMETER);
    cOption::bOptions[eOption::METRIC] = was;
}

TEST(Sensor, ReadingsFollowThePeaksThroughTheFilter)
{
    cBenchSensor s;
    s.SetFilterLevel(FILTER_OFF);
    s.Read(2.0);
    s.Read(-1.0);
    s.Read(0.5);
    EXPECT_DOUBLE_EQ(s.GetReading(), 0.5);
    EXPECT_DOUBLE_EQ(s.GetUnfilteredReading(), 0.5);
    EXPECT_DOUBLE_EQ(s.GetPeakMax(), 2.0);
    EXPECT_DOUBLE_EQ(s.GetPeakMin(), -1.0);
    s.ResetPeak();
    // A reset starts both peaks from the current reading, not from 0, which might lie outside what
    // was measured.
    EXPECT_DOUBLE_EQ(s.GetPeakMax(), 0.5);
    EXPECT_DOUBLE_EQ(s.GetPeakMin(), 0.5);
}

TEST(Sensor, AdjustmentLimitComesFromTheAccuracy)
{
    // With the accuracy feature the figure before the percent sign is the limit as it stands:
    // "0.050%" gives 0.05. A text without the sign, a zero or a figure as large as 1.5 is not
    // used, and neither is a text without the feature. The limit is then 0.01, or 0.05 for the
    // ambient pressure and humidity series.
    const struct
    {
        const char* accuracy;
        bool accuracyFeature;
        eSensorSeries series;
        double limit;
    } cases[] = {
        {"0.050%", true, SENSOR_SERIES_NONE, 0.05}, {"0.02%", true, SENSOR_SERIES_NONE, 0.02},
        {"1.5%", true, SENSOR_SERIES_NONE, 0.01},   {"0.05", true, SENSOR_SERIES_NONE, 0.01},
        {"0%", true, SENSOR_SERIES_NONE, 0.01},     {"0.050%", false, SENSOR_SERIES_NONE, 0.01},
        {"0.5%", false, SENSOR_SERIES_AMB_PRESS, 0.05}, {"", true, SENSOR_SERIES_HUMIDITY, 0.05},
    };
    for (const auto& c : cases)
    {
        cBenchSensor s;
        s.Preset(c.accuracy, 0.0, 1.0, c.series);
        s.SetFeature(FEATURE_ACCURACY, c.accuracyFeature);
        EXPECT_DOUBLE_EQ(s.GetRangeCalibrationLimit(), c.limit) << c.accuracy << " " << c.series;
    }
}

// L = 0.01 over 0 to 1.2 bar: the zero band is +/-0.012 widened by T = 2.4e-7.
TEST(Sensor, ZeroAndSpanLimitsWithTheirTolerance)
{
    cBenchSensor s;
    // "0.000%" gives no usable accuracy, so the limit is the default 0.01. The widened zero band
    // ends at 0.012 + 0.00000024 = 0.01200024, between the second and third case below.
    s.Preset("0.000%", 0.0, 1.2);
    EXPECT_NEAR(s.GetZeroTolerance(), 2.4e-7, 1e-15);
    const struct
    {
        double zero;
        bool ok;
    } zeros[] = {{0.012, true}, {0.01200020, true}, {0.01200030, false}, {-0.01200030, false},
                 {-0.012, true}, {NaN, false}};
    for (const auto& c : zeros)
    {
        // Cleared each time, so that a refused zero must leave exactly 0 and not the value of the
        // case before.
        s.ClearZero();
        EXPECT_EQ(s.SetZeroAbsolute(c.zero), c.ok) << c.zero;
        EXPECT_DOUBLE_EQ(s.GetZero(), c.ok ? c.zero : 0.0) << c.zero;
    }

    // The span from a reading: refused below 1e-5, negative readings included; the factory
    // span takes a negative reading of that size.
    const struct
    {
        double reading;
        double wanted;
        bool user;
        bool factory;
    } spans[] = {{1.0, 1.005, true, true},  {1.0, 1.02, false, true}, {5e-6, 5e-6, false, false},
                 {-1.0, -1.0, false, true}, {-5e-6, -5e-6, false, false}, {1.0, NaN, false, false}};
    for (const auto& c : spans)
    {
        // A fresh sensor for each case, since an accepted span would otherwise act on the next
        // one. Wanting 1.02 at a reading of 1.0 needs a span of 1.02, past the user's 1.01 but
        // allowed for the factory.
        cBenchSensor t;
        t.Preset("0.000%", 0.0, 1.2);
        t.SetFilterLevel(FILTER_OFF);
        t.Read(c.reading);
        EXPECT_EQ(t.SetSpan(c.wanted), c.user) << c.reading << " " << c.wanted;
        EXPECT_EQ(t.SetFactorySpan(c.wanted), c.factory) << c.reading << " " << c.wanted;
        EXPECT_TRUE(std::isfinite(t.GetSpan()));
        EXPECT_TRUE(std::isfinite(t.GetFactorySpan()));
    }

    EXPECT_DOUBLE_EQ(s.GetMinSpanLimit(), 0.99);
    EXPECT_DOUBLE_EQ(s.GetMaxSpanLimit(), 1.01);
    // With a minimum of 0.2 the span is 1.0, so the two possible bases differ: 0.01 x 0.2 gives
    // the expected 0.002, while the span would give 0.01.
    s.SetRangeMin(0.2);
    EXPECT_DOUBLE_EQ(s.GetMinLowPointAdjust(), -0.002); // from the range minimum, not the span
    EXPECT_DOUBLE_EQ(s.GetMaxLowPointAdjust(), s.GetMaxHighPointAdjust());
}

TEST(Sensor, TwoPointCalibrationCodes)
{
    // The first and third numbers are the wanted values, the second and fourth the readings. In
    // the first case the readings 0.001 and 1.001 lie as far apart as 0 and 1, so the span is 1
    // and the zero 0 - 0.001 = -0.001. The checks run in order: distance of the readings, span,
    // zero. 1 / 1.03 is about 0.971, below 0.99, hence code 2, and a NaN fails at the span as
    // well.
    const struct
    {
        const char* name;
        double a, b, c, d;
        bool ok;
        unsigned code;
        double zero, span;
    } cases[] = {
        {"applied", 0.0, 0.001, 1.0, 1.001, true, 0, -0.001, 1.0},
        {"readings too close", 0.0, 1.0, 1.0, 1.00005, false, 1, 0.0, 1.0},
        {"span out of limits", 0.0, 0.0, 1.0, 1.03, false, 2, 0.0, 1.0},
        {"zero out of limits", 0.02, 0.0, 1.02, 1.0, false, 3, 0.0, 1.0},
        {"not a number", NaN, 0.0, 1.0, 1.0, false, 2, 0.0, 1.0},
    };
    for (const auto& c : cases)
    {
        cBenchSensor s;
        s.Preset("0.000%", 0.0, 1.2);
        EXPECT_EQ(s.TwoPointCal(c.a, c.b, c.c, c.d), c.ok) << c.name;
        EXPECT_EQ(s.GetLastTwoPointFailure(), c.code) << c.name;
        // A refused calibration changes neither value: zero stays 0 and span stays 1.
        EXPECT_NEAR(s.GetZero(), c.zero, 1e-12) << c.name;
        EXPECT_NEAR(s.GetSpan(), c.span, 1e-12) << c.name;
        // The factory form applies the same points to the factory fields, with no code.
        EXPECT_EQ(s.FactoryTwoPointCal(c.a, c.b, c.c, c.d), c.ok) << c.name;
        EXPECT_NEAR(s.GetFactoryZero(), c.zero, 1e-12) << c.name;
        EXPECT_EQ(s.GetLastTwoPointFailure(), c.code) << c.name;
    }
}

TEST(Sensor, RestoringTheFactoryCalibrationCopiesTheTableOnlyWithTheFeature)
{
    for (bool feature : {false, true})
    {
        cBenchSensor s;
        s.Preset("0.000%", 0.0, 1.2);
        s.SetFeature(FEATURE_LINEARITY, feature);
        // A slope other than the default 1.0 shows whether the table was really copied.
        s.getFactoryLinearity().setSlope(0, 1.01);
        s.SetZeroAbsolute(0.005);
        s.SetFactoryZeroAbsolute(0.003);
        EXPECT_TRUE(s.RestoreFactoryCal());
        // Restoring clears the user's zero; it does not copy the factory's 0.003, which stays in
        // its own field.
        EXPECT_DOUBLE_EQ(s.GetZero(), 0.0);
        EXPECT_DOUBLE_EQ(s.GetFactoryZero(), 0.003);
        EXPECT_DOUBLE_EQ(s.getLinearity().getSlope(0), feature ? 1.01 : 1.0) << feature;
        EXPECT_EQ(s.TransferLinearity(Ui::LINEARITY_FACTORY), feature);
    }
}

TEST(Sensor, ReadingPatternSeesOnlyWholeBoundedReadings)
{
    cSensor s;
    s.setRegexpr(cSensor::READING_PATTERN);
    // A reading is one character, white space, a number with a decimal point and the line end,
    // with nothing after it. "1 1013" fails for want of the point, "12 1013.2500" for its second
    // leading character.
    const struct
    {
        std::string text;
        bool ok;
    } cases[] = {
        {"1 1013.2500\r\n", true},
        {"* -0.5000\r\n", true},
        {"_  \t12.5\r\n", true},
        {"1 1013\r\n", false},
        {"1 1013.2500", false},
        {"12 1013.2500\r\n", false},
        {"1 1013.2500\r\nX", false},
        {"", false},
        // A reading of some hundred thousand digits never reaches the matcher, whose recursion
        // per character would run out of stack.
        {"1 " + std::string(200000, '9') + ".5\r\n", false},
    };
    // The message shows just the first 20 characters, since one of the texts is 200000 digits
    // long.
    for (const auto& c : cases)
        EXPECT_EQ(s.isValidResponse(c.text), c.ok) << c.text.substr(0, 20);

    // A pattern that does not compile matches nothing.
    s.setRegexpr("([");
    // The same text passed with the proper pattern above, so the refusal comes from the pattern
    // alone, and the bad expression must not throw out of the sensor.
    EXPECT_FALSE(s.isValidResponse("1 1013.2500\r\n"));
}
