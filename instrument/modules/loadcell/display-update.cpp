/*
 * Forwards each refresh request to the receiver looked up at call time.
 */
#include "instrument/modules/loadcell/display-update.h"

void cDisplayUpdate::Request(bool update)
{
    if (cDisplayUpdate* receiver = Get())
        receiver->setUpdateDisplay(update);
}
