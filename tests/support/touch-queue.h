#pragma once
// What the stand-in ts_print_raw prints, one block per run, queued in a file under the root: a
// touch's samples, or a touch screen that never answers.
#include <string>

constexpr const char* TOUCH_QUEUE = "/sim/touch-queue";

// A banner, a line of zeros, then twelve samples around (rx, ry) of which the first ten (which
// the instrument averages) centre exactly on it and the last two lie far off.
std::string TouchBlock(int rx, int ry);
// The run never ends by itself.
std::string HangBlock();
