#pragma once
// The information panel (input 26): a primary text, such as the progress of a load-cell
// operation or a file copy, and an optional second line below it, such as a countdown. A text
// may carry a time-out after which the panel asks for another panel. It never selects itself:
// the sender does, and texts sent meanwhile wait here.
//
// The time-out is polled, not timed: while it runs, update_text raises the display-refresh
// request, which the main window serves on its next 150 ms tick by calling update_text again.
#include "instrument/main/ui-ids.h"
#include "instrument/utility/micro-second-timer.h"

#include <QWidget>
#include <string>

class QGroupBox;
class QLabel;

class Ui_InputInformation
{
public:
    QGroupBox* groupBoxSelectorTitle = nullptr;
    QLabel* labelSelectorText = nullptr;
    QLabel* labelText = nullptr;
    QLabel* labelSecondaryStatus = nullptr;

    void setupUi(QWidget* panel);
    void retranslateUi(QWidget* panel);
};

class InputInformation : public QWidget
{
    Q_OBJECT

public:
    explicit InputInformation(QWidget* parent = nullptr);

public slots:
    // The texts come from outside (file names, module answers): shown as plain text, never as
    // rich text. UTF-8.
    // Primary text; clears the second line, cancels a time-out, asks for a refresh.
    void set_text(const std::string& text);
    // The same, then set_timeout.
    void set_text(const std::string& text, unsigned long ms, Ui::eInput next);
    // Second line; cancels a time-out; the primary text stays; no refresh request.
    void set_secondary_text(const std::string& text);
    // After ms milliseconds the next update_text asks for the next panel; the texts stay and
    // the count starts anew. Asks for a refresh, which starts the polling.
    void set_timeout(unsigned long ms, Ui::eInput next);
    // A panel chosen from the menu: cancels a time-out, whatever the panel.
    void select_input(Ui::eInput input);
    // The time-out check: nothing without a time-out; else timedout once the time has passed,
    // and a refresh request on every call while it ran.
    void update_text();

signals:
    void timedout(Ui::eInput next);
    void request_update_display();

protected:
    // A language change sets the title again and empties both texts.
    void changeEvent(QEvent* event) override;

private:
    Ui_InputInformation ui;
    bool armed = false;
    cMicroSecondTimer timer;
    unsigned long timeoutMs = 0;
    Ui::eInput nextInput = Ui::INPUT_MENU;
};
