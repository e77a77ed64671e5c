// The smart head's transfer prompts and the head editor with the simulated smart head behind the
// simulated board: plugged, read, written, written with an error, its backup restored, read with
// a bad checksum, pulled. The 15 ms tick runs as the window has it: the prompts' look first, then
// the board's step (and the head manager's smart-head cycle, which a reading brings).
#include "application/window/smart-head-prompts.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/clock.h"
#include "simulator/sim-instrument.h"
#include "simulator/sim-smart-head.h"
#include "tests/application/support/head-editor-fixture.h"
#include "tests/application/support/head-files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace
{
const char* WRITING = "Writing to Smart Head.\n\nDo not disconnect Smart Head or disconnect power.";
} // namespace

class SmartHeadTest : public HeadEditorTest
{
protected:
    void SetUp() override
    {
        HeadEditorTest::SetUp();
        smartHead = cDialogInstrument::Sim().SmartHead();
        smartHead->SetArea(1, cHeadFiles::SmartHeadMemory("SH1", "LIVE"));
        smartHead->SetArea(2, cHeadFiles::SmartHeadMemory("SH1", "BACKUP"));
        QObject::connect(&prompts, &cSmartHeadPrompts::smarthead_state, [this](bool on) {
            events.push_back(on ? "connected" : "pulled");
            head->update_smarthead(on);
        });
        QObject::connect(&prompts, &cSmartHeadPrompts::change_app, [this](Ui::eApp app) {
            events.push_back("app " + std::to_string(app));
            bench.select_app(app);
        });
        QObject::connect(&prompts, &cSmartHeadPrompts::progress_bar, [this](int percent) {
            progress.push_back(percent);
            bench.nag.set_progress_bar(percent);
        });
        QObject::connect(&prompts, &cSmartHeadPrompts::reset_head_data, [this] {
            events.push_back("reloaded");
            head->reset();
        });
    }

    // A transfer the test started (a restored backup is written back at once) ends before the
    // next test pulls the head: a write cut by the pull would be resumed at its next plug.
    void TearDown() override
    {
        int quiet = 0;
        TickUntil([&quiet] {
            const int state = cObjects::sensorBoard->sensorBoardState;
            const bool transfer = state == cSensorBoard::SENSOR_BOARD_READ_SH || state == cSensorBoard::SENSOR_BOARD_WRITE_SH;
            quiet = transfer ? 0 : quiet + 1;
            return quiet > 70;
        });
        HeadEditorTest::TearDown();
    }

    // The 15 ms tick until done() holds, at most limitMs; every new prompt and key-lock change is
    // kept in the order seen.
    bool TickUntil(const std::function<bool()>& done, int limitMs = 60000)
    {
        for (int spent = 0; spent < limitMs; spent += 15)
        {
            prompts.Update();
            const QString prompt = bench.Prompt();
            if (!prompt.isEmpty() && (shown.empty() || shown.back() != prompt))
                shown.push_back(prompt);
            const bool lock = cObjects::instrumentMgr->getKeyLockEnabled();
            if (locks.empty() || locks.back() != lock)
                locks.push_back(lock);
            if (done())
                return true;
            cObjects::sensorBoard->Update();
            cObjects::headMgr->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
        return false;
    }
    bool TickUntilPrompt(const QString& prompt, int limitMs = 60000)
    {
        return TickUntil([this, prompt] { return bench.Prompt() == prompt; }, limitMs);
    }
    bool Seen(const QString& prompt) const { return std::find(shown.begin(), shown.end(), prompt) != shown.end(); }

    void PlugAndRead()
    {
        ASSERT_EQ(cDialogInstrument::Sim().Control("smarthead plug"), "ok");
        ASSERT_TRUE(TickUntilPrompt("Finished reading from Smart Head"));
        ASSERT_TRUE(TickUntil([this] { return Heads().isSmartHead() && Heads().GetSerialNumberString() == "SH1"; }));
        bench.Answer("OK");
    }

    cSmartHeadPrompts prompts;
    std::shared_ptr<cSimSmartHead> smartHead;
    std::vector<std::string> events;
    std::vector<QString> shown;
    std::vector<int> progress;
    std::vector<bool> locks;
};

TEST_F(SmartHeadTest, PluggedTheWindowGoesHomeAndReadsUnderTheKeyLockWithARisingBar)
{
    ASSERT_EQ(cObjects::currentApp, Ui::APP_HEAD);
    PlugAndRead();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "connected");
    EXPECT_EQ(events[1], "app 0");
    EXPECT_EQ(cObjects::currentApp, Ui::APP_HOME);
    EXPECT_TRUE(Seen("Smart head initialization"));
    EXPECT_TRUE(Seen("Reading from Smart Head"));
    EXPECT_EQ(shown.back(), "Finished reading from Smart Head");
    EXPECT_EQ(locks, (std::vector<bool>{false, true, false}));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), -1) << "the result hides the bar";
    EXPECT_GE(*std::max_element(progress.begin(), progress.end()), 95) << ::testing::PrintToString(progress);
}

TEST_F(SmartHeadTest, SaveInTheEditorWritesTheSmartHeadAndVerifiesIt)
{
    PlugAndRead();
    bench.select_app(Ui::APP_HEAD);
    EXPECT_TRUE(Push("buttonRestoreSmartHeadBackup")->isVisibleTo(head.get()));
    Enter("buttonPCSN", "77");
    QTest::mouseClick(Push("buttonSave"), Qt::LeftButton);
    EXPECT_EQ(bench.Prompt(), "Save to smart head?");
    bench.Answer("OK");
    EXPECT_EQ(bench.Prompt(), "Smart head saved successfully");
    shown.clear();
    ASSERT_TRUE(TickUntilPrompt("Finished verifying Smart Head"));
    EXPECT_TRUE(Seen(WRITING));
    EXPECT_TRUE(Seen("Writing to Smart Head complete"));
    EXPECT_TRUE(Seen("Verifying Smart Head"));
    EXPECT_NE(smartHead->GetArea(1).find("PCSN:77"), std::string::npos);
    EXPECT_NE(cDialogInstrument::HeadFile("SH1").find("PCSN:77"), std::string::npos) << "the local copy too";
}

TEST_F(SmartHeadTest, AFailedWriteAsksToPlugTheHeadBackIn)
{
    PlugAndRead();
    bench.select_app(Ui::APP_HEAD);
    ASSERT_EQ(cDialogInstrument::Sim().Control("smarthead fault writeerror"), "ok");
    Enter("buttonPCSN", "78");
    SaveAnswered("OK");
    shown.clear();
    ASSERT_TRUE(TickUntilPrompt("Error while writing to Smart Head. Plug smart head back in and press OK."));
    EXPECT_TRUE(Seen(WRITING));
    EXPECT_FALSE(cObjects::instrumentMgr->getKeyLockEnabled());
    EXPECT_EQ(smartHead->GetArea(1).find("PCSN:78"), std::string::npos);

    // Plugged back in, the write is made again as the restoring of the last good data.
    ASSERT_EQ(cDialogInstrument::Sim().Control("smarthead fault none"), "ok");
    ASSERT_EQ(cDialogInstrument::Sim().Control("smarthead pull"), "ok");
    ASSERT_TRUE(TickUntil([this] { return !Heads().isSmartHead(); }));
    shown.clear();
    ASSERT_EQ(cDialogInstrument::Sim().Control("smarthead plug"), "ok");
    ASSERT_TRUE(TickUntilPrompt("Writing to Smart Head complete"));
    EXPECT_TRUE(Seen("Restoring last good data to Smart Head.\n\nDo not disconnect Smart Head or disconnect power."));
    EXPECT_NE(smartHead->GetArea(1).find("PCSN:78"), std::string::npos);
}

TEST_F(SmartHeadTest, RestoreBackupReadsTheBackupCopy)
{
    PlugAndRead();
    bench.select_app(Ui::APP_HEAD);
    QTest::mouseClick(Push("buttonRestoreSmartHeadBackup"), Qt::LeftButton);
    EXPECT_TRUE(bench.Prompt().startsWith("Restore Backup Smart Head?\n\nThis will restore all factory data"));
    bench.Answer("OK");
    shown.clear();
    ASSERT_TRUE(TickUntil([this] { return Seen("Reading Smart Head Backup"); }));
    ASSERT_TRUE(TickUntil([this] { return Heads().GetNameString() == "BACKUP"; }));
}

TEST_F(SmartHeadTest, ABadChecksumFailsTheRead)
{
    ASSERT_EQ(cDialogInstrument::Sim().Control("smarthead fault checksum"), "ok");
    ASSERT_EQ(cDialogInstrument::Sim().Control("smarthead plug"), "ok");
    ASSERT_TRUE(TickUntilPrompt("Reading from Smart Head Failed", 20000)) << ::testing::PrintToString(shown);
    EXPECT_EQ(bench.PromptButtons(), std::vector<QString>{"OK"});
    EXPECT_FALSE(Heads().isSmartHead());
}

TEST_F(SmartHeadTest, PulledNoScreenChangesAndTheEditorGoesBackToTheCurrentHead)
{
    PlugAndRead();
    bench.select_app(Ui::APP_HEAD);
    Enter("buttonPCSN", "79");
    ASSERT_TRUE(SaveShown());
    events.clear();
    ASSERT_EQ(cDialogInstrument::Sim().Control("smarthead pull"), "ok");
    ASSERT_TRUE(TickUntil([this] { return !events.empty(); }));
    TickUntil([] { return false; }, 300);
    EXPECT_EQ(events.front(), "pulled");
    EXPECT_EQ(std::count(events.begin(), events.end(), "app 0"), 0);
    EXPECT_EQ(cObjects::currentApp, Ui::APP_HEAD);
    EXPECT_FALSE(SaveShown()) << "the edits went with the head";
    EXPECT_EQ(Right("buttonSN").toStdString(), Heads().GetSerialNumberString());
}

TEST_F(SmartHeadTest, StepsOfTheBoardAsThePromptsShowThem)
{
    cSensorBoard& board = *cObjects::sensorBoard;
    struct sCase
    {
        cSensorBoard::eSensorBoardState state;
        int step;
        const char* prompt; // "" when none is raised
        std::vector<QString> buttons;
    } cases[] = {
        {cSensorBoard::SENSOR_BOARD_READ_SH, cSensorBoard::READ_SH_TIMEOUT, "Timeout while reading from Smart Head",
         {"OK"}},
        {cSensorBoard::SENSOR_BOARD_READ_SH, cSensorBoard::READ_SH_QUERY_BACKUP, "Reading Smart Head Backup", {}},
        {cSensorBoard::SENSOR_BOARD_READ_SH, cSensorBoard::READ_SH_INIT, "Smart head initialization", {}},
        {cSensorBoard::SENSOR_BOARD_ENV, cSensorBoard::READ_SH_QUERY_LIVE, "", {}},
        {cSensorBoard::SENSOR_BOARD_VACUUM, cSensorBoard::READ_SH_TIMEOUT, "", {}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.prompt);
        bench.select_input(Ui::INPUT_MENU);
        progress.clear();
        board.sensorBoardState = c.state;
        board.readSmartHeadState = static_cast<cSensorBoard::eReadSmartHeadState>(c.step);
        prompts.Update();
        EXPECT_EQ(bench.Prompt(), QString::fromUtf8(c.prompt));
        if (*c.prompt != '\0')
        {
            EXPECT_EQ(bench.PromptButtons(), c.buttons);
        }
        else
        {
            EXPECT_TRUE(progress.empty()) << "no progress call outside a transfer";
        }
        if (!c.buttons.empty())
        {
            EXPECT_GE(bench.Progress(), 0) << "the timeout keeps its bar beside OK";
        }
    }
    board.sensorBoardState = cSensorBoard::SENSOR_BOARD_ENV;
    board.readSmartHeadState = cSensorBoard::READ_SH_IDLE;
}

// The read of the live area that never sees its end mark waits 45 s of the instrument's clock and
// no less, then says so: ticked on a test clock that moves 15 ms a tick, so the wait costs no
// real 45 s and a loaded machine cannot stretch or shorten it.
TEST_F(SmartHeadTest, ALiveReadCutShortTimesOutAfter45SecondsOfTheClock)
{
    // Taking over from the real clock where it stands, so the stopwatches already running go on.
    cTestClock clock;
    clock.Advance(cClock::Get().NowMicroseconds() - clock.Peek());
    cScopedClock scoped(clock);
    cSensorBoard& board = *cObjects::sensorBoard;
    ASSERT_EQ(cDialogInstrument::Sim().Control("smarthead fault timeout"), "ok");
    ASSERT_EQ(cDialogInstrument::Sim().Control("smarthead plug"), "ok");
    int64_t receiving = -1;
    int64_t timedOut = -1;
    // At most 2 minutes of the clock: 8000 ticks.
    for (int tick = 0; tick < 8000 && timedOut < 0; ++tick)
    {
        prompts.Update();
        if (receiving < 0 && board.readSmartHeadState == cSensorBoard::READ_SH_RECEIVE)
            receiving = clock.Peek();
        if (bench.Prompt() == "Timeout while reading from Smart Head")
            timedOut = clock.Peek();
        board.Update();
        Heads().Update();
        clock.Advance(15000);
        // The simulated head answers in real time on its own thread.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ASSERT_GE(receiving, 0) << "the read never began";
    ASSERT_GE(timedOut, 0) << "no time-out within 2 minutes of the clock";
    EXPECT_GE(timedOut - receiving, 45000000) << "the read was given up early";
    EXPECT_LE(timedOut - receiving, 46000000) << "the read outlived its time-out";
    EXPECT_EQ(bench.PromptButtons(), std::vector<QString>{"OK"});
    EXPECT_FALSE(Heads().isSmartHead());
    ASSERT_EQ(cDialogInstrument::Sim().Control("smarthead fault none"), "ok");
    bench.Answer("OK");
}
