#pragma once
// The prompt panel (input panel 31) and the calls with which screens raise a prompt: every
// question, confirmation, warning, result and progress display goes through this one panel.
//
// There is no queue: one prompt is shown at a time. A new prompt replaces the shown one when its
// priority is not lower than the shown one's and is dropped otherwise; a replaced or dropped
// prompt never receives an answer. A prompt without a callback returns to the menu when answered.
#include "instrument/main/ui-ids.h"

#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>

class QEvent;

namespace Ui
{
class InputNag;
}

// The buttons of a prompt. Any value outside 0 to 7 acts as NAG_OK.
enum NagButtonType : int
{
    NAG_YES_NO = 0,              // "Yes" / "No": answers 0 / 1
    NAG_OK_CANCEL = 1,           // "OK" / "Cancel": 2 / 3
    NAG_OK = 2,                  // "OK": 2
    NAG_OK_CANCEL_DONT_SHOW = 3, // "OK" / "Cancel" and "Do not show this again": 4 or 5 / 6 or 7
    NAG_BUSY = 4,                // no button; the progress bar (raised without a callback)
    NAG_PROGRESS_OK = 5,         // "OK" under the progress bar (raised without a callback)
    NAG_LEFT_RIGHT = 6,          // "LEFT" / "RIGHT": 0 / 1
    NAG_ABORT = 7,               // "ABORT": 2; centres the button row for good
};

// The answer handed to a prompt's callback; callbacks compare values (0 and 2 both accept).
enum NagButtonResponse : int
{
    NAG_RESPONSE_YES = 0,
    NAG_RESPONSE_NO = 1,
    NAG_RESPONSE_OK = 2,
    NAG_RESPONSE_CANCEL = 3,
    NAG_RESPONSE_OK_SHOW = 4,
    NAG_RESPONSE_OK_DONT_SHOW = 5,
    NAG_RESPONSE_CANCEL_SHOW = 6,
    NAG_RESPONSE_CANCEL_DONT_SHOW = 7,
};

// Compared as a signed integer: a higher value wins. 0 is also the value while no prompt is shown.
enum NagPriority : int
{
    NAG_PRIORITY_LOW = 0,    // the home screen's bidirectional-process steps
    NAG_PRIORITY_NORMAL = 1, // every other prompt
};

// The callback of a prompt.
class NagFunctor
{
public:
    virtual ~NagFunctor() = default;
    virtual void Call(NagButtonResponse response) = 0;
};

// A member function of the asking screen or panel, called on that object. The object must outlive
// the prompt (screens and panels live until the program ends).
template <class X>
class Templated_Nag_Functor : public virtual NagFunctor
{
public:
    using tHandler = void (X::*)(NagButtonResponse);

    Templated_Nag_Functor(X* object, tHandler handler) : object(object), handler(handler) {}
    void Call(NagButtonResponse response) override { (object->*handler)(response); }

private:
    X* object;
    tHandler handler;
};

class InputNag : public QWidget
{
    Q_OBJECT

public:
    // The newest panel becomes the one prompts go to; it stays so until it is destroyed.
    explicit InputNag(QWidget* parent = nullptr);
    ~InputNag() override;

    // The panel prompts go to, or null while none exists.
    static InputNag* GetLastInstance();
    static NagPriority getCurrPriority();
    static void setCurrPriority(NagPriority priority);

    // Steps 1 and 2 of raising a prompt, shared by the templates below: without a panel only a
    // diagnostic; a prompt of lower priority than the shown one is dropped. A null callback
    // means the answer returns to the menu.
    static void Raise(const QString& text, NagButtonType type, NagPriority priority,
                      std::shared_ptr<NagFunctor> callback);
    // Fills and shows the panel (asks the window for input 31).
    void Load_internal(const QString& text, NagButtonType type, NagPriority priority,
                       std::shared_ptr<NagFunctor> callback);

signals:
    void change_input(Ui::eInput input);

public slots:
    // Percent of a head-memory transfer: above 100 shows 100, below 0 hides the progress area.
    void set_progress_bar(int percent);
    // The window reports every selected input panel; leaving this one drops the priority to 0.
    void input_changed(Ui::eInput input);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_pushButton_Left_clicked();
    void on_pushButton_Right_clicked();
    void on_buttonDontShowAgain_clicked();

private:
    void set_text(const std::string& text);
    void update_nag_type(NagButtonType type);
    void Send_Response(NagButtonResponse response);
    void setDontShowChecked(bool state);
    bool DontShowShown() const;
    void ShowSecondaryPage(int page);
    // Sets the style classes and always re-polishes, so the sheet applies at once.
    void SetButtonStyle(QWidget* widget, const QStringList& classes);
    void SetButtonStyle(bool enabled, QWidget* widget, const QStringList& classes);

    std::unique_ptr<Ui::InputNag> ui;
    NagButtonResponse leftResponse = NAG_RESPONSE_OK;
    NagButtonResponse rightResponse = NAG_RESPONSE_CANCEL;
    bool loaded = false;
    bool dontShowTicked = false;
    // The shown prompt's callback, refilled by every accepted prompt and kept after an answer, so
    // a prompt that stays on the screen answers again. Shared, so that an answer runs from its own
    // reference while a callback that raises a new prompt refills this one.
    std::shared_ptr<NagFunctor> callback;

    static InputNag* lastinstance;
    static NagPriority currPriority;
};

// Raise a prompt of priority 1 without a callback: any button returns to the menu.
void ShowNag(const QString& text, NagButtonType type);
void ShowPriorityNag(const QString& text, NagButtonType type, NagPriority priority);

// Raise a prompt whose answer goes to handler on object (no callback when either is null). The
// caller translates the text; it is shown as plain text. The caller is not told whether the prompt
// was shown.
template <class X>
void ShowPriorityNag(const QString& text, NagButtonType type, NagPriority priority, X* object,
                     void (X::*handler)(NagButtonResponse))
{
    std::shared_ptr<NagFunctor> callback;
    if (object != nullptr && handler != nullptr)
        callback = std::make_shared<Templated_Nag_Functor<X>>(object, handler);
    InputNag::Raise(text, type, priority, std::move(callback));
}

template <class X>
void ShowNag(const QString& text, NagButtonType type, X* object, void (X::*handler)(NagButtonResponse))
{
    ShowPriorityNag(text, type, NAG_PRIORITY_NORMAL, object, handler);
}
