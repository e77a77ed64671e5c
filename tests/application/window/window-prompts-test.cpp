// The prompts the window raises, over the real managers and the prompt panel: the motor button
// without a head (reached through the live view, as a remote viewer clicks it) and the head
// files with a problem, one prompt each while the menu is shown.
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "tests/application/support/program-window.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr const char* HEADS = "/media/sdcard1/heads/";

std::string PromptText()
{
    InputNag* nag = InputNag::GetLastInstance();
    auto* label = nag != nullptr ? nag->findChild<QLabel*>("labelText") : nullptr;
    return label != nullptr ? label->text().toStdString() : "";
}

// The shown prompt button with this text.
QPushButton* PromptButton(const QString& text)
{
    for (QPushButton* button : InputNag::GetLastInstance()->findChildren<QPushButton*>())
        if (button->isVisible() && button->text() == text)
            return button;
    return nullptr;
}

bool PromptShown()
{
    return cObjects::currentInput == Ui::INPUT_NAG;
}
} // namespace

TEST(WindowPrompts, TheMotorButtonOnTheLiveViewWithoutAHeadAsksForOneAndOkBringsTheMenuBack)
{
    cProgramWindow::sOptions options;
    options.withHead = false;
    cProgramWindow run(options);
    ASSERT_TRUE(run.AwaitStart());
    ASSERT_TRUE(run.root.WriteFile("/dev/.made", ""));
    const std::string device = run.root.Path() + "/dev/http_xy";
    ASSERT_EQ(::mkfifo(device.c_str(), 0600), 0);
    ::chmod(device.c_str(), 0600);
    // Open for reading first (the window, on a tick), then the writer's end.
    int writer = -1;
    ASSERT_TRUE(cProgramWindow::WaitFor([&] {
        writer = ::open(device.c_str(), O_WRONLY | O_NONBLOCK);
        return writer >= 0;
    }));
    ASSERT_EQ(::write(writer, "398,24", 6), 6);
    ASSERT_TRUE(cProgramWindow::WaitFor(PromptShown));
    EXPECT_EQ(PromptText(), "Please select a head before starting the motor.");
    QPushButton* ok = PromptButton("OK");
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    ::close(writer);
}

TEST(WindowPrompts, EachBadHeadFileIsAskedAboutOnceYesDeletesTheFileAskedAboutAndNoKeepsIt)
{
    cProgramWindow::sOptions options;
    options.prepare = [](cTempRoot& root) {
        const std::string good = root.ReadFile(std::string(HEADS) + "headSIM1.hdf");
        ASSERT_FALSE(good.empty());
        for (const char* serial : {"BAD1", "BAD2", "BAD3"})
        {
            // Another serial under the old checksum: the file no longer checks.
            std::string bad = good;
            const std::size_t at = bad.find("HSN:SIM1");
            ASSERT_NE(at, std::string::npos);
            bad.replace(at, 8, std::string("HSN:") + serial);
            ASSERT_TRUE(root.WriteFile(std::string(HEADS) + "head" + serial + ".hdf", bad));
        }
    };
    cProgramWindow run(options);
    ASSERT_TRUE(run.AwaitStart());
    std::set<std::string> asked;
    std::string deleted;
    for (int prompt = 0; prompt < 3; ++prompt)
    {
        ASSERT_TRUE(cProgramWindow::WaitFor(PromptShown)) << prompt;
        const std::string text = PromptText();
        EXPECT_NE(text.find("has an invalid checksum"), std::string::npos) << text;
        EXPECT_NE(text.find("Would you like to delete it?"), std::string::npos) << text;
        asked.insert(text);
        // Yes to the first, No to the others.
        QPushButton* answer = PromptButton(prompt == 0 ? "Yes" : "No");
        ASSERT_NE(answer, nullptr) << text;
        if (prompt == 0)
            for (const char* serial : {"BAD1", "BAD2", "BAD3"})
                if (text.find(std::string("head") + serial + ".hdf") != std::string::npos)
                    deleted = serial;
        QTest::mouseClick(answer, Qt::LeftButton);
        EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    }
    EXPECT_EQ(asked.size(), 3u) << "one prompt for each file";
    EXPECT_FALSE(cProgramWindow::WaitFor(PromptShown, 1000)) << "not asked again";
    EXPECT_FALSE(cObjects::headMgr->hasHeadsToDelete());
    ASSERT_FALSE(deleted.empty()) << "the prompt names its file";
    for (const char* serial : {"BAD1", "BAD2", "BAD3"})
        EXPECT_EQ(run.root.ReadFile(std::string(HEADS) + "head" + serial + ".hdf").empty(), deleted == serial)
            << serial;
    EXPECT_FALSE(run.root.ReadFile(std::string(HEADS) + "headSIM1.hdf").empty());
}
