#pragma once
// The touch-screen calibration run without its screen: five targets, the raw samples of each read
// with the touch tool ts_print_raw, the points handed to ts_calibrate, the checksum of the
// calibration file made with the maker's script, and the touch library told to reload.
//
// Every tool runs through cSystemCall by path and argument list, bounded by its time limit, and
// its exit code is checked: a dead touch screen or a failed tool ends the run as a failure, and
// only a run whose every step succeeded asks the library to reload the new calibration.
#include <functional>
#include <string>

// The mean of the counted samples of one ts_print_raw run: lines holding a colon followed by a
// non-zero X and a non-zero Y; at most the first MAX_SAMPLES are read.
struct sRawTouch
{
    static constexpr int MAX_SAMPLES = 10;
    int count = 0;
    int x = 0; // meaningful only when count > 0
    int y = 0;
};
sRawTouch ReadPrintRaw(const std::string& output);

class cTouchCalibration
{
public:
    static constexpr int TARGETS = 5;
    // Reads of a target that gave no counted sample before the run gives up.
    static constexpr int ATTEMPTS = 3;
    // Distance of the corner targets from the edges.
    static constexpr int MARGIN = 75;
    static constexpr const char* PRINT_RAW = "ts_print_raw";
    static constexpr const char* CALIBRATE = "ts_calibrate";
    // Under the path root.
    static constexpr const char* CHECKSUM = "/tovrak/createmd5";
    static constexpr const char* CALIBRATION_FILE_VARIABLE = "TSLIB_CALIBFILE";
    static constexpr const char* RELOAD_VARIABLE = "TSLIB_LINEAR_RELOADCAL";

    struct sPoints
    {
        int rawX[TARGETS] = {};
        int screenX[TARGETS] = {};
        int rawY[TARGETS] = {};
        int screenY[TARGETS] = {};
    };

    // Target k's centre on a screen of width by height: top left, top right, bottom right, bottom
    // left, centre.
    static void TargetCentre(int k, int width, int height, int& x, int& y);
    // The 22 integers for ts_calibrate: width, height, the raw Xs, screen Xs, raw Ys, screen Ys,
    // each followed by one blank.
    static std::string PointList(int width, int height, const sPoints& points);

    // Runs the calibration; showTarget(x, y) is called before each read of a target, so that it
    // is on the screen while the tool waits for the touch. True when every step succeeded; the
    // point list handed on is left in pointList (empty when the targets were not all read).
    static bool Run(int width, int height, const std::function<void(int x, int y)>& showTarget, std::string& pointList);
};
