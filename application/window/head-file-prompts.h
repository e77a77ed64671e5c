#pragma once
// The texts of the two head-file prompts the window raises while the menu is shown: a head file
// with a problem (delete it?) and two copies of one head that differ (which to keep?). Fixed
// parts are translated in the window's context; names, serials and values are the files' own.
#include "instrument/main/headmgr.h"

#include <string>

std::string HeadToDeletePromptText(const cHeadMgr::stHeadToDelete& entry);
// The first three differences, then how many more there are.
std::string HeadSyncPromptText(cHeadMgr& heads, const cHeadMgr::stHeadToSync& entry);
