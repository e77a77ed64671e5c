#pragma once
// The head editor over the real managers and the simulated instrument, between the prompt panel,
// the keypad and the alphanumeric keyboard wired as the window wires them. Each test starts on
// the editor with the instrument's one head (SIM1) current and leaves the heads as it found them.
#include "application/screens/app-head.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "tests/application/support/choice-panel.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/screen-bench.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>
#include <string>

class HeadEditorTest : public DialogTest
{
protected:
    static constexpr cHeadMgr::eHead EDIT = cHeadMgr::EDIT_HEAD;

    void SetUp() override
    {
        DialogTest::SetUp();
        qApp->setStyleSheet(ReadStyleSheet());
        cDialogInstrument::RestoreHeads();
        cObjects::currentApp = Ui::APP_HOME;
        head = std::make_unique<AppHead>();
        head->show();
        bench.Wire(head.get());
        bench.SetScreen({Ui::APP_HEAD, [this] { head->reset(); }, [this] { head->update_text(); },
                         [this] { head->PullAllExcept(nullptr); }});
        bench.select_app(Ui::APP_HEAD);
        bench.TakeMoves();
    }
    void TearDown() override
    {
        cObjects::currentApp = Ui::APP_HOME;
        head.reset();
        cObjects::headMgr->setNewHeadEditMode(false);
        DialogTest::TearDown();
    }

    cHeadMgr& Heads() { return *cObjects::headMgr; }

    MDualTextPushButton* Button(const char* name) { return head->findChild<MDualTextPushButton*>(name); }
    QPushButton* Push(const char* name) { return head->findChild<QPushButton*>(name); }
    QString Right(const char* name) { return Button(name)->getRightText(); }
    QString Tag(const char* name) { return Push(name)->property("Tag").toString(); }
    bool SaveShown() { return Push("buttonSave")->isVisibleTo(head.get()); }

    // A touch on the button, on its page: the page arrows first when it is on the other one.
    void Click(const char* name)
    {
        QPushButton* button = Push(name);
        auto* pages = head->findChild<QStackedWidget*>("frameAppField");
        if (pages->currentWidget() != nullptr && !pages->currentWidget()->isAncestorOf(button))
        {
            QTest::mouseClick(Push("buttonPageForward"), Qt::LeftButton);
            bench.select_input(Ui::INPUT_MENU);
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Touches the button and types the keys on the keypad it opened.
    void Enter(const char* name, const std::string& keys)
    {
        Click(name);
        bench.TypeOnKeypad(keys);
    }
    // Answers the Save question and returns the message shown then.
    QString SaveAnswered(const QString& caption)
    {
        QTest::mouseClick(Push("buttonSave"), Qt::LeftButton);
        bench.Answer(caption);
        return bench.Prompt();
    }

    cScreenBench bench;
    std::unique_ptr<AppHead> head;
};
