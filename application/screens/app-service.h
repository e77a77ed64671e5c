#pragma once
// AppService: screen 8. A technician's password unlocks the menu's third page for service or for
// calibration (and the factory-calibration right with its access code), the calibration and
// service passwords are changed, and the menu is locked again. Two further access codes run the
// screenshot and remote-view scripts.
//
// Entries come from the numeric keypad (keyboard_execute) and are compared in a fixed order: the
// script codes, then service (its code, its password), then calibration (its code, the factory
// code, its password). Nothing entered is kept, shown or logged: the entry text is wiped once
// compared, and the first entry of a new password is held only as its salted hash until it is
// entered again. The unlock itself is the menu's: this screen only signals it.
#include "application/panels/keyboard-types.h"
#include "instrument/main/ui-ids.h"

#include <QWidget>

#include <string>

class QButtonGroup;
class QEvent;
class QGroupBox;
class QLabel;
class QPushButton;

class AppService : public QWidget
{
    Q_OBJECT

public:
    // The scripts in the program's working directory, run without arguments.
    static constexpr const char* SCREENSHOTS_SCRIPT = "./enable_screenshots";
    static constexpr const char* REMOTE_VIEW_SCRIPT = "./enable_remote_view";
    // The most digits the keypad takes for a password or a code.
    static constexpr unsigned PASSWORD_LENGTH = 14;

    explicit AppService(QWidget* parent = nullptr);
    ~AppService() override;

signals:
    // INPUT_MENU to close an entry, INPUT_KEYBOARD to open the keypad (prepared beforehand).
    void change_input(Ui::eInput input);
    // To the menu: its third page with the service or the calibration targets, or none.
    void unlock_service(bool on);
    void unlock_cal(bool on);
    // To the keypad: the entry is refused, it stays open.
    void parameter_error();

public slots:
    // Unchecks every button but the one given (all for nullptr) and forgets a half-entered new
    // password; the window calls it each time it shows the screen.
    bool PullAllExcept(QPushButton* keep);
    // A confirmed keypad entry; ignored unless this screen is shown. The text is wiped.
    void keyboard_execute(std::string& value);

    void on_pushButtonPassword_clicked();
    void on_pushButtonCalPassword_clicked();
    void on_pushButtonServicePassword_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class eUnlock
    {
        SERVICE,
        CALIBRATION,
        FACTORY_CALIBRATION
    };

    void BuildForm();
    void RetranslateForm();
    // Opens the hidden keypad for the focus.
    void OpenKeypad(Ui::eKeyboardFocus focus);
    void ComparePassword(const std::string& entry);
    void Unlock(eUnlock how);
    void Relock();
    void ShowLock(bool locked);
    void ChangePassword(Ui::eKeyboardFocus focus, const std::string& entry);
    void RunScript(const char* script);
    // A change-password button clicked: keypad or menu.
    void ChangePasswordClicked(QPushButton* button, Ui::eKeyboardFocus focus);

    bool locked = true;
    eUnlock unlockedAs = eUnlock::SERVICE; // while not locked
    // The salted hash of a new password's first entry, empty while none is pending.
    std::string pendingHash;

    QGroupBox* frameAppServiceTitle = nullptr;
    QLabel* textApp = nullptr;
    QLabel* iconApp = nullptr;
    QGroupBox* frameAppServiceField = nullptr;
    QLabel* iconLock = nullptr;
    QPushButton* pushButtonPassword = nullptr;
    QPushButton* pushButtonCalPassword = nullptr;
    QPushButton* pushButtonServicePassword = nullptr;
    QButtonGroup* settingsGroup = nullptr;
};
