/*
 * Leads the user through a fixed set of screen targets, reads the raw touch position of each with
 * an external tool, and passes the matching raw and screen coordinates to the calibration tool.
 * TargetCentre supplies each position, ReadPrintRaw reduces the tool's text to one mean point, and
 * PointList joins the results into a single argument. Run drives them in that order and returns at
 * the first step it finds failed, so the reload variable is set only after the calibration and
 * checksum commands have both returned 0.
 */
#include "instrument/utility/touch-calibration.h"

#include "instrument/utility/log.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/system-call.h"

#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstdlib>

namespace
{
// The first decimal integer at text (leading white space, an optional sign); false without one.
bool ReadInteger(const char*& text, long& value)
{
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so a leftover ERANGE would make a good
    // number look out of range.
    errno = 0;
    value = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE)
        return false;
    // The position advances only after a successful read, which lets two calls in a row take X and
    // then Y from one line.
    text = end;
    return true;
}
} // namespace

// Averages the counted lines: "1.5: 300 410" and "1.6: 303 411" give count 2, x 603 / 2 = 301 and
// y 821 / 2 = 410, as integer division drops the fraction. Skipped lines do not use up
// MAX_SAMPLES.
sRawTouch ReadPrintRaw(const std::string& output)
{
    sRawTouch touch;
    long long sumX = 0;
    long long sumY = 0;
    std::size_t start = 0;
    while (start < output.size() && touch.count < sRawTouch::MAX_SAMPLES)
    {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        const std::string line = output.substr(start, end - start);
        // After a last line without a newline this lies past the end of the output, which ends the
        // loop.
        start = end + 1;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const char* text = line.c_str() + colon + 1;
        long x = 0;
        long y = 0;
        // Raw coordinates are small; anything beyond an int is garbage, not a sample.
        if (!ReadInteger(text, x) || !ReadInteger(text, y) || x == 0 || y == 0 || x < -1000000 || x > 1000000 ||
            y < -1000000 || y > 1000000)
            continue;
        sumX += x;
        sumY += y;
        ++touch.count;
    }
    if (touch.count > 0)
    {
        touch.x = static_cast<int>(sumX / touch.count);
        touch.y = static_cast<int>(sumY / touch.count);
    }
    return touch;
}

void cTouchCalibration::TargetCentre(int k, int width, int height, int& x, int& y)
{
    switch (k)
    {
    case 0:
        x = MARGIN, y = MARGIN;
        break;
    case 1:
        x = width - MARGIN, y = MARGIN;
        break;
    case 2:
        x = width - MARGIN, y = height - MARGIN;
        break;
    case 3:
        x = MARGIN, y = height - MARGIN;
        break;
    default:
        x = width / 2, y = height / 2;
        break;
    }
}

std::string cTouchCalibration::PointList(int width, int height, const sPoints& points)
{
    // The row order below is fixed by the tool's argument; with five targets it yields 2 + 4 * 5 =
    // 22 numbers.
    std::string list = std::to_string(width) + " " + std::to_string(height) + " ";
    for (const int* row : {points.rawX, points.screenX, points.rawY, points.screenY})
        for (int k = 0; k < TARGETS; ++k)
            list += std::to_string(row[k]) + " ";
    return list;
}

bool cTouchCalibration::Run(int width, int height, const std::function<void(int, int)>& showTarget, std::string& pointList)
{
    pointList.clear();
    sPoints points;
    for (int k = 0; k < TARGETS; ++k)
    {
        int x = 0;
        int y = 0;
        TargetCentre(k, width, height, x, y);
        sRawTouch touch;
        // The first read with a counted sample ends the attempts; the target is shown again before
        // each retry.
        for (int attempt = 0; attempt < ATTEMPTS && touch.count == 0; ++attempt)
        {
            showTarget(x, y);
            // The tool ends by itself after a touch; a dead screen ends at the time limit.
            cSystemCall::Execute(PRINT_RAW, QStringList{QStringLiteral("-o")});
            touch = ReadPrintRaw(cSystemCall::GetResponse());
        }
        if (touch.count == 0)
        {
            log_fprintf(stdout, PRINT_LOG_ERROR, "apptouchscreencalibration", __LINE__,
                        "Cal: no touch read for target %d", k);
            return false;
        }
        points.rawX[k] = touch.x;
        points.rawY[k] = touch.y;
        points.screenX[k] = x;
        points.screenY[k] = y;
    }
    // Filled only once all targets are read, so a false return with a non-empty list means that a
    // later step failed.
    pointList = PointList(width, height, points);
    log_fprintf(stdout, 0, "apptouchscreencalibration", __LINE__, "Cal: %s", pointList.c_str());

    if (cSystemCall::Execute(CALIBRATE, QStringList{QStringLiteral("-pc"), QString::fromStdString(pointList)}) != 0)
        return false;
    // Without a named calibration file there is nothing the checksum could vouch for.
    const char* file = std::getenv(CALIBRATION_FILE_VARIABLE);
    if (file == nullptr || *file == '\0')
        return false;
    const std::string path = cPathRoot::Resolve(file);
    if (cSystemCall::Execute(cPathRoot::Resolve(CHECKSUM).c_str(), QStringList{QStringLiteral("-i"), QString::fromStdString(path)}) != 0)
        return false;
    // Overwrites any earlier value in this process's environment.
    setenv(RELOAD_VARIABLE, "1", 1);
    return true;
}
