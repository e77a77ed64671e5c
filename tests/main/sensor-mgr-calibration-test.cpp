// The sensor manager's calibration entries: windows, zero and span from text, the calibration
// guard on every remote entry, stable limits, certificate and date, directions, linearity.
#include "tests/main/sensor-mgr-fixture.h"

#include <cstdio>
#include <functional>

using Ui::DEVICE_AMB_PRESS;
using Ui::DEVICE_AMB_TEMP;
using Ui::DEVICE_BARO;
using Ui::DEVICE_HEAD;
using Ui::DEVICE_HEAD_TEMP;
using Ui::DEVICE_HUMIDITY;
using Ui::DEVICE_VACUUM;

namespace
{
std::string Exact(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

class SensorMgrCalibration : public SensorMgrTest
{
protected:
    void SetUp() override
    {
        SensorMgrTest::SetUp();
        AllUp();
        for (auto* s : std::initializer_list<cSensor*>{&board.probe, &baro})
            for (unsigned f : {FEATURE_LINEARITY, FEATURE_CERTIFICATE, FEATURE_DATE_OF_CAL, FEATURE_CAL_INTERVAL})
                s->SetFeature(f, true);
    }
};
} // namespace

TEST_F(SensorMgrCalibration, EntryWindowsOfTheCalibrationPoints)
{
    // The barometer: 0 to 1.2 bar, shown in bar.
    struct
    {
        bool (cSensorMgr::*entry)(Ui::eDevice, cStringCvt);
        const char* value;
        bool accepted;
    } const cases[] = {
        // The one-point margin is a single-precision 0.01: the limit is 1.21199999973 bar.
        {&cSensorMgr::OnePointReference, "1.2119", true},
        {&cSensorMgr::OnePointReference, "1.212", false},
        {&cSensorMgr::OnePointReference, "-0.0119", true},
        {&cSensorMgr::OnePointReference, "-0.0121", false},
        {&cSensorMgr::LowPointReference, "-0.0012", true},
        {&cSensorMgr::LowPointReference, "-0.0013", false},
        {&cSensorMgr::LowPointReference, "0.24", true},
        {&cSensorMgr::LowPointReference, "0.2401", false},
        {&cSensorMgr::HighPointReference, "0.96", true},
        {&cSensorMgr::HighPointReference, "0.9599", false},
        {&cSensorMgr::HighPointReference, "1.2012", true},
        {&cSensorMgr::HighPointReference, "1.2013", false},
        // A word is no value (it would read as 0, inside every window above).
        {&cSensorMgr::LowPointReference, "LOW", false},
        {&cSensorMgr::OnePointReference, "", false},
        {&cSensorMgr::OnePointReference, "nan", false},
    };
    for (const auto& c : cases)
    {
        mgr.OnePointReference(DEVICE_BARO, Text("0.5"));
        mgr.LowPointReference(DEVICE_BARO, Text("0.1"));
        mgr.HighPointReference(DEVICE_BARO, Text("1.0"));
        EXPECT_EQ((mgr.*c.entry)(DEVICE_BARO, Text(c.value)), c.accepted) << c.value;
        EXPECT_EQ((mgr.*c.entry)(DEVICE_HEAD, Text(c.value)), false) << c.value;
    }
    // Kept and read back in the display unit.
    ASSERT_TRUE(mgr.Units(DEVICE_BARO, Text("15")));
    ASSERT_TRUE(mgr.HighPointReference(DEVICE_BARO, Text("1100")));
    EXPECT_NEAR(mgr.GetHighPointReference(DEVICE_BARO).GetDouble(0), 1100.0, 1e-6);
    EXPECT_NEAR(mgr.GetMaxLowPointReference(DEVICE_BARO).GetDouble(0), 240.0, 1e-6);
    EXPECT_NEAR(mgr.GetMinHighPointReference(DEVICE_BARO).GetDouble(0), 960.0, 1e-6);
    EXPECT_EQ(mgr.GetHighPointReference(DEVICE_HEAD).GetDouble(0), 0.0);

    // A reading exactly at the reference plus the largest zero offset is taken, a little more not.
    ASSERT_TRUE(mgr.Units(DEVICE_BARO, Text("14")));
    ASSERT_TRUE(mgr.OnePointReference(DEVICE_BARO, Text("1.0")));
    const double top = mgr.GetMaxOnePointReading(DEVICE_BARO).GetDouble(0);
    EXPECT_DOUBLE_EQ(top, 1.0 + baro.GetMaxZeroAdjust());
    EXPECT_TRUE(mgr.OnePointReading(DEVICE_BARO, Text(Exact(1.0 + baro.GetMaxZeroAdjust()))));
    EXPECT_FALSE(mgr.OnePointReading(DEVICE_BARO, Text(Exact(1.0 + baro.GetMaxZeroAdjust() + 1e-9))));
    EXPECT_TRUE(mgr.OnePointReading(DEVICE_BARO, Text(Exact(1.0 + baro.GetMinZeroAdjust()))));
    EXPECT_FALSE(mgr.OnePointReading(DEVICE_BARO, Text(Exact(1.0 + baro.GetMinZeroAdjust() - 1e-9))));
}

TEST_F(SensorMgrCalibration, ZeroAndSpanFromText)
{
    // "?" clears and saves.
    baro.SetZeroAbsolute(0.002);
    EXPECT_TRUE(mgr.SetZero(DEVICE_BARO, Text("?")));
    EXPECT_EQ(baro.GetZero(), 0.0);
    EXPECT_EQ(baro.saves, (std::vector<std::string>{"zero"}));
    // A word or an empty text sets nothing.
    baro.saves.clear();
    for (const char* bad : {"ZERO", "", "-"})
        EXPECT_FALSE(mgr.SetZero(DEVICE_BARO, Text(bad))) << bad;
    EXPECT_EQ(baro.GetZero(), 0.0);
    EXPECT_TRUE(baro.saves.empty());

    // A temperature zero is a difference: 1 degree F is 5/9 degree C.
    ASSERT_TRUE(mgr.Units(DEVICE_HEAD_TEMP, Text("2")));
    board.probe.Read(0.5);
    EXPECT_TRUE(mgr.SetZero(DEVICE_HEAD_TEMP, Text("1")));
    EXPECT_NEAR(board.probe.GetZero(), 5.0 / 9.0 - 0.5, 1e-12);

    // The span factor goes to the sensor unconverted.
    ASSERT_TRUE(mgr.Units(DEVICE_BARO, Text("15")));
    EXPECT_TRUE(mgr.SetSpanAbsolute(DEVICE_BARO, Text("1.0002")));
    EXPECT_DOUBLE_EQ(baro.GetSpan(), 1.0002);
    EXPECT_DOUBLE_EQ(mgr.GetSpan(DEVICE_BARO), 1.0002);

    // A span below half the range: error 131, nothing changes; "?" still clears.
    baro.Read(0.48);
    cError::Clear();
    EXPECT_FALSE(mgr.SetSpan(DEVICE_BARO, Text("480")));
    EXPECT_TRUE(cError::HasErrorCode(ERR_CAL_SPAN_BELOW_50));
    EXPECT_DOUBLE_EQ(baro.GetSpan(), 1.0002);
    EXPECT_TRUE(mgr.SetSpan(DEVICE_BARO, Text("?")));
    EXPECT_DOUBLE_EQ(baro.GetSpan(), 1.0);

    // The head has no zero or span here.
    cError::Clear();
    EXPECT_FALSE(mgr.SetZero(DEVICE_HEAD, Text("1")));
    EXPECT_EQ(cError::size(), 0u);
    EXPECT_FALSE(mgr.SetSpan(DEVICE_HEAD, Text("1")));
    EXPECT_TRUE(cError::HasErrorCode(ERR_COMMAND_NOT_SUPPORTED_FOR_DEVICE));
    cError::Clear();
    EXPECT_FALSE(mgr.RemoteSpan(DEVICE_HEAD, Text("1")));
    EXPECT_TRUE(cError::HasErrorCode(ERR_COMMAND_NOT_SUPPORTED_FOR_DEVICE));
    EXPECT_EQ(mgr.GetSpan(DEVICE_HEAD), 1.0);
    EXPECT_EQ(mgr.GetFactoryZero(DEVICE_HEAD), 0.0);
}

TEST_F(SensorMgrCalibration, RemoteZeroUnderTheLock)
{
    instrument.calDisable = true;
    cError::Clear();
    EXPECT_FALSE(mgr.RemoteZero(DEVICE_AMB_PRESS, Text("1.0")));
    EXPECT_TRUE(cError::HasErrorCode(ERR_FAILED_COMMAND));
    EXPECT_EQ(cError::GetString(), "Failed Command Error: See: CALDISABLE");
    instrument.calDisable = false;
    cError::Clear();
    EXPECT_TRUE(mgr.RemoteZero(DEVICE_AMB_PRESS, Text("?")));
    EXPECT_EQ(cError::size(), 0u);
}

TEST_F(SensorMgrCalibration, TheLockHoldsOnEveryRemoteCalibrationEntry)
{
    using Entry = std::function<bool(cSensorMgr&)>;
    struct
    {
        const char* name;
        bool factory;
        Entry call;
    } const entries[] = {
        {"SetZero", false, [](cSensorMgr& m) { return m.SetZero(DEVICE_BARO, Text("?")); }},
        {"SetZeroAbsolute", false, [](cSensorMgr& m) { return m.SetZeroAbsolute(DEVICE_BARO, Text("?")); }},
        {"SetSpan", false, [](cSensorMgr& m) { return m.SetSpan(DEVICE_BARO, Text("?")); }},
        {"SetSpanAbsolute", false, [](cSensorMgr& m) { return m.SetSpanAbsolute(DEVICE_BARO, Text("?")); }},
        {"SetFactoryZero", true, [](cSensorMgr& m) { return m.SetFactoryZero(DEVICE_BARO, Text("?")); }},
        {"SetFactoryZeroAbsolute", true, [](cSensorMgr& m) { return m.SetFactoryZeroAbsolute(DEVICE_BARO, Text("?")); }},
        {"SetFactorySpan", true, [](cSensorMgr& m) { return m.SetFactorySpan(DEVICE_BARO, Text("?")); }},
        {"SetFactorySpanAbsolute", true, [](cSensorMgr& m) { return m.SetFactorySpanAbsolute(DEVICE_BARO, Text("?")); }},
        {"OnePointCal", false,
         [](cSensorMgr& m) {
             cStringCvt t = Text("1.0,1.0");
             return m.OnePointCal(DEVICE_BARO, t);
         }},
        {"TwoPointCal", false,
         [](cSensorMgr& m) {
             cStringCvt t = Text("0.1,0.1,1.0,1.0");
             return m.TwoPointCal(DEVICE_BARO, t);
         }},
        {"FactoryTwoPointCal", true,
         [](cSensorMgr& m) {
             cStringCvt t = Text("0.1,0.1,1.0,1.0");
             return m.FactoryTwoPointCal(DEVICE_BARO, t);
         }},
        {"Certificate", false, [](cSensorMgr& m) { return m.Certificate(DEVICE_BARO, Text("C-1"), true); }},
        {"Certificate head", false, [](cSensorMgr& m) { return m.Certificate(DEVICE_HEAD, Text("C-1"), true); }},
        {"DateOfCal", false, [](cSensorMgr& m) { return m.DateOfCal(DEVICE_BARO, Text("12/24/2026"), true); }},
        {"CalInterval", false, [](cSensorMgr& m) { return m.CalInterval(DEVICE_BARO, Text("180")); }},
        {"RestoreFactoryCal", false, [](cSensorMgr& m) { return m.RestoreFactoryCal(DEVICE_BARO); }},
        {"SaveCal", false, [](cSensorMgr& m) { return m.SaveCal(DEVICE_BARO); }},
        {"SaveFactoryCal", true, [](cSensorMgr& m) { return m.SaveFactoryCal(DEVICE_BARO); }},
        {"LinearityPoints", false,
         [](cSensorMgr& m) {
             cStringCvt t = Text("5");
             return m.LinearityPoints(DEVICE_BARO, t);
         }},
        {"FactoryLinearityPoints", true,
         [](cSensorMgr& m) {
             cStringCvt t = Text("5");
             return m.FactoryLinearityPoints(DEVICE_BARO, t);
         }},
        {"LinearitySlope", false,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(0, "1.001");
             return m.LinearitySlope(DEVICE_BARO, t);
         }},
        {"FactoryLinearitySlope", true,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(0, "1.001");
             return m.FactoryLinearitySlope(DEVICE_BARO, t);
         }},
        {"LinearityIntercept", false,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(0, "0.001");
             return m.LinearityIntercept(DEVICE_BARO, t);
         }},
        {"FactoryLinearityIntercept", true,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(0, "0.001");
             return m.FactoryLinearityIntercept(DEVICE_BARO, t);
         }},
        {"LinearitySegment", false,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(1, "0.12");
             return m.LinearitySegment(DEVICE_BARO, t);
         }},
        {"FactoryLinearitySegment", true,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(1, "0.12");
             return m.FactoryLinearitySegment(DEVICE_BARO, t);
         }},
        {"SetNewTrueValue", false,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(0, "0.0");
             return m.SetNewTrueValue(DEVICE_BARO, t);
         }},
        {"SetNewIndicatedValue", false,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(0, "0.0");
             return m.SetNewIndicatedValue(DEVICE_BARO, t);
         }},
        {"LinearityDefault", false, [](cSensorMgr& m) { return m.LinearityDefault(DEVICE_BARO); }},
        {"FactoryLinearityDefault", true, [](cSensorMgr& m) { return m.FactoryLinearityDefault(DEVICE_BARO); }},
        {"TransferFactoryToLinearity", false, [](cSensorMgr& m) { return m.TransferFactoryToLinearity(DEVICE_BARO); }},
        {"TransferLinearityToFactory", true, [](cSensorMgr& m) { return m.TransferLinearityToFactory(DEVICE_BARO); }},
        {"SaveLinearity", false, [](cSensorMgr& m) { return m.SaveLinearity(DEVICE_BARO); }},
        {"SaveFactoryLinearity", true, [](cSensorMgr& m) { return m.SaveFactoryLinearity(DEVICE_BARO); }},
        {"RevertToPendingLinearity", false, [](cSensorMgr& m) { return m.RevertToPendingLinearity(DEVICE_BARO); }},
        {"SetReferenceCalDirection", false,
         [](cSensorMgr& m) { return m.SetReferenceCalDirection(DEVICE_BARO, Ui::CAL_DIRECTION_UP_DOWN); }},
        {"CalculateLinearity", false, [](cSensorMgr& m) { return m.CalculateLinearity(DEVICE_BARO) == 0; }},
    };
    mgr.SetCalDevice(DEVICE_BARO);
    struct
    {
        bool calDisable;
        bool factoryRight;
        bool remote;
    } const states[] = {
        {true, false, true}, {true, true, true}, {false, false, true}, {false, true, true}, {true, false, false},
    };
    for (const auto& e : entries)
    {
        for (const auto& st : states)
        {
            SCOPED_TRACE(std::string(e.name) + (st.calDisable ? " locked" : " unlocked") +
                         (st.factoryRight ? " factory" : "") + (st.remote ? " remote" : " screen"));
            instrument.calDisable = st.calDisable;
            instrument.factory = st.factoryRight;
            cError::Clear();
            baro.saves.clear();
            head.saves = 0;
            const bool refused = st.remote && (st.calDisable || (e.factory && !st.factoryRight));
            if (st.remote)
            {
                cCalibrationGuard::cRemoteCommand remote;
                const bool result = e.call(mgr);
                if (refused)
                {
                    EXPECT_FALSE(result);
                }
            }
            else
                e.call(mgr);
            EXPECT_EQ(cError::HasErrorCode(ERR_FAILED_COMMAND), refused);
            if (refused)
            {
                // The lock is named while it is on, else the missing factory right.
                EXPECT_EQ(cError::GetString(), st.calDisable ? "Failed Command Error: See: CALDISABLE"
                                                             : "Failed Command Error: Factory calibration not enabled");
                EXPECT_TRUE(baro.saves.empty());
                EXPECT_EQ(head.saves, 0);
            }
        }
    }
}

TEST_F(SensorMgrCalibration, StableLimitsGoToTheirOwnersConverted)
{
    ASSERT_TRUE(mgr.Units(DEVICE_HEAD_TEMP, Text("2")));
    ASSERT_TRUE(mgr.Units(DEVICE_AMB_PRESS, Text("15")));
    EXPECT_TRUE(mgr.SetStableLimit(DEVICE_HEAD_TEMP, Text("9")));
    EXPECT_NEAR(board.getHeadTemperatureStableLimit().get_rel_double(DEG_C), 5.0, 1e-12);
    EXPECT_NEAR(mgr.GetStableLimit(DEVICE_HEAD_TEMP).GetDouble(0), 9.0, 1e-6);
    EXPECT_TRUE(mgr.SetStableLimit(DEVICE_AMB_PRESS, Text("20")));
    EXPECT_NEAR(board.getAmbientPressStableLimit().get_double(BAR), 0.02, 1e-12);
    EXPECT_FALSE(mgr.SetStableLimit(DEVICE_AMB_PRESS, Text("500")));
    EXPECT_TRUE(mgr.SetStableLimit(DEVICE_HUMIDITY, Text("30")));
    EXPECT_FALSE(mgr.SetStableLimit(DEVICE_HUMIDITY, Text("DRY")));
    EXPECT_TRUE(mgr.SetStableLimit(DEVICE_HEAD, Text("0.01")));
    EXPECT_DOUBLE_EQ(head.stableLimit.get_double(PFS), 0.01);
    EXPECT_FALSE(mgr.SetStableLimit(DEVICE_VACUUM, Text("0.0001")));
    EXPECT_FALSE(mgr.SetStableLimit(DEVICE_BARO, Text("0.01")));
    ASSERT_TRUE(mgr.Units(DEVICE_VACUUM, Text("15")));
    EXPECT_NEAR(mgr.GetStableLimitMax(DEVICE_VACUUM).GetDouble(0), 1.0, 1e-9);
    EXPECT_NEAR(mgr.GetStableLimitMin(DEVICE_AMB_PRESS).GetDouble(0), 10.0, 1e-9);
    EXPECT_NEAR(mgr.GetStableLimitMax(DEVICE_HEAD_TEMP).GetDouble(0), 45.0, 1e-9);
}

TEST_F(SensorMgrCalibration, CertificateDateAndInterval)
{
    EXPECT_TRUE(mgr.Certificate(DEVICE_BARO, Text("CERT 42\r\n"), false));
    EXPECT_EQ(baro.GetCertificate(), "CERT 42");
    EXPECT_EQ(baro.saves, (std::vector<std::string>{"cal"}));
    // Nothing that could end or open a module frame.
    for (const char* bad : {"A#B", "A\x01" "B", "TOO LONG FOR THE MODULE", "A@B"})
    {
        baro.saves.clear();
        EXPECT_FALSE(mgr.Certificate(DEVICE_BARO, Text(bad), true)) << bad;
        EXPECT_EQ(baro.GetCertificate(), "CERT 42");
        EXPECT_TRUE(baro.saves.empty());
    }
    // The head's certificate is not saved unless asked.
    EXPECT_TRUE(mgr.Certificate(DEVICE_HEAD, Text("HC-7"), false));
    EXPECT_EQ(head.certificate, "HC-7");
    EXPECT_EQ(head.saves, 0);
    // Nor anything the smart head's transfer would refuse for the whole file.
    for (const char* bad : {"H\tC", "H@C", "H#C"})
    {
        EXPECT_FALSE(mgr.Certificate(DEVICE_HEAD, Text(bad), true)) << bad;
        EXPECT_EQ(head.certificate, "HC-7");
        EXPECT_EQ(head.saves, 0);
    }
    EXPECT_FALSE(mgr.Certificate(DEVICE_VACUUM, Text("C-1"), true));

    for (Ui::eDevice d : {DEVICE_HEAD, DEVICE_BARO, DEVICE_HEAD_TEMP, DEVICE_VACUUM})
        EXPECT_FALSE(mgr.DateOfCal(d, Text("yesterday"), true)) << d;
    EXPECT_TRUE(mgr.DateOfCal(DEVICE_BARO, Text("12/24/2026"), true));
    EXPECT_EQ(mgr.GetDateOfCal(DEVICE_BARO).GetString(), "122426");
    EXPECT_TRUE(mgr.DateOfCal(DEVICE_HEAD, Text("12/24/2026"), true));
    EXPECT_EQ(head.dateOfCal, "12/24/2026");
    EXPECT_EQ(head.saves, 1);

    EXPECT_TRUE(mgr.CalInterval(DEVICE_BARO, Text("180")));
    EXPECT_EQ(mgr.GetCalInterval(DEVICE_BARO).GetString(), "180");
    EXPECT_FALSE(mgr.CalInterval(DEVICE_BARO, Text("often")));
    EXPECT_FALSE(mgr.CalInterval(DEVICE_HEAD, Text("180")));
    EXPECT_EQ(mgr.GetCalInterval(DEVICE_VACUUM).GetString(), "");
}

TEST_F(SensorMgrCalibration, DirectionsFollowTheTablesFlags)
{
    mgr.SetCalDevice(DEVICE_VACUUM);
    EXPECT_FALSE(mgr.SetReferenceCalDirection(DEVICE_HEAD_TEMP, Ui::CAL_DIRECTION_UP_DOWN));
    mgr.SetCalDevice(DEVICE_HEAD_TEMP);
    EXPECT_TRUE(mgr.SetReferenceCalDirection(DEVICE_HEAD_TEMP, Ui::CAL_DIRECTION_UP_DOWN));
    EXPECT_TRUE(board.probe.getLinearity().getReferenceBothDirection());
    // Reference values in both directions take readings with them.
    EXPECT_EQ(mgr.GetReadingCalDirection(), Ui::CAL_DIRECTION_UP_DOWN);
    // Readings back to upscale take reference values back.
    EXPECT_TRUE(mgr.SetReadingCalDirection(Ui::CAL_DIRECTION_UPSCALE));
    EXPECT_EQ(mgr.GetReferenceCalDirection(), Ui::CAL_DIRECTION_UPSCALE);
    EXPECT_FALSE(mgr.SetReferenceCalDirection(DEVICE_AMB_TEMP, Ui::CAL_DIRECTION_UP_DOWN));
    // The head through the head manager.
    mgr.SetCalDevice(DEVICE_HEAD);
    EXPECT_TRUE(mgr.SetReferenceCalDirection(Ui::CAL_DIRECTION_UP_DOWN));
    EXPECT_TRUE(head.referenceBoth);
    EXPECT_EQ(mgr.GetReferenceCalDirection(DEVICE_HEAD), Ui::CAL_DIRECTION_UP_DOWN);
}

TEST_F(SensorMgrCalibration, LinearityEntries)
{
    EXPECT_EQ(mgr.CalculateLinearity(DEVICE_VACUUM), 13);
    cStringCvt index0 = Indexed(0, "");
    EXPECT_EQ(mgr.GetLinearitySlope(DEVICE_VACUUM, index0).GetDouble(0), 1.0);
    cStringCvt index10 = Indexed(10, "");
    EXPECT_EQ(mgr.GetLinearityIntercept(DEVICE_HEAD, index10).GetDouble(0), 0.0);
    EXPECT_EQ(head.linearityReads, 0);
    cStringCvt index9 = Indexed(9, "");
    EXPECT_EQ(mgr.GetLinearityIntercept(DEVICE_HEAD, index9).GetDouble(0), 5.0);
    EXPECT_EQ(head.linearityReads, 1);

    // Slopes are plain factors; other values are converted between the display unit and the
    // calibration unit.
    ASSERT_TRUE(mgr.Units(DEVICE_HEAD_TEMP, Text("1")));
    cStringCvt slope = Indexed(3, "1.0005");
    EXPECT_TRUE(mgr.LinearitySlope(DEVICE_HEAD_TEMP, slope));
    EXPECT_DOUBLE_EQ(board.probe.getLinearity().getSlope(3), 1.0005);
    cStringCvt intercept = Indexed(2, "0.001");
    EXPECT_TRUE(mgr.LinearityIntercept(DEVICE_HEAD_TEMP, intercept));
    EXPECT_DOUBLE_EQ(board.probe.getLinearity().getIntercept(2), 0.001);
    ASSERT_TRUE(mgr.Units(DEVICE_HEAD_TEMP, Text("2")));
    EXPECT_NEAR(mgr.GetLinearityIntercept(DEVICE_HEAD_TEMP, intercept).GetDouble(0), 32.0018, 1e-6);
    EXPECT_DOUBLE_EQ(mgr.GetLinearitySlope(DEVICE_HEAD_TEMP, slope).GetDouble(0), 1.0005);
    cStringCvt beyond = Indexed(10, "1.0");
    EXPECT_FALSE(mgr.LinearitySlope(DEVICE_HEAD_TEMP, beyond));
    cStringCvt word = Indexed(3, "steep");
    EXPECT_FALSE(mgr.LinearitySlope(DEVICE_HEAD_TEMP, word));
    EXPECT_DOUBLE_EQ(board.probe.getLinearity().getSlope(3), 1.0005);

    // Points: a count outside 3 to 11 is refused.
    cStringCvt t = Text("5");
    EXPECT_TRUE(mgr.LinearityPoints(DEVICE_HEAD_TEMP, t));
    EXPECT_EQ(mgr.GetLinearityPoints(DEVICE_HEAD_TEMP).GetUnsigned(0), 5u);
    t = Text("2");
    EXPECT_FALSE(mgr.LinearityPoints(DEVICE_HEAD_TEMP, t));
    EXPECT_EQ(mgr.GetLinearityPoints(DEVICE_HEAD_TEMP).GetUnsigned(0), 5u);

    // The pending copy: saved from one table, put back over it.
    EXPECT_TRUE(mgr.SavePendingLinearity(DEVICE_HEAD_TEMP));
    cStringCvt other = Indexed(3, "1.002");
    ASSERT_TRUE(mgr.LinearitySlope(DEVICE_HEAD_TEMP, other));
    EXPECT_TRUE(mgr.RevertToPendingLinearity(DEVICE_HEAD_TEMP));
    EXPECT_DOUBLE_EQ(board.probe.getLinearity().getSlope(3), 1.0005);
    EXPECT_FALSE(mgr.SavePendingLinearity(DEVICE_AMB_TEMP));
    EXPECT_FALSE(mgr.SaveLinearity(DEVICE_VACUUM));
    EXPECT_TRUE(mgr.SaveLinearity(DEVICE_HEAD_TEMP));
    EXPECT_EQ(board.probe.saves.back(), "linearity");
}

namespace
{
// Each reading of a point being entered or of its limits, as the manager answers it and as the
// table holds it.
struct sPointRead
{
    const char* name;
    std::function<cStringCvt(cSensorMgr&, Ui::eDevice, cStringCvt&)> mgr;
    std::function<double(const cLinearity&, unsigned)> table;
};
#define POINT_READ(name, call) {#name, [](cSensorMgr& m, Ui::eDevice d, cStringCvt& t) { return m.name(d, t); },      \
                                [](const cLinearity& l, unsigned p) { return l.call(p); }}
const sPointRead POINT_READS[] = {
    POINT_READ(GetNewTrueValue, getNewTrueValue),
    POINT_READ(GetNewTrueValueUpscale, getNewTrueValueUpscale),
    POINT_READ(GetNewTrueValueDownscale, getNewTrueValueDownscale),
    POINT_READ(GetNewIndicatedValue, getNewIndicatedValue),
    POINT_READ(GetNewIndicatedValueUpscale, getNewIndicatedValueUpscale),
    POINT_READ(GetNewIndicatedValueDownscale, getNewIndicatedValueDownscale),
    POINT_READ(GetTrueValueLowerLimit, getTrueValueLowerLimit),
    POINT_READ(GetTrueValueUpperLimit, getTrueValueUpperLimit),
    POINT_READ(GetTrueValueLowerLimitUpscale, getTrueValueLowerLimitUpscale),
    POINT_READ(GetTrueValueUpperLimitUpscale, getTrueValueUpperLimitUpscale),
    POINT_READ(GetTrueValueLowerLimitDownscale, getTrueValueLowerLimitDownscale),
    POINT_READ(GetTrueValueUpperLimitDownscale, getTrueValueUpperLimitDownscale),
    POINT_READ(GetIndicatedValueLowerLimit, getIndicatedValueLowerLimit),
    POINT_READ(GetIndicatedValueUpperLimit, getIndicatedValueUpperLimit),
    POINT_READ(GetIndicatedValueLowerLimitUpscale, getIndicatedValueLowerLimitUpscale),
    POINT_READ(GetIndicatedValueUpperLimitUpscale, getIndicatedValueUpperLimitUpscale),
    POINT_READ(GetIndicatedValueLowerLimitDownscale, getIndicatedValueLowerLimitDownscale),
    POINT_READ(GetIndicatedValueUpperLimitDownscale, getIndicatedValueUpperLimitDownscale),
};
#undef POINT_READ
} // namespace

TEST_F(SensorMgrCalibration, PointsOfEachDirectionAndTheirLimitsInTheDisplayUnit)
{
    cLinearity& table = board.probe.getLinearity();
    ASSERT_TRUE(table.setRangeMin(0.0) && table.setRangeMax(50.0) && table.setDefaultAll());
    ASSERT_TRUE(mgr.Units(DEVICE_HEAD_TEMP, Text("2"))); // degrees Fahrenheit
    mgr.SetCalDevice(DEVICE_HEAD_TEMP);
    ASSERT_TRUE(mgr.SetReferenceCalDirection(DEVICE_HEAD_TEMP, Ui::CAL_DIRECTION_UP_DOWN));
    const struct
    {
        std::function<bool(cSensorMgr&, cStringCvt&)> set;
        const char* value;
        double stored; // degrees Celsius
        std::function<double(const cLinearity&)> got;
    } entries[] = {
        {[](cSensorMgr& m, cStringCvt& t) { return m.SetNewTrueValueUpscale(DEVICE_HEAD_TEMP, t); }, "68", 20.0,
         [](const cLinearity& l) { return l.getNewTrueValueUpscale(2); }},
        {[](cSensorMgr& m, cStringCvt& t) { return m.SetNewTrueValueDownscale(DEVICE_HEAD_TEMP, t); }, "71.6", 22.0,
         [](const cLinearity& l) { return l.getNewTrueValueDownscale(2); }},
        {[](cSensorMgr& m, cStringCvt& t) { return m.SetNewIndicatedValueUpscale(DEVICE_HEAD_TEMP, t); }, "68.18", 20.1,
         [](const cLinearity& l) { return l.getNewIndicatedValueUpscale(2); }},
        {[](cSensorMgr& m, cStringCvt& t) { return m.SetNewIndicatedValueDownscale(DEVICE_HEAD_TEMP, t); }, "71.78",
         22.1, [](const cLinearity& l) { return l.getNewIndicatedValueDownscale(2); }},
    };
    for (const auto& e : entries)
    {
        cStringCvt text = Indexed(2, e.value);
        ASSERT_TRUE(e.set(mgr, text)) << e.value;
        EXPECT_NEAR(e.got(table), e.stored, 1e-9) << e.value;
    }
    EXPECT_NEAR(table.getNewTrueValue(2), 21.0, 1e-9) << "the mean of both directions";

    for (const sPointRead& r : POINT_READS)
        for (unsigned point : {0u, 2u, 3u, 10u})
        {
            cStringCvt text = Indexed(point, "");
            EXPECT_NEAR(r.mgr(mgr, DEVICE_HEAD_TEMP, text).GetDouble(0),
                        mgr.calunits_to_current(DEVICE_HEAD_TEMP, r.table(table, point)), 1e-6)
                << r.name << " " << point;
        }
    cStringCvt point2 = Indexed(2, "");
    EXPECT_NEAR(mgr.GetNewTrueValueDownscale(DEVICE_HEAD_TEMP, point2).GetDouble(0), 71.6, 1e-9);
    // Beyond the last point nothing is read: the default, unconverted.
    for (const sPointRead& r : POINT_READS)
    {
        cStringCvt beyond = Indexed(11, "");
        EXPECT_EQ(r.mgr(mgr, DEVICE_HEAD_TEMP, beyond).GetDouble(0), 0.0) << r.name;
    }

    // The readings are checked against the mean of both directions, 21 degrees Celsius, with
    // 0.5 % of the span (0.25 degree) either side.
    const std::pair<const char*, bool> readings[] = {{"69.8", true}, {"70.2", true}, {"70.3", false}, {"69.3", false}};
    for (const auto& c : readings)
    {
        cStringCvt text = Indexed(2, c.first);
        EXPECT_EQ(mgr.CheckNewIndicatedValueLimits(DEVICE_HEAD_TEMP, text), c.second) << c.first;
    }
    cStringCvt beyond = Indexed(11, "69.8");
    EXPECT_FALSE(mgr.CheckNewIndicatedValueLimits(DEVICE_HEAD_TEMP, beyond));
    EXPECT_NEAR(table.getNewIndicatedValueUpscale(2), 20.1, 1e-9) << "a check enters nothing";

    EXPECT_TRUE(mgr.LinearityDefaultNew(DEVICE_HEAD_TEMP));
    EXPECT_FALSE(table.isNewPointEntered(2));
    EXPECT_TRUE(table.getReferenceBothDirection()) << "the directions stay";
}

TEST_F(SensorMgrCalibration, FactoryTableOfASensor)
{
    cLinearity& customer = board.probe.getLinearity();
    cLinearity& factory = board.probe.getFactoryLinearity();
    cStringCvt four = Text("4");
    EXPECT_TRUE(mgr.FactoryLinearityPoints(DEVICE_HEAD_TEMP, four));
    EXPECT_EQ(factory.getNumPoints(), 4u);
    EXPECT_EQ(customer.getNumPoints(), 11u);
    EXPECT_EQ(mgr.GetFactoryLinearityPoints(DEVICE_HEAD_TEMP).GetUnsigned(0), 4u);
    EXPECT_EQ(mgr.GetLinearityPoints(DEVICE_HEAD_TEMP).GetUnsigned(0), 11u);

    cStringCvt slope = Indexed(1, "1.003");
    ASSERT_TRUE(mgr.FactoryLinearitySlope(DEVICE_HEAD_TEMP, slope));
    EXPECT_DOUBLE_EQ(factory.getSlope(1), 1.003);
    EXPECT_DOUBLE_EQ(customer.getSlope(1), 1.0);
    EXPECT_TRUE(mgr.TransferFactoryToLinearity(DEVICE_HEAD_TEMP));
    EXPECT_DOUBLE_EQ(customer.getSlope(1), 1.003);
    EXPECT_EQ(customer.getNumPoints(), 4u);
    EXPECT_TRUE(mgr.FactoryLinearityDefault(DEVICE_HEAD_TEMP));
    EXPECT_DOUBLE_EQ(factory.getSlope(1), 1.0);
    EXPECT_DOUBLE_EQ(customer.getSlope(1), 1.003);
    EXPECT_TRUE(mgr.TransferLinearityToFactory(DEVICE_HEAD_TEMP));
    EXPECT_DOUBLE_EQ(factory.getSlope(1), 1.003);
    EXPECT_TRUE(mgr.SaveFactoryLinearity(DEVICE_HEAD_TEMP));
    EXPECT_EQ(board.probe.saves, std::vector<std::string>{"factory linearity"});

    // The barometer keeps tables of its own; the vacuum sensor has none to save.
    baro.SetFeature(FEATURE_LINEARITY, true);
    EXPECT_TRUE(mgr.SaveFactoryLinearity(DEVICE_BARO));
    EXPECT_FALSE(mgr.SaveFactoryLinearity(DEVICE_VACUUM));
}

TEST_F(SensorMgrCalibration, ADeviceWithoutLinearityAnswersTheDefaultsAndTakesNothing)
{
    const struct
    {
        const char* name;
        std::function<cStringCvt(cSensorMgr&, cStringCvt&)> read;
        double expected;
    } reads[] = {
        {"segment", [](cSensorMgr& m, cStringCvt& t) { return m.GetLinearitySegment(DEVICE_VACUUM, t); }, 1.0},
        {"factory segment", [](cSensorMgr& m, cStringCvt& t) { return m.GetFactoryLinearitySegment(DEVICE_VACUUM, t); },
         1.0},
        {"slope", [](cSensorMgr& m, cStringCvt& t) { return m.GetLinearitySlope(DEVICE_VACUUM, t); }, 1.0},
        {"factory slope", [](cSensorMgr& m, cStringCvt& t) { return m.GetFactoryLinearitySlope(DEVICE_VACUUM, t); },
         1.0},
        {"intercept", [](cSensorMgr& m, cStringCvt& t) { return m.GetLinearityIntercept(DEVICE_VACUUM, t); }, 0.0},
        {"factory intercept",
         [](cSensorMgr& m, cStringCvt& t) { return m.GetFactoryLinearityIntercept(DEVICE_VACUUM, t); }, 0.0},
        {"points", [](cSensorMgr& m, cStringCvt&) { return m.GetLinearityPoints(DEVICE_VACUUM); }, 0.0},
        {"factory points", [](cSensorMgr& m, cStringCvt&) { return m.GetFactoryLinearityPoints(DEVICE_VACUUM); }, 0.0},
    };
    for (const auto& r : reads)
    {
        cStringCvt text = Indexed(1, "");
        EXPECT_EQ(r.read(mgr, text).GetDouble(0), r.expected) << r.name;
    }
    for (const sPointRead& r : POINT_READS)
    {
        cStringCvt text = Indexed(1, "");
        EXPECT_EQ(r.mgr(mgr, DEVICE_VACUUM, text).GetDouble(0), 0.0) << r.name;
    }
    cStringCvt entry = Indexed(1, "0.5");
    cStringCvt count = Text("5");
    EXPECT_FALSE(mgr.SetNewTrueValue(DEVICE_VACUUM, entry));
    EXPECT_FALSE(mgr.CheckNewIndicatedValueLimits(DEVICE_VACUUM, entry));
    EXPECT_FALSE(mgr.LinearitySegment(DEVICE_VACUUM, entry));
    EXPECT_FALSE(mgr.LinearityPoints(DEVICE_VACUUM, count));
    EXPECT_FALSE(mgr.LinearityDefault(DEVICE_VACUUM));
    EXPECT_FALSE(mgr.LinearityDefaultNew(DEVICE_VACUUM));
    EXPECT_FALSE(mgr.FactoryLinearityDefault(DEVICE_VACUUM));
    EXPECT_FALSE(mgr.TransferFactoryToLinearity(DEVICE_VACUUM));
    EXPECT_FALSE(mgr.TransferLinearityToFactory(DEVICE_VACUUM));
    EXPECT_FALSE(mgr.RevertToPendingLinearity(DEVICE_VACUUM));
}
