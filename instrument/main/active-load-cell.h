#pragma once
// The active load cell of the modules (cActiveLoadCell) is cObjects::loadCell. The program's
// objects install this; so does a test that sets cObjects::loadCell for a module that reads it.
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"

class cObjectsActiveLoadCell : public cActiveLoadCell
{
public:
    cObjectsActiveLoadCell() { cActiveLoadCell::Install(this); }
    ~cObjectsActiveLoadCell() override { cActiveLoadCell::Install(nullptr); }
    cObjectsActiveLoadCell(const cObjectsActiveLoadCell&) = delete;
    cObjectsActiveLoadCell& operator=(const cObjectsActiveLoadCell&) = delete;

    cLoadCell* GetLoadCell() override { return cObjects::loadCell; }
    void SetLoadCell(cLoadCell* cell) override { cObjects::loadCell = cell; }
};
