// What the settings screens take survives a restart: the whole program run in this process
// against the simulated instrument (with its GPIB interface module), values entered on the
// remote, settings and stability screens as the keypad hands them over, then the program built
// again on a root holding the first run's stored settings, its screens showing the same values.
#include "application/widgets/m-dual-text-push-button.h"
#include "tests/application/support/program-window.h"
#include "tests/support/tcp-client.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const char* const SETTINGS = "/media/sdcard1/nvmem";

struct sEntry
{
    Ui::eApp app;
    const char* button;
    std::string value;
};

// The screen of an id among the window's pages, with its keypad hand-over and refresh.
struct sScreen
{
    QWidget* widget;
    std::function<void(std::string&)> execute;
    std::function<void()> refresh;
};

sScreen Screen(cProgramWindow& program, Ui::eApp app)
{
    const Ui_MainWindow& f = program.Form();
    switch (app)
    {
    case Ui::APP_REMOTE:
        return {f.frameAppRemote, [&f](std::string& v) { f.frameAppRemote->keyboard_execute(v); },
                [&f] { f.frameAppRemote->update_text(); }};
    case Ui::APP_SETTINGS:
        return {f.frameAppSettings, [&f](std::string& v) { f.frameAppSettings->keyboard_execute(v); },
                [&f] { f.frameAppSettings->update_text(); }};
    default:
        return {f.frameAppEmmSettings, [&f](std::string& v) { f.frameAppEmmSettings->keyboard_execute(v); },
                [&f] { f.frameAppEmmSettings->update_text(); }};
    }
}

MDualTextPushButton* Button(const sScreen& screen, const char* name)
{
    return screen.widget->findChild<MDualTextPushButton*>(name);
}

// The screen of the entry current, on the page of its button.
sScreen Show(cProgramWindow& program, const sEntry& e)
{
    program.Window().select_app(e.app);
    const sScreen screen = Screen(program, e.app);
    if (e.app == Ui::APP_REMOTE)
    {
        const int page = e.button == std::string("buttonPort") ? 1 : 0;
        while (program.Form().frameAppRemote->get_page() != page)
            QTest::mouseClick(screen.widget->findChild<QPushButton*>("buttonRemotePageForward"), Qt::LeftButton);
    }
    return screen;
}

// What the screens show on the entries' buttons, after a refresh of each.
std::map<std::string, std::string> Shown(cProgramWindow& program, const std::vector<sEntry>& entries)
{
    std::map<std::string, std::string> shown;
    for (const sEntry& e : entries)
    {
        const sScreen screen = Show(program, e);
        screen.refresh();
        shown[e.button] = Button(screen, e.button)->getRightText().toStdString();
    }
    program.Window().select_app(Ui::APP_HOME);
    return shown;
}

cProgramWindow::sOptions Options()
{
    cProgramWindow::sOptions options;
    options.ifconfig = "port=" + std::to_string(FreeTcpPort()) + "\n";
    options.simulatorOptions = {"--gpib-interface"};
    return options;
}
} // namespace

TEST(SettingsRestart, WhatTheScreensTookIsThereAfterARestart)
{
    const std::vector<sEntry> entries = {
        {Ui::APP_REMOTE, "buttonGpibAddress", "30"},
        {Ui::APP_SETTINGS, "buttonUser1multiplier", "2.5"},
        {Ui::APP_EMM_SETTINGS, "buttonStableDelay", "120"},
        {Ui::APP_EMM_SETTINGS, "buttonRelativeHumidity", "33"},
        {Ui::APP_REMOTE, "buttonPort", std::to_string(FreeTcpPort())},
    };
    const std::string kept =
        (std::filesystem::temp_directory_path() / ("hvx7300-settings-" + std::to_string(::getpid()))).string();
    std::map<std::string, std::string> before;
    std::map<std::string, std::string> fresh;
    {
        auto first = std::make_unique<cProgramWindow>(Options());
        fresh = Shown(*first, entries);
        for (const sEntry& e : entries)
        {
            const sScreen screen = Show(*first, e);
            if (e.app == Ui::APP_EMM_SETTINGS)
                QTest::mouseClick(screen.widget->findChild<QPushButton*>("buttonCustom"), Qt::LeftButton);
            QTest::mouseClick(Button(screen, e.button), Qt::LeftButton);
            std::string value = e.value;
            screen.execute(value);
        }
        before = Shown(*first, entries);
        for (const sEntry& e : entries)
            EXPECT_NE(before[e.button], fresh[e.button]) << e.button << " changed nothing";
        std::filesystem::remove_all(kept);
        std::filesystem::copy(first->root.Path() + SETTINGS, kept, std::filesystem::copy_options::recursive);
    }
    cProgramWindow::sOptions again = Options();
    again.prepare = [&kept](cTempRoot& root) {
        std::filesystem::remove_all(root.Path() + SETTINGS);
        std::filesystem::copy(kept, root.Path() + SETTINGS, std::filesystem::copy_options::recursive);
    };
    cProgramWindow second(again);
    std::filesystem::remove_all(kept);
    EXPECT_EQ(Shown(second, entries), before);
}
