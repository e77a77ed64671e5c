// The program-wide objects, built before main in this order and destroyed after it in the
// reverse order. Each one's cObjects pointer is set as soon as it exists, so the ones after it
// can reach it while they are built, and cleared before it goes.
#include "instrument/main/communications-mgr.h"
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
#include "application/end-signals.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace
{
// Before anything else. A standard descriptor the program was started without would be taken
// by the first file or port opened, and the console key would then read a module's bytes: each
// missing one is /dev/null from the start. The ending signals wait until main has its handler
// in place, so a signal during the start-up ends the program as one after it does.
struct cEarlyStart
{
    cEarlyStart()
    {
        sigset_t ending;
        sigemptyset(&ending);
        for (int signal : END_SIGNALS)
            sigaddset(&ending, signal);
        sigprocmask(SIG_BLOCK, &ending, nullptr);
        for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
            if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            {
                const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
                if (opened >= 0 && opened != fd)
                    ::close(opened);
            }
    }
} earlyStart;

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

tProgramObject<cCommunicationsMgr> commMgr(cObjects::commMgr);
tProgramObject<cUsbMgr> usbMgr(cObjects::usbMgr);
tProgramObject<cLoadCellMettler> loadCellMettler(cObjects::loadCellMettler,
                                                 cCommunicationsMgr::GetComm(COMM_USB_0));
tProgramObject<cLoadCellSartorius> loadCellSartorius(cObjects::loadCellSartorius, COMM_USB_0);
cProgramLoadCells loadCells;
tProgramObject<cSensorBoard> sensorBoard(cObjects::sensorBoard, COMM_USB_1);
cProgramLoadCellPower loadCellPower(sensorBoard.object);
tProgramObject<cBarometer> barometer(cObjects::barometer, COMM_USB_4);
tProgramObject<cExternalBarometer> externalBarometer(cObjects::externalBarometer, COMM_USB_2);
// The 29 head slots are the head manager's, each a copy of one head built on the board's
// environmental monitor.
tProgramObject<cHeadMgr> headMgr(cObjects::headMgr, *sensorBoard.object.getEMM());
tProgramObject<cSensorMgr> senMgr(cObjects::senMgr);
tProgramObject<cRemoteMgr> remoteMgr(cObjects::remoteMgr);
tProgramObject<cInstrumentMgr> instrumentMgr(cObjects::instrumentMgr);
} // namespace

