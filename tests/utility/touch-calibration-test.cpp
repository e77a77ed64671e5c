// The touch calibration run against scripted touch tools: the raw samples read from the tool's
// output, the point list handed to ts_calibrate, the checksum of the calibration file under the
// path root, the reload request only after every step succeeded, and a failure (never a division
// by zero) for a target that is never touched.
#include "instrument/utility/program-runner.h"
#include "instrument/utility/touch-calibration.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace
{
// One scripted tool output and the average expected from it. With a count of 0 the expected x and
// y are placeholders the test does not compare.
struct sReadCase
{
    const char* what;
    std::string output;
    int count;
    int x;
    int y;
};

// Holds no state of its own; it exists so the cases below can be bound to the test by name.
class ReadPrintRawTest : public ::testing::TestWithParam<sReadCase>
{
};

// Checks how many samples are counted and the average over them. The count is compared first
// because x and y have a meaning only when something was counted.
TEST_P(ReadPrintRawTest, CountsOnlySamplesWithBothCoordinates)
{
    const sRawTouch touch = ReadPrintRaw(GetParam().output);
    EXPECT_EQ(touch.count, GetParam().count);
    if (GetParam().count > 0)
    {
        EXPECT_EQ(touch.x, GetParam().x);
        EXPECT_EQ(touch.y, GetParam().y);
    }
}

// Builds n sample lines whose x rises by one from firstX while y stays fixed, so the average shows
// which lines were taken. Lines(12, 100, 50) gives x from 100 to 111: the first ten average 104.5,
// truncated to 104, while all twelve would average 105.5 and give 105.
std::string Lines(int n, int firstX, int y)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "1700000000.000000: " + std::to_string(firstX + i) + " " + std::to_string(y) + " 255\n";
    return text;
}

// The cases cover the limit of ten samples, truncation (100 and 101 average 100.5, read as 100),
// and lines that must be skipped without ending the read. A zero in either coordinate discards the
// line, whereas negative values count.
INSTANTIATE_TEST_SUITE_P(
    Outputs, ReadPrintRawTest,
    ::testing::Values(sReadCase{"twelve lines average the first ten", Lines(12, 100, 50), 10, 104, 50},
                      sReadCase{"100 and 101 truncate to 100", "t: 100 100\nt: 101 101\n", 2, 100, 100},
                      sReadCase{"last line without a line feed", "t: 300 200", 1, 300, 200},
                      sReadCase{"a banner, zeros and garbage count nothing and end nothing",
                                "ts_print_raw version 1\nt: 0 200\nt: 300 0\nt: abc def\nt: 12\n: \nt: 400 500\n", 1, 400,
                                500},
                      sReadCase{"nothing", "", 0, 0, 0},
                      sReadCase{"no colon anywhere", "100 200\n300 400\n", 0, 0, 0},
                      sReadCase{"out of range is garbage", "t: 99999999999999999999 5\nt: 7 8\n", 1, 7, 8},
                      sReadCase{"negative values are samples", "t: -10 -20\n", 1, -10, -20}),
    [](const ::testing::TestParamInfo<sReadCase>& info) {
        std::string name;
        // GoogleTest accepts only letters, digits and underscores in a parameterised test's name,
        // so spaces and commas are replaced. Two descriptions that differ only in such characters
        // would collide.
        for (char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// ts_print_raw answers from a queue (one output per run; empty once used up), the rest as scripted.
class cTouchTools : public cRecordingProgramRunner
{
public:
    // Calls the base class first so that the run is recorded for CallsOf whatever the program is,
    // then swaps in the queued answer for the raw sample tool alone.
    sProgramResult Run(const std::string& program, const std::vector<std::string>& args, int64_t timeoutMs,
                       size_t maxOutputBytes) override
    {
        sProgramResult result = cRecordingProgramRunner::Run(program, args, timeoutMs, maxOutputBytes);
        if (program != cTouchCalibration::PRINT_RAW)
            return result;
        // An exhausted queue gives a successful run without output, which counts as a read without
        // a sample and not as a failed tool.
        result = MakeSuccess("");
        if (!touches.empty())
        {
            result = touches.front();
            touches.pop_front();
        }
        return result;
    }
    std::deque<sProgramResult> touches;

    // Copies the recorded calls of one program in the order they were made. The name must match
    // exactly, so a tool started under the path root has to be asked for with the root in front.
    std::vector<cRecordingProgramRunner::sCall> CallsOf(const std::string& program) const
    {
        std::vector<sCall> of;
        for (const sCall& call : calls)
            if (call.program == program)
                of.push_back(call);
        return of;
    }
};

class TouchCalibrationRun : public ::testing::Test
{
protected:
    // The environment belongs to the whole process, so the reload request of an earlier test must
    // be cleared here or a failing run could seem to have asked for one.
    void SetUp() override
    {
        unsetenv(cTouchCalibration::RELOAD_VARIABLE);
        setenv(cTouchCalibration::CALIBRATION_FILE_VARIABLE, "/etc/pointercal", 1);
    }
    void TearDown() override
    {
        unsetenv(cTouchCalibration::RELOAD_VARIABLE);
        unsetenv(cTouchCalibration::CALIBRATION_FILE_VARIABLE);
    }

    // Each target touched once: raw = 4 x screen + 100.
    void TouchEveryTarget()
    {
        // Queues one answer per target in the order the targets are shown. The first target, at
        // (75, 75), gives the raw point (400, 400); the last, at (400, 240), gives (1700, 1060).
        for (int k = 0; k < cTouchCalibration::TARGETS; ++k)
        {
            int x = 0;
            int y = 0;
            cTouchCalibration::TargetCentre(k, 800, 480, x, y);
            // The first line has a colon but no numbers after it, so each read also has to pass
            // over a line that is not a sample.
            tools.touches.push_back(cRecordingProgramRunner::MakeSuccess(
                "ts_print_raw: touch\n" + Lines(1, 4 * x + 100, 4 * y + 100)));
        }
    }

    bool Run()
    {
        // Cleared so that the list holds the targets of this run only.
        shown.clear();
        return cTouchCalibration::Run(800, 480, [this](int x, int y) { shown.emplace_back(x, y); }, pointList);
    }

    // Returns a text even when the variable is missing, so that a test can compare it with
    // EXPECT_STREQ and a mismatch prints readably.
    static const char* Reload()
    {
        const char* value = std::getenv(cTouchCalibration::RELOAD_VARIABLE);
        return value != nullptr ? value : "<unset>";
    }

    cTempRoot root;
    cTouchTools tools;
    // Refers to tools and so must be declared after it: members are destroyed in reverse order,
    // and the runner has to outlive the object that refers to it.
    cScopedProgramRunner scoped{tools};
    std::vector<std::pair<int, int>> shown;
    std::string pointList;
};

TEST_F(TouchCalibrationRun, HandsThePointsOnAndAsksForTheReload)
{
    TouchEveryTarget();
    ASSERT_TRUE(Run());
    // The screen size comes first, then four groups of five in target order: raw x (400 3000 3000
    // 400 1700), screen x (75 725 725 75 400), raw y (400 400 1720 1720 1060) and screen y (75 75
    // 405 405 240). The trailing space is part of the expected text.
    const std::string expected = "800 480 400 3000 3000 400 1700 75 725 725 75 400 400 400 1720 1720 1060 75 75 405 405 240 ";
    const auto calibrate = tools.CallsOf(cTouchCalibration::CALIBRATE);
    ASSERT_EQ(calibrate.size(), 1u);
    EXPECT_EQ(calibrate[0].args, (std::vector<std::string>{"-pc", expected}));
    EXPECT_EQ(pointList, expected);
    // The checksum tool and its file argument both carry the root, while the calibration tool is
    // called by its bare name.
    const auto checksum = tools.CallsOf(root.Path() + cTouchCalibration::CHECKSUM);
    ASSERT_EQ(checksum.size(), 1u);
    EXPECT_EQ(checksum[0].args, (std::vector<std::string>{"-i", root.Path() + "/etc/pointercal"}));
    EXPECT_STREQ(Reload(), "1");
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{75, 75}, {725, 75}, {725, 405}, {75, 405}, {400, 240}}));
    for (const auto& call : tools.CallsOf(cTouchCalibration::PRINT_RAW))
    {
        EXPECT_EQ(call.args, std::vector<std::string>{"-o"});
        EXPECT_LE(call.timeoutMs, 30000) << "every run is bounded";
    }
}

// The two extra answers are both inserted at position 1, so the one inserted last is read first.
// Five targets and two repeated reads make seven runs.
TEST_F(TouchCalibrationRun, ATargetWithoutASampleIsAskedAgainUpToThreeTimes)
{
    TouchEveryTarget();
    // The second target: two reads without a counted sample, then a touch.
    tools.touches.insert(tools.touches.begin() + 1, cRecordingProgramRunner::MakeSuccess("t: 0 0\n"));
    tools.touches.insert(tools.touches.begin() + 1, cRecordingProgramRunner::MakeSuccess("no colon\n"));
    ASSERT_TRUE(Run());
    EXPECT_EQ(tools.CallsOf(cTouchCalibration::PRINT_RAW).size(), 7u);
    EXPECT_EQ(shown.size(), 7u) << "the target is shown again for each read";
}

// One way for a run to fail: an untouched target, a failing tool or a missing file name. Each case
// sets one of them and leaves the rest in order.
struct sFailCase
{
    const char* what;
    int untouchedTarget; // -1: all touched
    // Null when no tool is made to fail.
    const char* failingTool;
    bool calibrationFileNamed;
};
// GoogleTest finds this by argument-dependent lookup and prints the description instead of the raw
// bytes of the struct.
void PrintTo(const sFailCase& c, std::ostream* os)
{
    *os << c.what;
}

// Takes its parameter through WithParamInterface because the base fixture already derives from
// ::testing::Test, which TestWithParam would bring in a second time.
class TouchCalibrationFailure : public TouchCalibrationRun, public ::testing::WithParamInterface<sFailCase>
{
};

TEST_P(TouchCalibrationFailure, EndsWithoutTheReload)
{
    const sFailCase& c = GetParam();
    TouchEveryTarget();
    if (c.untouchedTarget >= 0)
    {
        // A dead screen: the tool ends at its limit with nothing, three times.
        sProgramResult dead;
        dead.started = true;
        dead.timedOut = true;
        dead.signalled = true;
        // The answers from the untouched target onwards are dropped, so the dead reads that follow
        // fall on that target and on none before it.
        tools.touches.erase(tools.touches.begin() + c.untouchedTarget, tools.touches.end());
        for (int i = 0; i < cTouchCalibration::ATTEMPTS; ++i)
            tools.touches.push_back(dead);
    }
    if (c.failingTool != nullptr)
    {
        sProgramResult failed = cRecordingProgramRunner::MakeSuccess("");
        failed.exitCode = 1;
        // The checksum tool is run by its path under the root, so its failure must be scripted
        // under that full path. The root is known only at run time, hence the plain constant in
        // the case table.
        const std::string program = std::string(c.failingTool) == cTouchCalibration::CHECKSUM
                                        ? root.Path() + cTouchCalibration::CHECKSUM
                                        : c.failingTool;
        tools.Script(program, failed);
    }
    if (!c.calibrationFileNamed)
        unsetenv(cTouchCalibration::CALIBRATION_FILE_VARIABLE);
    EXPECT_FALSE(Run());
    EXPECT_STREQ(Reload(), "<unset>");
    if (c.untouchedTarget >= 0)
    {
        // Targets before the untouched one take one read each and that one takes all its attempts:
        // for target 4 that is 4 + 3 = 7 runs. The calibration tool must then not be started at
        // all.
        EXPECT_EQ(tools.CallsOf(cTouchCalibration::PRINT_RAW).size(),
                  static_cast<std::size_t>(c.untouchedTarget + cTouchCalibration::ATTEMPTS));
        EXPECT_TRUE(tools.CallsOf(cTouchCalibration::CALIBRATE).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchCalibrationFailure,
                         ::testing::Values(sFailCase{"first target never touched", 0, nullptr, true},
                                           sFailCase{"last target never touched", 4, nullptr, true},
                                           sFailCase{"ts_calibrate fails", -1, cTouchCalibration::CALIBRATE, true},
                                           sFailCase{"createmd5 fails", -1, cTouchCalibration::CHECKSUM, true},
                                           sFailCase{"no calibration file named", -1, nullptr, false}));
} // namespace
