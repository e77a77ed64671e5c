/*
 * Stands in for the main window around one screen and its three panels. Signals from the screen
 * and the panels end in select_app and select_input, which log each request in moves, update the
 * cObjects state words and call the screen's reset, refresh and release. The typing and answering
 * methods drive the panels as a user would, and the reading methods look at their widgets.
 */
#include "tests/application/support/screen-bench.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

cScreenBench::cScreenBench()
{
    QObject::connect(&nag, &InputNag::change_input, [this](Ui::eInput input) { select_input(input); });
    QObject::connect(&alpha, &InputAlpha::change_input, [this](Ui::eInput input) { select_input(input); });
    QObject::connect(&keypad, &InputKeyboard::change_input,
                     [this](int input) { select_input(static_cast<Ui::eInput>(input)); });
    nag.show();
    keypad.show();
    alpha.show();
}

cScreenBench::~cScreenBench()
{
    // The word is program-wide, so the next test starts from the menu.
    cObjects::currentInput = Ui::INPUT_MENU;
}

void cScreenBench::select_app(Ui::eApp app)
{
    moves.push_back("app " + std::to_string(app));
    // A callback below may itself ask for a screen. Such a request is logged but not followed,
    // which prevents recursion.
    if (selectingApp)
        return;
    selectingApp = true;
    const int previous = cObjects::currentApp;
    // Leaving the screen resets it while currentApp still names it. Arriving from another screen
    // resets, refreshes and releases it; selecting it again while it is current only refreshes and
    // releases.
    if (previous == shown.app && app != shown.app && shown.reset)
        shown.reset();
    cObjects::currentApp = app;
    if (app == shown.app)
    {
        if (previous != app && shown.reset)
            shown.reset();
        if (shown.refresh)
            shown.refresh();
        if (shown.release)
            shown.release();
    }
    if (app != previous && cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
    selectingApp = false;
}

void cScreenBench::select_input(Ui::eInput input)
{
    moves.push_back("input " + std::to_string(input));
    cObjects::currentInput = input;
    // Returning to the menu selects the current screen again, so it logs two moves, the input and
    // then the app.
    if (input == Ui::INPUT_MENU)
        select_app(static_cast<Ui::eApp>(cObjects::currentApp));
    else if (input == Ui::INPUT_KEYBOARD)
        keypad.update_text();
    else if (input == Ui::INPUT_ALPHA)
        alpha.update_text();
    nag.input_changed(input);
}

void cScreenBench::TypeOnKeypad(const std::string& keys)
{
    // "-1.5" becomes AddSignChar, '1', AddRadixChar, '5', then EnterKey.
    for (char c : keys)
    {
        if (c == '.')
            keypad.AddRadixChar();
        else if (c == '-')
            keypad.AddSignChar();
        else
            keypad.AddNewCharacter(c);
    }
    keypad.EnterKey();
}

void cScreenBench::TypeOnAlpha(const std::string& text)
{
    alpha.AppendToEditString(text);
    QPushButton* enter = alpha.findChild<QPushButton*>(QStringLiteral("buttonEnter"));
    if (enter != nullptr)
        QTest::mouseClick(enter, Qt::LeftButton);
}

QString cScreenBench::Prompt() const
{
    // The constructor shows all the panels at once, so the state word, not visibility, tells
    // whether the prompt is the current one.
    if (cObjects::currentInput != Ui::INPUT_NAG)
        return QString();
    const QLabel* label = nag.findChild<QLabel*>(QStringLiteral("labelText"));
    return label == nullptr ? QString() : label->text();
}

std::vector<QString> cScreenBench::PromptButtons() const
{
    std::vector<QString> shownButtons;
    for (const char* name : {"pushButton_Left", "pushButton_Right"})
    {
        const QPushButton* button = nag.findChild<QPushButton*>(QString::fromLatin1(name));
        // isVisibleTo leaves the panel's own visibility out and asks only whether the button is
        // hidden within it.
        if (button != nullptr && button->isVisibleTo(&nag))
            shownButtons.push_back(button->text());
    }
    return shownButtons;
}

bool cScreenBench::Answer(const QString& caption)
{
    for (const char* name : {"pushButton_Left", "pushButton_Right"})
    {
        QPushButton* button = nag.findChild<QPushButton*>(QString::fromLatin1(name));
        if (button != nullptr && button->isVisibleTo(&nag) && button->text() == caption)
        {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

int cScreenBench::Progress() const
{
    const QProgressBar* bar = nag.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    if (bar == nullptr || !bar->isVisibleTo(&nag))
        return -1;
    const QWidget* area = nag.findChild<QStackedWidget*>(QStringLiteral("secondaryWidgets"));
    if (area != nullptr && !area->isVisibleTo(&nag))
        return -1;
    return bar->value();
}

bool cScreenBench::KeypadShowsError() const
{
    const QLabel* edit = keypad.findChild<QLabel*>(QStringLiteral("labelKeyboardEdit"));
    // The refused state is read from the Tag property that selects the label's style.
    return edit != nullptr && edit->property("Tag").toString() == QStringLiteral("LabelKeyboardError");
}

std::vector<std::string> cScreenBench::TakeMoves()
{
    std::vector<std::string> taken;
    // The swap leaves moves empty for the next call.
    taken.swap(moves);
    return taken;
}
