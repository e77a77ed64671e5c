// Stand-in for ts_calibrate with its point list: "-pc" and one argument of 22 integers (width,
// height, five raw Xs, five screen Xs, five raw Ys, five screen Ys). It solves the affine map
// from raw to screen coordinates by least squares and writes it as the touch library reads it
// ("a b c d e f s width height": x = (c + a*rawX + b*rawY) / s, y = (f + d*rawX + e*rawY) / s)
// to $TSLIB_CALIBFILE under the root. Points that fix no map (all on one line) are refused.
#include "simulator/touch/touch-tool.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr int POINTS = 5;
constexpr double SCALE = 65536.0;

// Solves m * v = r for the 3x3 system; false when m is singular.
bool Solve(double m[3][3], double r[3], double v[3])
{
    const auto det = [](double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double d = det(m);
    double scale = 0.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            scale = std::fmax(scale, std::fabs(m[i][j]));
    if (scale == 0.0 || std::fabs(d) <= 1e-9 * scale * scale * scale)
        return false;
    for (int c = 0; c < 3; ++c)
    {
        double a[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                a[i][j] = j == c ? r[i] : m[i][j];
        v[c] = det(a) / d;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::string(argv[1]) != "-pc")
    {
        std::fprintf(stderr, "usage: ts_calibrate -pc \"<22 integers>\"\n");
        return 2;
    }
    std::vector<long> numbers;
    std::istringstream list(argv[2]);
    std::string word;
    while (list >> word)
    {
        char* end = nullptr;
        const long n = std::strtol(word.c_str(), &end, 10);
        if (*end != '\0')
        {
            std::fprintf(stderr, "ts_calibrate: not an integer: %s\n", word.c_str());
            return 2;
        }
        numbers.push_back(n);
    }
    if (numbers.size() != 2 + 4 * POINTS)
    {
        std::fprintf(stderr, "ts_calibrate: %zu integers, 22 wanted\n", numbers.size());
        return 2;
    }
    const std::string root = TouchTool::Root("ts_calibrate");
    const char* file = std::getenv("TSLIB_CALIBFILE");
    if (root.empty() || file == nullptr || file[0] != '/')
    {
        std::fprintf(stderr, "ts_calibrate: TSLIB_CALIBFILE must name an instrument path\n");
        return 2;
    }
    const long* rawX = &numbers[2];
    const long* screenX = &numbers[2 + POINTS];
    const long* rawY = &numbers[2 + 2 * POINTS];
    const long* screenY = &numbers[2 + 3 * POINTS];

    // Normal equations of screen = a*rawX + b*rawY + c, the same matrix for both coordinates.
    double m[3][3] = {};
    double rx[3] = {};
    double ry[3] = {};
    for (int k = 0; k < POINTS; ++k)
    {
        const double row[3] = {static_cast<double>(rawX[k]), static_cast<double>(rawY[k]), 1.0};
        for (int i = 0; i < 3; ++i)
        {
            for (int j = 0; j < 3; ++j)
                m[i][j] += row[i] * row[j];
            rx[i] += row[i] * static_cast<double>(screenX[k]);
            ry[i] += row[i] * static_cast<double>(screenY[k]);
        }
    }
    double mx[3][3];
    double my[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            mx[i][j] = my[i][j] = m[i][j];
    double x[3];
    double y[3];
    if (!Solve(mx, rx, x) || !Solve(my, ry, y))
    {
        std::fprintf(stderr, "ts_calibrate: the points fix no map\n");
        return 1;
    }
    char text[256];
    std::snprintf(text, sizeof text, "%ld %ld %ld %ld %ld %ld %ld %ld %ld\n", std::lround(x[0] * SCALE),
                  std::lround(x[1] * SCALE), std::lround(x[2] * SCALE), std::lround(y[0] * SCALE),
                  std::lround(y[1] * SCALE), std::lround(y[2] * SCALE), std::lround(SCALE), numbers[0], numbers[1]);
    if (!TouchTool::WriteReplacing(root + file, text))
    {
        std::fprintf(stderr, "ts_calibrate: cannot write %s\n", file);
        return 1;
    }
    return 0;
}
