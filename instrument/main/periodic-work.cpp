/*
 * Drives the core by polling: a table pairs each interval with a static tick function, and one
 * QTimer per entry calls it from the event loop. The module tick lets the instrument manager
 * advance the load cell first, then works from the state it finds; the board tick updates the
 * sensor board before it judges the vacuum reading. What one tick must remember for the next sits
 * in a single sTickState without a lock, so the ticks belong on one thread.
 */
#include "instrument/main/periodic-work.h"

#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/parser.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/head/head.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/external-barometer.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/console.h"
#include "instrument/utility/error.h"
#include "instrument/utility/log.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/option.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/window-seam.h"

#include <QCoreApplication>
#include <QTimer>

#include <cerrno>
#include <limits>
#include <unistd.h>

namespace
{
constexpr Pressure MAX_VACUUM_PRESSURE{20.0, PA, ABSOLUTE};
// In millitorr, about 133.3 Pa, so a pump-down from air passes this limit well before the 20 Pa
// one.
constexpr double USABLE_VACUUM_MTORR = 1000.0;
constexpr char ESCAPE = 27;

// What the ticks carry from one run to the next. Reset assigns a fresh one, so a member added here
// needs an initial value that means nothing has been seen yet.
struct sTickState
{
    // Not a number until the first reading, so the first one is never a crossing; a silence
    // in between keeps the last reading.
    Pressure lastVacuum;
    // Every barometer there is silent.
    bool baroAbsent = false;
    // Only Reset clears it. An input at its end stays readable, so without this flag each tick
    // would read it again.
    bool consoleAtEnd = false;
    // Since the last tick on which the load cell was not above its range.
    cMicroSecondTimer inRange;
    // Latch that limits an overload to one pushed error; the first tick in range releases it.
    bool overranged = false;
};

// Built on the first call, so it does not depend on the order in which static objects of other
// files are constructed.
sTickState& State()
{
    static sTickState state;
    return state;
}

// With the hook installed, it runs on a change and on each tick of an unfinished initialisation.
// Without it, only a change that finds the initialisation complete leads to
// AfterLoadCellInitialised.
void FollowLoadCell(bool changed)
{
    const cLoadCell* cell = cObjects::loadCell;
    if (cell == nullptr)
        return;
    const bool starting = cell->getState() == cLoadCell::LOADCELL_INITIALIZE;
    const bool initialising = starting && cell->getInitializeState() != cLoadCell::INIT_COMPLETE;
    if (!changed && !initialising)
        return;
    // Every change of any activity: the window shows its progress and results.
    if (cWindowSeam::Get().loadCellMessages)
        cWindowSeam::Get().loadCellMessages();
    else if (starting && !initialising)
        cPeriodicWork::AfterLoadCellInitialised();
}

// Turns an overload that lasts longer than OVERRANGE_S into one error. The timer restarts on each
// tick in range, so it reads the age of the last such tick, and one good tick starts the wait
// over. A missing cell counts as in range.
void WatchOverrange()
{
    sTickState& state = State();
    const cLoadCell* cell = cObjects::loadCell;
    if (cell == nullptr || cell->getStable() != cLoadCell::STABILITY_OVERLOAD)
    {
        state.inRange.Start();
        state.overranged = false;
        return;
    }
    if (state.overranged || state.inRange.GetSeconds() <= cPeriodicWork::OVERRANGE_S)
        return;
    state.overranged = true;
    cError error;
    error.Push(ERR_LC_OVERRANGE);
}

void UpdateBarometer()
{
    cSensorMgr* sensors = cObjects::senMgr;
    cExternalBarometer* external = cObjects::externalBarometer;
    cBarometer* internal = cObjects::barometer;
    const bool externalThere = external != nullptr && external->isInitialized();
    const bool internalThere = internal != nullptr && internal->isInitialized();
    // The external barometer serves while it answers. Silent, it hands over to the internal one
    // and is still asked, so that it serves again once it answers.
    if (externalThere)
    {
        // A failed update is not silence yet: the last pressure stands, and the internal barometer
        // is not asked until IsSilent turns true.
        if (external->update() && !external->IsSilent() && sensors != nullptr)
            sensors->SetBaroPressure(external->getPressure());
        if (!external->IsSilent())
        {
            State().baroAbsent = false;
            return;
        }
    }
    if (internalThere && internal->update() && sensors != nullptr)
        sensors->SetBaroPressure(internal->getPressure());
    // Reached only when the external barometer is missing or silent. Silent with no internal one
    // gives true; neither of them initialised gives false, so nothing is reported.
    const bool absent = (externalThere || internalThere) && (!internalThere || internal->IsSilent());
    // Only the step into absence is passed on, not each tick of it.
    if (absent && !State().baroAbsent && sensors != nullptr)
        sensors->SetBaroAbsent();
    State().baroAbsent = absent;
}

void UpdateLubrication()
{
    const cLoadCell* cell = cObjects::loadCell;
    cSensorBoard* board = cObjects::sensorBoard;
    cHeadMgr* heads = cObjects::headMgr;
    if (cell == nullptr || board == nullptr || heads == nullptr)
        return;
    if (cell->getState() != cLoadCell::LOADCELL_UPDATE || cObjects::currentApp == Ui::APP_LOAD_CELL_SERVICE)
        return;
    // The value is asked for in bar and labelled as bar; the two units must change together.
    board->UpdateLubrication(Pressure(heads->GetPressure(BAR), BAR, heads->GetCurrentPressureType()));
}

void WatchVacuum(cSensorBoard& board)
{
    cVacuumSensor& vacuum = *board.getVacuumSensor();
    if (!vacuum.isInitialized())
        return;
    sTickState& state = State();
    cHeadMgr* heads = cObjects::headMgr;

    const bool onCalibration =
        cObjects::currentApp == Ui::APP_CALIBRATE || cObjects::currentApp == Ui::APP_CAL_DATA;
    // A silent vacuum sensor gives no residual pressure.
    const bool silent = vacuum.IsSilent();
    const Pressure now = silent ? Pressure(std::numeric_limits<double>::quiet_NaN(), PA, ABSOLUTE) : vacuum.getPressure();
    // Gauge is refused only off the calibration screens, with an absolute base and a vacuum below
    // the limit. The test reads "not below" because a comparison with not-a-number is false, which
    // leaves gauge allowed while the sensor is silent.
    const bool allowed =
        onCalibration || heads == nullptr || !heads->HasAbsoluteBase() || !(now < USABLE_VACUUM_PASCALS);
    bool switched = false;
    // A null heads makes allowed true, so heads needs no check of its own here.
    if (!allowed && heads->GetCurrentPressureType() == GAUGE && cObjects::senMgr != nullptr)
    {
        cObjects::senMgr->MeasureType(ABSOLUTE);
        switched = true;
    }
    cWindowSeam::Call(&sWindowHooks::gaugeAllowance, allowed, switched);

    if (cObjects::senMgr != nullptr)
    {
        if (silent)
            cObjects::senMgr->SetResidualPressureUnknown();
        else
            cObjects::senMgr->SetResidualPressure(now);
    }
    // The last reading is kept, so 15 Pa before a silence and 30 Pa after it still count as a
    // crossing.
    if (silent)
        return;
    const Pressure& last = state.lastVacuum;
    // 25 Pa followed by 15 Pa meets the first pair, 15 Pa followed by 25 Pa the second.
    if ((last > MAX_VACUUM_PRESSURE && now < MAX_VACUUM_PRESSURE) ||
        (last < MAX_VACUUM_PRESSURE && now > MAX_VACUUM_PRESSURE))
        board.getEMM()->setCalRequired();
    const double lastMtorr = last.get_double(MTORR);
    const double nowMtorr = now.get_double(MTORR);
    if ((lastMtorr > USABLE_VACUUM_MTORR && nowMtorr < USABLE_VACUUM_MTORR) ||
        (lastMtorr < USABLE_VACUUM_MTORR && nowMtorr > USABLE_VACUUM_MTORR))
        cWindowSeam::Call(&sWindowHooks::vacuumCrossedUsable);
    // Must stay last: the reference named last is this very member, and assigning it earlier would
    // compare the new reading with itself.
    state.lastVacuum = now;
}
} // namespace

// The array size and the entries must agree: a slot left without an entry would hold a null tick.
const std::array<cPeriodicWork::sTimer, 5>& cPeriodicWork::Timers()
{
    static const std::array<sTimer, 5> timers = {{
        {MODULES_MS, UpdateModules},
        {EMM_MS, UpdateEmm},
        {CHANGES_MS, UpdateChanges},
        {REMOTE_MS, UpdateRemote},
        {UPTIME_MS, IncrementUptime},
    }};
    return timers;
}

// The parent deletes the timers with itself. Each call adds another set, so a second call would
// run every tick twice per interval.
void cPeriodicWork::StartTimers(QObject& parent)
{
    for (const sTimer& timer : Timers())
    {
        QTimer* started = new QTimer(&parent);
        QObject::connect(started, &QTimer::timeout, timer.tick);
        started->start(timer.intervalMs);
    }
}

bool cPeriodicWork::LoadCellOverranged()
{
    return State().overranged;
}

void cPeriodicWork::Reset()
{
    State() = sTickState();
}

void cPeriodicWork::UpdateModules()
{
    const bool changed = cObjects::instrumentMgr != nullptr && cObjects::instrumentMgr->UpdateLoadCell();
    FollowLoadCell(changed);
    WatchOverrange();
    UpdateBarometer();
    UpdateLubrication();
    cWindowSeam::Call(&sWindowHooks::upgradeIcon);
}

void cPeriodicWork::UpdateEmm()
{
    cWindowSeam::Call(&sWindowHooks::smartHeadPrompts);
    cSensorBoard* board = cObjects::sensorBoard;
    if (board == nullptr)
        return;
    // Updated first, so that the vacuum is judged on what this tick brought in.
    board->Update();
    WatchVacuum(*board);
}

void cPeriodicWork::UpdateChanges()
{
    cWindowSeam::Call(&sWindowHooks::changes);
    // exit only asks the event loop to return; the current tick still finishes.
    if (ConsoleKeyEnds(STDIN_FILENO))
        QCoreApplication::exit(0);
}

void cPeriodicWork::UpdateRemote()
{
    // Served before the screen request is looked at, so one raised while serving goes out in the
    // same tick.
    if (cObjects::remoteMgr != nullptr)
        cObjects::remoteMgr->Update();
    cWindowSeam::Call(&sWindowHooks::remoteIndications);
    cInstrumentMgr* instrument = cObjects::instrumentMgr;
    if (instrument != nullptr && instrument->getChangeScreen())
    {
        // Taken also without a window, so the request does not stand for ever.
        const int app = instrument->getNewScreen();
        cWindowSeam::Call(&sWindowHooks::changeScreen, app);
    }
}

void cPeriodicWork::IncrementUptime()
{
    // Counts ticks, not elapsed time: the 1 is right only while UPTIME_MS is one second.
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->incrementUptime(1);
    cWindowSeam::Call(&sWindowHooks::uptimeClock);
    cParser::IncrementQXSeconds();
    // A quiet moment: the write-ahead log goes into the database file.
    cPowerOn::Checkpoint();
}

bool cPeriodicWork::ConsoleKeyEnds(int fd)
{
    sTickState& state = State();
    if (state.consoleAtEnd || !kbhit(fd))
        return false;
    char key = 0;
    ssize_t got;
    // A signal can interrupt the read before a byte arrives; it is then simply repeated.
    do
        got = ::read(fd, &key, 1);
    while (got < 0 && errno == EINTR);
    if (got == 0)
    {
        state.consoleAtEnd = true;
        return false;
    }
    if (got < 0)
    {
        // A non-blocking descriptor may have nothing after all, which is not worth a log line. No
        // failure counts as a key.
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "keyboard error\r\n");
        return false;
    }
    return key == 'q' || key == 'Q' || key == ESCAPE;
}

void cPeriodicWork::AfterLoadCellInitialised()
{
    if (!cOption::bOptions[eOption::BOOT_LAST_PRESSURE_TYPE] && cObjects::headMgr != nullptr)
        cObjects::headMgr->SetPressureTypeToAppropriate();
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->setLoadCellInitCompleteTime();
}
