#pragma once
// The instrument manager's display refresh as the modules below it reach it: a module that has
// changed something every screen shows (an overrange count, a unit, a linearity) asks for all
// screen texts to be formed again on the next display tick. The instrument manager installs
// itself when it is built; until then a request goes nowhere. It lives beside the load cell, the
// one module that asks; the managers above ask through it too.
#include "instrument/utility/seam.h"

class cDisplayUpdate : public cSeam<cDisplayUpdate>
{
public:
    virtual ~cDisplayUpdate() = default;

    // true asks for a refresh on the next display tick.
    virtual void setUpdateDisplay(bool update) = 0;

    // setUpdateDisplay on the installed receiver, if there is one.
    static void Request(bool update);
};

// Installs a receiver for the life of a scope (tests).
using cScopedDisplayUpdate = cScopedSeam<cDisplayUpdate>;
