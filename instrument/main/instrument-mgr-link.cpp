/*
 * Supplies the one shared fallback link used while none is installed.
 */
#include "instrument/main/instrument-mgr-link.h"

namespace
{
cInstrumentMgrLink builtIn;
} // namespace

cInstrumentMgrLink& cInstrumentMgrLink::Default()
{
    return builtIn;
}
