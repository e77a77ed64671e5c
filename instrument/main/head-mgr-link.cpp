#include "instrument/main/head-mgr-link.h"

namespace
{
cHeadMgrLink noHead;
cHeadMgrLink* installed = nullptr;
} // namespace

cHeadMgrLink& cHeadMgrLink::Get()
{
    return installed != nullptr ? *installed : noHead;
}

void cHeadMgrLink::Install(cHeadMgrLink* link)
{
    installed = link;
}
