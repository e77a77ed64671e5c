// The style sheet on a real X server: the panel host's "style" panel under a private Xvfb, its
// screenshot checked against the style cases' rules, and clicks reaching the host.
#include "tests/application/support/panel-host-x-test.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/style-cases.h"
#include "tests/application/support/x-server.h"

#include <gtest/gtest.h>

namespace
{
QPoint CentreOf(const char* name)
{
    const std::vector<sStyleCase>& cases = StyleCases();
    for (size_t i = 0; i < cases.size(); ++i)
        if (std::string(cases[i].name) == name)
            return StyleCaseGeometry(i).center();
    return {-1, -1};
}

class StylePanelXTest : public cPanelHostXTest
{
protected:
    void SetUp() override
    {
        cPanelHostXTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            StartHost({"style"}, "style-panel");
    }

    bool AllCasesHold(const QImage& screen) const
    {
        const std::vector<sStyleCase>& cases = StyleCases();
        for (size_t i = 0; i < cases.size(); ++i)
            if (!StyleCaseHolds(screen, StyleCaseGeometry(i), cases[i]))
                return false;
        return true;
    }
};

TEST_F(StylePanelXTest, EveryStyleCaseLooksAsTheSheetSaysOnTheScreen)
{
    const QImage screen = server.GrabUntil([this](const QImage& image) { return AllCasesHold(image); });
    ASSERT_FALSE(screen.isNull()) << "no screen grabbed";
    SaveScreenshot(screen, "style-panel");
    EXPECT_EQ(screen.size(), QSize(800, 480));
    const std::vector<sStyleCase>& cases = StyleCases();
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_TRUE(StyleCaseHolds(screen, StyleCaseGeometry(i), cases[i]));
    // The panel's "FieldInput" body is black between the cells and below them.
    EXPECT_TRUE(AreaOneColour(screen, {0, 0, 800, 6}, Qt::black));
    EXPECT_TRUE(AreaOneColour(screen, {0, 456, 800, 24}, Qt::black));
}

TEST_F(StylePanelXTest, ClicksOnButtonsArePrintedAndADisabledButtonStaysSilent)
{
    // The disabled button first: had it answered, its line would come before the next one.
    for (const char* name : {"ButtonAppDisabled", "ButtonApp", "ButtonInputJustifyLeft"})
    {
        const QPoint at = CentreOf(name);
        ASSERT_TRUE(server.Click(at.x(), at.y())) << name;
    }
    for (const char* expected : {"clicked ButtonApp", "clicked ButtonInputJustifyLeft"})
    {
        const std::optional<std::string> line = host.NextLine();
        ASSERT_TRUE(line.has_value()) << "nothing printed for " << expected << "; before:" << Lines(host.Seen());
        EXPECT_EQ(*line, expected);
    }
}
} // namespace
