/*
 * Builds an instrument manager over a freshly opened store and publishes it in cObjects. On
 * teardown the pointer is cleared before the manager goes, and the database is closed only after
 * the manager is gone.
 */
#include "tests/application/support/stored-instrument.h"

#include "instrument/main/objects.h"
#include "instrument/utility/power-on.h"

cStoredInstrument::cStoredInstrument()
{
    cPowerOn::CloseDatabase();
    Start();
}

cStoredInstrument::~cStoredInstrument()
{
    cObjects::instrumentMgr = nullptr;
    manager.reset();
    cPowerOn::CloseDatabase();
}

cInstrumentMgr& cStoredInstrument::Restart()
{
    cObjects::instrumentMgr = nullptr;
    manager.reset();
    cPowerOn::CloseDatabase();
    Start();
    return *manager;
}

void cStoredInstrument::Start()
{
    manager = std::make_unique<cInstrumentMgr>();
    cObjects::instrumentMgr = manager.get();
    manager->ConstructData();
    manager->initializeLanguage();
}
