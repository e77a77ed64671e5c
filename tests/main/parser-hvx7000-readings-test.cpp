// The HVX7000 set's readings of the environment, the vacuum sensor and the barometers through
// the real parser, over the real sensor board on its simulated board (environmental module and
// vacuum sensor of the base) and the real barometers on their simulated modules; the degree
// sign's byte through the remote manager.
#include "instrument/main/parser.h"

#include "instrument/communications/network-config.h"
#include "instrument/main/instrument-mgr-link.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/external-barometer.h"
#include "simulator/sim-external-barometer.h"
#include "simulator/sim-serial-device.h"
#include "tests/modules/sensorboard/board-fixture.h"
#include "tests/support/error-texts.h"
#include "tests/support/tcp-client.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The reply line, or "<none>" when the handler sent nothing.
std::string ReplyOf(cParser& parser, const std::string& line)
{
    parser.Update(line);
    return parser.ResponseAvailable() && !parser.GetResponse().empty() ? parser.GetResponse() : "<none>";
}

// The calibration lock as the instrument manager holds it.
struct cLock : cInstrumentMgrLink
{
    bool getCalDisable() override { return on; }
    bool on = false;
};

class Hvx7000Environment : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        vacuum->SetAbsoluteBase(true);
        vacuum->SetReading("500.0000");
        Start();
        // The balance the board chose is still starting (busy); these commands need none.
        cObjects::loadCell = nullptr;
        cObjects::sensorBoard = board.get();
        cEnvironmentalMonitor& emm = *board->getEMM();
        for (cSensor* s : {static_cast<cSensor*>(emm.getHeadTempProbe()), static_cast<cSensor*>(emm.getEMMBaro()),
                           static_cast<cSensor*>(emm.getEMMTemp()), static_cast<cSensor*>(emm.getEMMRH())})
            s->SetFilterLevel(FILTER_OFF);
        board->getVacuumSensor()->SetFilterLevel(FILTER_OFF);
        ASSERT_TRUE(emm.setTemperatureUnits(DEG_C));
        // As the display's resolution gives it.
        ASSERT_TRUE(emm.getHeadTempProbe()->SetDecimalPoint(3));
        cInstrumentMgrLink::Install(&lock);
        cObjects::senMgr = &sensors;
        sensors.FindSensors(COMM_USB_1, COMM_USB_4, COMM_USB_2);
        parser.SetCommandSet(cParser::CMDSET_HVX7000);
        cError::Clear();
    }
    void TearDown() override
    {
        cStringCvt::SetRadix(".");
        cInstrumentMgrLink::Install(nullptr);
        cObjects::senMgr = nullptr;
        cObjects::sensorBoard = nullptr;
        BoardTest::TearDown();
    }
    // The module measures these; the board has taken an answer with them and a vacuum reading.
    void Measure(const sSimEnvReadings& r)
    {
        env()->SetReadings(r);
        ASSERT_TRUE(NextEnvAnswer());
        ASSERT_TRUE(StepUntil([](int done, cSensorBoard::eSensorBoardState before) {
            return done && before == cSensorBoard::SENSOR_BOARD_VACUUM;
        }));
    }
    std::string Reply(const std::string& line) { return ReplyOf(parser, line); }
    static cStringCvt Text(const std::string& text)
    {
        cStringCvt t;
        t = text;
        return t;
    }

    cLock lock;
    cSensorMgr sensors;
    cParser parser;
};

TEST_F(Hvx7000Environment, ReadingsInTheEmulatedInstrumentsUnits)
{
    sSimEnvReadings r;
    r.humidity = 41.26;
    r.ambientTemp = 21.5;
    r.ambientPressure = 0.98765;
    r.headTemp = 22.126;
    Measure(r);
    board->getEMM()->setGasDensityCalibrated(1.20449);
    const struct
    {
        const char* line;
        std::string reply;
    } cases[] = {
        {"ATM", "988 hPa"},
        {"TAM", "21.50 \xF8"
                "C"},
        {"TPC", "22.13 \xF8"
                "C"},
        {"HUM", "41.3 %"},
        {"MVC", "1.204 kg/m3"},
        // 500 mTorr.
        {"MPV", "66.66 Pa"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Reply(c.line), c.reply) << c.line;
    EXPECT_EQ(TakeErrorTexts(), std::vector<std::string>{});
}

TEST_F(Hvx7000Environment, HeadTemperatureInTheMonitorsUnitWhateverTheDisplayRadix)
{
    sSimEnvReadings r;
    r.headTemp = 21.9;
    Measure(r);
    cEnvironmentalMonitor& emm = *board->getEMM();
    const struct
    {
        TemperatureUnits units;
        const char* radix;
        std::string reply;
    } cases[] = {
        {DEG_C, ".", "21.90 \xF8"
                     "C"},
        // The monitor's text carries the radix of the display language.
        {DEG_C, ",", "21.90 \xF8"
                     "C"},
        {DEG_F, ",", "71.42 \xF8"
                     "F"},
        {KELVIN, ".", "295.05 K"},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(emm.setTemperatureUnits(c.units));
        cStringCvt::SetRadix(c.radix);
        EXPECT_EQ(Reply("TPC"), c.reply) << c.units << " " << c.radix;
    }
}

TEST_F(Hvx7000Environment, CalibrationWarningFollowsTheMonitor)
{
    Measure(sSimEnvReadings());
    cEnvironmentalMonitor& emm = *board->getEMM();
    EXPECT_EQ(Reply("WNG"), "WNG = 1") << "nothing calibrated since start";

    emm.setCalibrationValues(LOADCELL_CAL_ZERO);
    emm.setCalibrationValues(LOADCELL_CAL_SPAN);
    emm.clearZeroCalRequired();
    emm.clearSpanCalRequired();
    const int64_t start = clock.NowMicroseconds();
    ASSERT_TRUE(StepUntil([&] { return clock.NowMicroseconds() - start > 3000000; }));
    EXPECT_EQ(Reply("WNG"), "WNG = 0");

    emm.setZeroCalRequired();
    EXPECT_EQ(Reply("WNG"), "WNG = 1");
    emm.clearZeroCalRequired();
    emm.setSpanCalRequired();
    EXPECT_EQ(Reply("WNG"), "WNG = 1");
}

TEST_F(Hvx7000Environment, VacuumSensorZeroAndSpan)
{
    // 500 mTorr shown in Pa: 66.661 Pa.
    Measure(sSimEnvReadings());
    ASSERT_TRUE(sensors.Units(Ui::DEVICE_VACUUM, Text("24")));
    const std::vector<std::string> none;
    const struct
    {
        const char* line;
        const char* reply;
        std::vector<std::string> errors;
    } cases[] = {
        {"OPI", "0.00", none},
        {"SPI", "1.000000", none},
        {"OPI=X", "?", {"Parameter Error: X"}},
        // The reading becomes 67 Pa: a zero of 0.34 Pa.
        {"OPI=67", "67", none},
        {"OPI", "0.34", none},
        // Not above half the range (2000 mTorr).
        {"SPI=67", "?", {"Cal Error: Unable to set span below 50%", "Parameter Error: 67"}},
        {"SPI", "1.000000", none},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Reply(c.line), c.reply) << c.line;
        EXPECT_EQ(TakeErrorTexts(), c.errors) << c.line;
    }
    EXPECT_NE(vacuum->GetCommitted("ZC"), "") << "the zero reached the module";

    // The module answers 1000 mTorr (its own zero applied), the highest reading below an
    // atmosphere: 133.322 Pa, half the range.
    vacuum->SetReading("1000.0000");
    Measure(sSimEnvReadings());
    EXPECT_EQ(Reply("SPI=134"), "134");
    EXPECT_EQ(Reply("SPI"), "1.005083");
    EXPECT_EQ(TakeErrorTexts(), none);

    lock.on = true;
    for (const char* line : {"OPI=0", "SPI=1"})
    {
        EXPECT_EQ(Reply(line), "?") << line;
        EXPECT_EQ(TakeErrorTexts(), std::vector<std::string>{"Failed Command Error: See: CALDISABLE"}) << line;
    }
    EXPECT_EQ(Reply("OPI"), "0.34");
}

TEST_F(Hvx7000Environment, NoSensorBoardAnswersTheRefusal)
{
    cObjects::sensorBoard = nullptr;
    for (const char* line : {"ATM", "TAM", "TPC", "HUM", "MVC", "MPV", "WNG"})
        EXPECT_EQ(Reply(line), "?") << line;
    EXPECT_EQ(TakeErrorTexts(), std::vector<std::string>{});
}

// The degree sign leaves the instrument as the one byte F8, never as UTF-8: a TCP client of the
// remote manager's Ethernet port. The reply keeps its case and gets no prefix.
TEST_F(Hvx7000Environment, TheWireCarriesTheByteF8)
{
    sSimEnvReadings r;
    r.ambientTemp = 21.5;
    r.headTemp = 21.25;
    Measure(r);
    cRecordingNetworkConfig net;
    cScopedNetworkConfig scopedNet(net);
    const unsigned port = FreeTcpPort();
    ASSERT_TRUE(root->WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(port) + "\n"));
    cRemoteMgr remote;
    remote.ConstructData();
    remote.setLoadCellReady(true);
    remote.SetCommandsets(cParser::CMDSET_HVX7000);
    cTcpClient client;
    ASSERT_TRUE(client.Connect(port));
    ASSERT_TRUE(client.Send("tam\r\nTPC\r\nXYZ\r\nHUM\r\n"));
    const std::string expected = std::string("21.50 \xF8") + "C\r\n" + "21.25 \xF8" + "C\r\n" + "XYZ ?\r\n" +
                                 "45.0 %\r\n";
    std::string received;
    for (int i = 0; i < 400 && received.size() < expected.size(); ++i)
    {
        remote.Update();
        received += client.Receive(5);
    }
    EXPECT_EQ(received, expected);
}

// The barometers on their simulated modules, in real time.
class Hvx7000Barometers : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        root = new cTempRoot;
        bus = new cSimBus;
        internal = std::make_shared<cSimBarometer>();
        bus->Add(internal);
        ASSERT_TRUE(bus->Open("/dev/ttyUSB4"));
        line = new cSimSerialDevice;
        external = std::make_shared<cSimExternalBarometer>();
        line->Attach(external);
        ASSERT_TRUE(line->Open("/dev/ttyUSB2"));
    }
    static void TearDownTestSuite()
    {
        delete line;
        delete bus;
        delete root;
        internal.reset();
        external.reset();
    }
    void SetUp() override
    {
        internal->Reset();
        external->SetState(sSimBaroState());
        external->SetFaults(sSimBaroFaults());
        Pressure::ambient_pressure = Pressure(1.01325, BAR, BAROMETER);
        cError::Clear();
        parser.SetCommandSet(cParser::CMDSET_HVX7000);
    }
    void TearDown() override
    {
        cObjects::barometer = nullptr;
        cObjects::externalBarometer = nullptr;
    }
    // Polls like the 50 ms tick until the reading holds the value (real time, bounded).
    template <typename Barometer>
    static bool Await(Barometer& baro, double mbar)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < end)
        {
            baro.update();
            if (std::fabs(baro.getPressure().get_double(MBAR) - mbar) < 1e-6)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    std::string Reply(const std::string& line) { return ReplyOf(parser, line); }

    cParser parser;
    static inline cTempRoot* root = nullptr;
    static inline cSimBus* bus = nullptr;
    static inline std::shared_ptr<cSimBarometer> internal;
    static inline cSimSerialDevice* line = nullptr;
    static inline std::shared_ptr<cSimExternalBarometer> external;
};

TEST_F(Hvx7000Barometers, InternalFirstThenExternalThenZero)
{
    EXPECT_EQ(Reply("MPB"), "0 Pa") << "before there are barometers";

    cBarometer baro;
    cObjects::barometer = &baro;
    sSimBaroState s;
    s.value = 990.5;
    external->SetState(s);
    cExternalBarometer ext(COMM_USB_2);
    cObjects::externalBarometer = &ext;
    ASSERT_TRUE(ext.isInitialized());
    ext.SetFilterLevel(FILTER_OFF);
    ASSERT_TRUE(Await(ext, 990.5));
    EXPECT_EQ(Reply("MPB"), "99050 Pa") << "the internal barometer is not initialised";

    ASSERT_TRUE(baro.connect() && baro.initialize());
    baro.SetFilterLevel(FILTER_OFF);
    internal->SetReading("950.2500");
    ASSERT_TRUE(Await(baro, 950.25));
    EXPECT_EQ(Reply("MPB"), "95025 Pa");

    // Neither initialised: the number 0 keeps the reply's form.
    cBarometer down;
    cObjects::barometer = &down;
    cObjects::externalBarometer = nullptr;
    EXPECT_EQ(Reply("MPB"), "0 Pa");
    EXPECT_EQ(TakeErrorTexts(), std::vector<std::string>{});
}
} // namespace
