#include "instrument/main/instrument-mgr-link.h"

namespace
{
cInstrumentMgrLink builtIn;
cInstrumentMgrLink* installed = nullptr;
} // namespace

cInstrumentMgrLink& cInstrumentMgrLink::Get()
{
    return installed != nullptr ? *installed : builtIn;
}

void cInstrumentMgrLink::Install(cInstrumentMgrLink* link)
{
    installed = link;
}
