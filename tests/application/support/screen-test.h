#pragma once
// A test of a menu screen over the real managers: the screen current and shown with the
// application's style sheet, what it asks of the window recorded as "input N" and "error".
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include <string>
#include <vector>

template <class S, Ui::eApp APP>
class ScreenTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        qApp->setStyleSheet(ReadStyleSheet());
        cObjects::currentApp = APP;
        screen.show();
        QObject::connect(&screen, &S::change_input,
                         [this](Ui::eInput i) { emitted.push_back("input " + std::to_string(i)); });
        QObject::connect(&screen, &S::parameter_error, [this]() { emitted.push_back("error"); });
    }
    void TearDown() override
    {
        cObjects::currentApp = APP;
        DialogTest::TearDown();
    }

    MDualTextPushButton* Button(const char* name) { return screen.template findChild<MDualTextPushButton*>(name); }
    void Click(const char* name)
    {
        QTest::mouseClick(screen.template findChild<QPushButton*>(name), Qt::LeftButton);
    }
    // The button's value after a refresh.
    QString Value(const char* name)
    {
        screen.update_text();
        return Button(name)->getRightText();
    }
    QString Style(const char* name) { return Button(name)->property("Tag").toStringList().join(' '); }
    // Opens the button's keypad and hands it the entry as the keypad's Enter does; only what the
    // entry brought is left in emitted.
    void Enter(const char* button, const std::string& text)
    {
        screen.PullAllExcept(nullptr);
        Click(button);
        emitted.clear();
        std::string value = text;
        screen.keyboard_execute(value);
    }

    S screen;
    std::vector<std::string> emitted;
};
