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
using L = cLinearity;
// Linearity calls name the table they work on with one of these two. A remote call on the factory
// table also needs the factory right, and a transfer names the table that is written, so CUSTOMER
// there means a copy from factory to customer.
constexpr Ui::eLinearityTable CUSTOMER = Ui::LINEARITY_CUSTOMER;
constexpr Ui::eLinearityTable FACTORY = Ui::LINEARITY_FACTORY;

namespace
{
// Seventeen significant digits are enough for a double to survive the trip through text and back
// unchanged. The window tests rely on this: they place a reading exactly on a limit and another
// 1e-9 beyond it, and fewer digits could round one onto the other. The longest such text is well
// within the 64 characters.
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
        // The base comes first because it builds the devices, and AllUp brings them up before the
        // features are switched on.
        SensorMgrTest::SetUp();
        AllUp();
        // The element type is spelled out so that both addresses convert to cSensor pointers; the
        // probe and the barometer need not be of the same class.
        for (auto* s : std::initializer_list<cSensor*>{&board.probe, &baro})
            for (unsigned f : {FEATURE_LINEARITY, FEATURE_CERTIFICATE, FEATURE_DATE_OF_CAL, FEATURE_CAL_INTERVAL})
                s->SetFeature(f, true);
    }
};
} // namespace

// With a span of 1.2 bar the windows come out as follows. One point: the range widened by 1 % of
// the span, 0.012, so about -0.012 to 1.212. Low point: from 0.1 % below zero, -0.0012, up to 20
// %, which is 0.24. High point: from 80 %, 0.96, to 0.1 % above the top, 1.2012. The cases sit on
// or just beside these edges.
TEST_F(SensorMgrCalibration, EntryWindowsOfTheCalibrationPoints)
{
    // The barometer: 0 to 1.2 bar, shown in bar.
    struct
    {
        // A member pointer lets one table drive the three reference entries, which share this
        // signature.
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
        // Valid references are put back before each case, so that a value accepted in one round
        // cannot influence the next.
        mgr.OnePointReference(DEVICE_BARO, Text("0.5"));
        mgr.LowPointReference(DEVICE_BARO, Text("0.1"));
        mgr.HighPointReference(DEVICE_BARO, Text("1.0"));
        // The brackets around the member access are needed, since a call binds tighter than the
        // member pointer operator.
        EXPECT_EQ((mgr.*c.entry)(DEVICE_BARO, Text(c.value)), c.accepted) << c.value;
        // The head has no such references here, so even a text the barometer accepts is refused
        // for it.
        EXPECT_EQ((mgr.*c.entry)(DEVICE_HEAD, Text(c.value)), false) << c.value;
    }
    // Kept and read back in the display unit.
    ASSERT_TRUE(mgr.Units(DEVICE_BARO, Text("15")));
    // 1100 mbar is 1.1 bar, inside the high window. The two limits read below are the same 20 %
    // and 80 % edges in the new unit: 0.24 bar becomes 240 and 0.96 bar becomes 960.
    ASSERT_TRUE(mgr.HighPointReference(DEVICE_BARO, Text("1100")));
    EXPECT_NEAR(mgr.GetHighPointReference(DEVICE_BARO).GetDouble(0), 1100.0, 1e-6);
    EXPECT_NEAR(mgr.GetMaxLowPointReference(DEVICE_BARO).GetDouble(0), 240.0, 1e-6);
    EXPECT_NEAR(mgr.GetMinHighPointReference(DEVICE_BARO).GetDouble(0), 960.0, 1e-6);
    // A device without a reference answers 0 and not an error.
    EXPECT_EQ(mgr.GetHighPointReference(DEVICE_HEAD).GetDouble(0), 0.0);

    // A reading exactly at the reference plus the largest zero offset is taken, a little more not.
    ASSERT_TRUE(mgr.Units(DEVICE_BARO, Text("14")));
    // The display is back in bar, so the sensor's zero limits can be added to the reference of 1.0
    // without conversion. The reference has to be set before the readings, because the reading
    // window is laid around it.
    ASSERT_TRUE(mgr.OnePointReference(DEVICE_BARO, Text("1.0")));
    const double top = mgr.GetMaxOnePointReading(DEVICE_BARO).GetDouble(0);
    EXPECT_DOUBLE_EQ(top, 1.0 + baro.GetMaxZeroAdjust());
    // The limit itself belongs to the window on both sides. The text must carry the exact double,
    // or the value on the limit could land just outside and be refused.
    EXPECT_TRUE(mgr.OnePointReading(DEVICE_BARO, Text(Exact(1.0 + baro.GetMaxZeroAdjust()))));
    EXPECT_FALSE(mgr.OnePointReading(DEVICE_BARO, Text(Exact(1.0 + baro.GetMaxZeroAdjust() + 1e-9))));
    EXPECT_TRUE(mgr.OnePointReading(DEVICE_BARO, Text(Exact(1.0 + baro.GetMinZeroAdjust()))));
    EXPECT_FALSE(mgr.OnePointReading(DEVICE_BARO, Text(Exact(1.0 + baro.GetMinZeroAdjust() - 1e-9))));
}

// Zero and span can be set as a target for the present reading or, through the Absolute entries,
// as the stored value itself. The question mark resets them to their neutral values, 0 for a zero
// and 1 for a span.
TEST_F(SensorMgrCalibration, ZeroAndSpanFromText)
{
    // "?" clears and saves.
    baro.SetZeroAbsolute(0.002);
    // Clearing is saved at once: the log must hold exactly one entry, for the zero and nothing
    // else.
    EXPECT_TRUE(mgr.SetZero(DEVICE_BARO, Text("?")));
    EXPECT_EQ(baro.GetZero(), 0.0);
    EXPECT_EQ(baro.saves, (std::vector<std::string>{"zero"}));
    // A word or an empty text sets nothing.
    baro.saves.clear();
    // The lone minus sign is a text that starts like a number but holds no digit.
    for (const char* bad : {"ZERO", "", "-"})
        EXPECT_FALSE(mgr.SetZero(DEVICE_BARO, Text(bad))) << bad;
    EXPECT_EQ(baro.GetZero(), 0.0);
    EXPECT_TRUE(baro.saves.empty());

    // A temperature zero is a difference: 1 degree F is 5/9 degree C.
    ASSERT_TRUE(mgr.Units(DEVICE_HEAD_TEMP, Text("2")));
    // The probe reads 0.5 degree C and is to show 1 degree F. As a difference that is 0.5556
    // degree C, so the zero becomes 0.5556 - 0.5 = 0.0556. Converted as a point on the scale, 1
    // degree F would be -17.2 degrees C and the zero would be far off.
    board.probe.Read(0.5);
    EXPECT_TRUE(mgr.SetZero(DEVICE_HEAD_TEMP, Text("1")));
    EXPECT_NEAR(board.probe.GetZero(), 5.0 / 9.0 - 0.5, 1e-12);

    // The span factor goes to the sensor unconverted.
    ASSERT_TRUE(mgr.Units(DEVICE_BARO, Text("15")));
    // The display is in mbar, yet the factor must arrive as 1.0002. Treated as a pressure it would
    // be divided by 1000.
    EXPECT_TRUE(mgr.SetSpanAbsolute(DEVICE_BARO, Text("1.0002")));
    EXPECT_DOUBLE_EQ(baro.GetSpan(), 1.0002);
    EXPECT_DOUBLE_EQ(mgr.GetSpan(DEVICE_BARO), 1.0002);

    // A span below half the range: error 131, nothing changes; "?" still clears.
    baro.Read(0.48);
    // The reading of 0.48 bar is 40 % of the 1.2 bar range, and the 480 mbar asked for equal it.
    // The ratio is therefore plausible and the refusal comes from the low position in the range
    // alone. The queue is emptied first so that the check sees this call's error.
    cError::Clear();
    EXPECT_FALSE(mgr.SetSpan(DEVICE_BARO, Text("480")));
    EXPECT_TRUE(cError::HasErrorCode(ERR_CAL_SPAN_BELOW_50));
    EXPECT_DOUBLE_EQ(baro.GetSpan(), 1.0002);
    EXPECT_TRUE(mgr.SetSpan(DEVICE_BARO, Text("?")));
    EXPECT_DOUBLE_EQ(baro.GetSpan(), 1.0);

    // The head has no zero or span here.
    cError::Clear();
    // The two refusals differ: a zero for the head fails without queueing an error, while a span
    // queues "not supported". The size is checked between them for that reason, and the queue is
    // emptied again so that RemoteSpan has to queue its own error.
    EXPECT_FALSE(mgr.SetZero(DEVICE_HEAD, Text("1")));
    EXPECT_EQ(cError::size(), 0u);
    EXPECT_FALSE(mgr.SetSpan(DEVICE_HEAD, Text("1")));
    EXPECT_TRUE(cError::HasErrorCode(ERR_COMMAND_NOT_SUPPORTED_FOR_DEVICE));
    cError::Clear();
    EXPECT_FALSE(mgr.RemoteSpan(DEVICE_HEAD, Text("1")));
    EXPECT_TRUE(cError::HasErrorCode(ERR_COMMAND_NOT_SUPPORTED_FOR_DEVICE));
    // The getters answer the neutral values for the head, a factor of 1 and an offset of 0, so a
    // caller can apply them without a special case.
    EXPECT_EQ(mgr.GetSpan(DEVICE_HEAD), 1.0);
    EXPECT_EQ(mgr.GetFactoryZero(DEVICE_HEAD), 0.0);
}

// An entry must return whether the sensor stored the change, not just whether the text was good.
TEST_F(SensorMgrCalibration, ACalibrationOrZeroTheSensorDidNotSaveIsNoSuccess)
{
    struct
    {
        const char* what;
        // Each call builds its text anew, so both rounds of a case start from the same input.
        std::function<bool()> entry;
    } const cases[] = {
        {"one point", [this] { cStringCvt t = Text("0.5,0.5"); return mgr.OnePointCal(DEVICE_BARO, t); }},
        {"two points", [this] { cStringCvt t = Text("0.1,0.1,1.0,1.0"); return mgr.TwoPointCal(DEVICE_BARO, t); }},
        {"zero cleared", [this] { return mgr.SetZero(DEVICE_BARO, Text("?")); }},
        {"span cleared", [this] { return mgr.SetSpan(DEVICE_BARO, Text("?")); }},
        {"zero", [this] { return mgr.SetZeroAbsolute(DEVICE_BARO, Text("0.001")); }},
        {"span factor", [this] { return mgr.SetSpanAbsolute(DEVICE_BARO, Text("1.0001")); }},
    };
    // The saving round comes first as the control: it shows the entry works with this input, so a
    // false in the second round can only come from the failed save.
    for (const auto& c : cases)
        for (bool kept : {true, false})
        {
            baro.savesFail = !kept;
            baro.saves.clear();
            EXPECT_EQ(c.entry(), kept) << c.what << (kept ? " saved" : " not saved");
            // The device logs a save even when it fails it. An empty log would mean the entry gave
            // up before it reached the sensor, and the false would prove nothing about saving.
            EXPECT_FALSE(baro.saves.empty()) << c.what;
        }
    baro.savesFail = false;
}

// RemoteZero obeys the lock although no cRemoteCommand is alive here. The entries of the next test
// are refused only while one is.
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

// Each entry runs in five states of lock, factory right and origin. The rule is that a remote call
// is refused while the calibration lock is on, and a remote call that writes factory data is also
// refused without the factory right. A refused call returns false, queues the failed command error
// and saves nothing.
TEST_F(SensorMgrCalibration, TheLockHoldsOnEveryRemoteCalibrationEntry)
{
    using Entry = std::function<bool(cSensorMgr&)>;
    struct
    {
        const char* name;
        // True where the entry writes factory data. Restoring the factory calibration and copying
        // the factory table to the customer's only read it, so they are false.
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
             return m.LinearityPoints(DEVICE_BARO, CUSTOMER, t);
         }},
        {"FactoryLinearityPoints", true,
         [](cSensorMgr& m) {
             cStringCvt t = Text("5");
             return m.LinearityPoints(DEVICE_BARO, FACTORY, t);
         }},
        {"LinearitySlope", false,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(0, "1.001");
             return m.SetLinearityEntry(DEVICE_BARO, CUSTOMER, L::ENTRY_SLOPE, t);
         }},
        {"FactoryLinearitySlope", true,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(0, "1.001");
             return m.SetLinearityEntry(DEVICE_BARO, FACTORY, L::ENTRY_SLOPE, t);
         }},
        {"LinearityIntercept", false,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(0, "0.001");
             return m.SetLinearityEntry(DEVICE_BARO, CUSTOMER, L::ENTRY_INTERCEPT, t);
         }},
        {"FactoryLinearityIntercept", true,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(0, "0.001");
             return m.SetLinearityEntry(DEVICE_BARO, FACTORY, L::ENTRY_INTERCEPT, t);
         }},
        {"LinearitySegment", false,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(1, "0.12");
             return m.SetLinearityEntry(DEVICE_BARO, CUSTOMER, L::ENTRY_TRUE_VALUE, t);
         }},
        {"FactoryLinearitySegment", true,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(1, "0.12");
             return m.SetLinearityEntry(DEVICE_BARO, FACTORY, L::ENTRY_TRUE_VALUE, t);
         }},
        {"SetNewTrueValue", false,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(0, "0.0");
             return m.SetNewLinearityValue(DEVICE_BARO, L::NEW_TRUE, L::PLAIN, t);
         }},
        {"SetNewIndicatedValue", false,
         [](cSensorMgr& m) {
             cStringCvt t = Indexed(0, "0.0");
             return m.SetNewLinearityValue(DEVICE_BARO, L::NEW_INDICATED, L::PLAIN, t);
         }},
        {"LinearityDefault", false, [](cSensorMgr& m) { return m.LinearityDefault(DEVICE_BARO, CUSTOMER); }},
        {"FactoryLinearityDefault", true, [](cSensorMgr& m) { return m.LinearityDefault(DEVICE_BARO, FACTORY); }},
        {"TransferFactoryToLinearity", false, [](cSensorMgr& m) { return m.TransferLinearity(DEVICE_BARO, CUSTOMER); }},
        {"TransferLinearityToFactory", true, [](cSensorMgr& m) { return m.TransferLinearity(DEVICE_BARO, FACTORY); }},
        {"SaveLinearity", false, [](cSensorMgr& m) { return m.SaveLinearity(DEVICE_BARO, CUSTOMER); }},
        {"SaveFactoryLinearity", true, [](cSensorMgr& m) { return m.SaveLinearity(DEVICE_BARO, FACTORY); }},
        {"RevertToPendingLinearity", false, [](cSensorMgr& m) { return m.RevertToPendingLinearity(DEVICE_BARO); }},
        {"SetReferenceCalDirection", false,
         [](cSensorMgr& m) { return m.SetReferenceCalDirection(DEVICE_BARO, Ui::CAL_DIRECTION_UP_DOWN); }},
        {"CalculateLinearity", false, [](cSensorMgr& m) { return m.CalculateLinearity(DEVICE_BARO) == 0; }},
    };
    // The direction entry takes only the device being calibrated, so the barometer must be chosen
    // before the loop. Otherwise that entry would be turned down for a reason of its own.
    mgr.SetCalDevice(DEVICE_BARO);
    // The first four states cover lock and factory right for a remote call. The last is a call
    // from the screen in the strictest setting, locked and without the right, which still must not
    // be refused by the guard.
    struct
    {
        bool calDisable;
        bool factoryRight;
        bool remote;
    } const states[] = {
        {true, false, true}, {true, true, true}, {false, false, true}, {false, true, true}, {true, false, false},
    };
    // The entries run one after the other on the same barometer and what they change stays. A call
    // that is let through may therefore still fail for its own reasons, and its result is not
    // checked.
    for (const auto& e : entries)
    {
        for (const auto& st : states)
        {
            SCOPED_TRACE(std::string(e.name) + (st.calDisable ? " locked" : " unlocked") +
                         (st.factoryRight ? " factory" : "") + (st.remote ? " remote" : " screen"));
            instrument.calDisable = st.calDisable;
            instrument.factory = st.factoryRight;
            // The error queue and both save logs start empty in each round. Left over from an
            // earlier call, they would make a refusal look as if it had saved, or a passed call as
            // if it had been refused.
            cError::Clear();
            baro.saves.clear();
            head.saves = 0;
            // Example: unlocked, no factory right, remote. SetFactorySpan is refused because it
            // writes factory data, while SetSpan goes through in the same state.
            const bool refused = st.remote && (st.calDisable || (e.factory && !st.factoryRight));
            if (st.remote)
            {
                // The call counts as remote while this object lives, so it must be constructed
                // before the entry runs. It ends with the block, and the screen branch below runs
                // without one.
                cCalibrationGuard::cRemoteCommand remote;
                const bool result = e.call(mgr);
                if (refused)
                {
                    EXPECT_FALSE(result);
                }
            }
            else
                e.call(mgr);
            // The check is for this one error code and not for an empty queue, since a call that
            // is let through may queue another error.
            EXPECT_EQ(cError::HasErrorCode(ERR_FAILED_COMMAND), refused);
            if (refused)
            {
                // The lock is named while it is on, else the missing factory right.
                EXPECT_EQ(cError::GetString(), st.calDisable ? "Failed Command Error: See: CALDISABLE"
                                                             : "Failed Command Error: Factory calibration not enabled");
                // Both devices are checked because one of the entries goes to the head and the
                // others to the barometer.
                EXPECT_TRUE(baro.saves.empty());
                EXPECT_EQ(head.saves, 0);
            }
        }
    }
}

// A stable limit is a width, so temperatures convert as differences, without the offset of 32.
// Limits of the ambient sensors are kept by the board and that of the head by the head.
TEST_F(SensorMgrCalibration, StableLimitsGoToTheirOwnersConverted)
{
    ASSERT_TRUE(mgr.Units(DEVICE_HEAD_TEMP, Text("2")));
    ASSERT_TRUE(mgr.Units(DEVICE_AMB_PRESS, Text("15")));
    // 9 degrees F are 5 degrees C as a difference. Taken as a point on the scale they would be
    // -12.8.
    EXPECT_TRUE(mgr.SetStableLimit(DEVICE_HEAD_TEMP, Text("9")));
    EXPECT_NEAR(board.getHeadTemperatureStableLimit().get_rel_double(DEG_C), 5.0, 1e-12);
    EXPECT_NEAR(mgr.GetStableLimit(DEVICE_HEAD_TEMP).GetDouble(0), 9.0, 1e-6);
    EXPECT_TRUE(mgr.SetStableLimit(DEVICE_AMB_PRESS, Text("20")));
    EXPECT_NEAR(board.getAmbientPressStableLimit().get_double(BAR), 0.02, 1e-12);
    // 500 mbar is above the largest limit for this sensor, and DRY below is no number. The vacuum
    // sensor and the barometer take no stable limit at all.
    EXPECT_FALSE(mgr.SetStableLimit(DEVICE_AMB_PRESS, Text("500")));
    EXPECT_TRUE(mgr.SetStableLimit(DEVICE_HUMIDITY, Text("30")));
    EXPECT_FALSE(mgr.SetStableLimit(DEVICE_HUMIDITY, Text("DRY")));
    EXPECT_TRUE(mgr.SetStableLimit(DEVICE_HEAD, Text("0.01")));
    EXPECT_DOUBLE_EQ(head.stableLimit.get_double(PFS), 0.01);
    EXPECT_FALSE(mgr.SetStableLimit(DEVICE_VACUUM, Text("0.0001")));
    EXPECT_FALSE(mgr.SetStableLimit(DEVICE_BARO, Text("0.01")));
    ASSERT_TRUE(mgr.Units(DEVICE_VACUUM, Text("15")));
    // The bounds can be read even for the vacuum sensor, whose limit cannot be set. They follow
    // the display unit: 45 degrees F below is a width of 25 degrees C.
    EXPECT_NEAR(mgr.GetStableLimitMax(DEVICE_VACUUM).GetDouble(0), 1.0, 1e-9);
    EXPECT_NEAR(mgr.GetStableLimitMin(DEVICE_AMB_PRESS).GetDouble(0), 10.0, 1e-9);
    EXPECT_NEAR(mgr.GetStableLimitMax(DEVICE_HEAD_TEMP).GetDouble(0), 45.0, 1e-9);
}

TEST_F(SensorMgrCalibration, CertificateDateAndInterval)
{
    // The line end is cut off before the text is kept. The barometer saves although the last
    // argument is false; for the head that argument decides.
    EXPECT_TRUE(mgr.Certificate(DEVICE_BARO, Text("CERT 42\r\n"), false));
    EXPECT_EQ(baro.GetCertificate(), "CERT 42");
    EXPECT_EQ(baro.saves, (std::vector<std::string>{"cal"}));
    // Nothing that could end or open a module frame.
    for (const char* bad : {"A#B", "A\x01" "B", "TOO LONG FOR THE MODULE", "A@B"})
    {
        // The log is emptied so that a save by a refused text would show. The control character
        // stands in a literal of its own because the B after it would otherwise be read as another
        // hex digit.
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
    // The vacuum sensor lacks the certificate feature, so a valid text is refused too.
    EXPECT_FALSE(mgr.Certificate(DEVICE_VACUUM, Text("C-1"), true));

    for (Ui::eDevice d : {DEVICE_HEAD, DEVICE_BARO, DEVICE_HEAD_TEMP, DEVICE_VACUUM})
        EXPECT_FALSE(mgr.DateOfCal(d, Text("yesterday"), true)) << d;
    EXPECT_TRUE(mgr.DateOfCal(DEVICE_BARO, Text("12/24/2026"), true));
    // The sensor keeps the date as six digits, month, day and two-digit year, so 12/24/2026 reads
    // back as 122426. The head keeps the text as it was typed.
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

TEST_F(SensorMgrCalibration, ACertificateOrDateTheModuleDidNotStoreIsRefusedAndNotKept)
{
    ASSERT_TRUE(mgr.Certificate(DEVICE_BARO, Text("OLD 1"), false));
    ASSERT_TRUE(mgr.DateOfCal(DEVICE_BARO, Text("01/02/2025"), false));
    // From here on the module refuses to store. The manager must then put the old value back, or
    // the instrument would show a certificate that is gone after the next start.
    baro.savesFail = true;
    EXPECT_FALSE(mgr.Certificate(DEVICE_BARO, Text("NEW 2"), false));
    EXPECT_EQ(mgr.GetCertificate(DEVICE_BARO).GetString(), "OLD 1");
    EXPECT_FALSE(mgr.DateOfCal(DEVICE_BARO, Text("12/24/2026"), false));
    EXPECT_EQ(mgr.GetDateOfCal(DEVICE_BARO).GetString(), "010225");
    // Two saves went through and two failed; the log counts both kinds.
    EXPECT_EQ(baro.saves.size(), 4u) << "each change was offered to the module";
}

// Two rules hold between the directions: reference values in both directions force the readings to
// both, and readings in one direction force the reference values back to one. A direction is taken
// only for the device being calibrated.
TEST_F(SensorMgrCalibration, DirectionsFollowTheTablesFlags)
{
    mgr.SetCalDevice(DEVICE_VACUUM);
    // The probe could take this direction, as the next lines show. It is refused because the
    // vacuum sensor is the one being calibrated.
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
    // Without a device argument the call acts on the device chosen last, here the head.
    EXPECT_TRUE(mgr.SetReferenceCalDirection(Ui::CAL_DIRECTION_UP_DOWN));
    EXPECT_TRUE(head.table.getReferenceBothDirection());
    EXPECT_EQ(mgr.GetReferenceCalDirection(DEVICE_HEAD), Ui::CAL_DIRECTION_UP_DOWN);
}

TEST_F(SensorMgrCalibration, LinearityEntries)
{
    // CalculateLinearity answers a code, with 0 for success; 13 is the one for a device without a
    // table.
    EXPECT_EQ(mgr.CalculateLinearity(DEVICE_VACUUM), 13);
    cStringCvt index0 = Indexed(0, "");
    EXPECT_EQ(mgr.GetLinearityEntry(DEVICE_VACUUM, CUSTOMER, L::ENTRY_SLOPE, index0).GetDouble(0), 1.0);
    // Eleven points have ten segments between them, so slopes and intercepts run from 0 to 9.
    // Index 10 must be answered with the default before the head is asked, which the unchanged
    // read count proves.
    cStringCvt index10 = Indexed(10, "");
    EXPECT_EQ(mgr.GetLinearityEntry(DEVICE_HEAD, CUSTOMER, L::ENTRY_INTERCEPT, index10).GetDouble(0), 0.0);
    EXPECT_EQ(head.linearityReads, 0);
    cStringCvt index9 = Indexed(9, "");
    EXPECT_EQ(mgr.GetLinearityEntry(DEVICE_HEAD, CUSTOMER, L::ENTRY_INTERCEPT, index9).GetDouble(0), 5.0);
    EXPECT_EQ(head.linearityReads, 1);

    // Slopes are plain factors; other values are converted between the display unit and the
    // calibration unit.
    ASSERT_TRUE(mgr.Units(DEVICE_HEAD_TEMP, Text("1")));
    cStringCvt slope = Indexed(3, "1.0005");
    EXPECT_TRUE(mgr.SetLinearityEntry(DEVICE_HEAD_TEMP, CUSTOMER, L::ENTRY_SLOPE, slope));
    EXPECT_DOUBLE_EQ(board.probe.getLinearity().getSlope(3), 1.0005);
    cStringCvt intercept = Indexed(2, "0.001");
    EXPECT_TRUE(mgr.SetLinearityEntry(DEVICE_HEAD_TEMP, CUSTOMER, L::ENTRY_INTERCEPT, intercept));
    EXPECT_DOUBLE_EQ(board.probe.getLinearity().getIntercept(2), 0.001);
    ASSERT_TRUE(mgr.Units(DEVICE_HEAD_TEMP, Text("2")));
    // An intercept is converted as a point on the temperature scale, not as a difference: 0.001 *
    // 1.8 + 32 = 32.0018. The slope two lines down stays 1.0005 in any unit.
    EXPECT_NEAR(mgr.GetLinearityEntry(DEVICE_HEAD_TEMP, CUSTOMER, L::ENTRY_INTERCEPT, intercept).GetDouble(0), 32.0018,
                1e-6);
    EXPECT_DOUBLE_EQ(mgr.GetLinearityEntry(DEVICE_HEAD_TEMP, CUSTOMER, L::ENTRY_SLOPE, slope).GetDouble(0), 1.0005);
    // An index past the last segment and a word in place of the value are both refused, and the
    // slope stored before must survive them.
    cStringCvt beyond = Indexed(10, "1.0");
    EXPECT_FALSE(mgr.SetLinearityEntry(DEVICE_HEAD_TEMP, CUSTOMER, L::ENTRY_SLOPE, beyond));
    cStringCvt word = Indexed(3, "steep");
    EXPECT_FALSE(mgr.SetLinearityEntry(DEVICE_HEAD_TEMP, CUSTOMER, L::ENTRY_SLOPE, word));
    EXPECT_DOUBLE_EQ(board.probe.getLinearity().getSlope(3), 1.0005);

    // Points: a count outside 3 to 11 is refused.
    cStringCvt t = Text("5");
    EXPECT_TRUE(mgr.LinearityPoints(DEVICE_HEAD_TEMP, CUSTOMER, t));
    EXPECT_EQ(mgr.GetLinearityPoints(DEVICE_HEAD_TEMP, CUSTOMER).GetUnsigned(0), 5u);
    t = Text("2");
    EXPECT_FALSE(mgr.LinearityPoints(DEVICE_HEAD_TEMP, CUSTOMER, t));
    EXPECT_EQ(mgr.GetLinearityPoints(DEVICE_HEAD_TEMP, CUSTOMER).GetUnsigned(0), 5u);

    // The pending copy: saved from one table, put back over it.
    EXPECT_TRUE(mgr.SavePendingLinearity(DEVICE_HEAD_TEMP));
    // The pending copy was taken while slope 3 was 1.0005. The change to 1.002 must disappear when
    // the copy is put back.
    cStringCvt other = Indexed(3, "1.002");
    ASSERT_TRUE(mgr.SetLinearityEntry(DEVICE_HEAD_TEMP, CUSTOMER, L::ENTRY_SLOPE, other));
    EXPECT_TRUE(mgr.RevertToPendingLinearity(DEVICE_HEAD_TEMP));
    EXPECT_DOUBLE_EQ(board.probe.getLinearity().getSlope(3), 1.0005);
    EXPECT_FALSE(mgr.SavePendingLinearity(DEVICE_AMB_TEMP));
    EXPECT_FALSE(mgr.SaveLinearity(DEVICE_VACUUM, CUSTOMER));
    EXPECT_TRUE(mgr.SaveLinearity(DEVICE_HEAD_TEMP, CUSTOMER));
    EXPECT_EQ(board.probe.saves.back(), "linearity");
}

namespace
{
// Each reading of a point being entered or of its limits, as the manager answers it and as the
// table holds it.
struct sPointRead
{
    const char* name;
    // Decides which of the next two fields Read uses; the other one is then a filler without
    // effect.
    bool limit; // else a new value
    L::eNewValue kind;
    L::eLimit limitKind;
    L::eDirection direction;
    // Reads the same quantity straight from the table, to compare with what the manager answers
    // for it.
    std::function<double(const cLinearity&, unsigned)> table;

    // The text carries the point number to the manager; its value part stays empty for a read.
    cStringCvt Read(cSensorMgr& m, Ui::eDevice d, cStringCvt& text) const
    {
        return limit ? m.GetNewLinearityLimit(d, limitKind, direction, text)
                     : m.GetNewLinearityValue(d, kind, direction, text);
    }
};
// The getter's name serves twice, as the call in the lambda and, turned into a string, as the name
// in failure messages. TRUE_LOWER only fills the unused limit field.
#define NEW_READ(kind, direction, call)                                                                                \
    {                                                                                                                  \
#call, false, L::kind, L::TRUE_LOWER, L::direction, [](const cLinearity& l, unsigned p) { return l.call(p); }  \
    }
// The counterpart for limits, where NEW_TRUE only fills the unused value field.
#define LIMIT_READ(limit, direction, call)                                                                             \
    {                                                                                                                  \
#call, true, L::NEW_TRUE, L::limit, L::direction, [](const cLinearity& l, unsigned p) { return l.call(p); }    \
    }
// Three directions times true and indicated value give the first six rows; with a lower and an
// upper limit for each of these there are twelve more.
const sPointRead POINT_READS[] = {
    NEW_READ(NEW_TRUE, PLAIN, getNewTrueValue),
    NEW_READ(NEW_TRUE, UP, getNewTrueValueUpscale),
    NEW_READ(NEW_TRUE, DOWN, getNewTrueValueDownscale),
    NEW_READ(NEW_INDICATED, PLAIN, getNewIndicatedValue),
    NEW_READ(NEW_INDICATED, UP, getNewIndicatedValueUpscale),
    NEW_READ(NEW_INDICATED, DOWN, getNewIndicatedValueDownscale),
    LIMIT_READ(TRUE_LOWER, PLAIN, getTrueValueLowerLimit),
    LIMIT_READ(TRUE_UPPER, PLAIN, getTrueValueUpperLimit),
    LIMIT_READ(TRUE_LOWER, UP, getTrueValueLowerLimitUpscale),
    LIMIT_READ(TRUE_UPPER, UP, getTrueValueUpperLimitUpscale),
    LIMIT_READ(TRUE_LOWER, DOWN, getTrueValueLowerLimitDownscale),
    LIMIT_READ(TRUE_UPPER, DOWN, getTrueValueUpperLimitDownscale),
    LIMIT_READ(INDICATED_LOWER, PLAIN, getIndicatedValueLowerLimit),
    LIMIT_READ(INDICATED_UPPER, PLAIN, getIndicatedValueUpperLimit),
    LIMIT_READ(INDICATED_LOWER, UP, getIndicatedValueLowerLimitUpscale),
    LIMIT_READ(INDICATED_UPPER, UP, getIndicatedValueUpperLimitUpscale),
    LIMIT_READ(INDICATED_LOWER, DOWN, getIndicatedValueLowerLimitDownscale),
    LIMIT_READ(INDICATED_UPPER, DOWN, getIndicatedValueUpperLimitDownscale),
};
#undef NEW_READ
#undef LIMIT_READ
} // namespace

TEST_F(SensorMgrCalibration, PointsOfEachDirectionAndTheirLimitsInTheDisplayUnit)
{
    cLinearity& table = board.probe.getLinearity();
    // The range has to be 0 to 50 because the reading window checked further down is a share of
    // this span.
    ASSERT_TRUE(table.setRangeMin(0.0) && table.setRangeMax(50.0) && table.setDefaultAll());
    ASSERT_TRUE(mgr.Units(DEVICE_HEAD_TEMP, Text("2"))); // degrees Fahrenheit
    mgr.SetCalDevice(DEVICE_HEAD_TEMP);
    // Both directions must be on before the points are entered, as upscale and downscale values
    // are given separately below.
    ASSERT_TRUE(mgr.SetReferenceCalDirection(DEVICE_HEAD_TEMP, Ui::CAL_DIRECTION_UP_DOWN));
    const struct
    {
        L::eNewValue kind;
        L::eDirection direction;
        const char* value;
        // Worked out by hand from the value, for example (71.6 - 32) / 1.8 = 22.
        double stored; // degrees Celsius
        std::function<double(const cLinearity&)> got;
    } entries[] = {
        {L::NEW_TRUE, L::UP, "68", 20.0, [](const cLinearity& l) { return l.getNewTrueValueUpscale(2); }},
        {L::NEW_TRUE, L::DOWN, "71.6", 22.0, [](const cLinearity& l) { return l.getNewTrueValueDownscale(2); }},
        {L::NEW_INDICATED, L::UP, "68.18", 20.1, [](const cLinearity& l) { return l.getNewIndicatedValueUpscale(2); }},
        {L::NEW_INDICATED, L::DOWN, "71.78", 22.1,
         [](const cLinearity& l) { return l.getNewIndicatedValueDownscale(2); }},
    };
    for (const auto& e : entries)
    {
        cStringCvt text = Indexed(2, e.value);
        ASSERT_TRUE(mgr.SetNewLinearityValue(DEVICE_HEAD_TEMP, e.kind, e.direction, text)) << e.value;
        EXPECT_NEAR(e.got(table), e.stored, 1e-9) << e.value;
    }
    EXPECT_NEAR(table.getNewTrueValue(2), 21.0, 1e-9) << "the mean of both directions";

    // Points 0 and 10 are the ends of the table, 2 was just entered and 3 is its untouched
    // neighbour. The expected value goes through the manager's own conversion, so this loop checks
    // that each request reaches the right getter. The literal 71.6 after it checks the conversion
    // itself.
    for (const sPointRead& r : POINT_READS)
        for (unsigned point : {0u, 2u, 3u, 10u})
        {
            cStringCvt text = Indexed(point, "");
            EXPECT_NEAR(r.Read(mgr, DEVICE_HEAD_TEMP, text).GetDouble(0),
                        mgr.calunits_to_current(DEVICE_HEAD_TEMP, r.table(table, point)), 1e-6)
                << r.name << " " << point;
        }
    cStringCvt point2 = Indexed(2, "");
    EXPECT_NEAR(mgr.GetNewLinearityValue(DEVICE_HEAD_TEMP, L::NEW_TRUE, L::DOWN, point2).GetDouble(0), 71.6, 1e-9);
    // Beyond the last point nothing is read: the default, unconverted.
    for (const sPointRead& r : POINT_READS)
    {
        // Points run from 0 to 10. An answer of 32 here would mean that the default 0 had been
        // converted to Fahrenheit.
        cStringCvt beyond = Indexed(11, "");
        EXPECT_EQ(r.Read(mgr, DEVICE_HEAD_TEMP, beyond).GetDouble(0), 0.0) << r.name;
    }

    // The readings are checked against the mean of both directions, 21 degrees Celsius, with
    // 0.5 % of the span (0.25 degree) either side.
    const std::pair<const char*, bool> readings[] = {{"69.8", true}, {"70.2", true}, {"70.3", false}, {"69.3", false}};
    // In Celsius the four readings are 21.0, 21.22, 21.28 and 20.72, against a window of 20.75 to
    // 21.25. In the display unit that is 69.35 to 70.25.
    for (const auto& c : readings)
    {
        cStringCvt text = Indexed(2, c.first);
        EXPECT_EQ(mgr.CheckNewIndicatedValueLimits(DEVICE_HEAD_TEMP, text), c.second) << c.first;
    }
    cStringCvt beyond = Indexed(11, "69.8");
    EXPECT_FALSE(mgr.CheckNewIndicatedValueLimits(DEVICE_HEAD_TEMP, beyond));
    EXPECT_NEAR(table.getNewIndicatedValueUpscale(2), 20.1, 1e-9) << "a check enters nothing";

    // Starting over drops the entered points but not the way they are entered.
    EXPECT_TRUE(mgr.LinearityDefaultNew(DEVICE_HEAD_TEMP));
    EXPECT_FALSE(table.isNewPointEntered(2));
    EXPECT_TRUE(table.getReferenceBothDirection()) << "the directions stay";
}

// The two tables of a sensor are independent: an edit of one leaves the other alone, and a
// transfer copies the whole table, number of points included. None of this reaches the module
// until SaveLinearity is called.
TEST_F(SensorMgrCalibration, FactoryTableOfASensor)
{
    cLinearity& customer = board.probe.getLinearity();
    cLinearity& factory = board.probe.getFactoryLinearity();
    cStringCvt four = Text("4");
    EXPECT_TRUE(mgr.LinearityPoints(DEVICE_HEAD_TEMP, FACTORY, four));
    EXPECT_EQ(factory.getNumPoints(), 4u);
    EXPECT_EQ(customer.getNumPoints(), 11u);
    EXPECT_EQ(mgr.GetLinearityPoints(DEVICE_HEAD_TEMP, FACTORY).GetUnsigned(0), 4u);
    EXPECT_EQ(mgr.GetLinearityPoints(DEVICE_HEAD_TEMP, CUSTOMER).GetUnsigned(0), 11u);

    cStringCvt slope = Indexed(1, "1.003");
    ASSERT_TRUE(mgr.SetLinearityEntry(DEVICE_HEAD_TEMP, FACTORY, L::ENTRY_SLOPE, slope));
    EXPECT_DOUBLE_EQ(factory.getSlope(1), 1.003);
    EXPECT_DOUBLE_EQ(customer.getSlope(1), 1.0);
    EXPECT_TRUE(mgr.TransferLinearity(DEVICE_HEAD_TEMP, CUSTOMER));
    EXPECT_DOUBLE_EQ(customer.getSlope(1), 1.003);
    EXPECT_EQ(customer.getNumPoints(), 4u);
    // The customer table keeps 1.003 after the factory table is reset, so the transfer made a copy
    // and did not share the data. The transfer back then restores the factory slope from it.
    EXPECT_TRUE(mgr.LinearityDefault(DEVICE_HEAD_TEMP, FACTORY));
    EXPECT_DOUBLE_EQ(factory.getSlope(1), 1.0);
    EXPECT_DOUBLE_EQ(customer.getSlope(1), 1.003);
    EXPECT_TRUE(mgr.TransferLinearity(DEVICE_HEAD_TEMP, FACTORY));
    EXPECT_DOUBLE_EQ(factory.getSlope(1), 1.003);
    EXPECT_TRUE(mgr.SaveLinearity(DEVICE_HEAD_TEMP, FACTORY));
    // The edits, the reset and both transfers left no entry in the log; the one save was asked for
    // explicitly.
    EXPECT_EQ(board.probe.saves, std::vector<std::string>{"factory linearity"});

    // The barometer keeps tables of its own; the vacuum sensor has none to save.
    baro.SetFeature(FEATURE_LINEARITY, true);
    EXPECT_TRUE(mgr.SaveLinearity(DEVICE_BARO, FACTORY));
    EXPECT_FALSE(mgr.SaveLinearity(DEVICE_VACUUM, FACTORY));
}

// Reads answer neutral values, so a correction built from them would change nothing, and writes
// are refused. The callers need not ask first whether a device has a table.
TEST_F(SensorMgrCalibration, ADeviceWithoutLinearityAnswersTheDefaultsAndTakesNothing)
{
    // An entry of a table, or the number of points where entry is none.
    const struct
    {
        const char* name;
        Ui::eLinearityTable table;
        // When true, the number of points is read and the entry field is ignored.
        bool points;
        L::eEntry entry;
        double expected;
    } reads[] = {
        {"segment", CUSTOMER, false, L::ENTRY_TRUE_VALUE, 1.0},
        {"factory segment", FACTORY, false, L::ENTRY_TRUE_VALUE, 1.0},
        {"slope", CUSTOMER, false, L::ENTRY_SLOPE, 1.0},
        {"factory slope", FACTORY, false, L::ENTRY_SLOPE, 1.0},
        {"intercept", CUSTOMER, false, L::ENTRY_INTERCEPT, 0.0},
        {"factory intercept", FACTORY, false, L::ENTRY_INTERCEPT, 0.0},
        {"points", CUSTOMER, true, L::ENTRY_TRUE_VALUE, 0.0},
        {"factory points", FACTORY, true, L::ENTRY_TRUE_VALUE, 0.0},
    };
    for (const auto& r : reads)
    {
        cStringCvt text = Indexed(1, "");
        const cStringCvt read = r.points ? mgr.GetLinearityPoints(DEVICE_VACUUM, r.table)
                                         : mgr.GetLinearityEntry(DEVICE_VACUUM, r.table, r.entry, text);
        EXPECT_EQ(read.GetDouble(0), r.expected) << r.name;
    }
    for (const sPointRead& r : POINT_READS)
    {
        cStringCvt text = Indexed(1, "");
        EXPECT_EQ(r.Read(mgr, DEVICE_VACUUM, text).GetDouble(0), 0.0) << r.name;
    }
    // Index, value and count are ones a device with a table would take, so the refusals below come
    // from the device and not from the text.
    cStringCvt entry = Indexed(1, "0.5");
    cStringCvt count = Text("5");
    EXPECT_FALSE(mgr.SetNewLinearityValue(DEVICE_VACUUM, L::NEW_TRUE, L::PLAIN, entry));
    EXPECT_FALSE(mgr.CheckNewIndicatedValueLimits(DEVICE_VACUUM, entry));
    EXPECT_FALSE(mgr.SetLinearityEntry(DEVICE_VACUUM, CUSTOMER, L::ENTRY_TRUE_VALUE, entry));
    EXPECT_FALSE(mgr.LinearityPoints(DEVICE_VACUUM, CUSTOMER, count));
    EXPECT_FALSE(mgr.LinearityDefault(DEVICE_VACUUM, CUSTOMER));
    EXPECT_FALSE(mgr.LinearityDefaultNew(DEVICE_VACUUM));
    EXPECT_FALSE(mgr.LinearityDefault(DEVICE_VACUUM, FACTORY));
    EXPECT_FALSE(mgr.TransferLinearity(DEVICE_VACUUM, CUSTOMER));
    EXPECT_FALSE(mgr.TransferLinearity(DEVICE_VACUUM, FACTORY));
    EXPECT_FALSE(mgr.RevertToPendingLinearity(DEVICE_VACUUM));
}
