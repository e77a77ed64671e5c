#pragma once
// The objects that take the environmental and vacuum stability limits of the head manager's
// limit sets: the sensor board's environmental monitor and vacuum sensor. The built-in form
// reaches them through cObjects::sensorBoard and answers null without a board; tests install
// their own.
class cEnvironmentalMonitor;
class cVacuumSensor;

class cHeadMgrLimitTakers
{
public:
    virtual ~cHeadMgrLimitTakers() = default;

    // The installed form, or the built-in one. Never null.
    static cHeadMgrLimitTakers& Get();
    // nullptr returns to the built-in one; the caller keeps ownership.
    static void Install(cHeadMgrLimitTakers* takers);

    virtual cEnvironmentalMonitor* Monitor();
    virtual cVacuumSensor* VacuumSensor();
};
