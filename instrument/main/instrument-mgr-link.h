#pragma once
// What the sensor manager asks of the instrument manager: the calibration lock, the factory-
// calibration right and the display refresh. The instrument manager installs itself at start-up;
// until then calibration counts as disabled without the factory right (as the instrument
// starts) and refreshes go nowhere.

class cInstrumentMgrLink
{
public:
    virtual ~cInstrumentMgrLink() = default;

    static cInstrumentMgrLink& Get();
    static void Install(cInstrumentMgrLink* link);

    virtual bool getCalDisable() { return true; }
    virtual bool getFactoryCalEnabled() { return false; }
    virtual void setUpdateDisplay(bool) {}
};
