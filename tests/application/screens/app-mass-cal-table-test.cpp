// The mass calibration screen's coefficient page with its restore and reset prompts, and the
// zero's failure and time-out, over the real load cell and its simulated balance.
#include "tests/application/support/mass-cal-fixture.h"

#include "simulator/sim-instrument.h"
#include "simulator/sim-sartorius.h"

namespace
{
// A stored table whose readings were each 2 g high: slope 1, intercept -0.002 kg.
cLinearity TwoGramsHigh(const cLinearity& like)
{
    cLinearity table = like;
    table.setReferenceBothDirection(false);
    table.setReadingBothDirection(false);
    table.setNumPoints(11);
    table.setDefaultAll();
    for (unsigned n = 0; n < 11; ++n)
    {
        EXPECT_TRUE(table.setNewTrueValue(n, n));
        EXPECT_TRUE(table.setNewIndicatedValueUpscale(n, n + 0.002));
    }
    EXPECT_EQ(table.calculateSegments(), 0);
    return table;
}

QString Coefficient(AppMassCal& screen, const char* column, int row)
{
    QLabel* label = screen.findChild<QLabel*>(QString::fromLatin1(column) + QString::number(row));
    return label != nullptr ? label->text() : QStringLiteral("(none)");
}

TEST_F(MassCalScreen, TheRestoreAndResetPromptsChangeTheTablesOnlyWhenConfirmed)
{
    const cLinearity high = TwoGramsHigh(cell->getFactoryLinearity());
    struct sCase
    {
        bool factory;
        const char* button;
        const char* prompt;
        const char* answer;
        const char* result; // "" when the prompt only closes
        const char* intercept; // of segment 1 on the page afterwards
    };
    const sCase cases[] = {
        {false, "Restore Factory", "Restore factory mass calibration?", "Cancel", "", " 0.0000000"},
        {false, "Restore Factory", "Restore factory mass calibration?", "OK", "Restored factory\nmass calibration",
         "-0.0020000"},
        {true, "Reset All", "Reset all mass calibration?", "Cancel", "", "-0.0020000"},
        {true, "Reset All", "Reset all mass calibration?", "OK", "Reset all\nmass calibration", " 0.0000000"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.prompt) + " " + c.answer);
        cObjects::instrumentMgr->enableFactoryCal(c.factory);
        cell->getFactoryLinearity() = high;
        ASSERT_TRUE(cell->SaveLinearity(Ui::LINEARITY_FACTORY));
        cell->getLinearity().setDefaultAll();
        ASSERT_TRUE(cell->SaveLinearity(Ui::LINEARITY_CUSTOMER));
        const cLinearity customer = cell->getLinearity();
        screen->reset();
        screen->update_text();
        EXPECT_FALSE(Button("buttonRestoreFactoryCal")->isVisible()) << "only on the coefficient page";
        Click("buttonPageForward");
        ASSERT_TRUE(Button("buttonRestoreFactoryCal")->isVisible());
        EXPECT_EQ(Button("buttonRestoreFactoryCal")->text().toStdString(), c.button);
        Click("buttonRestoreFactoryCal");
        ASSERT_EQ(NagMessage(nag), c.prompt);
        ASSERT_TRUE(AnswerNag(nag, c.answer));
        if (*c.result == '\0')
        {
            EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
            EXPECT_TRUE(cell->getLinearity() == customer);
        }
        else
        {
            EXPECT_EQ(NagMessage(nag), c.result);
            ASSERT_TRUE(AnswerNag(nag, "OK"));
            EXPECT_TRUE(cell->getLinearity() == cell->getFactoryLinearity());
            // Both tables as stored, read back as after a restart.
            cell->getLinearity().setDefaultAll();
            cell->getFactoryLinearity().setDefaultAll();
            ASSERT_TRUE(cell->loadLinearity());
            const double expected = c.factory ? 5.002 : 5.0;
            EXPECT_NEAR(cell->getLinearity().adjust(5.002), expected, 1e-6);
            EXPECT_NEAR(cell->getFactoryLinearity().adjust(5.002), expected, 1e-6);
        }
        // The page shows the table the mode works on: the factory one in factory calibration.
        screen->update_text();
        EXPECT_EQ(Coefficient(*screen, "labelColumnIntercept_", 1).toStdString(), c.intercept);
        Click("buttonPageBack");
    }
}

TEST_F(MassCalScreen, TheCoefficientPageShowsEachValueTenWideWithSevenDecimals)
{
    cell->getLinearity() = TwoGramsHigh(cell->getLinearity());
    screen->reset();
    Click("buttonPageForward");
    struct sCase
    {
        const char* column;
        int row;
        const char* text;
    };
    const sCase cases[] = {
        {"labelColumnSegment_", 1, " 0.0000000"},    {"labelColumnSegment_", 6, " 5.0000000"},
        {"labelColumnSegment_", 11, "10.0000000"},   {"labelColumnSlope_", 1, " 1.0000000"},
        {"labelColumnSlope_", 10, " 1.0000000"},     {"labelColumnIntercept_", 1, "-0.0020000"},
        {"labelColumnIntercept_", 10, "-0.0020000"}, {"labelColumnSlope_", 11, "(none)"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(Coefficient(*screen, c.column, c.row).toStdString(), c.text) << c.column << c.row;
    // Nothing of the sequence runs behind the page.
    Click("buttonPageBack");
    EXPECT_EQ(Wizard(), std::vector<std::string>{"buttonStart"});
}

TEST_F(MassCalScreen, AZeroThatFailsOffersZeroAgainAndOneThatNeverEndsTimesOut)
{
    ASSERT_NO_FATAL_FAILURE(ToZero("Yes"));
    // The balance falls silent once it has taken the zero: its status is never told.
    std::vector<int> seen;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (seen.empty() || seen.back() != cell->getZeroState())
                seen.push_back(cell->getZeroState());
            return cell->getZeroState() == cLoadCell::ZERO_CHECK_STATUS;
        },
        2000))
        << testing::PrintToString(seen) << " " << screen->getState();
    ASSERT_EQ(cDialogInstrument::Control("silent balance on"), "ok");
    ASSERT_TRUE(RunUntil([&] { return shown == "Zero process failed.  Please try again"; }, 4000)) << shown;
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_ZERO);
    EXPECT_EQ(Wizard(), std::vector<std::string>{"buttonZero"});
    ASSERT_EQ(cDialogInstrument::Control("silent balance off"), "ok");

    // Zero pressed, the reply held back 40 s, longer than the screen waits: 30 s, then the reset.
    ASSERT_EQ(cDialogInstrument::Control("busyzero 40"), "ok");
    Click("buttonZero");
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_ZERO_RUNNING);
    const int64_t start = clock.Peek();
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_IDLE, 2000, 100000));
    EXPECT_GT((clock.Peek() - start) / 1e6, 30.0);
    EXPECT_LT((clock.Peek() - start) / 1e6, 30.3);
    Tick();
    EXPECT_EQ(shown, "Error: timed out during zero process");
    EXPECT_EQ(Wizard(), std::vector<std::string>{"buttonStart"});
    ASSERT_EQ(cDialogInstrument::Control("busyzero 0"), "ok");
    // The driver ends the zero it still waits for on its own time-out, once its end is read.
    ASSERT_TRUE(RunUntil([&] { return cell->getZeroState() == cLoadCell::ZERO_DONE && !cell->isBusy(); }, 2000, 100000));
}
} // namespace
