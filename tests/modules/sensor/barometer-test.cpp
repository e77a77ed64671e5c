// The barometer as the instrument uses it: on its own USB serial port (a pseudo-terminal)
// with the simulated barometer module answering on its own thread.
#include "instrument/modules/sensor/barometer.h"

#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-pressure-module.h"
#include "tests/modules/sensor/pressure-module-cases.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Commands = std::vector<std::string>;

// A barometer whose date of calibration a test can spoil (the setters refuse a non-date).
class cBarometerUnderTest : public cBarometer
{
public:
    void SpoilDateOfCal(const std::string& text) { dateOfCal = text; }
};

// One bus and one simulated module serve the whole suite, while the barometer is built anew for
// each test. What a test changes in the module, the protocol or the global ambient pressure would
// reach the next test, so SetUp puts these back first.
class Barometer : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The root is made before the bus and deleted after it, so it exists for as long as the
        // bus does. Keep this order in both functions.
        root = new cTempRoot;
        bus = new cSimBus;
        // The module is held by shared pointer because the tests go on changing its values and
        // faults after it has been handed to the bus.
        module = std::make_shared<cSimBarometer>();
        bus->Add(module);
        ASSERT_TRUE(bus->Open("/dev/ttyUSB4"));
    }
    static void TearDownTestSuite()
    {
        delete bus;
        delete root;
        module.reset();
    }

    void SetUp() override
    {
        // The module goes back to its own values before the barometer exists, so a version, unit
        // or table set by the previous test cannot be read by the new one.
        module->Reset();
        cError::Clear();
        // The ambient pressure is a static that the barometer writes to. Tests compare it with
        // exactly 1.01325 bar, so the value left by an earlier test has to go.
        Pressure::ambient_pressure = Pressure(1.01325, BAR, BAROMETER);
        baro = std::make_unique<cBarometerUnderTest>();
        protocol = cCommunicationsMgr::GetTovrakProtocol(COMM_USB_4);
        protocol->Reset();
        // One test shortens this timeout for its unacknowledged commands; setting it here gives
        // the next test the long one again.
        protocol->readyTimeout = 2000000;
    }

    // The order matters: initialize is tried only after connect has succeeded, and a failure of
    // either gives false. Tests that need the module's values or its unit call this first.
    bool Start() { return baro->connect() && baro->initialize(); }

    // The commands the module received while the action ran.
    Commands Sent(const std::function<void()>& action)
    {
        // Clearing comes first, so the list holds nothing from the connection or from an earlier
        // action. The action runs to its end before the list is read.
        module->ClearReceived();
        action();
        return module->GetReceived();
    }

    // The whole text has to match: "SPD 12" is found only as that command, not as a part of a
    // longer one, and "SPD?" does not count for it.
    static bool Received(const Commands& commands, const std::string& command)
    {
        for (const auto& c : commands)
            if (c == command)
                return true;
        return false;
    }

    // Polls like the 50 ms tick until a reading is taken (real time, bounded).
    bool AwaitReading(int64_t timeoutUs = 2000000)
    {
        // The deadline is on the real clock because the module answers on its own thread. Tests
        // that expect no reading pass a short limit, such as 300000 for 0.3 s, since they wait it
        // out in full.
        const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(timeoutUs);
        while (std::chrono::steady_clock::now() < end)
        {
            // The update both sends the queries that are due and takes the answers, so it has to
            // be called over and over; a single call seldom sees the answer to its own query.
            if (baro->update())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // The leading colons pick the free function, which this member would otherwise hide. The tests
    // count on a change that does nothing to clear the faults set before.
    void SetSensorFault(const std::function<void(sSimSensorFaults&)>& change) { ::SetSensorFault(*module, change); }

    static cTempRoot* root;
    static cSimBus* bus;
    static std::shared_ptr<cSimBarometer> module;
    std::unique_ptr<cBarometerUnderTest> baro;
    cProtocolTovrak* protocol = nullptr;
};

cTempRoot* Barometer::root = nullptr;
cSimBus* Barometer::bus = nullptr;
std::shared_ptr<cSimBarometer> Barometer::module;
} // namespace

TEST_F(Barometer, InitialisationReadsTheModuleDataInBar)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(baro->isInitialized());
    EXPECT_EQ(baro->getManufacturer(), "TOVRAK");
    EXPECT_EQ(baro->getModel(), "BAROMETER");
    EXPECT_EQ(baro->GetSerialNumber(), "BARO-0042");
    EXPECT_EQ(baro->getVersion(), "V1.07");
    // The calibration unit is mbar, yet the range below is expected in bar: the module's 800 and
    // 1200 mbar become 0.8 and 1.2.
    EXPECT_EQ(baro->getCalUnits(), MBAR);
    EXPECT_EQ(baro->GetPressureType(), BAROMETER);
    EXPECT_DOUBLE_EQ(baro->GetRangeMin(), 0.8);
    EXPECT_DOUBLE_EQ(baro->GetRangeMax(), 1.2);
    EXPECT_EQ(baro->GetAccuracy(), "0.020%");
    EXPECT_DOUBLE_EQ(baro->GetRangeCalibrationLimit(), 0.02);
    EXPECT_EQ(baro->getDateOfCal(), "030917");
    // The asterisk is kept as the module sent it. On the way out a space is turned into one: "CERT
    // 0816" goes out as "CERT*0816" in the save test.
    EXPECT_EQ(baro->GetCertificate(), "CERT*0815");
    EXPECT_EQ(baro->getCalibrationInterval(), 365u);
    EXPECT_EQ(baro->getOptionCode(), 3u);
    EXPECT_DOUBLE_EQ(baro->GetZDC(), 1.5); // a comma is the module's decimal point
    EXPECT_EQ(baro->GetBDC(), "010118");
    EXPECT_EQ(baro->GetEDD(), 7u);
    EXPECT_EQ(baro->GetDacGainPressure(), 1u);
    EXPECT_EQ(baro->GetPadRatio(), 5u);
    EXPECT_DOUBLE_EQ(baro->getLinearity().getRangeMax(), 1200.0); // the table is in the module's unit
    // The 250 ms of polling at the end of initialisation took a reading.
    EXPECT_NEAR(baro->getPressure().get_double(MBAR), 1013.25, 1e-9);
}

TEST_F(Barometer, IdentityFieldsAreSplitAndCut)
{
    const struct
    {
        // The two rows lie on either side of each length limit. A manufacturer of 9 characters is
        // taken, one of 10 gives way to "TOVRAK"; a model is cut to 15 characters and a serial
        // number to 12. The full ID text is kept uncut in both rows.
        const char* id;
        const char* manufacturer;
        const char* model;
        const char* serial;
    } cases[] = {
        {"ABCDEFGHI,MODEL-012345678,SERIAL-01234,V1.07", "ABCDEFGHI", "MODEL-012345678", "SERIAL-01234"},
        {"ABCDEFGHIJ,MODEL-0123456789,SERIAL-012345,V1.07", "TOVRAK", "MODEL-012345678", "SERIAL-01234"},
    };
    for (const auto& c : cases)
    {
        module->SetValue("ID", c.id);
        cBarometer b;
        ASSERT_TRUE(b.connect()) << c.id;
        EXPECT_EQ(b.getID(), c.id);
        EXPECT_EQ(b.getManufacturer(), c.manufacturer);
        EXPECT_EQ(b.getModel(), c.model);
        EXPECT_EQ(b.GetSerialNumber(), c.serial);
    }
    // Without an ID value the query finds no answer, so connect fails. Initialising after that has
    // to fail too and leave the barometer marked as not initialised.
    module->RemoveValue("ID");
    cBarometer silent;
    EXPECT_FALSE(silent.connect());
    EXPECT_FALSE(silent.initialize());
    EXPECT_FALSE(silent.isInitialized());
}

TEST_F(Barometer, FirmwareVersionSwitchesTheClockQueries)
{
    for (const char* version : {"V1.06", "V1.07", "1.08"})
    {
        module->SetValue("ID", std::string("TOVRAK,BAROMETER,BARO-0042,") + version);
        cBarometer b;
        // The clock queries start with version 1.07. The last version in the list has no leading V
        // and still has to be read as a later one.
        const bool rtcc = std::string(version) != "V1.06";
        // A failed ASSERT inside the lambda leaves only the lambda, so the checks after it still
        // run for this version.
        const Commands sent = Sent([&] { ASSERT_TRUE(b.connect() && b.initialize()); });
        EXPECT_EQ(b.HasFeature(FEATURE_RTCC), rtcc) << version;
        for (const char* q : {"ZDC?", "SDC?", "BDC?", "EDD?"})
            EXPECT_EQ(Received(sent, q), rtcc) << version << " " << q;
        // The module holds 2.5. With V1.06 the query is not sent, and the field stays at its
        // initial 0.0.
        EXPECT_DOUBLE_EQ(b.GetSDC(), rtcc ? 2.5 : 0.0) << version;
    }
}

TEST_F(Barometer, SpeedIsSetToTwelveAndSavedOnlyWhenItDiffers)
{
    for (const char* speed : {"10", "12"})
    {
        // The first pass changes and saves the speed, so the module is reset before the second one
        // gets its own starting value.
        module->Reset();
        module->SetValue("SPD", speed);
        cBarometer b;
        const Commands sent = Sent([&] { ASSERT_TRUE(b.connect() && b.initialize()); });
        const bool differs = std::string(speed) != "12";
        EXPECT_EQ(Received(sent, "SPD 12"), differs) << speed;
        EXPECT_EQ(Received(sent, "SAVE"), differs) << speed;
        // This looks at the stored value, not just the current one: starting from 10, it is 12
        // only because SAVE followed "SPD 12". Starting from 12, nothing had to be sent.
        EXPECT_EQ(module->GetCommitted("SPD"), "12");
    }
}

TEST_F(Barometer, AModuleWithoutAPressureUnitIsNotInitialised)
{
    for (const char* fault : {"unit unknown", "unit unanswered"})
    {
        module->Reset();
        if (std::string(fault) == "unit unknown")
            module->SetValue("U", "FURLONGS");
        else
            SetSensorFault([](sSimSensorFaults& f) { f.unansweredQuery = "U?"; });
        cBarometer b;
        // Connecting succeeds in both cases, so the failure below belongs to the unit query in
        // initialize: an unknown name is refused just as a missing answer is.
        ASSERT_TRUE(b.connect()) << fault;
        EXPECT_FALSE(b.initialize()) << fault;
        EXPECT_FALSE(b.isInitialized()) << fault;
    }
}

// A double query would otherwise read the empty answer as 1, a number query as 0.
TEST_F(Barometer, AnUnansweredQueryKeepsTheValueAndFailsTheTransfer)
{
    ASSERT_TRUE(Start());
    // A row holds the query to leave unanswered, the name and new text of the value in the module,
    // and the getter of the field it loads. The last row has a decimal comma, so "9,5" stands for
    // 9.5.
    const std::vector<sUnansweredQuery<cBarometer>> cases = {
        {"SC?", "SC", "1.0003", [](cBarometer& b) { return b.GetSpan(); }},
        {"SI?", "SI", "0.9998", [](cBarometer& b) { return b.GetFactorySpan(); }},
        {"ZC?", "ZC", "0.5", [](cBarometer& b) { return b.GetZero(); }},
        {"R+?", "R+", "1100", [](cBarometer& b) { return b.GetRangeMax(); }},
        {"CI?", "CI", "30", [](cBarometer& b) { return b.getCalibrationInterval(); }},
        {"OC?", "OC", "9", [](cBarometer& b) { return b.getOptionCode(); }},
        {"GT?", "GT", "77", [](cBarometer& b) { return b.GetDacGainTemperature(); }},
        {"ZDC?", "ZDC", "9,5", [](cBarometer& b) { return b.GetZDC(); }},
    };
    ExpectUnansweredQueriesKeepTheirFields<cBarometer>(*module, *baro, cases);
    // A garbled number is no number either.
    module->SetValue("SC", "abc");
    EXPECT_FALSE(baro->LoadAll());
    // The span is still the 1.0003 of the first row above: "abc" made the load fail without
    // touching the field.
    EXPECT_DOUBLE_EQ(baro->GetSpan(), 1.0003);
}

// Zero and span changes: the base arithmetic at L = 0.02 over 800 to 1200 mbar (zero band
// +/-8 mbar), then the module command in mbar; nothing goes out for a refused change.
TEST_F(Barometer, ZeroSpanAndTwoPointChangesOnTheWire)
{
    ASSERT_TRUE(Start());
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // A new zero is the true value minus the reading: 1.002 against 1.0 bar gives 2 mbar, inside
    // the 8 mbar band, while 1.0085 gives 8.5 and is refused. A span is their ratio and may differ
    // from 1 by 0.02. For two points, 0.801 and 1.201 against readings of 0.8 and 1.2 give span
    // 0.4 / 0.4 = 1 and zero 1 mbar; 1 against 1.03 gives a span of about 0.971, which is too
    // small.
    const struct
    {
        const char* name;
        double reading; // bar, before the change
        // The two-point rows that name cSensor call the base version with values in bar. The mbar
        // row calls the barometer's own version after setting the unit; that unit stays set for
        // the rows after it, which is why they call the base.
        std::function<bool(cBarometer&)> change;
        bool ok;
        Commands wire;
    } cases[] = {
        {"zero", 1.0, [](cBarometer& b) { return b.SetZeroAbsolute(0.001); }, true, {"ZC 1.0000000e+00"}},
        {"zero beyond the band", 1.0, [](cBarometer& b) { return b.SetZeroAbsolute(0.0081); }, false, {}},
        {"zero not a number", 1.0, [](cBarometer& b) { return b.SetZeroAbsolute(NaN); }, false, {}},
        {"zero from the reading", 1.0, [](cBarometer& b) { return b.SetZero(1.002); }, true,
         {"ZC 2.0000000e+00", "ZC 2.0000000e+00"}},
        {"zero from the reading beyond", 1.0, [](cBarometer& b) { return b.SetZero(1.0085); }, false, {}},
        {"clear zero", 1.0, [](cBarometer& b) { return b.ClearZero(); }, true, {"ZC 0.0000000e+00"}},
        {"span", 1.0, [](cBarometer& b) { return b.SetSpanAbsolute(1.0002); }, true, {"SC 1.0002000e+00"}},
        {"span beyond", 1.0, [](cBarometer& b) { return b.SetSpanAbsolute(1.03); }, false, {}},
        {"span from the reading", 1.0, [](cBarometer& b) { return b.SetSpan(1.01); }, true, {"SC 1.0100000e+00"}},
        {"span from no reading", 0.0, [](cBarometer& b) { return b.SetSpan(1.01); }, false, {}},
        {"clear span", 1.0, [](cBarometer& b) { return b.ClearSpan(); }, true, {"SC 1.0000000e+00"}},
        {"factory zero", 1.0, [](cBarometer& b) { return b.SetFactoryZero(1.001); }, true, {"ZI 1.0000000e+00"}},
        {"factory zero absolute", 1.0, [](cBarometer& b) { return b.SetFactoryZeroAbsolute(-0.0025); }, true,
         {"ZI -2.5000000e+00"}},
        {"factory span", 1.0, [](cBarometer& b) { return b.SetFactorySpan(1.01); }, true, {"SI 1.0100000e+00"}},
        {"factory span from no reading", 0.0, [](cBarometer& b) { return b.SetFactorySpan(1.01); }, false, {}},
        {"two points", 1.0, [](cBarometer& b) { return b.cSensor::TwoPointCal(0.801, 0.8, 1.201, 1.2); }, true,
         {"ZC 1.0000000e+00", "SC 1.0000000e+00"}},
        {"two points in mbar", 1.0, [](cBarometer& b) { return b.setUnits(MBAR) && b.TwoPointCal(800, 799, 1200, 1199); },
         true, {"ZC 1.0000000e+00", "SC 1.0000000e+00"}},
        {"two readings too close", 1.0, [](cBarometer& b) { return b.cSensor::TwoPointCal(0, 1.0, 1, 1.00005); },
         false, {}},
        {"two points, span beyond", 1.0, [](cBarometer& b) { return b.cSensor::TwoPointCal(0, 0, 1, 1.03); }, false, {}},
        {"two points, zero beyond", 1.0, [](cBarometer& b) { return b.cSensor::TwoPointCal(0.81, 0.8, 1.21, 1.2); },
         false, {}},
    };
    for (const auto& c : cases)
    {
        // An accepted change stays in both the module and the barometer, so each case resets the
        // module and then loads from it. Loading without the reset would bring the last change
        // back.
        module->Reset();
        ASSERT_TRUE(baro->LoadAll()) << c.name; // zero 0, span 1 again
        // With the filter off, the reading set next is used as it is, not blended with that of the
        // previous case. Calculate has to follow SetReading, as zero and span changes work from
        // the calculated value.
        baro->SetFilterLevel(FILTER_OFF);
        baro->SetReading(c.reading);
        baro->Calculate();
        Commands wire;
        bool ok = false;
        // The result comes out through a captured variable because Sent returns the commands.
        wire = Sent([&] { ok = c.change(*baro); });
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(wire, c.wire) << c.name;
    }
}

TEST_F(Barometer, SavesCommitWhatTheySentAndFailWhenAStepIsNotAcknowledged)
{
    ASSERT_TRUE(Start());
    baro->SetZeroAbsolute(0.001);
    baro->setCertificate("CERT 0816");
    baro->setCalibrationInterval(180);
    // Only the module is reset; the barometer keeps its new zero, certificate and interval. What
    // the module has committed afterwards must therefore have come from SaveCal.
    module->Reset();
    const Commands cal = Sent([&] { EXPECT_TRUE(baro->SaveCal()); });
    EXPECT_EQ(cal, (Commands{"ZC 1.0000000e+00", "SC 1.0000000e+00", "DKD CERT*0816", "DC 030917", "CI 180", "SAVE"}));
    EXPECT_EQ(module->GetCommitted("ZC"), "1.0000000e+00");
    EXPECT_EQ(module->GetCommitted("DKD"), "CERT*0816");

    baro->getLinearity().setTrueValue(3, 925.0);
    const Commands table = Sent([&] { EXPECT_TRUE(baro->SaveLinearity(Ui::LINEARITY_CUSTOMER)); });
    // One LMXC, 31 LCC commands and the final SAVE. The size goes out first, so entry n of the
    // table stands at position n + 1: LCC 3 at 4 and LCC 11 at 12.
    ASSERT_EQ(table.size(), 33u);
    EXPECT_EQ(table.front(), "LMXC 9");
    EXPECT_EQ(table[4], "LCC 3 9.2500000e+02");
    EXPECT_EQ(table[12], "LCC 11 1.0000000e+00");
    EXPECT_EQ(table.back(), "SAVE");
    EXPECT_DOUBLE_EQ(module->GetCommittedTableEntry(0, 3), 925.0);

    // Each case below waits for an acknowledgement that does not come, so a shorter timeout keeps
    // the test quick.
    protocol->readyTimeout = 100000;
    const struct
    {
        const char* name;
        std::function<bool(cBarometer&)> save;
        // The command the module does not acknowledge may be the first of a save, one in the
        // middle, such as DKD in SaveCal, or the closing SAVE. Whichever it is, the save as a
        // whole has to report failure.
        const char* unacknowledged;
    } cases[] = {
        {"zero", [](cBarometer& b) { return b.SaveZero(); }, "ZC"},
        {"zero, commit", [](cBarometer& b) { return b.SaveZero(); }, "SAVE"},
        {"span", [](cBarometer& b) { return b.SaveSpan(); }, "SC"},
        {"factory zero", [](cBarometer& b) { return b.SaveFactoryZero(); }, "ZI"},
        {"factory span", [](cBarometer& b) { return b.SaveFactorySpan(); }, "SAVE"},
        {"date", [](cBarometer& b) { return b.SaveDOC(); }, "DC"},
        {"calibration", [](cBarometer& b) { return b.SaveCal(); }, "DKD"},
        {"factory", [](cBarometer& b) { return b.SaveFactory(); }, "CI"},
        {"linearity", [](cBarometer& b) { return b.SaveLinearity(Ui::LINEARITY_CUSTOMER); }, "LCC"},
        {"factory linearity", [](cBarometer& b) { return b.SaveLinearity(Ui::LINEARITY_FACTORY); }, "LMX"},
        {"all", [](cBarometer& b) { return b.SaveAll(); }, "SN"},
        {"all, range", [](cBarometer& b) { return b.transferDataToSensor(); }, "R-"},
        {"restore", [](cBarometer& b) { return b.RestoreFactoryCal(); }, "SAVE"},
    };
    for (const auto& c : cases)
    {
        SetSensorFault([&](sSimSensorFaults& f) { f.unacknowledgedCommand = c.unacknowledged; });
        EXPECT_FALSE(c.save(*baro)) << c.name;
        // With the fault cleared, the same save on the same barometer has to succeed. This shows
        // that the missing acknowledgement caused the failure and that it left nothing blocking
        // the next exchange.
        SetSensorFault([](sSimSensorFaults&) {});
        EXPECT_TRUE(c.save(*baro)) << c.name;
    }

    // There is no month 13 or day 45, so SaveDOC has to fail before sending anything: neither DC
    // nor a SAVE that would commit the rest.
    baro->SpoilDateOfCal("13/45/99");
    EXPECT_EQ(Sent([&] { EXPECT_FALSE(baro->SaveDOC()); }), Commands{});
}

TEST_F(Barometer, TextsThatCouldOpenAFrameAreRefusedBeforeAnythingIsSent)
{
    ASSERT_TRUE(Start());
    const struct
    {
        const char* name;
        // The texts have to be checked before the first command, not when their turn comes. In
        // transferDataToSensor the serial number is the fifth command, after DC, CI, DKD and ACC,
        // yet none of these may go out when it is bad.
        std::function<void(cBarometer&)> spoil;
        std::function<bool(cBarometer&)> save;
    } cases[] = {
        {"certificate with a frame", [](cBarometer& b) { b.setCertificate("X\r#*SAVE"); },
         [](cBarometer& b) { return b.SaveCal(); }},
        {"certificate with a line feed", [](cBarometer& b) { b.setCertificate("X\nY"); },
         [](cBarometer& b) { return b.SaveFactory(); }},
        {"certificate with a hash", [](cBarometer& b) { b.setCertificate("A#B"); },
         [](cBarometer& b) { return b.SaveAll(); }},
        {"serial number with a control character", [](cBarometer& b) { b.SetSerialNumber(std::string("SN\x01", 3)); },
         [](cBarometer& b) { return b.transferDataToSensor(); }},
    };
    for (const auto& c : cases)
    {
        // A new barometer for each case keeps the spoilt text of one from failing the next.
        cBarometerUnderTest b;
        ASSERT_TRUE(b.connect() && b.initialize());
        c.spoil(b);
        // The count is taken after initialisation, which sends frames itself. It backs up the list
        // of commands, as it also shows a frame that the module would not list.
        const size_t frames = bus->CountFrames();
        EXPECT_EQ(Sent([&] { EXPECT_FALSE(c.save(b)) << c.name; }), Commands{}) << c.name;
        EXPECT_EQ(bus->CountFrames(), frames) << c.name;
    }
}

TEST_F(Barometer, CoefficientBlocks)
{
    // The barometer is not started in this test, so the feature that initialisation would
    // otherwise settle is switched on by hand.
    baro->SetFeature(FEATURE_COEFFICIENTS, true);
    std::string rest;
    // These 22 groups of 9 characters and the two in front of them make 24 groups and 216
    // characters, so the 215 character case is short by just one.
    for (int i = 2; i < 24; ++i)
        rest += "00002041,"; // 10.0
    const struct
    {
        const char* name;
        std::string block;
        bool ok;
        // The third number is compared with coefficient 23, not 2, so a good block is checked up
        // to its last group. The second group, FFFFFFFF, has to come out as 0.0.
        double c0, c1, c2;
    } cases[] = {
        {"whole", "0000803F,FFFFFFFF," + rest + "\r\n", true, 1.0, 0.0, 10.0},
        {"lower case", "0000803f,ffffffff," + rest + "\r\n", true, 1.0, 0.0, 10.0},
        {"215 characters", ("0000803F,FFFFFFFF," + rest).substr(0, 215) + "\r\n", false, -1.0, -1.0, -1.0},
        {"a garbled group", "0000803F,FFFFFFFF,0000Z041," + rest.substr(9) + "\r\n", false, -1.0, -1.0, -1.0},
        {"unanswered", "", false, -1.0, -1.0, -1.0},
    };
    for (const auto& c : cases)
    {
        // No block holds -1.0, so finding it afterwards proves that nothing was stored. In the
        // garbled case the first two groups are good, and they too must not be taken over.
        for (unsigned i : {0u, 1u, 23u})
            baro->SetCoefficient(i, -1.0);
        if (c.block.empty())
            SetSensorFault([](sSimSensorFaults& f) { f.unansweredQuery = "C?"; });
        else
            module->SetCoefficientBlock(c.block);
        EXPECT_EQ(baro->LoadCoefficients(), c.ok) << c.name;
        EXPECT_DOUBLE_EQ(baro->GetCoefficient(0), c.c0) << c.name;
        EXPECT_DOUBLE_EQ(baro->GetCoefficient(1), c.c1) << c.name;
        EXPECT_DOUBLE_EQ(baro->GetCoefficient(23), c.c2) << c.name;
        // The response timeout has to stand at its usual value after a failed load as well as a
        // good one, or later exchanges would run with another.
        EXPECT_EQ(protocol->responseTimeout, 200000) << c.name;
        SetSensorFault([](sSimSensorFaults&) {});
    }
    // The block the simulated module makes from its own numbers.
    module->SetCoefficientBlock("");
    module->SetCoefficient(5, 2.5f);
    // Both numbers are exact in a float, so they can be compared as doubles without rounding.
    module->SetCoefficient(6, -0.125f);
    ASSERT_TRUE(baro->LoadCoefficients());
    EXPECT_DOUBLE_EQ(baro->GetCoefficient(5), 2.5);
    EXPECT_DOUBLE_EQ(baro->GetCoefficient(6), -0.125);
}

// The user table size the module reports: 9 is read as it is; any other is set to 11, and a
// table of up to 11 points (the size the load itself writes) is read all the same.
TEST_F(Barometer, LinearityTableSizes)
{
    baro->SetFeature(FEATURE_LINEARITY, true);
    const struct
    {
        const char* size;
        // The row for 11 also expects "LMXC 11": only 9 is left alone, and a size that is already
        // right is written again. For 12 the size is written too, but the load fails without
        // asking for the table.
        bool ok;
        Commands sizeCommands;
        bool tableRead;
    } cases[] = {
        {"9", true, {}, true},
        {"10", true, {"LMXC 11"}, true},
        {"11", true, {"LMXC 11"}, true},
        {"12", false, {"LMXC 11"}, false},
    };
    for (const auto& c : cases)
    {
        module->Reset();
        module->SetValue("LMXC", c.size);
        // Entry 3 is 0.3 by default, so 0.3125 in the barometer can only have come from the
        // module. Setting the defaults next removes what the previous case had loaded.
        module->SetTableEntry(0, 3, 0.3125);
        baro->getLinearity().setDefaultAll();
        bool ok = false;
        const Commands sent = Sent([&] { ok = baro->LoadLinearity(); });
        EXPECT_EQ(ok, c.ok) << c.size;
        Commands sizeCommands;
        // Queries carry a question mark and are left out, which leaves the commands that set
        // something.
        for (const auto& s : sent)
            if (s.find('?') == std::string::npos)
                sizeCommands.push_back(s);
        EXPECT_EQ(sizeCommands, c.sizeCommands) << c.size;
        EXPECT_EQ(Received(sent, "LCC?"), c.tableRead) << c.size;
        EXPECT_DOUBLE_EQ(baro->getLinearity().getTrueValue(3), c.tableRead ? 0.3125 : 0.3) << c.size;
    }
}

TEST_F(Barometer, LinearityTablesReadBackWhatWasWritten)
{
    ASSERT_TRUE(Start());
    cLinearity& table = baro->getLinearity();
    table.setTrueValue(3, 925.0);
    table.setSlope(2, 1.001);
    table.setIntercept(9, -0.25);
    ASSERT_TRUE(baro->SaveLinearity(Ui::LINEARITY_CUSTOMER));
    // The defaults wipe the three values from memory, so what is found after the load has been
    // through the module and back.
    table.setDefaultAll();
    ASSERT_TRUE(baro->LoadAll());
    EXPECT_DOUBLE_EQ(table.getTrueValue(3), 925.0);
    EXPECT_DOUBLE_EQ(table.getSlope(2), 1.001);
    EXPECT_DOUBLE_EQ(table.getIntercept(9), -0.25);
    EXPECT_TRUE(baro->hasValidLinearityCoeffs());

    // A field without its value fails the load and leaves the table as it was: no half-read
    // table corrects the readings.
    module->SetTableBlock(0, "LCC 0 800,LCC 1 840,LCC 2 880,LCC 3 1.0025e3,LCC 4\r\n");
    // The block breaks off at LCC 4, after a good entry 3 of 1002.5. That entry must not replace
    // the 925 already in the table.
    EXPECT_FALSE(baro->LoadLinearity());
    EXPECT_DOUBLE_EQ(table.getTrueValue(3), 925.0);
    EXPECT_DOUBLE_EQ(table.getSlope(2), 1.001);
    EXPECT_DOUBLE_EQ(table.getIntercept(9), -0.25);
}

TEST_F(Barometer, PollsEveryNinetyMilliseconds)
{
    cTestClock clock;
    cScopedClock scoped(clock);
    // The test clock has to be in place before the barometer is made, as its stopwatch starts
    // then.
    cBarometer b; // its stopwatch on the test clock
    const size_t before = bus->CountFrames();
    b.update();
    clock.Advance(90000);
    b.update();
    // Frames arrive on another thread, so a short real wait gives a wrongly sent query time to
    // show up. At exactly 90000 none is due; the single microsecond more further down brings it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(bus->CountFrames(), before);
    clock.Advance(1);
    b.update();
    EXPECT_TRUE(bus->WaitForFrames(before + 1, 2000000));
    EXPECT_EQ(module->GetReceived().back(), "?");
}

TEST_F(Barometer, ReadingsReachTheAmbientPressureOnlyWhenValid)
{
    // Not initialised, the module's unit unknown: the reading converts into no number and
    // reaches neither the barometer nor the program's ambient pressure.
    baro->SetFilterLevel(FILTER_OFF);
    module->SetReading("950.0000");
    EXPECT_FALSE(AwaitReading(300000));
    EXPECT_TRUE(std::isfinite(Pressure::ambient_pressure.get_double(BAR)));
    EXPECT_DOUBLE_EQ(Pressure::ambient_pressure.get_double(BAR), 1.01325);

    ASSERT_TRUE(Start());
    module->SetReading("950.0000");
    // The first readings taken may still be older answers, so the loop goes on until 950 arrives,
    // for at most 50 rounds.
    for (int i = 0; i < 50 && std::fabs(baro->getPressure().get_double(MBAR) - 950.0) > 1e-6; ++i)
        AwaitReading();
    EXPECT_NEAR(baro->getPressure().get_double(MBAR), 950.0, 1e-6);
    EXPECT_EQ(Pressure::ambient_pressure.get_type(), BAROMETER);
    EXPECT_LT(Pressure::ambient_pressure.get_double(MBAR), 1013.0); // filtered on its own path

    // An answer off the pattern is ignored: the reading stays. A query still on its way was
    // answered before the switch, so it is finished first.
    protocol->SynchronizeCommunication();
    SetSensorFault([](sSimSensorFaults& f) { f.nonMatchingReading = true; });
    module->SetReading("900.0000");
    EXPECT_FALSE(AwaitReading(300000));
    EXPECT_NEAR(baro->getPressure().get_double(MBAR), 950.0, 1e-6);
}

TEST_F(Barometer, UnitsFilterLevelsAndTexts)
{
    EXPECT_FALSE(baro->setUnits(PFS));
    EXPECT_FALSE(baro->setUnits(INVALID));
    EXPECT_TRUE(baro->setUnits(MBAR));
    EXPECT_EQ(baro->getUnits(), MBAR);
    EXPECT_TRUE(baro->SetFilterLevel(FILTER_OFF));
    EXPECT_EQ(baro->GetFilterLevel(), FILTER_OFF);

    ASSERT_TRUE(Start());
    baro->setUnits(MBAR);
    // The resolution counts all digits, not just the decimals: 1013.250 has seven.
    baro->SetResolution(7);
    EXPECT_EQ(baro->getPressureString(), "1013.250");
    EXPECT_NEAR(baro->GetRangeSpanPressure().get_double(MBAR), 400.0, 1e-9);
}

TEST_F(Barometer, AReadingOutsideWhatIsTakenReachesNoFilterAndCountsAsSilence)
{
    ASSERT_TRUE(Start());
    baro->SetFilterLevel(FILTER_OFF);
    module->SetReading("990.0000");
    for (int i = 0; i < 50 && std::fabs(baro->getPressure().get_double(MBAR) - 990.0) > 1e-6; ++i)
        AwaitReading();
    ASSERT_NEAR(baro->getPressure().get_double(MBAR), 990.0, 1e-6);
    // The ambient pressure follows through its own filter and need not be at 990 yet, so its
    // present value is what has to stay.
    const double ambient = Pressure::ambient_pressure.get_double(MBAR);
    // In mbar, the module's unit: 0, 3 bar, 17.1 psi, a negative value.
    for (const char* refused : {"0.0000", "3000.0000", "1179.0000", "-5.0000"})
    {
        // A query already under way could still bring back the former good value, which would
        // count as a reading. It is finished before the value changes.
        protocol->SynchronizeCommunication();
        module->SetReading(refused);
        // Each wait of 400 ms is longer than the three polling periods after which the barometer
        // counts as silent. The 1179 mbar is refused although it lies inside the module's own
        // range of 800 to 1200.
        EXPECT_FALSE(AwaitReading(400000)) << refused;
        EXPECT_NEAR(baro->getPressure().get_double(MBAR), 990.0, 1e-6) << refused;
        EXPECT_NEAR(baro->GetUnfilteredReading(), 0.990, 1e-9) << refused;
        EXPECT_DOUBLE_EQ(Pressure::ambient_pressure.get_double(MBAR), ambient) << refused;
    }
    // Answering only what is refused, it is as good as silent; the next good reading ends it.
    EXPECT_TRUE(baro->IsSilent());
    module->SetReading("995.0000");
    ASSERT_TRUE(AwaitReading());
    EXPECT_FALSE(baro->IsSilent());
}

TEST_F(Barometer, SilentPastThreePeriodsUntilItAnswers)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(AwaitReading());
    EXPECT_FALSE(baro->IsSilent());
    sSimFaults silent;
    silent.noReply = true;
    module->SetFaults(silent);
    const auto start = std::chrono::steady_clock::now();
    while (!baro->IsSilent() && std::chrono::steady_clock::now() - start < std::chrono::seconds(3))
    {
        baro->update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(baro->IsSilent());
    // Three periods of 90 ms make 270 ms, so silence must not be reported sooner. The loop above
    // gives up after 3 s if it is not reported at all.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(270));
    module->SetFaults(sSimFaults());
    ASSERT_TRUE(AwaitReading());
    EXPECT_FALSE(baro->IsSilent());
}

TEST(BarometerPolling, APauseInThePollingIsNoSilence)
{
    cTestClock clock;
    cScopedClock scoped(clock);
    cTempRoot root;
    cBarometer b; // no module behind it: its queries go unanswered
    // More than 90 ms have passed, so the next update sends a query, and it stays unanswered
    // through the pause that follows.
    clock.Advance(100000);
    b.update();
    // Nobody asked for 2 s (another barometer served, the loop was held): that is no silence.
    clock.Advance(2000000);
    b.update();
    EXPECT_FALSE(b.IsSilent());
    for (int tick = 1; tick <= 6; ++tick)
    {
        clock.Advance(50000);
        b.update();
        // Silence is counted from the update that resumed the polling. After five ticks, 250 ms is
        // still under 270; the sixth makes 300 and passes it.
        EXPECT_EQ(b.IsSilent(), tick == 6) << "after " << tick * 50 << " ms of unanswered queries";
    }
}

// The base's queries (with the clock's), then the module's own: the lower end of the range
// before the upper, the linearity tables after the coefficients.
TEST_F(Barometer, TheModuleDataAreReadInOrder)
{
    ASSERT_TRUE(Start());
    const Commands sent = Sent([&] { EXPECT_TRUE(baro->LoadAll()); });
    const Commands expected = {":{", "ID?", "ACC?", "DC?", "DKD?", "CI?", "SPD?", "OC?", "ZDC?", "SDC?", "BDC?",
        "EDD?", "SPD?", "U?", "T?", "R-?", "R+?", "ZI?", "SI?", "ZC?", "SC?", "C?", "LMXC?", "LMX?", "LCC?", "LCM?",
        "GP?", "GT?", "DP?", "DT?", "OP?"};
    // The lists must match entry by entry, so an extra command fails the test as well. The table
    // size is asked for but not written, as happens only when the module reports 9.
    EXPECT_EQ(sent, expected);
}

// The ranges in the module's type, the zeros as barometric pressures, all in mbar; the user
// calibration restored and its table saved.
TEST_F(Barometer, TransferAndRestoreOnTheWire)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(baro->SetZeroAbsolute(0.001));
    // The first SAVE follows the general data and the speed, the second the ranges, zeros and
    // spans. The upper end of the range is written before the lower, the reverse of the order in
    // which they are read.
    const Commands sent = Sent([&] { EXPECT_TRUE(baro->transferDataToSensor()); });
    const Commands expected = {"DC 030917", "CI 365", "DKD CERT*0815", "ACC 0.020%", "SN BARO-0042", "SPD 12",
        "SAVE", "R+ 1.2000000e+03", "R- 8.0000000e+02", "ZC 1.0000000e+00", "ZI 0.0000000e+00", "SC 1.0000000e+00",
        "SI 1.0000000e+00", "SAVE"};
    EXPECT_EQ(sent, expected);

    // The factory table is changed only in the barometer's memory, so 925 can reach the module's
    // user table only through the restore.
    baro->getFactoryLinearity().setTrueValue(3, 925.0);
    const Commands restore = Sent([&] { EXPECT_TRUE(baro->RestoreFactoryCal()); });
    // Four zero and span commands come before the 33 of a table save. That moves LCC 3 from
    // position 4 to 8. The zero of 1 mbar set above goes out as 0 again.
    ASSERT_EQ(restore.size(), 37u);
    EXPECT_EQ(Commands(restore.begin(), restore.begin() + 5),
              (Commands{"ZC 0.0000000e+00", "SC 1.0000000e+00", "ZC 0.0000000e+00", "SC 1.0000000e+00", "LMXC 9"}));
    EXPECT_EQ(restore[8], "LCC 3 9.2500000e+02"); // the factory table became the user one
    EXPECT_EQ(restore.back(), "SAVE");
    EXPECT_DOUBLE_EQ(module->GetCommittedTableEntry(0, 3), 925.0);
}
