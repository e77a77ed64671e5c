/*
 * Defines the one shared link that Default() hands out.
 */
#include "instrument/main/head-mgr-link.h"

namespace
{
cHeadMgrLink noHead;
} // namespace

cHeadMgrLink& cHeadMgrLink::Default()
{
    return noHead;
}
