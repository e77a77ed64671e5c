// The lubrication valves: the route to the head or to atmosphere, chosen by the applied
// pressure and the vacuum reference while the instrument measures, and switched by hand from
// the load-cell service screen.
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/modules/sensorboard/board-links.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/log.h"

#include <cstdio>

namespace
{
// The reference chamber counts as evacuated below this.
constexpr Pressure REFERENCE_BREAKPOINT(50000.0, PA, ABSOLUTE);
// The hysteresis band of the applied pressure: below it to atmosphere, above it to the head.
constexpr Pressure PRESSURE_BREAKPOINT_DOWN(0.83025, BAR, ABSOLUTE);
constexpr Pressure PRESSURE_BREAKPOINT_UP(0.93025, BAR, ABSOLUTE);

// Whether the exchange just made on the protocol object came through (the object's flags are
// taken).
bool Answered(cProtocol& p)
{
    const bool timedOut = p.TimedOut();
    const bool failed = p.ErrorOccurred();
    return !timedOut && !failed;
}

const char* RouteName(cSensorBoard::eLubricationState state)
{
    return state == cSensorBoard::LUBRICATION_ATMOSPHERE ? "atmosphere" : "head";
}
} // namespace

void cSensorBoard::UpdateLubricationStatus(unsigned statusByte)
{
    const bool left = (statusByte & STATUS_LEFT_VALVE) != 0;
    const bool right = (statusByte & STATUS_RIGHT_VALVE) != 0;
    if (left && !right)
        lubricationState = LUBRICATION_HEAD;
    else if (!left && right)
        lubricationState = LUBRICATION_ATMOSPHERE;
    else
        lubricationState = left ? LUBRICATION_BOTH : LUBRICATION_NONE;

    char text[96];
    std::snprintf(text, sizeof text, "Update status:%u left:%d right:%d state:%u\n", status, left, right,
                  static_cast<unsigned>(lubricationState));
    if (lastLubricationStatus != text)
    {
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "%s", text);
        lastLubricationStatus = text;
    }
    if (lubricationFault && lubricationState != lubricationFaultState)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "lubrication valves moved (state %u), routing resumes\n",
                    static_cast<unsigned>(lubricationState));
        lubricationFault = false;
        lubricationTries = 0;
    }
}

int cSensorBoard::UpdateLubrication(Pressure applied)
{
    const bool belowRefBP = vacuumSensor.getPressure() < REFERENCE_BREAKPOINT;
    cBoardHeadLink* head = cBoardHeadLink::Get();
    const PType native = head != nullptr ? head->GetNativePressureType() : GAUGE;
    const PType current = head != nullptr ? head->GetCurrentPressureType() : GAUGE;
    const bool absolute = hasAbsoluteBase() && (native == ABSOLUTE || native == BI_DIRECTIONAL);
    const bool belowPressBP = applied < PRESSURE_BREAKPOINT_DOWN;
    const bool abovePressBP = applied > PRESSURE_BREAKPOINT_UP;

    char text[128];
    std::snprintf(text, sizeof text, "Lub Update ABS:%d curr ptype:%d belowRefBP:%d belowPressBP:%d abovePressBP:%d\n",
                  absolute, static_cast<int>(current), belowRefBP, belowPressBP, abovePressBP);
    if (lastLubricationUpdate != text)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "%s", text);
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "new press: %f", applied.get_double(BAR));
        lastLubricationUpdate = text;
    }

    if (!absolute)
    {
        RouteLubrication(LUBRICATION_HEAD);
        return false;
    }
    if (current == GAUGE)
        RouteLubrication(LUBRICATION_HEAD);
    else if (!belowRefBP)
        RouteLubrication(LUBRICATION_ATMOSPHERE);
    else if (belowPressBP)
        RouteLubrication(LUBRICATION_ATMOSPHERE);
    else if (abovePressBP)
        RouteLubrication(LUBRICATION_HEAD);
    return true;
}

void cSensorBoard::RouteLubrication(eLubricationState target)
{
    if (lubricationState == target)
    {
        lubricationTries = 0;
        return;
    }
    // Valves that do not follow are not commanded on every tick: each try blocks the loop for
    // two ready waits, and the board would be kept busy for nothing.
    if (lubricationFault)
        return;
    if (lubricationTries > 0 && lubricationLastTry.GetMicroseconds() < LUBRICATION_RETRY_SPACING_US)
        return;
    if (!SendLubrication(target))
        return;
    lubricationLastTry.Start();
    if (lubricationState == target)
    {
        lubricationTries = 0;
        return;
    }
    if (lubricationTries++ == 0)
        lubricationFirstFailure.Start();
    if (lubricationTries < LUBRICATION_MAX_TRIES &&
        lubricationFirstFailure.GetMicroseconds() < LUBRICATION_RETRY_WINDOW_US)
        return;
    lubricationFault = true;
    lubricationFaultState = lubricationState;
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__,
                "lubrication valves did not reach the %s route after %u tries (state %u, status %u)\n", RouteName(target),
                lubricationTries, static_cast<unsigned>(lubricationState), status);
    error.SetError(ERR_FAILED_COMMAND, std::string("lubrication valves did not reach the ") + RouteName(target) + " route",
                   true);
    error.Push();
}

bool cSensorBoard::SendLubrication(eLubricationState target)
{
    if (lubricationState == target)
        return false;
    if (isSmartHeadBusy())
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Can't change lubrication valves while RW Smart Head\n");
        return false;
    }
    const bool atmosphere = target == LUBRICATION_ATMOSPHERE;
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "%s", atmosphere ? "Set Lube to Atm\n" : "Set Lube to Head\n");
    return SendValveCommand(atmosphere ? CMD_LV_ATM : CMD_LV_HEAD);
}

bool cSensorBoard::SendValveCommand(const char* command)
{
    // The board acknowledges a valve command twice: at once, and again once the valves have
    // moved; a second ready that came right behind the first is the one awaited.
    cProtocolTovrak* p = getProtocol();
    if (!p->SendCommand(command))
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "%s not acknowledged\n", command);
    p->SetExpectReady();
    if (!p->WaitForReady())
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "%s: valves did not report moving\n", command);
    p->TimedOut();
    p->ErrorOccurred();
    const unsigned reported = p->GetUnsignedValue(QRY_STATE);
    // A status that did not come is no status: decoding it as 0 would report both valves
    // closed.
    if (!Answered(*p))
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "no valve status after %s\n", command);
    else
        UpdateLubricationStatus(reported);
    return true;
}

void cSensorBoard::lubricationAtmosphere()
{
    SendLubrication(LUBRICATION_ATMOSPHERE);
}

void cSensorBoard::lubricationHead()
{
    SendLubrication(LUBRICATION_HEAD);
}

void cSensorBoard::toggleLubrication()
{
    if (lubricationState == LUBRICATION_HEAD)
        lubricationAtmosphere();
    else
        lubricationHead();
}

int cSensorBoard::setLubricationState(eLubricationState state)
{
    switch (state)
    {
    case LUBRICATION_ATMOSPHERE:
        lubricationAtmosphere();
        return true;
    case LUBRICATION_HEAD:
        lubricationHead();
        return true;
    case LUBRICATION_BOTH:
    case LUBRICATION_NONE:
        return true;
    }
    return false;
}

void cSensorBoard::setSavedLubricationState()
{
    savedLubricationState = lubricationState == LUBRICATION_ATMOSPHERE || lubricationState == LUBRICATION_HEAD
                                ? lubricationState
                                : LUBRICATION_HEAD;
}

cSensorBoard::eLubricationState cSensorBoard::getSavedLubricationState()
{
    if (savedLubricationState != LUBRICATION_ATMOSPHERE && savedLubricationState != LUBRICATION_HEAD)
        savedLubricationState = LUBRICATION_HEAD;
    return savedLubricationState;
}

void cSensorBoard::lubricationLeftValve()
{
    cProtocolTovrak* p = getProtocol();
    p->TimedOut();
    p->ErrorOccurred();
    const unsigned now = p->GetUnsignedValue(QRY_STATE);
    // Without the status it is not known which way the valve would toggle.
    if (!Answered(*p))
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "no status, left valve not switched\n");
        return;
    }
    SendValveCommand((now & STATUS_LEFT_VALVE) != 0 ? CMD_SV3_ALTERN : CMD_SV3_DEFAULT);
}

void cSensorBoard::lubricationRightValve()
{
    cProtocolTovrak* p = getProtocol();
    p->TimedOut();
    p->ErrorOccurred();
    const unsigned now = p->GetUnsignedValue(QRY_STATE);
    if (!Answered(*p))
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "no status, right valve not switched\n");
        return;
    }
    SendValveCommand((now & STATUS_RIGHT_VALVE) != 0 ? CMD_SV4_DEFAULT : CMD_SV4_ALTERN);
}
