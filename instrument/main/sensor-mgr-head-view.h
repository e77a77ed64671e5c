#pragma once
// The sensor manager as the head manager reaches it: the barometer and the head's filter.
#include "instrument/main/headmgr-links.h"

class cSensorMgr;

class cSensorMgrHeadView : public cHeadMgrSensors
{
public:
    explicit cSensorMgrHeadView(cSensorMgr& mgr) : mgr(mgr) {}

    Pressure GetBaroPressure() override;
    bool GetBaroPresent() override;
    bool IsInitialized(Ui::eDevice device) override;
    bool SetFilterType(eFilterType type) override;
    bool SetFilterLevel(eFilterLevel level) override;
    std::string GetQxHeadReadingStringInQxUnits() override;
    bool LoadDefault() override;

private:
    cSensorMgr& mgr;
};
