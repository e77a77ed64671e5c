// The piston motor and the weighing module's power.
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensorboard/board-links.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/log.h"
#include "instrument/utility/option.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double SPIN_TIME_S = 3.0;
constexpr double ERROR_TO_IDLE_MS = 500.0;
constexpr double SYNC_ERROR_DELAY_MS = 500.0;
constexpr unsigned MAX_LIMIT_MA = 500;
constexpr unsigned MAX_SPEED_PERCENT = 100;
// The converter: 10 bits over 2.048 A.
constexpr double COUNTS_FULL_SCALE = 1023.0;
constexpr double AMPS_FULL_SCALE = 2.048;
// A motor drawing more than this always counts as plugged in.
constexpr unsigned PLUGGED_COUNTS = 20;
constexpr double AVERAGE_JUMP_COUNTS = 10.0;

constexpr unsigned BRUSHLESS_LIMIT_MA = 325;
constexpr unsigned BRUSHLESS_SPEED = 95;
constexpr unsigned BRUSHED_LIMIT_MA = 70;
constexpr unsigned BRUSHED_SPEED = 65;

const char* const MOTOR_STATE_TEXT[] = {
    "Motor On",      "Motor Spin Up",       "Motor Spin Down",         "Motor Off", "Motor Err Spin Down",
    "Motor Err Sync", "Motor Err Not Connected", "Motor Err", "Motor Err Idle", "Motor Delay",
};

bool UnpluggedDetectionOff()
{
    return cOption::bOptions[eOption::DISABLE_MOTOR_UNPLUGGED_DETECTION];
}
} // namespace

const char* cSensorBoard::getMotorStateString(Ui::eMotorState state)
{
    if (state < Ui::MOTOR_ON || state > Ui::MOTOR_DELAY)
        return "Motor State Unknown";
    return MOTOR_STATE_TEXT[state];
}

void cSensorBoard::setMotorState(Ui::eMotorState state, double delayMs)
{
    if (state == Ui::MOTOR_DELAY)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Don't go directly to delay, this will infinite loop\n");
        return;
    }
    if (delayMs < 0)
        motorState = previousMotorState = state;
    else
    {
        // The move is only noted here; UpdateMotor carries it out once the time is over. When
        // MOTOR_ERR_SYNC asks for MOTOR_ERR_IDLE in 500 ms, getMotorState goes on answering
        // MOTOR_ERR_SYNC for that half second.
        nextMotorState = state;
        previousMotorState = motorState;
        motorState = Ui::MOTOR_DELAY;
        motorDelay = delayMs;
        motorDelayTimer.Start();
    }
    // Raised also at the start of a delay and when the same state is set again, so it tells the
    // reader to look, not that the reported state differs.
    motorStateChange = true;
}

Ui::eMotorState cSensorBoard::getMotorState() const
{
    return motorState == Ui::MOTOR_DELAY ? previousMotorState : motorState;
}

bool cSensorBoard::getMotorStateChange()
{
    const bool changed = motorStateChange;
    motorStateChange = false;
    return changed;
}

int cSensorBoard::setMotorOn(bool on)
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Set motor : %s\n", on ? "ON" : "OFF");
    const Ui::eMotorState reported = getMotorState();
    if (on)
    {
        // A running or stopping motor is not started again.
        if (reported == Ui::MOTOR_SPIN_UP || reported == Ui::MOTOR_ON || reported == Ui::MOTOR_SPIN_DOWN)
            return true;
        motorOn = true;
        setMotorState(Ui::MOTOR_SPIN_UP, -1);
        motorTimer.Start();
        // The idle current is copied because the average moves on later; isMotorPluggedIn judges
        // this whole run against the current measured before it.
        motorOnBaseline = motorOffCounts;
        // Armed, a fault seen by getMotorFault becomes an error state. UpdateMotor disarms it when
        // it reports the error, so a fault bit that stays set raises no second one.
        motorFaultArmed = true;
        if (getProtocol()->SendCommand(motorDirection ? CMD_MOTOR_CW : CMD_MOTOR_CCW))
            return true;
        // Unacknowledged, the motor is not commanded on: it can never come to be reported on,
        // and a board that runs it anyway disagrees with the command.
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "motor start not acknowledged\n");
        motorOn = false;
        motorFaultArmed = false;
        setMotorState(Ui::MOTOR_OFF, -1);
        return false;
    }
    if ((reported == Ui::MOTOR_SPIN_DOWN || reported == Ui::MOTOR_OFF) && !motorFault)
        return true;
    motorOn = false;
    motorStateChange = true;
    // These two states survive the stop: the first has still to be reported by UpdateMotor, the
    // second has been reported and waits for a reset or a new start.
    if (motorState != Ui::MOTOR_ERR_NOT_CONNECTED && motorState != Ui::MOTOR_ERR_IDLE)
    {
        if (motorFault)
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Motor Error Sync - Spin Down : %s\n",
                        getMotorStateString(getMotorState()));
            setMotorState(Ui::MOTOR_ERR_SYNC, -1);
        }
        else
            setMotorState(Ui::MOTOR_SPIN_DOWN, -1);
    }
    motorTimer.Start();
    return getProtocol()->SendCommand(CMD_MOTOR_OFF);
}

void cSensorBoard::EndSpin()
{
    if (motorTimer.GetSeconds() <= SPIN_TIME_S)
        return;
    // The board's status bit decides, not the direction of the spin: a motor not reported on after
    // 3 s is off even if it was starting.
    if (!getMotorOn())
    {
        setMotorState(Ui::MOTOR_OFF, -1);
        return;
    }
    // Below firmware 1.09 no motor current is delivered, so an unplugged motor cannot be
    // recognised and the reported bit has to do. A spin-down can end in MOTOR_ON here too, when
    // the board still reports the motor running.
    if (isMotorPluggedIn() || getVersionDouble() < MOTOR_COUNTS_FIRMWARE || UnpluggedDetectionOff())
    {
        setMotorState(Ui::MOTOR_ON, -1);
        return;
    }
    if (motorState == Ui::MOTOR_SPIN_UP)
    {
        setMotorOn(false);
        if (!isMotorPluggedIn())
            setMotorState(Ui::MOTOR_ERR_NOT_CONNECTED, -1);
    }
    else
        setMotorState(Ui::MOTOR_OFF, -1);
}

// Works on motorState itself, because getMotorState hides a running delay. Each error state pushes
// its error and leaves in the same step, which keeps one error from being pushed again at every
// step; all of them head for MOTOR_ERR_IDLE.
void cSensorBoard::UpdateMotor()
{
    switch (motorState)
    {
    case Ui::MOTOR_ON:
        // No off command goes out here. It follows from MOTOR_ERR_IDLE, if the board still reports
        // a commanded motor as on by then.
        if (getVersionDouble() >= MOTOR_COUNTS_FIRMWARE && !UnpluggedDetectionOff() && !isMotorPluggedIn())
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Motor error not connected...\n");
            motorFault = true;
            setMotorState(Ui::MOTOR_ERR_NOT_CONNECTED, -1);
        }
        break;
    case Ui::MOTOR_SPIN_UP:
    case Ui::MOTOR_SPIN_DOWN:
        EndSpin();
        break;
    case Ui::MOTOR_OFF:
        break;
    case Ui::MOTOR_ERR_SPIN_DOWN:
        motorFaultArmed = false;
        error.Push(ERR_MOTOR_CURRENT_LIMIT);
        setMotorState(Ui::MOTOR_ERR_IDLE, ERROR_TO_IDLE_MS);
        break;
    case Ui::MOTOR_ERR_SYNC:
        motorFaultArmed = false;
        error.Push(ERR_MOTOR_STATUS);
        setMotorState(Ui::MOTOR_ERR_IDLE, ERROR_TO_IDLE_MS);
        break;
    case Ui::MOTOR_ERR_NOT_CONNECTED:
        // Reported: what the board shows next is a disagreement with the command, not a fault
        // of the running motor.
        motorFaultArmed = false;
        error.Push(ERR_MOTOR_NOT_CONNECTED);
        setMotorState(Ui::MOTOR_ERR_IDLE, ERROR_TO_IDLE_MS);
        break;
    case Ui::MOTOR_ERR:
        error.Push(ERR_MOTOR_FAULT);
        setMotorState(Ui::MOTOR_ERR_IDLE, ERROR_TO_IDLE_MS);
        break;
    case Ui::MOTOR_ERR_IDLE:
        // setMotorOn(false) keeps this state and clears motorOn, so on an unchanged status the
        // next step only warns instead of sending the off command again.
        if (getMotorOn() && motorOn)
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Motor Issue Error, state:%u\n",
                        static_cast<unsigned>(motorState));
            motorFault = true;
            setMotorOn(false);
        }
        else if (getMotorOn())
            log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Motor Reportedly On\n");
        break;
    case Ui::MOTOR_DELAY:
        if (motorDelayTimer.GetMilliseconds() > motorDelay)
            setMotorState(nextMotorState, -1);
        break;
    }
}

int cSensorBoard::UpdateMotorSync()
{
    const bool reported = getMotorOn() != 0;
    if (reported == motorOn)
    {
        motorFault = false;
        return true;
    }
    // getMotorFault runs later for the same answer and turns an armed fault into
    // MOTOR_ERR_SPIN_DOWN at once, which drops this delay. The sync error comes out this way for a
    // disarmed motor, such as one whose start was not acknowledged but which runs all the same.
    setMotorState(Ui::MOTOR_ERR_SYNC, SYNC_ERROR_DELAY_MS);
    motorFault = true;
    // Taking over the reported value raises a disagreement once: commanded on but reported off
    // gives motorOn false, and the next answer that is still off agrees and clears motorFault.
    motorOn = reported;
    return true;
}

int cSensorBoard::getMotorFault()
{
    const Ui::eMotorState reported = getMotorState();
    if ((status & STATUS_MOTOR_FAULT) != 0 || motorFault)
    {
        if (!motorFaultArmed || reported == Ui::MOTOR_ERR_SPIN_DOWN || reported == Ui::MOTOR_ERR ||
            reported == Ui::MOTOR_ERR_SYNC)
            return true;
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "motor fault:%d mF:%d (ready?:%d)\n",
                    (status & STATUS_MOTOR_FAULT) != 0, motorFault, motorFaultArmed);
        setMotorState(Ui::MOTOR_ERR_SPIN_DOWN, -1);
        motorTimer.Start();
        return true;
    }
    // A fault that cleared before it was reported returns the motor to its spin.
    if (reported == Ui::MOTOR_ERR_SPIN_DOWN || reported == Ui::MOTOR_ERR)
    {
        // The immediate change also cancels a pending move to MOTOR_ERR_IDLE, and the spin gets
        // its full 3 s again.
        setMotorState(motorOn ? Ui::MOTOR_SPIN_UP : Ui::MOTOR_SPIN_DOWN, -1);
        motorTimer.Start();
    }
    return true;
}

void cSensorBoard::ResetMotorState()
{
    // Earlier error states are left alone, also while their delay to idle runs, since
    // getMotorState still answers with the error then.
    if (getMotorState() != Ui::MOTOR_ERR_IDLE)
        return;
    motorFault = false;
    setMotorState(Ui::MOTOR_OFF, -1);
}

void cSensorBoard::setMotorDirection(bool clockwise)
{
    // A running motor is stopped rather than reversed, and is not started again; the new direction
    // goes out with the next start.
    if (clockwise != motorDirection && motorOn)
        setMotorOn(false);
    motorDirection = clockwise;
}

int cSensorBoard::setMotorLimit(unsigned limit)
{
    if (limit > MAX_LIMIT_MA)
        return false;
    // Milliamperes to converter counts, the fraction cut off so that the limit sent is not above
    // the one asked for: 325 mA gives 162.3 and sends 162, 70 mA gives 34.97 and sends 34.
    const float counts = static_cast<float>(limit) / 2.048f * 1023.0f / 1000.0f;
    if (!getProtocol()->SendCommand(CMD_MOTOR_LIM, static_cast<unsigned>(counts)))
        return false;
    motorLimit = limit;
    return true;
}

int cSensorBoard::setMotorSpeed(unsigned speed)
{
    if (speed > MAX_SPEED_PERCENT)
        return false;
    if (getMotorOn())
        setMotorOn(false);
    // Percent to the range 0 to 255, the fraction cut off: 95 gives 242.25 and sends 242, 65 gives
    // 165.75 and sends 165, 100 sends 255.
    if (!getProtocol()->SendCommand(CMD_MOTOR_SPEED, static_cast<unsigned>(speed * 0.01 * 255)))
        return false;
    motorSpeed = static_cast<int>(speed);
    return true;
}

Ui::eMotorType cSensorBoard::getMotorType() const
{
    cBoardHeadLink* head = cBoardHeadLink::Get();
    return head != nullptr ? head->GetMotorType() : Ui::MOTOR_BRUSHED;
}

int cSensorBoard::setMotorType(Ui::eMotorType type)
{
    cBoardHeadLink* head = cBoardHeadLink::Get();
    if (head == nullptr)
        return false;
    if (type != head->GetMotorType() && !head->SetMotorType(type, true))
        return false;
    switch (head->GetMotorType())
    {
    case Ui::MOTOR_BRUSHLESS:
        setMotorSpeed(BRUSHLESS_SPEED);
        return setMotorLimit(BRUSHLESS_LIMIT_MA);
    case Ui::MOTOR_BRUSHED:
        setMotorSpeed(BRUSHED_SPEED);
        return setMotorLimit(BRUSHED_LIMIT_MA);
    }
    return false;
}

int cSensorBoard::LoadDefault()
{
    switch (getMotorType())
    {
    case Ui::MOTOR_BRUSHLESS:
    {
        // Sent before the speed and its result kept apart, so that a refused limit does not stop
        // the speed from being sent.
        const bool limit = setMotorLimit(BRUSHLESS_LIMIT_MA);
        return setMotorSpeed(BRUSHLESS_SPEED) && limit;
    }
    case Ui::MOTOR_BRUSHED:
    {
        const bool limit = setMotorLimit(BRUSHED_LIMIT_MA);
        return setMotorSpeed(BRUSHED_SPEED) && limit;
    }
    }
    return false;
}

void cSensorBoard::setCurrentAmps(const unsigned& counts)
{
    currentCounts = counts;
    // 100 counts are 100 / 1023 of 2.048 A, or 0.200 A. The peak only rises here, until
    // motorCurrentPeakReset sets it to the present current.
    currentAmps = counts / COUNTS_FULL_SCALE * AMPS_FULL_SCALE;
    if (currentAmps > currentAmpsPeak)
        currentAmpsPeak = currentAmps;
}

std::string cSensorBoard::getCurrentCounts()
{
    cvt = currentCounts;
    return cvt.GetString();
}

std::string cSensorBoard::getCurrentAmps()
{
    cvt = currentAmps;
    return cvt.GetString();
}

std::string cSensorBoard::getCurrentAmpsPeak()
{
    cvt = currentAmpsPeak;
    return cvt.GetString();
}

void cSensorBoard::calculateMotorAveCurrent()
{
    if (getMotorOn() || motorState == Ui::MOTOR_ON)
        return;
    // The average starts from the first current of a stopped motor, not from nothing: a motor
    // switched on in the first seconds would be judged against a baseline of 0, and the idle
    // current of an unplugged one taken for a motor drawing current.
    if (!motorOffMeasured)
    {
        motorOffCounts = currentCounts;
        motorOffMeasured = true;
        return;
    }
    if (motorTimer.GetSeconds() <= SPIN_TIME_S)
        return;
    const double average = (currentCounts + 9.0 * motorOffCounts) / 10.0;
    // The difference is cut to whole counts before the test. From an average of 6, a current of 18
    // gives 7.2, which is 10.8 away and passes as 10; a current of 19 gives 7.3, which is 11.7
    // away, and the average starts again at 19.
    if (std::fabs(std::trunc(average - currentCounts)) <= AVERAGE_JUMP_COUNTS)
        motorOffCounts = average;
    else
        motorOffCounts = currentCounts; // a jump starts the average again
}

bool cSensorBoard::isMotorPluggedIn() const
{
    if (currentCounts > PLUGGED_COUNTS)
        return true;
    // The margin is a third of the baseline but at least 2 counts: a baseline of 3 needs more than
    // 5, one of 12 more than 16. The lower bound keeps a single count of noise from passing for a
    // motor.
    return currentCounts > motorOnBaseline + std::max(motorOnBaseline / 3.0, 2.0);
}

int cSensorBoard::setLoadCellOn(bool on)
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "turning the loadcell : %s\n", on ? "ON" : "OFF");
    const cLoadCell* cell = cActiveLoadCell::Current();
    // No weighing module has been chosen: there is no output to switch.
    if (cell == nullptr)
        return false;
    const char* command = cell->getLoadCellType() == LOADCELL_METTLER ? (on ? CMD_MET_PWR_ON : CMD_MET_PWR_OFF)
                                                                      : (on ? CMD_SART_PWR_ON : CMD_SART_PWR_OFF);
    return getProtocol()->SendCommandAndWaitReady(command);
}
