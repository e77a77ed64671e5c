/*
 * Builds the text blocks that stand for one run's output, each closed by a "--" line.
 */
#include "tests/support/touch-queue.h"

std::string TouchBlock(int rx, int ry)
{
    std::string block = "ts_print_raw: opened /dev/input/touchscreen0\n1700000000.000001:      0      0      0\n";
    for (int i = 0; i < 12; ++i)
    {
        // Five samples at +2 and five at -2 cancel out, so the first ten average to (rx, ry); the
        // last two are 500 away on both axes.
        const int off = i < 10 ? (i % 2 == 0 ? 2 : -2) : 500;
        block += "1700000000.0001" + std::to_string(10 + i) + ": " + std::to_string(rx + off) + " " +
                 std::to_string(ry - off) + " 255\n";
    }
    return block + "--\n";
}

std::string HangBlock()
{
    return "hang\n--\n";
}
