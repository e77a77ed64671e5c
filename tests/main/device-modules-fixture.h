#pragma once
// The remote parser over the sensor manager and the real sensors, each talking to its simulated
// module on a pseudo-terminal: the environmental module (head temperature probe and the three
// ambient sensors) and the vacuum sensor on the sensor board's port, the internal barometer on
// its own port, the external barometer on another. A test picks the firmware of the modules and
// which of them are there; the head and the instrument manager are small stand-ins.
#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/main/head-mgr-link.h"
#include "instrument/main/instrument-mgr-link.h"
#include "instrument/main/objects.h"
#include "instrument/main/parser.h"
#include "instrument/main/sensor-mgr-board.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/loadcell/display-update.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/emm-sensors.h"
#include "instrument/modules/sensor/external-barometer.h"
#include "instrument/modules/sensor/temperature-probe.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "instrument/utility/error.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-environmental.h"
#include "simulator/sim-external-barometer.h"
#include "simulator/sim-pressure-module.h"
#include "simulator/sim-serial-device.h"
#include "tests/support/error-texts.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The sensors of the board's port as the sensor manager reaches them, without the board's own
// cycle: the commands under test are the only traffic.
class cModulePortBoard : public cSensorMgrBoard
{
public:
    cTemperatureProbe& getHeadTempProbe() override { return probe; }
    cEMMBaro& getEMMBaro() override { return ambientPress; }
    cEMMTemp& getEMMTemp() override { return ambientTemp; }
    cEMMHumidity& getEMMRH() override { return humidity; }
    cVacuumSensor& getVacuumSensor() override { return vacuum; }
    bool isInitialized() override { return true; }
    bool isEMMConnected() override { return true; }

    cTemperatureProbe probe{COMM_USB_1, '1'};
    cEMMBaro ambientPress{COMM_USB_1, '1'};
    cEMMTemp ambientTemp{COMM_USB_1, '1'};
    cEMMHumidity humidity{COMM_USB_1, '1'};
    cVacuumSensor vacuum{COMM_USB_1, '*'};
};

// The selected head as the sensor manager sees it.
class cDeviceHead : public cHeadMgrLink
{
public:
    bool isValidHeadSelected() override { return valid; }
    std::string GetModelTypeString() override { return "2650-50"; }
    std::string GetSerialNumberString() override { return "4711"; }
    std::string GetFileVersionString() override { return "2.1"; }
    PType GetNativePressureType() override { return native; }
    Pressure GetRange() override { return Pressure(10.0, BAR, GAUGE); }
    bool SetCertificateString(const std::string& c) override
    {
        certificate = c;
        return true;
    }
    std::string GetCertificateString() override { return certificate; }
    bool SetDateOfCalString(const std::string& d) override
    {
        dateOfCal = d;
        return true;
    }
    std::string GetDateOfCalString() override { return dateOfCal; }
    void saveHeadData() override { ++saves; }

    bool valid = true;
    PType native = GAUGE;
    std::string certificate;
    std::string dateOfCal;
    int saves = 0;
};

// The calibration lock and the factory right, and the display refreshes asked for.
class cLockState : public cInstrumentMgrLink, public cDisplayUpdate
{
public:
    bool getCalDisable() override { return calDisable; }
    bool getFactoryCalEnabled() override { return factory; }
    void setUpdateDisplay(bool) override { ++refreshes; }

    bool calDisable = false;
    bool factory = false;
    int refreshes = 0;
};

// Which modules answer, and their firmware.
struct sModules
{
    std::string emmVersion = "V1.08";
    std::string baroVersion = "V1.07";
    bool internalBaro = true;
    bool externalBaro = false;
    bool vacuum = true;
};

class DeviceModules : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        root = new cTempRoot;
        boardBus = new cSimBus;
        env = std::make_shared<cSimEnvironmental>('1');
        vacuum = std::make_shared<cSimVacuumSensor>();
        boardBus->Add(env);
        boardBus->Add(vacuum);
        ASSERT_TRUE(boardBus->Open("/dev/ttyUSB1"));
        baroBus = new cSimBus;
        baro = std::make_shared<cSimBarometer>();
        baroBus->Add(baro);
        ASSERT_TRUE(baroBus->Open("/dev/ttyUSB4"));
        extDevice = new cSimSerialDevice;
        ext = std::make_shared<cSimExternalBarometer>();
        extDevice->Attach(ext);
        ASSERT_TRUE(extDevice->Open("/dev/ttyUSB2"));
    }
    static void TearDownTestSuite()
    {
        delete extDevice;
        delete baroBus;
        delete boardBus;
        ext.reset();
        baro.reset();
        vacuum.reset();
        env.reset();
        delete root;
    }

    void SetUp() override
    {
        cError::Clear();
        cHeadMgrLink::Install(&head);
        cInstrumentMgrLink::Install(&lock);
        cDisplayUpdate::Install(&lock);
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
    }
    void TearDown() override
    {
        cObjects::senMgr = nullptr;
        sensors.reset();
        cSensorMgrBoard::Install(nullptr);
        cObjects::barometer = nullptr;
        cObjects::externalBarometer = nullptr;
        board.reset();
        internal.reset();
        external.reset();
        cHeadMgrLink::Install(nullptr);
        cInstrumentMgrLink::Install(nullptr);
        cDisplayUpdate::Install(nullptr);
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
        cError::Clear();
    }

    // The modules as chosen, every sensor built anew and found by a sensor manager started as
    // the program starts it.
    // prepare runs on the delivered modules before the sensors read them.
    void Start(const sModules& m = sModules(), const std::function<void()>& prepare = nullptr)
    {
        TearDown();
        SetUp();
        env->Reset();
        // The ambient temperature and humidity sensors read the board's identity, the others
        // the module's: both carry the firmware.
        env->SetModuleIdentity("TOVRAK,EMM,1000123," + m.emmVersion);
        env->SetBoardIdentity("TOVRAK,SENSOR BOARD,2000456," + m.emmVersion);
        vacuum->Reset();
        vacuum->SetAbsoluteBase(m.vacuum);
        baro->Reset();
        baro->SetValue("ID", "TOVRAK,BAROMETER,BARO-0042," + m.baroVersion);
        baro->SetFaults(sSimFaults());
        if (!m.internalBaro)
        {
            sSimFaults silent;
            silent.noReply = true;
            baro->SetFaults(silent);
        }
        for (eCommPort port : {COMM_USB_1, COMM_USB_4})
        {
            cProtocolTovrak* p = cCommunicationsMgr::GetTovrakProtocol(port);
            p->Reset();
            p->responseTimeout = 200000;
            p->readyTimeout = 300000;
        }
        ext->SetState(sSimBaroState());
        ext->SetFaults(sSimBaroFaults());
        DrainExternal();
        if (prepare)
            prepare();
        board = std::make_unique<cModulePortBoard>();
        cSensorMgrBoard::Install(board.get());
        internal = std::make_unique<cBarometer>(COMM_USB_4);
        cObjects::barometer = internal.get();
        if (m.externalBaro)
        {
            external = std::make_unique<cExternalBarometer>(COMM_USB_2);
            cObjects::externalBarometer = external.get();
        }
        sensors = std::make_unique<cSensorMgr>();
        cObjects::senMgr = sensors.get();
        sensors->ConstructData();
        cError::Clear();
        ClearWire();
    }

    static void DrainExternal()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        cComm* port = cCommunicationsMgr::GetComm(COMM_USB_2);
        port->Update();
        port->FlushInput();
        ext->ClearCommands();
    }

    // The reply text of one line, "" when none is sent.
    std::string Reply(const std::string& line)
    {
        parser.Update(line);
        return parser.ResponseAvailable() ? parser.GetResponse() : "";
    }
    // Every queued error text, oldest first; the queue is left empty.
    static std::vector<std::string> Errors() { return TakeErrorTexts(); }

    static void ClearWire()
    {
        for (eCommPort port : {COMM_USB_1, COMM_USB_4})
            cCommunicationsMgr::GetTovrakProtocol(port)->FlushBuffer();
        env->ClearReceived();
        vacuum->ClearReceived();
        baro->ClearReceived();
        ext->ClearCommands();
    }
    // What each module on a port heard since the last look, once unawaited readies are in.
    static std::vector<std::string> Heard(cSimModule& module)
    {
        for (eCommPort port : {COMM_USB_1, COMM_USB_4})
            cCommunicationsMgr::GetTovrakProtocol(port)->FlushBuffer();
        std::vector<std::string> heard = module.GetReceived();
        module.ClearReceived();
        return heard;
    }
    // Every module's commands together (none is expected after a refusal).
    static std::vector<std::string> AllHeard()
    {
        std::vector<std::string> all;
        for (cSimModule* m : {static_cast<cSimModule*>(env.get()), static_cast<cSimModule*>(vacuum.get()),
                              static_cast<cSimModule*>(baro.get())})
            for (const std::string& c : Heard(*m))
                all.push_back(c);
        return all;
    }

    cDeviceHead head;
    cLockState lock;
    cParser parser;
    std::unique_ptr<cModulePortBoard> board;
    std::unique_ptr<cBarometer> internal;
    std::unique_ptr<cExternalBarometer> external;
    std::unique_ptr<cSensorMgr> sensors;

    static inline cTempRoot* root = nullptr;
    static inline cSimBus* boardBus = nullptr;
    static inline cSimBus* baroBus = nullptr;
    static inline cSimSerialDevice* extDevice = nullptr;
    static inline std::shared_ptr<cSimEnvironmental> env;
    static inline std::shared_ptr<cSimVacuumSensor> vacuum;
    static inline std::shared_ptr<cSimBarometer> baro;
    static inline std::shared_ptr<cSimExternalBarometer> ext;
};
