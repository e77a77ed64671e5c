// The head manager and the sensor manager started together, each reaching the other only through
// the views they install: the sensor manager's device 0 is the selected head, and the head manager
// takes the barometer from the sensor manager.
#include "tests/main/headmgr-fixture.h"
#include "tests/main/sensor-mgr-fixture.h"

#include <functional>
#include <memory>
#include <string>

namespace
{
using H = cHeadMgr;
using L = cLinearity;
constexpr Ui::eDevice HEAD = Ui::DEVICE_HEAD;
constexpr Ui::eLinearityTable CUSTOMER = Ui::LINEARITY_CUSTOMER;
constexpr Ui::eLinearityTable FACTORY = Ui::LINEARITY_FACTORY;

// Joins the head manager of ManagerFixture to a real sensor manager with a fake board and fake
// barometers. Neither manager is handed the other; what the tests see of one through the other
// passes through the installed views.
class HeadAndSensorMgr : public ManagerFixture
{
protected:
    // The board and both barometers are in place before the sensor manager is constructed. The
    // barometers begin down, so a test that needs one has to raise it itself.
    void SetUp() override
    {
        ManagerFixture::SetUp();
        cSensorMgrBoard::Install(&sensorBoard);
        cObjects::barometer = &baro;
        cObjects::externalBarometer = &ext;
        ext.Down();
        baro.Down();
        sensors = std::make_unique<cSensorMgr>();
    }
    // Both managers are destroyed while the board and the barometers are still installed, and the
    // base fixture is taken down last. A test may already have destroyed a manager; resetting an
    // empty unique_ptr does nothing.
    void TearDown() override
    {
        heads.reset();
        cObjects::headMgr = nullptr;
        sensors.reset();
        // This pressure is static and outlives the fixture. One test sets it to 0.95 bar, so it is
        // put back to the standard atmosphere for the tests that follow.
        cSensorMgr::baroPressure() = Pressure(1.01325, BAR, BAROMETER);
        cSensorMgrBoard::Install(nullptr);
        cObjects::barometer = nullptr;
        cObjects::externalBarometer = nullptr;
        ManagerFixture::TearDown();
    }

    // One 10 bar gauge head, selected, shown in psi, with a reading of 2 kg on the load cell.
    H& Start()
    {
        cell.SetMassKg(2.0);
        files.records = {MakeHead("A1")};
        H& mgr = StartHeads();
        // The single record lands in slot 1. EXPECT is used here because gtest's ASSERT macros
        // need a function returning void, and this one returns the manager.
        EXPECT_TRUE(mgr.setCurrentHead(static_cast<H::eHead>(1), true, false));
        // The display unit differs from the bar of the head's tables, so a conversion left out
        // anywhere shows up as a factor of 14.5.
        EXPECT_TRUE(mgr.SetUnits(PSI));
        // Computes a pressure from the 2 kg, so that a reading exists before the test asks for it.
        mgr.Update();
        return mgr;
    }
    // A cStringCvt carries the value as text and the point as its index: Indexed(1, "1.0002") is
    // 1.0002 for point 1.
    static cStringCvt Indexed(unsigned index, const std::string& s)
    {
        cStringCvt t;
        t = s;
        t.SetIndex(index);
        return t;
    }

    // Reads of device 0's point being entered and of its limits, for tables of reads.
    using tRead = std::function<cStringCvt(cStringCvt&)>;
    // Returns the read instead of making it, so that rows of a table can hold it. The arguments
    // are captured by value, but the sensor manager is reached through the fixture when the read
    // is run, so it must still exist then.
    tRead newValue(cLinearity::eNewValue kind, cLinearity::eDirection direction)
    {
        return [this, kind, direction](cStringCvt& t) {
            return sensors->GetNewLinearityValue(HEAD, kind, direction, t);
        };
    }
    // The counterpart of newValue for the entry limits, with the same conditions on when it may be
    // run.
    tRead limit(cLinearity::eLimit which, cLinearity::eDirection direction)
    {
        return [this, which, direction](cStringCvt& t) {
            return sensors->GetNewLinearityLimit(HEAD, which, direction, t);
        };
    }

    cTestBoard sensorBoard;
    cFake<cBarometer> baro{COMM_NONE};
    cFake<cExternalBarometer> ext{COMM_NONE};
    // Declared after the board and the barometers; members are destroyed in reverse order, so it
    // would go before them even without TearDown.
    std::unique_ptr<cSensorMgr> sensors;
};

TEST_F(HeadAndSensorMgr, DeviceZeroAnswersFromTheSelectedHead)
{
    H& mgr = Start();
    ASSERT_TRUE(mgr.isValidHeadSelected());
    const double reading = mgr.GetPressureDisplayed();
    // Guards the comparison below, which two zero readings would also pass.
    ASSERT_GT(reading, 1.0);
    cSensorMgr& s = *sensors;
    // Booleans are turned into 1.0 or 0.0 so that one comparison serves all rows. The pressures
    // are expected in psi: the 10 bar range becomes 10 * 14.503773773 = 145.03773773.
    const struct
    {
        const char* what;
        std::function<double()> got;
        double expected;
    } cases[] = {
        {"initialised", [&] { return s.IsInitialized(HEAD) ? 1.0 : 0.0; }, 1.0},
        {"reading in psi", [&] { return s.GetSensorReading(HEAD).GetDouble(0); }, reading},
        {"range maximum in psi", [&] { return s.GetRangeMax(HEAD); }, 10.0 * 14.503773773},
        {"native to current", [&] { return s.native_to_current(HEAD, 1.0); }, 14.503773773},
        {"calibration units to current", [&] { return s.calunits_to_current(HEAD, 1.0); }, 14.503773773},
        {"points of the head's table", [&] { return s.GetLinearityPoints(HEAD, CUSTOMER).GetDouble(0); },
         static_cast<double>(mgr.getCurrentHead().getLinearity(GAUGE).getNumPoints())},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.got(), c.expected, 1e-4) << c.what;
    EXPECT_EQ(s.GetDeviceSN(HEAD).GetStringTrimmed(), "A1");
    // The expected unit goes through cStringCvt as well, so both sides are compared in the same
    // text form.
    cStringCvt psi;
    psi = PSI;
    EXPECT_EQ(s.GetUnits(HEAD).GetString(), psi.GetString());
}

TEST_F(HeadAndSensorMgr, LinearityEnteredThroughDeviceZeroLandsInTheHeadsTable)
{
    H& mgr = Start();
    cSensorMgr& s = *sensors;
    cStringCvt points = Indexed(0, "5");
    ASSERT_TRUE(s.LinearityPoints(HEAD, CUSTOMER, points));
    // Runs after the count is set and must keep it: five points are still there afterwards, with
    // point 4 as the last.
    ASSERT_TRUE(s.LinearityDefault(HEAD, CUSTOMER));
    cLinearity& table = mgr.getCurrentHead().getLinearity(GAUGE);
    EXPECT_EQ(table.getNumPoints(), 5u);

    // The head's table is in its calibration unit (bar); device 0 reads and writes in psi.
    cStringCvt last = Indexed(4, "");
    EXPECT_NEAR(s.GetLinearityEntry(HEAD, CUSTOMER, L::ENTRY_TRUE_VALUE, last).GetDouble(0),
                table.getTrueValue(4) * 14.503773773, 1e-4);
    // Makes sure the converted value above was not just zero compared with zero.
    EXPECT_GT(table.getTrueValue(4), 1.0);
    // A slope is a ratio without a unit, so it must reach the table unscaled, unlike the
    // pressures.
    cStringCvt slope = Indexed(1, "1.0002");
    ASSERT_TRUE(s.SetLinearityEntry(HEAD, CUSTOMER, L::ENTRY_SLOPE, slope));
    EXPECT_NEAR(table.getSlope(1), 1.0002, 1e-12);
    // 72.5 psi is about 4.9987 bar, close to the 5 bar at which the middle of five points lies on
    // this head, and so within its limits.
    cStringCvt truePoint = Indexed(2, "72.5");
    ASSERT_TRUE(s.SetNewLinearityValue(HEAD, L::NEW_TRUE, L::PLAIN, truePoint));
    EXPECT_NEAR(table.getNewTrueValue(2), 72.5 / 14.503773773, 1e-6);
}

TEST_F(HeadAndSensorMgr, EveryLinearityOperationOfDeviceZeroReachesTheHeadsTablesOfItsType)
{
    H& mgr = Start();
    cSensorMgr& s = *sensors;
    cLinearity& customer = mgr.getCurrentHead().getLinearity(GAUGE);
    cLinearity& factory = mgr.getCurrentHead().getFactoryLinearity(GAUGE);
    const double psi = 14.503773773;

    // The factory table's count is the customer table's.
    cStringCvt four = Indexed(0, "4");
    ASSERT_TRUE(s.LinearityPoints(HEAD, FACTORY, four));
    EXPECT_EQ(customer.getNumPoints(), 4u);
    // The factory table's own count stays at 11 although 4 was set through it; the read below
    // answers with the customer's 4. This is why index 10 can still be written in the factory
    // table further down.
    EXPECT_EQ(factory.getNumPoints(), 11u);
    EXPECT_EQ(s.GetLinearityPoints(HEAD, FACTORY).GetUnsigned(0), 4u);

    s.SetCalDevice(HEAD);
    // The up-down direction becomes the both-directions flag of the head's table, on which the
    // separate upscale and downscale entries below depend.
    ASSERT_TRUE(s.SetReferenceCalDirection(HEAD, Ui::CAL_DIRECTION_UP_DOWN));
    EXPECT_TRUE(customer.getReadingBothDirection());
    // The true values come first because each indicated value is held to the true value of its
    // direction. On a 10 bar span the window is 0.05 bar, so 3.21 fits 3.2 and 3.41 fits 3.4.
    const struct
    {
        L::eNewValue kind;
        L::eDirection direction;
        double bar;
        std::function<double(const cLinearity&)> got;
    } entries[] = {
        {L::NEW_TRUE, L::UP, 3.2, [](const cLinearity& l) { return l.getNewTrueValueUpscale(1); }},
        {L::NEW_TRUE, L::DOWN, 3.4, [](const cLinearity& l) { return l.getNewTrueValueDownscale(1); }},
        {L::NEW_INDICATED, L::UP, 3.21, [](const cLinearity& l) { return l.getNewIndicatedValueUpscale(1); }},
        {L::NEW_INDICATED, L::DOWN, 3.41, [](const cLinearity& l) { return l.getNewIndicatedValueDownscale(1); }},
    };
    for (const auto& e : entries)
    {
        // std::to_string keeps six decimals, an error of at most 0.0000005 psi, far below the 1e-6
        // bar allowed on the stored value.
        cStringCvt text = Indexed(1, std::to_string(e.bar * psi));
        ASSERT_TRUE(s.SetNewLinearityValue(HEAD, e.kind, e.direction, text)) << e.bar;
        EXPECT_NEAR(e.got(customer), e.bar, 1e-6) << e.bar;
    }
    // Each row pairs a read through device 0 with the table's own getter for the same quantity.
    // The getter answers in bar, so its result is multiplied by psi before comparing.
    const struct
    {
        const char* name;
        tRead mgr;
        std::function<double(const cLinearity&, unsigned)> table;
    } reads[] = {
        {"new true", newValue(L::NEW_TRUE, L::PLAIN), [](const L& l, unsigned p) { return l.getNewTrueValue(p); }},
        {"new true down", newValue(L::NEW_TRUE, L::DOWN),
         [](const L& l, unsigned p) { return l.getNewTrueValueDownscale(p); }},
        {"new indicated up", newValue(L::NEW_INDICATED, L::UP),
         [](const L& l, unsigned p) { return l.getNewIndicatedValueUpscale(p); }},
        {"true lower", limit(L::TRUE_LOWER, L::PLAIN),
         [](const L& l, unsigned p) { return l.getTrueValueLowerLimit(p); }},
        {"true upper down", limit(L::TRUE_UPPER, L::DOWN),
         [](const L& l, unsigned p) { return l.getTrueValueUpperLimitDownscale(p); }},
        {"true lower up", limit(L::TRUE_LOWER, L::UP),
         [](const L& l, unsigned p) { return l.getTrueValueLowerLimitUpscale(p); }},
        {"indicated upper", limit(L::INDICATED_UPPER, L::PLAIN),
         [](const L& l, unsigned p) { return l.getIndicatedValueUpperLimit(p); }},
        {"indicated lower down", limit(L::INDICATED_LOWER, L::DOWN),
         [](const L& l, unsigned p) { return l.getIndicatedValueLowerLimitDownscale(p); }},
        {"indicated upper up", limit(L::INDICATED_UPPER, L::UP),
         [](const L& l, unsigned p) { return l.getIndicatedValueUpperLimitUpscale(p); }},
    };
    // Point 1 is the one entered above; points 0 and 2 check the same reads beside it, where
    // nothing was entered.
    for (const auto& r : reads)
        for (unsigned point : {0u, 1u, 2u})
        {
            // Built anew for each read, since the readers take it by non-const reference.
            cStringCvt text = Indexed(point, "");
            EXPECT_NEAR(r.mgr(text).GetDouble(0), r.table(customer, point) * psi, 1e-4) << r.name << " " << point;
        }
    EXPECT_NEAR(customer.getNewTrueValue(1), 3.3, 1e-6);
    // Checked against the mean true value of 3.3: 3.33 is 0.03 away and fits the 0.05 bar window,
    // 3.4 is 0.1 away and does not.
    cStringCvt near = Indexed(1, std::to_string(3.33 * psi));
    cStringCvt far = Indexed(1, std::to_string(3.4 * psi));
    EXPECT_TRUE(s.CheckNewIndicatedValueLimits(HEAD, near));
    EXPECT_FALSE(s.CheckNewIndicatedValueLimits(HEAD, far));
    EXPECT_EQ(s.CalculateLinearity(HEAD), 133) << "two points of four entered";

    // The pending copy goes back over later changes.
    ASSERT_TRUE(s.SavePendingLinearity(HEAD));
    // Clears the entered points, which gives the revert something to restore.
    ASSERT_TRUE(s.LinearityDefaultNew(HEAD));
    EXPECT_FALSE(customer.isNewPointEntered(1));
    ASSERT_TRUE(s.RevertToPendingLinearity(HEAD));
    EXPECT_TRUE(customer.isNewPointEntered(1));

    // The factory table: values in psi, stored in bar; the transfers and the factory default.
    cStringCvt slope = Indexed(2, "1.004");
    // An intercept is a pressure and is converted: 0.01 bar is entered as about 0.145 psi. The
    // slope beside it is not.
    cStringCvt intercept = Indexed(2, std::to_string(0.01 * psi));
    cStringCvt segment = Indexed(10, std::to_string(10.0 * psi));
    ASSERT_TRUE(s.SetLinearityEntry(HEAD, FACTORY, L::ENTRY_SLOPE, slope));
    ASSERT_TRUE(s.SetLinearityEntry(HEAD, FACTORY, L::ENTRY_INTERCEPT, intercept));
    ASSERT_TRUE(s.SetLinearityEntry(HEAD, FACTORY, L::ENTRY_TRUE_VALUE, segment));
    EXPECT_DOUBLE_EQ(factory.getSlope(2), 1.004);
    EXPECT_NEAR(factory.getIntercept(2), 0.01, 1e-6);
    EXPECT_NEAR(s.GetLinearityEntry(HEAD, FACTORY, L::ENTRY_INTERCEPT, intercept).GetDouble(0), 0.01 * psi, 1e-4);
    EXPECT_NEAR(s.GetLinearityEntry(HEAD, FACTORY, L::ENTRY_TRUE_VALUE, segment).GetDouble(0), 10.0 * psi, 1e-4);
    // Writing the factory table must leave the customer table alone until the transfer below,
    // which names the customer table as its destination.
    EXPECT_DOUBLE_EQ(customer.getSlope(2), 1.0);
    ASSERT_TRUE(s.TransferLinearity(HEAD, CUSTOMER));
    EXPECT_DOUBLE_EQ(customer.getSlope(2), 1.004);
    ASSERT_TRUE(s.LinearityDefault(HEAD, FACTORY));
    EXPECT_DOUBLE_EQ(factory.getSlope(2), 1.0);
    // The factory table was just reset to 1.0, so the 1.004 it shows next can only have come back
    // from the customer table.
    ASSERT_TRUE(s.TransferLinearity(HEAD, FACTORY));
    EXPECT_DOUBLE_EQ(factory.getSlope(2), 1.004);
    EXPECT_DOUBLE_EQ(mgr.getCurrentHead().getFactoryLinearity(ABSOLUTE).getSlope(2), 1.0) << "another type's table";
}

TEST_F(HeadAndSensorMgr, WithoutASelectedHeadDeviceZeroAnswersItsDefaultsAndTakesNothing)
{
    Start();
    // Written directly, past the manager's own selection. The head in slot 1 is still loaded, and
    // device 0 must not fall back on it.
    cObjects::currentHead = 6; // an empty slot
    cSensorMgr& s = *sensors;
    const auto tableEntry = [&s](Ui::eLinearityTable table, L::eEntry e) -> tRead {
        return [&s, table, e](cStringCvt& t) { return s.GetLinearityEntry(HEAD, table, e, t); };
    };
    // Ignores its text argument; it takes one to fit the same table of reads as the others.
    const auto points = [&s](Ui::eLinearityTable table) -> tRead {
        return [&s, table](cStringCvt&) { return s.GetLinearityPoints(HEAD, table); };
    };
    // Slopes answer 1.0, which changes nothing when multiplied, and the rest answer 0.0. The count
    // is 0 here, whereas the head manager asked directly about an empty slot answers 11.
    const struct
    {
        const char* name;
        tRead read;
        double expected;
    } reads[] = {
        {"slope", tableEntry(CUSTOMER, L::ENTRY_SLOPE), 1.0},
        {"factory slope", tableEntry(FACTORY, L::ENTRY_SLOPE), 1.0},
        {"segment", tableEntry(CUSTOMER, L::ENTRY_TRUE_VALUE), 0.0},
        {"factory intercept", tableEntry(FACTORY, L::ENTRY_INTERCEPT), 0.0},
        {"points", points(CUSTOMER), 0.0},
        {"factory points", points(FACTORY), 0.0},
        {"new true", newValue(L::NEW_TRUE, L::PLAIN), 0.0},
        {"new indicated down", newValue(L::NEW_INDICATED, L::DOWN), 0.0},
        {"true upper", limit(L::TRUE_UPPER, L::PLAIN), 0.0},
        {"true upper up", limit(L::TRUE_UPPER, L::UP), 0.0},
        {"indicated lower down", limit(L::INDICATED_LOWER, L::DOWN), 0.0},
    };
    for (const auto& r : reads)
    {
        cStringCvt text = Indexed(1, "");
        EXPECT_EQ(r.read(text).GetDouble(0), r.expected) << r.name;
    }
    // Such a slope and such a count are taken when a head is selected, so the refusals below come
    // from the empty slot and not from the values.
    cStringCvt entry = Indexed(1, "1.0");
    cStringCvt count = Indexed(0, "5");
    EXPECT_FALSE(s.SetLinearityEntry(HEAD, CUSTOMER, L::ENTRY_SLOPE, entry));
    EXPECT_FALSE(s.SetLinearityEntry(HEAD, FACTORY, L::ENTRY_TRUE_VALUE, entry));
    EXPECT_FALSE(s.SetNewLinearityValue(HEAD, L::NEW_INDICATED, L::UP, entry));
    EXPECT_FALSE(s.CheckNewIndicatedValueLimits(HEAD, entry));
    EXPECT_FALSE(s.LinearityPoints(HEAD, CUSTOMER, count));
    EXPECT_FALSE(s.LinearityDefault(HEAD, CUSTOMER));
    EXPECT_FALSE(s.LinearityDefaultNew(HEAD));
    EXPECT_FALSE(s.LinearityDefault(HEAD, FACTORY));
    EXPECT_FALSE(s.TransferLinearity(HEAD, CUSTOMER));
    EXPECT_FALSE(s.SavePendingLinearity(HEAD));
    EXPECT_FALSE(s.RevertToPendingLinearity(HEAD));
    // A different code from the 133 returned when a head is selected but its points are
    // incomplete.
    EXPECT_EQ(s.CalculateLinearity(HEAD), 132);
    EXPECT_EQ(s.GetReferenceCalDirection(HEAD), Ui::CAL_DIRECTION_UPSCALE);
}

TEST_F(HeadAndSensorMgr, ACertificateSavedThroughDeviceZeroIsInTheHeadFile)
{
    H& mgr = Start();
    cStringCvt text;
    text = "CERT42";
    ASSERT_TRUE(sensors->Certificate(HEAD, text, true));
    EXPECT_EQ(mgr.GetCertificateString(), "CERT42");
    // Looks in the text of the head's file as well, since the manager could hold the certificate
    // without writing it there.
    EXPECT_NE(mgr.getFileContents(mgr.getCurrentHead()).find("CERT42"), std::string::npos);
}

TEST_F(HeadAndSensorMgr, HeadManagerTakesTheBarometerFromTheSensorManager)
{
    H& mgr = Start();
    baro.Up(0.0, 1.2, 0.95);
    // Set directly, as no update of the sensor manager runs here. 0.95 differs from the usual
    // 1.01325, so a default value could not pass.
    cSensorMgr::baroPressure() = Pressure(0.95, BAR, BAROMETER);
    mgr.Update();
    EXPECT_NEAR(mgr.GetBaroPressure().get_double(BAR), 0.95, 1e-9);
    // With a barometer present a gauge head may show absolute pressure.
    EXPECT_TRUE(mgr.isValidPressureType(ABSOLUTE, true));
    baro.Down();
    // The barometer's absence counts at once, without another Update.
    EXPECT_FALSE(mgr.isValidPressureType(ABSOLUTE, true));
}

TEST_F(HeadAndSensorMgr, EachViewIsRemovedWithItsManager)
{
    Start();
    ASSERT_TRUE(sensors->IsInitialized(HEAD));
    // Destroying the manager has to be enough to remove its view; otherwise the next question to
    // device 0 would reach a destroyed object.
    heads.reset();
    cObjects::headMgr = nullptr;
    EXPECT_FALSE(sensors->IsInitialized(HEAD));
    baro.Up(0.0, 1.2, 0.95);
    ASSERT_TRUE(cHeadMgrSensors::Get().GetBaroPresent());
    // The fake barometer is still up, so the answer turning false shows that the view has gone,
    // not the barometer.
    sensors.reset();
    EXPECT_FALSE(cHeadMgrSensors::Get().GetBaroPresent());
}
} // namespace
