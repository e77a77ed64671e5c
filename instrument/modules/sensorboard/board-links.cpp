#include "instrument/modules/sensorboard/board-links.h"

namespace
{
// Constant-initialised, so they read null before any static constructor runs.
cLoadCellDrivers* installedDrivers = nullptr;
cBoardHeadLink* installedHead = nullptr;
} // namespace

cLoadCellDrivers* cLoadCellDrivers::Get()
{
    return installedDrivers;
}

void cLoadCellDrivers::Install(cLoadCellDrivers* drivers)
{
    installedDrivers = drivers;
}

cBoardHeadLink* cBoardHeadLink::Get()
{
    return installedHead;
}

void cBoardHeadLink::Install(cBoardHeadLink* link)
{
    installedHead = link;
}
