#pragma once
// What the sensor manager asks of the instrument manager and the remote manager: the
// calibration lock, the factory-calibration right, the display refresh and the source waiting
// for a delayed reply of the compatible command set. The managers install themselves at
// start-up; until then calibration counts as disabled without the factory right (as the
// instrument starts), refreshes go nowhere and the delayed source is the local one.
#include "instrument/utility/source.h"

class cInstrumentMgrLink
{
public:
    virtual ~cInstrumentMgrLink() = default;

    static cInstrumentMgrLink& Get();
    static void Install(cInstrumentMgrLink* link);

    virtual bool getCalDisable() { return true; }
    virtual bool getFactoryCalEnabled() { return false; }
    virtual void setUpdateDisplay(bool) {}
    virtual eSource getQxDelayedSource() { return SOURCE_LOCAL; }
};
