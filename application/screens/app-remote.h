#pragma once
// AppRemote: screen 6. Two pages of name/value buttons for the remote interface: the command set,
// output terminator, GPIB address and RS-232 settings, then the Ethernet settings and the MAC
// address. Choices are made in the selection panels; addresses and the port are typed on the
// keypad and handed to the remote manager and the Ethernet port, which check, apply and store
// them. The screen holds no setting and no copy of their checks.
#include "application/panels/keyboard-types.h"
#include "application/screens/screen-form.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/string-cvt.h"

#include <QWidget>

#include <string>

class MDualTextPushButton;
class QButtonGroup;
class QEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTouchEventFilter;

class AppRemote : public QWidget
{
    Q_OBJECT

public:
    // The keypad's limit lines: what the GPIB port and the TCP port take.
    static constexpr const char* GPIB_LIMIT = "1   ≤x≤   30";
    static constexpr const char* PORT_LIMIT = "1024   ≤x≤   65535";

    explicit AppRemote(QWidget* parent = nullptr);
    ~AppRemote() override;

    // "<data>/<stop>/<parity>", the parity name empty outside 0 to 2.
    std::string BuildSerialFormatString();
    std::string BuildSerialEchoString();

signals:
    void change_input(Ui::eInput input);
    void parameter_error();

public slots:
    // The values of the page shown; nothing unless this screen is current.
    void update_text();
    int get_page() const { return page; }
    // Unchecks every button but the one given (all for nullptr); always true.
    bool PullAllExcept(QPushButton* keep);
    // A keypad entry; ignored unless this screen is current.
    void keyboard_execute(std::string& value);

    void on_buttonRemotePageForward_clicked();
    void on_buttonRemotePageBack_clicked();
    void on_buttonCommandSet_clicked();
    void on_buttonGpibAddress_clicked();
    void on_buttonBaud_clicked();
    void on_buttonSerialFormat_clicked();
    void on_buttonEcho_clicked();
    void on_buttonTerminationChar_clicked();
    void on_buttonIPAddress_clicked();
    void on_buttonNetmask_clicked();
    void on_buttonGateway_clicked();
    void on_buttonPort_clicked();
    void on_buttonDHCP_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildForm();
    void RetranslateForm();
    void next_page();
    void previous_page();
    void ShowPage(int shown);
    void update_icons();
    // The style class, and the blocking filter unless touches are let through.
    void SetButtonStyle(QWidget* widget, const std::string& style, bool touchable);
    void OpenPanel(QPushButton* button, Ui::eInput input);
    void OpenKeypad(QPushButton* button, Ui::eKeyboardFocus focus, Ui::eKeyboardType kind, unsigned length,
                    const char* limit);
    bool Apply(int focus);

    cStringCvt entry;
    QTouchEventFilter* blocker = nullptr;
    int page = 0;

    QStackedWidget* frameAppRemoteField = nullptr;
    QButtonGroup* settingsGroup = nullptr;
    QGroupBox* toolbarAppRemote = nullptr;
    QLabel* iconAppRemote = nullptr;
    QLabel* textAppRemote = nullptr;
    QGroupBox* groupRemoteButtons = nullptr;
    sPageRow pages;

    MDualTextPushButton* buttonCommandSet = nullptr;
    MDualTextPushButton* buttonTerminationChar = nullptr;
    MDualTextPushButton* buttonChecksum = nullptr;
    MDualTextPushButton* buttonGpibAddress = nullptr;
    MDualTextPushButton* buttonSpare1 = nullptr;
    MDualTextPushButton* buttonBaud = nullptr;
    MDualTextPushButton* buttonSerialFormat = nullptr;
    MDualTextPushButton* buttonEcho = nullptr;
    MDualTextPushButton* buttonIPAddress = nullptr;
    MDualTextPushButton* buttonNetmask = nullptr;
    MDualTextPushButton* buttonGateway = nullptr;
    MDualTextPushButton* buttonPort = nullptr;
    MDualTextPushButton* buttonDHCP = nullptr;
    MDualTextPushButton* buttonMacAddress = nullptr;
    MDualTextPushButton* buttonSpare3 = nullptr;
    MDualTextPushButton* buttonSpare4 = nullptr;
};
