#include "instrument/utility/window-seam.h"

namespace
{
// Function-local, so objects built before main may ask.
sWindowHooks& Installed()
{
    static sWindowHooks hooks;
    return hooks;
}
} // namespace

const sWindowHooks& cWindowSeam::Get()
{
    return Installed();
}

void cWindowSeam::Install(sWindowHooks hooks)
{
    Installed() = std::move(hooks);
}
