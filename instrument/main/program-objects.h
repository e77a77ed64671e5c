#pragma once
// The program-wide objects in the order they are built; destroyed in the reverse order. Each
// one's cObjects pointer is set as soon as it exists, so the ones after it can reach it while
// they are built, and cleared before it goes. The program holds one table for its whole run
// (built before main, application/program-objects.cpp), whose window then starts the five timers;
// the step benchmark builds one under its own path root and starts them with
// cPeriodicWork::StartTimers.
#include "instrument/communications/communications-mgr.h"
#include "instrument/main/active-load-cell.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/usb-mgr.h"
#include "instrument/modules/loadcell/load-cell-mettler.h"
#include "instrument/modules/loadcell/load-cell-sartorius.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/external-barometer.h"
#include "instrument/modules/sensorboard/board-links.h"
#include "instrument/modules/sensorboard/sensor-board.h"

#include <utility>

template <class T>
class tProgramObject
{
public:
    template <class... Args>
    explicit tProgramObject(T*& pointer, Args&&... args) : object(std::forward<Args>(args)...), pointer(pointer)
    {
        pointer = &object;
    }
    ~tProgramObject() { pointer = nullptr; }
    tProgramObject(const tProgramObject&) = delete;
    tProgramObject& operator=(const tProgramObject&) = delete;

    T object;

private:
    T*& pointer;
};

// The two drivers the sensor board chooses between from its identity.
class cProgramLoadCells : public cLoadCellDrivers
{
public:
    cProgramLoadCells() { cLoadCellDrivers::Install(this); }
    ~cProgramLoadCells() override { cLoadCellDrivers::Install(nullptr); }
    cLoadCell* GetMettler() override { return cObjects::loadCellMettler; }
    cLoadCell* GetSartorius() override { return cObjects::loadCellSartorius; }
};

// The weighing module's supply: the sensor board's output.
class cProgramLoadCellPower
{
public:
    explicit cProgramLoadCellPower(cSensorBoard& board) : power(board) { cLoadCellPower::Install(&power); }
    ~cProgramLoadCellPower() { cLoadCellPower::Install(nullptr); }

private:
    cSensorBoardLoadCellPower power;
};

struct sProgramObjects
{
    tProgramObject<cCommunicationsMgr> commMgr{cObjects::commMgr};
    tProgramObject<cUsbMgr> usbMgr{cObjects::usbMgr};
    tProgramObject<cLoadCellMettler> loadCellMettler{cObjects::loadCellMettler,
                                                     cCommunicationsMgr::GetComm(COMM_USB_0)};
    tProgramObject<cLoadCellSartorius> loadCellSartorius{cObjects::loadCellSartorius, COMM_USB_0};
    cProgramLoadCells loadCells;
    // The one the sensor board chooses, as the modules see it.
    cObjectsActiveLoadCell activeLoadCell;
    tProgramObject<cSensorBoard> sensorBoard{cObjects::sensorBoard, COMM_USB_1};
    cProgramLoadCellPower loadCellPower{sensorBoard.object};
    tProgramObject<cBarometer> barometer{cObjects::barometer, COMM_USB_4};
    tProgramObject<cExternalBarometer> externalBarometer{cObjects::externalBarometer, COMM_USB_2};
    // The 29 head slots are the head manager's, each a copy of one head built on the board's
    // environmental monitor.
    tProgramObject<cHeadMgr> headMgr{cObjects::headMgr, *sensorBoard.object.getEMM()};
    tProgramObject<cSensorMgr> senMgr{cObjects::senMgr};
    tProgramObject<cRemoteMgr> remoteMgr{cObjects::remoteMgr};
    tProgramObject<cInstrumentMgr> instrumentMgr{cObjects::instrumentMgr};
};

// What the window's constructor does before its form, in this order. The stored language is
// restored before the remote port opens, so LANGUAGE? answers it from the first command on.
inline void ConstructProgramManagers()
{
    cObjects::instrumentMgr->ConstructData();
    cObjects::instrumentMgr->initializeLanguage();
    cObjects::headMgr->ConstructData();
    cObjects::senMgr->ConstructData();
    cObjects::remoteMgr->ConstructData();
    cObjects::instrumentMgr->LoadNvMem();
}

// The sensor board's initialisation, which chooses the active load cell; the window does it
// after its form and connections, just before its timers start.
inline void InitialiseSensorBoard()
{
    if (!cObjects::sensorBoard->isInitialized())
        cObjects::sensorBoard->initialize();
}

// Both, for whoever runs the core without a window (the step benchmark, tests).
inline void ConstructProgramData()
{
    ConstructProgramManagers();
    InitialiseSensorBoard();
}
