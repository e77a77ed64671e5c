#include "instrument/modules/loadcell/display-update.h"

namespace
{
// Function-local, so modules built before main may ask.
cDisplayUpdate*& Installed()
{
    static cDisplayUpdate* receiver = nullptr;
    return receiver;
}
} // namespace

cDisplayUpdate* cDisplayUpdate::Get()
{
    return Installed();
}

void cDisplayUpdate::Install(cDisplayUpdate* receiver)
{
    Installed() = receiver;
}

void cDisplayUpdate::Request(bool update)
{
    if (cDisplayUpdate* receiver = Installed())
        receiver->setUpdateDisplay(update);
}
