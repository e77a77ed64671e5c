/*
 * Builds one simulated instrument with the program's managers on top of it and shares it between
 * the tests of a program through the pointer built. Options and shape are read once, while Build
 * runs on the first Get, so they have to be set before that. Afterwards the static helpers work on
 * the shared state: they drive the simulator, serve the remote manager or change files under the
 * temporary root. The test environment takes it all down after the last test, and DialogTest
 * resets only the input, error and lock state around each test.
 */
#include "tests/application/support/dialog-fixture.h"

#include "instrument/main/program-objects.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/head/head.h"
#include "instrument/utility/error.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "simulator/sim-instrument.h"
#include "simulator/sim-smart-head.h"
#include "tests/application/support/head-files.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace
{
// Everything the instrument is built on, in the order it is built; torn down in reverse by the
// test environment, while the QApplication of the test's main still lives.
struct sBuilt
{
    cTempRoot root;
    cDialogInstrument instrument;
    std::unique_ptr<cScopedNetworkConfig> network;
    std::unique_ptr<cSimInstrument> sim;
    std::unique_ptr<cPowerOn> powerOn;
    std::unique_ptr<sProgramObjects> objects;
};
// Null before the first Get and again after the environment's TearDown. Helpers that do not call
// Get themselves, such as Control or TakeBacklight, need an earlier Get.
sBuilt* built = nullptr;
// Set from other files' static initialisers: built on first use, whatever the order.
sDialogInstrumentOptions& Configured()
{
    static sDialogInstrumentOptions options;
    return options;
}

// A head like the desktop run's (Kn 10 bar/kg, range 100 bar) under that serial number, in the
// file of that name (the serial number's file unless given).
void WriteHeadFile(const std::string& serial = cDialogInstrument::HEAD_SERIAL, std::string fileName = "")
{
    cHead head;
    head.setModelType(Ui::MODEL_KLT2600G);
    head.setSerialNumber(serial);
    head.setKnUnits(BAR);
    head.setMotorType(Ui::MOTOR_BRUSHLESS);
    head.setMotorLimit(200);
    head.setMotorSpeed(80);
    ASSERT_TRUE(head.setRange(Pressure(100.0, BAR, DIFFERENTIAL)) && head.setKn(GAUGE, 10.0) &&
                head.setKn(ABSOLUTE, 10.0));
    const std::string folder = cPathRoot::Resolve(cHeadMgr::HEAD_DATA_DIRECTORY);
    ASSERT_TRUE(cPathRoot::MakeDirectories(folder));
    // By default the name follows from the serial number. A name given by the caller may disagree
    // with the serial number inside the file.
    if (fileName.empty())
        fileName = cHeadMgr::getFilenameFromSN(serial);
    ASSERT_TRUE(built->root.WriteFile(std::string(cHeadMgr::HEAD_DATA_DIRECTORY) + fileName,
                                      cFileSystem::getMD5ChecksumString(cHeadMgr::GetHeadData(head))));
}

void Build()
{
    // Set before the steps below, since a failed assertion only leaves Build: built then stays set
    // and Get does not build a second time. DialogTest::SetUp therefore checks instrumentMgr
    // before it uses it.
    built = new sBuilt;
    cDialogInstrument& instrument = built->instrument;
    cTempRoot& root = built->root;
    instrument.tcpPort = FreeTcpPort();
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(instrument.tcpPort) + "\n"));
    ASSERT_TRUE(root.WriteFile(cInstrumentMgr::BACKLIGHT_FILE, ""));
    ASSERT_TRUE(instrument.rs232.LinkAt("/dev/ttyS3"));
    ASSERT_TRUE(instrument.usb.LinkAt("/dev/ttyS0"));
    built->network = std::make_unique<cScopedNetworkConfig>(instrument.net);
    // The managers are not constructed yet at this point. The spec leaves matched false, so the
    // file needs no serial number from the instrument.
    ASSERT_TRUE(cHeadFiles::Write({cDialogInstrument::HEAD_SERIAL}));

    sSimInstrumentOptions options;
    options.externalBarometer = Configured().externalBarometer;
    // Either setting can take the vacuum sensor away: with GaugeBaseOfHardware0 vacuumSensor is
    // false, so the base is not absolute even though Shape().absoluteBase is true by default.
    options.absoluteBase = cDialogInstrument::Shape().absoluteBase && Configured().vacuumSensor;
    options.environmental = Configured().environmental;
    options.mettler = Configured().mettler;
    options.boardIdentity = Configured().boardIdentity;
    options.gpibInterface = Configured().gpibInterface;
    options.boardBootloader = Configured().boardBootloader;
    built->sim = std::make_unique<cSimInstrument>(options);
    std::string failed;
    ASSERT_TRUE(built->sim->Open(failed)) << failed;
    if (!cDialogInstrument::Shape().internalBarometer)
        built->sim->Control("vanish barometer");

    // The simulator is already open and the database is set up before the program objects are
    // constructed, so both are there when the managers start.
    built->powerOn = std::make_unique<cPowerOn>();
    ASSERT_TRUE(cPowerOn::SetupDatabase());
    built->objects = std::make_unique<sProgramObjects>();
    ConstructProgramData();
    // Replies from the first command on, as once the load cell has started.
    cObjects::remoteMgr->setLoadCellReady(true);
}

class cDialogEnvironment : public ::testing::Environment
{
public:
    void TearDown() override
    {
        // No test that ran asked for the instrument, for example under a test filter, so there is
        // nothing to take down.
        if (built == nullptr)
            return;
        // The objects go first, while the database and the simulator they work with still exist;
        // the database is closed before its cPowerOn is destroyed.
        built->objects.reset();
        cPowerOn::CloseDatabase();
        built->powerOn.reset();
        built->sim.reset();
        // The remaining members go in reverse order of declaration: network, then the instrument
        // whose net it was made with, then the root.
        delete built;
        built = nullptr;
    }
};
::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new cDialogEnvironment);
} // namespace

sDialogInstrumentOptions sDialogInstrumentOptions::GaugeBaseOfHardware0()
{
    sDialogInstrumentOptions options;
    options.vacuumSensor = false;
    options.mettler = true;
    options.boardIdentity = "TOVRAK,SENSOR BOARD,2000456,V1.90";
    return options;
}

bool cDialogInstrument::Configure(const sDialogInstrumentOptions& options)
{
    // Replaces the whole set, so fields the caller left alone return to their defaults. The result
    // lets the call initialise a static variable, which makes it run before main.
    Configured() = options;
    return true;
}

cDialogInstrument& cDialogInstrument::Get()
{
    if (built == nullptr)
        Build();
    return built->instrument;
}

cDialogInstrument::sShape& cDialogInstrument::Shape()
{
    static sShape shape;
    return shape;
}

std::string cDialogInstrument::Stored(ePowerOn key, Ui::eDevice device)
{
    cPowerOn store;
    std::string value;
    // A key that is missing and a key stored as empty text both come back as "".
    if (!store.Restore(key, &value, device))
        return "";
    return value;
}

bool cDialogInstrument::ServeRemoteUntil(const std::function<bool()>& done)
{
    // At most 600 steps of 5 ms, about 3 s. The condition is tested before each step, so nothing
    // is served when it already holds, and once more at the end, so it must bear repeated calls.
    for (int i = 0; i < 600 && !done(); ++i)
    {
        cObjects::remoteMgr->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

std::string cDialogInstrument::Control(const std::string& line)
{
    return built->sim->Control(line);
}

std::string cDialogInstrument::TakeBacklight()
{
    const std::string written = built->root.ReadFile(cInstrumentMgr::BACKLIGHT_FILE);
    // Emptied after the read, so that the next call returns only what was written in between.
    built->root.WriteFile(cInstrumentMgr::BACKLIGHT_FILE, "");
    return written;
}

cSimInstrument& cDialogInstrument::Sim()
{
    Get();
    return *built->sim;
}

const cTempRoot& cDialogInstrument::Root()
{
    Get();
    return built->root;
}

// The order matters: the smart head is pulled and the simulated faults are cleared first, then the
// folder is rewritten, then the manager loads it, and only then can SIM1 be selected.
void cDialogInstrument::RestoreHeads()
{
    cSimInstrument& sim = Sim();
    sim.Control("smarthead pull");
    sim.Control("smarthead fault none");
    sim.Control("motorack limit on");
    sim.Control("motorack speed on");
    // The board notices the pull and the manager forgets the smart head before the files go.
    for (int i = 0; i < 40; ++i)
    {
        cObjects::sensorBoard->Update();
        cObjects::headMgr->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    cObjects::headMgr->getSmartHeadConnectChanged();
    const std::string folder = cPathRoot::Resolve(cHeadMgr::HEAD_DATA_DIRECTORY);
    std::error_code ignored;
    // With the error code a folder that cannot be opened gives an empty loop instead of an
    // exception; WriteHeadFile creates a missing folder again.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    WriteHeadFile();
    cObjects::headMgr->loadHeadData();
    cObjects::headMgr->getHeadsReloaded();
    // The selection runs with the home screen as the current app, whatever the caller had set, and
    // the caller's value is put back afterwards.
    const int app = cObjects::currentApp;
    cObjects::currentApp = Ui::APP_HOME;
    cObjects::headMgr->setCurrentHead(cHeadMgr::getFilenameFromSN(HEAD_SERIAL), true, false);
    cObjects::currentApp = app;
}

void cDialogInstrument::AddHeadFile(const std::string& serial, const std::string& fileName)
{
    WriteHeadFile(serial, fileName);
}

void cDialogInstrument::AddFile(const std::string& fileName, const std::string& text)
{
    // The text is stored as it stands, without the checksum line that WriteHeadFile adds, so a
    // test can also store a file that does not pass as a head file.
    ASSERT_TRUE(built->root.WriteFile(std::string(cHeadMgr::HEAD_DATA_DIRECTORY) + fileName, text));
}

std::string cDialogInstrument::HeadFile(const std::string& serial)
{
    return HeadFileNamed(cHeadMgr::getFilenameFromSN(serial));
}

std::string cDialogInstrument::HeadFileNamed(const std::string& fileName)
{
    return built->root.ReadFile(std::string(cHeadMgr::HEAD_DATA_DIRECTORY) + fileName);
}

void DialogTest::SetUp()
{
    // The fixture's instrument member has called Get by now, because members are initialised
    // before SetUp runs.
    ASSERT_NE(cObjects::instrumentMgr, nullptr) << "the instrument was not built";
    cObjects::currentInput = Ui::INPUT_MENU;
    // Replies without the error mark of the start's queued errors (modules not simulated).
    cError::Clear();
    cObjects::instrumentMgr->getUpdateDisplay();
    cObjects::instrumentMgr->setKeyLockEnabled(false);
    cObjects::instrumentMgr->DisableAllTouches(false);
}

void DialogTest::TearDown()
{
    cObjects::currentInput = Ui::INPUT_MENU;
    cObjects::instrumentMgr->setKeyLockEnabled(false);
    cObjects::instrumentMgr->DisableAllTouches(false);
}
