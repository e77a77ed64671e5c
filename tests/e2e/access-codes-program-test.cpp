// The provisioning program of the access codes as a technician runs it: digits on standard input,
// each checked for its code's length before anything is stored, nothing of them in its output,
// and the instrument's own check matching them afterwards.
#include "tests/support/child-process.h"
#include "tests/support/temp-root.h"

#include "instrument/main/instmgr.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class AccessCodesProgram : public ::testing::Test
{
protected:
    void TearDown() override { cPowerOn::CloseDatabase(); }

    // The exit code; what it printed in *output.
    int Run(const std::vector<std::string>& args, const std::string& input, std::string* output = nullptr)
    {
        cPowerOn::CloseDatabase(); // the store serves one program at a time
        cChildProcess program;
        const std::string out = root.Path() + "/codes.out";
        if (!program.Start(HVX7300_ACCESS_CODES_PROGRAM, args, root.Path(), out, true))
            return -100;
        program.Write(input);
        const int code = program.Wait(20000);
        if (output != nullptr)
            *output = root.ReadFile("/codes.out");
        root.WriteFile("/codes.out", "");
        return code;
    }
    static bool Matches(cInstrumentMgr::eAccessCode code, const std::string& digits)
    {
        return cInstrumentMgr::CheckAccessCode(code, digits);
    }

    cTempRoot root;
};

TEST_F(AccessCodesProgram, StoresEveryNamedCodeAndPrintsNoDigits)
{
    std::string output;
    ASSERT_EQ(Run({"screenshots", "remote-view", "service", "calibration", "factory-calibration"},
                  "7130592\n8046213579\r\n4711\n0815\n55021\n", &output),
              0)
        << output;
    for (const char* digits : {"7130592", "8046213579", "4711", "0815", "55021"})
        EXPECT_EQ(output.find(digits), std::string::npos) << output;
    EXPECT_TRUE(Matches(cInstrumentMgr::ACCESS_SCREENSHOTS, "7130592"));
    EXPECT_TRUE(Matches(cInstrumentMgr::ACCESS_REMOTE_VIEW, "8046213579"));
    EXPECT_TRUE(Matches(cInstrumentMgr::ACCESS_SERVICE, "4711"));
    EXPECT_TRUE(Matches(cInstrumentMgr::ACCESS_CALIBRATION, "0815"));
    EXPECT_TRUE(Matches(cInstrumentMgr::ACCESS_FACTORY_CALIBRATION, "55021"));

    // One code again: the others stay.
    ASSERT_EQ(Run({"service"}, "1234\n"), 0);
    EXPECT_TRUE(Matches(cInstrumentMgr::ACCESS_SERVICE, "1234"));
    EXPECT_FALSE(Matches(cInstrumentMgr::ACCESS_SERVICE, "4711"));
    EXPECT_TRUE(Matches(cInstrumentMgr::ACCESS_CALIBRATION, "0815"));
}

TEST_F(AccessCodesProgram, AnyCodeOfTheWrongFormStoresNothing)
{
    struct
    {
        std::vector<std::string> names;
        std::string input;
    } const cases[] = {
        {{"service", "screenshots"}, "4711\n713059\n"},         // 6 digits for 7
        {{"service", "screenshots"}, "4711\n71305920\n"},       // 8 for 7
        {{"service", "remote-view"}, "4711\n804621357\n"},      // 9 for 10
        {{"service", "calibration"}, "4711\n08a5\n"},           // no digit
        {{"service", "factory-calibration"}, "4711\n5502\n"},   // 4 for 5
        {{"service", "factory-calibration"}, "4711\n55021 \n"}, // a trailing blank
        {{"service", "calibration"}, "4711\n\n"},               // empty
        {{"service", "master"}, "4711\n1234\n"},                // no such code
        {{}, ""},
    };
    for (const auto& c : cases)
    {
        std::string output;
        EXPECT_EQ(Run(c.names, c.input, &output), 2) << c.input;
        EXPECT_EQ(output.find("4711"), std::string::npos) << output;
        EXPECT_FALSE(Matches(cInstrumentMgr::ACCESS_SERVICE, "4711")) << c.input;
    }
}

TEST_F(AccessCodesProgram, WithoutTheCardItFails)
{
    ASSERT_TRUE(root.WriteFile("/proc/mounts", "none /tmp tmpfs rw 0 0\n"));
    std::string output;
    EXPECT_EQ(Run({"service"}, "4711\n", &output), 1);
    EXPECT_NE(output.find("not stored"), std::string::npos) << output;
}
} // namespace
