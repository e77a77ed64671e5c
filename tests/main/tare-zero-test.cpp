// A tared reading at zero, or a hair below it, reads as zero and never as a negative value in
// either command set and in the head's texts for the screens, over units, resolutions and the
// reported pressure types.
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/parser.h"
#include "instrument/main/sensor-mgr.h"
#include "tests/main/headmgr-fixture.h"
#include "tests/support/error-texts.h"
#include "tests/support/remote-cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
class TareZero : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        files.records = {MakeHead("G1")};
        StartHeads();
        StartInstrument();
        cObjects::senMgr = &sensorMgr;
        ASSERT_TRUE(heads->setCurrentHead(static_cast<cHeadMgr::eHead>(1), true, false));
        Pressure::ambient_pressure = Pressure(0.98765, BAR, BAROMETER);
        // Each reading the mass's own, not a filter's approach to it.
        ASSERT_EQ(Head().setFilterPercent(0.0), 1);
        // An ABSOLUTE reading of the gauge head adds the ambient pressure on reading out.
        ASSERT_EQ(Head().setBaroPresent(true), 1);
        clock.Advance(2500000); // past the head's start delay
        cError::Clear();
    }
    void TearDown() override
    {
        cObjects::senMgr = nullptr;
        Pressure::ambient_pressure = Pressure(1.01325, BAR, BAROMETER);
        ManagerFixture::TearDown();
    }
    std::string Reply(const std::string& line) { return ParserReply(parser, line); }
    // One computation of the current head at this mass.
    void Weigh(double kg)
    {
        cell.SetMassKg(kg);
        clock.Advance(50000);
        heads->Update();
    }
    cHead& Head() { return heads->getCurrentHead(); }

    cSensorMgr sensorMgr;
    cParser parser;
};

// A minus on a text without a digit other than 0 before its exponent.
bool NegativeZero(const std::string& text)
{
    const size_t minus = text.find('-');
    if (minus == std::string::npos)
        return false;
    const size_t end = std::min(text.find_first_of("eE", minus), text.size());
    return text.find_first_of("123456789", minus) >= end;
}

TEST_F(TareZero, NoNegativeZeroInAnyReplyOrText)
{
    // The HVX7000 set's unit codes: Pa, kPa, MPa, bar, mbar, psi, mmHg, inHg, mH2O, inH2O, kg/cm².
    const unsigned codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (const PType type : {GAUGE, ABSOLUTE})
        for (const unsigned resolution : {5u, 6u, 7u, 8u})
            for (const unsigned code : codes)
                // Exactly the tared pressure, then a little less than half a last digit below it
                // (the reading's own noise).
                for (const double below : {0.0, 0.4})
                    for (const double kg : {2.345678, 3.5, 0.7654321})
                {
                    SCOPED_TRACE(type);
                    SCOPED_TRACE(resolution);
                    SCOPED_TRACE(code);
                    SCOPED_TRACE(below);
                    SCOPED_TRACE(kg);
                    parser.SetCommandSet(cParser::CMDSET_TOVRAK);
                    ASSERT_EQ(Head().setCurrentPressureType(type), 1);
                    ASSERT_EQ(Reply("RESOLUTION " + std::to_string(resolution)), "");
                    parser.SetCommandSet(cParser::CMDSET_HVX7000);
                    ASSERT_EQ(Reply("PUN=" + std::to_string(code)), std::to_string(code));
                    EXPECT_EQ(TakeErrorTexts(), std::vector<std::string>{});

                    const PressureUnits unit = cSensorMgr::GetPressureUnitFromQxUnit(code);
                    ASSERT_TRUE(heads->SetUnits(unit));
                    ASSERT_EQ(Head().setSecondaryUnits(Ui::AUX_FIELD_1, unit), 1);
                    Weigh(kg);
                    parser.SetCommandSet(cParser::CMDSET_TOVRAK);
                    ASSERT_EQ(Reply("TARE OFF"), "");
                    ASSERT_EQ(Reply("TARE ON"), "");
                    ASSERT_TRUE(Head().getTareEnabled());
                    // The mass that moves the reading by "below" of its last digit.
                    const unsigned decimals = heads->GetFractionalDigits(unit);
                    const double step = std::pow(10.0, -static_cast<double>(decimals));
                    Weigh(kg);
                    const double perKg = Head().getPressure(unit) / kg;
                    Weigh(kg - below * step / perKg);

                    parser.SetCommandSet(cParser::CMDSET_HVX7000);
                    const std::string mpi = Reply("MPI");
                    EXPECT_EQ(mpi.rfind("S ", 0), 0u) << mpi;
                    EXPECT_FALSE(NegativeZero(mpi)) << mpi;
                    parser.SetCommandSet(cParser::CMDSET_TOVRAK);
                    const std::string reading = Reply("?");
                    if (below == 0.0)
                    {
                        EXPECT_EQ(reading, "+0.0000000E+00");
                    }
                    EXPECT_FALSE(NegativeZero(reading)) << reading;
                    for (const std::string& text :
                         {Head().getPressureDisplayedString(), Head().getSecondaryPressureString(Ui::AUX_FIELD_1)})
                        EXPECT_FALSE(NegativeZero(text)) << text;
                    EXPECT_EQ(TakeErrorTexts(), std::vector<std::string>{});
                }
}
} // namespace
