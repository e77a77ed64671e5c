#pragma once
// What the fuzz targets assert with: a broken promise aborts, so libFuzzer keeps the input.
#include <cstdlib>

inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}
