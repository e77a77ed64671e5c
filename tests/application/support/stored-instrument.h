#pragma once
// The instrument manager over a settings store of its own, under a fresh path root, as the
// window finds it at start-up; cObjects::instrumentMgr points to it while it lives. Restart()
// closes the store and builds the manager again, so a test reads back what was stored.
#include "instrument/main/instmgr.h"
#include "tests/support/temp-root.h"

#include <memory>

class cStoredInstrument
{
public:
    cStoredInstrument();
    ~cStoredInstrument();
    cStoredInstrument(const cStoredInstrument&) = delete;
    cStoredInstrument& operator=(const cStoredInstrument&) = delete;

    cInstrumentMgr& Manager() { return *manager; }
    // Stopped and started again: the stored language read as at power-on.
    cInstrumentMgr& Restart();

private:
    void Start();

    cTempRoot root;
    std::unique_ptr<cInstrumentMgr> manager;
};
