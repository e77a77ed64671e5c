// The run-time counters: uptime and time since zero in seconds, instrument and motor running
// time in minutes (total and resettable) kept across restarts.
#include "instrument/main/headmgr-links.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/power-on-keys.h"

#include <cstdio>

void cInstrumentMgr::RestoreCounter(ePowerOn key, unsigned& counter)
{
    // Cleared first, so a restore that writes nothing leaves the count at 0.
    counter = 0;
    powerOn.Restore(key, &counter);
    if (counter == 0)
        powerOn.Store(key, 0u); // so that the key exists
}

// Clears the value in memory as well as the stored one: CountMinute writes from memory, so a count
// left there would bring the old total back within a minute.
bool cInstrumentMgr::ResetCounter(ePowerOn key, unsigned& counter)
{
    counter = 0;
    powerOn.Store(key, 0u);
    setUpdateDisplay(true);
    return true;
}

bool cInstrumentMgr::resetCurrentInstrumenTimeOn()
{
    return ResetCounter(ePowerOn::RESET_TIME, currentTime);
}

bool cInstrumentMgr::resetTotalInstrumenTimeOn()
{
    return ResetCounter(ePowerOn::TOTAL_TIME, totalTime);
}

bool cInstrumentMgr::resetCurrentMotorTimeOn()
{
    return ResetCounter(ePowerOn::RESET_MOTOR_TIME, currentMotorTime);
}

bool cInstrumentMgr::resetTotalMotorTimeOn()
{
    return ResetCounter(ePowerOn::TOTAL_MOTOR_TIME, totalMotorTime);
}

// Takes the total and resettable pair together and stores both at once, so a restart resumes from
// the last full minute.
void cInstrumentMgr::CountMinute(ePowerOn totalKey, unsigned& total, ePowerOn currentKey, unsigned& current)
{
    ++total;
    powerOn.Store(totalKey, total);
    ++current;
    powerOn.Store(currentKey, current);
    if (cObjects::currentApp == Ui::APP_USAGE)
        setUpdateDisplay(true);
}

bool cInstrumentMgr::incrementUptime(unsigned seconds)
{
    uptime += seconds;
    // Added in 64 bits, so the sum cannot wrap before it is compared with the cap, where the count
    // then stays.
    const unsigned long long sinceZero = static_cast<unsigned long long>(timeSinceZero) + seconds;
    timeSinceZero = sinceZero >= TIME_SINCE_ZERO_CAP ? TIME_SINCE_ZERO_CAP : static_cast<unsigned>(sinceZero);
    if (uptime % 60 == 0)
        CountMinute(ePowerOn::TOTAL_TIME, totalTime, ePowerOn::RESET_TIME, currentTime);
    // The motor test comes first, so seconds advance only while it runs and a part minute survives
    // a stop: 40 calls, a pause, then 20 more count one minute.
    if (cHeadMgrBoard::Get().getMotorState() == Ui::MOTOR_ON && ++motorSeconds > 59)
    {
        CountMinute(ePowerOn::TOTAL_MOTOR_TIME, totalMotorTime, ePowerOn::RESET_MOTOR_TIME, currentMotorTime);
        motorSeconds = 0;
    }
    return true;
}

std::string cInstrumentMgr::getIsoFormat(unsigned seconds)
{
    char text[32];
    // Days come first and may exceed two digits: 90061 gives 01:01:01:01.
    std::snprintf(text, sizeof text, "%02u:%02u:%02u:%02u", seconds / 86400, (seconds % 86400) / 3600,
                  (seconds % 3600) / 60, seconds % 60);
    return text;
}
