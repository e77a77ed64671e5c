#pragma once
// What the sensor manager asks of the instrument manager: the calibration lock, the factory-
// calibration right and the display refresh. The instrument manager installs itself at start-up;
// until then calibration counts as disabled without the factory right (as the instrument
// starts) and refreshes go nowhere.
#include "instrument/utility/seam.h"

class cInstrumentMgrLink : public cSeam<cInstrumentMgrLink, eSeamEmpty::DEFAULT>
{
public:
    virtual ~cInstrumentMgrLink() = default;

    virtual bool getCalDisable() { return true; }
    virtual bool getFactoryCalEnabled() { return false; }
    virtual void setUpdateDisplay(bool) {}

private:
    friend class cSeam<cInstrumentMgrLink, eSeamEmpty::DEFAULT>;
    // Get() while nothing is installed: the built-in link: calibration disabled, no factory right.
    static cInstrumentMgrLink& Default();
};
