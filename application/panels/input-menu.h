#pragma once
// The main menu (input 0): the screens as icon buttons on three pages, the barometer under them,
// and the third page locked until the service screen's password opens it for calibration or for
// service. It never shows a screen itself: it asks the window (change_app, change_input), and the
// window calls set_page for every screen change, so the menu follows changes made elsewhere.
//
// The menu's unlock slots are the one place that sets the instrument's menu unlock, which every
// other path (the window's select_app, remote commands) checks.
#include "application/panels/input-nag.h"
#include "instrument/main/ui-ids.h"

#include <QStackedWidget>

#include <array>

class QButtonGroup;
class QEvent;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

class Ui_InputMenu
{
public:
    QGroupBox* groupBoxMenuTitle = nullptr;
    QLabel* labelInputMenuText = nullptr;
    QGroupBox* groupBoxMenu = nullptr;
    QStackedWidget* frameInputMenu = nullptr;
    std::array<QGroupBox*, 3> pages{};
    QLabel* labelBarometer = nullptr;
    QPushButton* buttonPageBack = nullptr;
    QPushButton* buttonPageForward = nullptr;
    QWidget* pages_widget = nullptr;
    std::array<QLabel*, 3> dots{};
    QButtonGroup* settingsGroup = nullptr;

    QPushButton* buttonMenu_1_1_Home = nullptr;
    QPushButton* buttonMenu_1_2_Settings = nullptr;
    QPushButton* buttonMenu_1_3_EMM_Settings = nullptr;
    QPushButton* buttonMenu_1_4_Display = nullptr;
    QPushButton* buttonMenu_1_5_Head_Selection = nullptr;
    QPushButton* buttonMenu_1_6_Info = nullptr;
    QPushButton* buttonMenu_2_1_Remote = nullptr;
    QPushButton* buttonMenu_2_2_Troubleshooting = nullptr;
    std::array<QPushButton*, 4> unusedButtons{};
    QPushButton* buttonMenu_3_1_Service = nullptr;
    QPushButton* buttonMenu_3_2_Head_Data = nullptr;
    QPushButton* buttonMenu_3_3_Calibrate = nullptr;
    QPushButton* buttonMenu_3_4_Mass_Cal = nullptr;
    QPushButton* buttonMenu_3_5_Reference_Level = nullptr;
    QPushButton* buttonMenu_3_6_Cal_Data = nullptr;

    void setupUi(QStackedWidget* panel);
    void retranslateUi(QStackedWidget* panel);
};

class InputMenu : public QStackedWidget
{
    Q_OBJECT

public:
    static constexpr int REFRESH_MS = 250;

    explicit InputMenu(QWidget* parent = nullptr);

    // Releases every menu button but the one given; with none the group stops being exclusive,
    // so no button stays ticked.
    void PullAllExcept(QPushButton* keep);
    // The leave-screen check before going to target: 1 when it raised a prompt whose answer
    // completes or cancels the change, else 0.
    int ShowNags(Ui::eApp target);
    void show_touchcal_nag();
    void updateMenuIcons();

    // The page shown, 0 to 2.
    int page() const { return pageIndex; }

public slots:
    // The barometer readout and its hand-over to the head's uncertainty; only while the menu is
    // the current input.
    void update_text();
    void unlock_service(bool on);
    void unlock_cal(bool on);
    // Follows the screen now shown.
    void set_page(Ui::eApp app);

signals:
    void change_app(Ui::eApp app);
    void change_input(Ui::eInput input);
    void update_model_pending_mode(bool on);
    void update_kn_units_pending_mode(bool on);
    void update_motor_type_pending_mode(bool on);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonMenu_1_1_Home_clicked();
    void on_buttonMenu_1_2_Settings_clicked();
    void on_buttonMenu_1_3_EMM_Settings_clicked();
    void on_buttonMenu_1_4_Display_clicked();
    void on_buttonMenu_1_5_Head_Selection_clicked();
    void on_buttonMenu_1_6_Info_clicked();
    void on_buttonMenu_2_1_Remote_clicked();
    void on_buttonMenu_2_2_Troubleshooting_clicked();
    void on_buttonMenu_3_1_Service_clicked();
    void on_buttonMenu_3_2_Head_Data_clicked();
    void on_buttonMenu_3_3_Calibrate_clicked();
    void on_buttonMenu_3_4_Mass_Cal_clicked();
    void on_buttonMenu_3_5_Reference_Level_clicked();
    void on_buttonMenu_3_6_Cal_Data_clicked();
    void on_buttonPageForward_clicked();
    void on_buttonPageBack_clicked();

    void show_touchcal_screen(NagButtonResponse response);
    void HandleSaveNag(NagButtonResponse response);
    void HandleRestartLoadcellNag(NagButtonResponse response);

private:
    // A menu button pressed: its screen, or its service alternative while service is unlocked.
    void Press(QPushButton* button, Ui::eApp app, Ui::eApp serviceApp);
    void ShowPage(int page);
    void SetLockableIcons(int state);

    Ui_InputMenu ui;
    QTimer* refreshTimer = nullptr;
    QPushButton* selectedButton = nullptr;
    Ui::eApp pendingScreen = Ui::APP_HOME;
    int pageIndex = 0;
    bool serviceUnlocked = false;
};
