// The measurement commands of the maker's set that the head manager and the instrument manager
// answer, through the real parser over both managers as the window starts them.
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/parser.h"
#include "tests/support/error-texts.h"
#include "tests/support/remote-cases.h"
#include "tests/main/headmgr-fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Each test sends text lines through one parser to a started head 1 and to the instrument, then
// checks the reply, the queued errors and sometimes the managers' own state. Cases in a table run
// in order against the same managers, so a query row shows what the rows before it left behind.
class ParserHeads : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        StartWithOneHead();
        ASSERT_TRUE(heads->setCurrentHead(static_cast<cHeadMgr::eHead>(1), true, false));
        // Cleared last, so that errors queued during start-up are not charged to the first line a
        // test sends.
        cError::Clear();
    }

    std::string Reply(const std::string& line) { return ParserReply(parser, line); }
    static std::vector<std::string> Errors() { return TakeErrorTexts(); }
    using sCase = sRemoteCase;
    void RunCases(const std::vector<sCase>& cases)
    {
        RunRemoteCases(cases, [this](const std::string& line) { return Reply(line); });
    }

    cParser parser;
};
} // namespace

TEST_F(ParserHeads, TimeSinceZeroInBothSpellings)
{
    RunCases({
        {"ZERO_TIME?", "8639999", {}},
        {"ZEROTIME?", "8639999", {}},
    });
    instrument->resetCurrentTimeSinceZero();
    // The expected ISO text comes from the instrument itself, so this checks that the parser
    // passes it on, not how it is laid out. The table stays inside the call because the string
    // behind c_str() lives only until the call ends.
    RunCases({
        {"ZEROTIME?", "0", {}},
        {"ZERO_TIME_ISO?", instrument->getCurrentTimeSinceZeroInIsoFormat().c_str(), {}},
    });
    EXPECT_FALSE(instrument->getCurrentTimeSinceZeroInIsoFormat().empty());
}

TEST_F(ParserHeads, AuxiliaryFieldsByWord)
{
    // Without a number the command sets field 1. Each refused word is followed by a query or
    // another refusal: field 2 still says AMBRH after RATE and BANANA. A bad kind quotes only the
    // parameters in its error, a bad field number the whole line.
    RunCases({
        {"AUXDISP PEAK", "", {}},
        {"AUXDISP? 1", "PEAK", {}},
        {"AUXDISP 3,AMBIENT_PRESSURE", "", {}},
        {"AUXDISP? 3", "AMBPRESS", {}},
        {"AUXDISP 2,RESIDUAL_PRESSURE", "", {}},
        {"AUXDISP? 2", "RESPRESS", {}},
        {"AUXDISP 2,AMBIENT_HUMIDITY", "", {}},
        {"AUXDISP? 2", "AMBRH", {}},
        // Kinds that cannot be chosen remotely, and no kind at all.
        {"AUXDISP 2,RATE", "", {"Parameter Error: 2,RATE"}},
        {"AUXDISP 2,BANANA", "", {"Parameter Error: 2,BANANA"}},
        {"AUXDISP? 2", "AMBRH", {}},
        {"AUXDISP 4,PEAK", "", {"Index Range Error: AUXDISP 4,PEAK"}},
        {"AUXDISP 0,PEAK", "", {"Index Range Error: AUXDISP 0,PEAK"}},
        // A missing or wrong field number reports the first field.
        {"AUXDISP?", "PEAK", {}},
        {"AUXDISP? 7", "PEAK", {}},
    });
}

TEST_F(ParserHeads, AuxiliaryKindWhoseSensorIsMissingIsRefused)
{
    sensors.vacuum = false;
    RunCases({
        {"AUXDISP 1,RESPRESS", "", {"Parameter Error: 1,RESPRESS"}},
        {"AUXDISP? 1", "NONE", {}},
    });
}

TEST_F(ParserHeads, AuxiliaryQueryNamesTheLastKindNone)
{
    // The setter counts fields from 0 and the command from 1, so index 0 here is read back with
    // AUXDISP? 1.
    ASSERT_TRUE(instrument->setAuxiliaryDisplay(0, Ui::AUX_DISPLAY_TIME_SINCE_ZERO));
    EXPECT_EQ(Reply("AUXDISP? 1"), "NONE");
    ASSERT_TRUE(instrument->setAuxiliaryDisplay(1, Ui::AUX_DISPLAY_PISTON_CYLINDER));
    EXPECT_EQ(Reply("AUXDISP? 2"), "P/C");
}

TEST_F(ParserHeads, TareTakesOnlyBooleanWords)
{
    // A computed reading to take the tare of.
    cell.SetMassKg(2.0);
    cell.Reading();
    heads->Update();
    // ON comes before the refused word, so a tare that is still on shows that BANANA changed
    // nothing.
    RunCases({
        {"TARE ON", "", {}},
        {"TARE BANANA", "", {"Parameter Error: BANANA"}},
    });
    EXPECT_TRUE(heads->GetTare());
    RunCases({{"TARE 0", "", {}}});
    EXPECT_FALSE(heads->GetTare());
    RunCases({{"TARE 1", "", {}}});
    EXPECT_TRUE(heads->GetTare());
    RunCases({{"TARE OFF", "", {}}, {"TARE?", "+0.0000000E+00", {}}});
    EXPECT_FALSE(heads->GetTare());
}

TEST_F(ParserHeads, RateUnitsResolutionAndDecimals)
{
    RunCases({
        {"RUNITS MINUTES", "", {}},
        {"RUNITS FORTNIGHT", "", {"Parameter Error: FORTNIGHT"}},
    });
    EXPECT_EQ(heads->GetRateUnits(static_cast<cHeadMgr::eHead>(1)), MINUTES);
    EXPECT_EQ(Reply("RUNITS?"), "minutes") << "the remote manager sends it in capitals";
    // The expected texts are converted from the head manager's own values, so the test holds
    // whatever defaults the head starts with.
    cStringCvt decimals;
    decimals = heads->GetFractionalDigits();
    cStringCvt resolution;
    resolution = heads->GetResolution(static_cast<cHeadMgr::eHead>(1));
    EXPECT_EQ(Reply("DECPT?"), decimals.GetString());
    EXPECT_EQ(Reply("RESOLUTION?"), resolution.GetString());
}

TEST_F(ParserHeads, ValidAndStableNeedAUsableReading)
{
    cell.SetStable(cLoadCell::STABILITY_OVERLOAD);
    EXPECT_EQ(Reply("VALID?"), "NO");
    EXPECT_EQ(Reply("STABLE?"), "NO");
}
