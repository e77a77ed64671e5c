#pragma once
// The objects that take the environmental and vacuum stability limits of the head manager's
// limit sets: the sensor board's environmental monitor and vacuum sensor. The built-in form
// reaches them through cObjects::sensorBoard and answers null without a board; tests install
// their own.
#include "instrument/utility/seam.h"
class cEnvironmentalMonitor;
class cVacuumSensor;

class cHeadMgrLimitTakers : public cSeam<cHeadMgrLimitTakers, eSeamEmpty::DEFAULT>
{
public:
    virtual ~cHeadMgrLimitTakers() = default;

    virtual cEnvironmentalMonitor* Monitor();
    virtual cVacuumSensor* VacuumSensor();

private:
    friend class cSeam<cHeadMgrLimitTakers, eSeamEmpty::DEFAULT>;
    // Get() while nothing is installed: the built-in form.
    static cHeadMgrLimitTakers& Default();
};
