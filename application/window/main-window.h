#pragma once
// The main window: builds every screen and panel once, switches between them, drives the whole
// instrument from its five timers (the core's steps, with the window's own steps as its hooks
// in cWindowSeam) and draws the status box across the top.
#include "application/panels/input-nag.h"
#include "application/window/language.h"
#include "application/window/live-view.h"
#include "application/window/load-cell-messages.h"
#include "application/window/main-window-form.h"
#include "instrument/main/headmgr.h"
#include "instrument/utility/device.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/error.h"
#include "instrument/utility/option.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>

class QApplication;
class QTouchEventFilter;
class QTimer;
class QTranslator;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Keeps both and applies the stored language.
    void set_translator(QApplication* application, QTranslator* translator);

    // select_app on the one window; nothing while none exists (the installer, remote commands).
    static void switch_app(Ui::eApp app);
    static MainWindow* last_instance;

    // The form: every screen and panel, the stacks and the status box.
    const Ui_MainWindow& form() const { return *ui; }
    // The panel a return (35) goes back to: 0, 26 or 31.
    Ui::eInput remembered_input() const { return rememberedInput; }

public slots:
    void select_app(Ui::eApp app);
    void select_input(Ui::eInput input);
    void select_aux_input(int field);
    void update_current_app_text();
    void update_current_input_text();
    void update_field(int display);
    void update_motor_icon();
    void update_keylock_icon();
    void update_upgrade_icon();
    void update_remote_icon();
    void update_auxiliary_value();
    void request_update_display();
    void reboot();
    int once_after_boot();
    void select_language(Ui::eLanguage language);

    // The five timers' slots.
    void update_modules();
    void update_emm();
    void update_changes();
    void update_remote();
    void increment_uptime();

    // Answers of the window's prompts.
    void HandleHeadToDeleteNag(NagButtonResponse response);
    void HandleHeadSyncNag(NagButtonResponse response);

    void on_iconUpgrade_clicked();
    void on_iconMotor_clicked();
    void on_iconWarning_clicked();
    void on_buttonMenu_clicked();

signals:
    void information(std::string text);
    void information(std::string text, unsigned long ms, Ui::eInput next);
    void progress_bar(int percent);
    void smarthead_state(bool connected);
    void set_timeout(unsigned long ms, Ui::eInput next);
    void reset_head_data();
    void status(std::string text);
    void new_input(Ui::eInput input);
    void select_cal_device(int device);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void MakeConnections();
    // Each page's connections, one file each (main-window-wire-<page>.cpp).
    void WireHome();
    void WireCalibrate();
    void WireMassCal();
    void WireCalData();
    void WireMenu();
    void InstallWindowSteps();
    void registerTouchEventFilters();
    void ShowApp(Ui::eApp app, int previous);
    bool ShowInputPage(Ui::eInput input);
    void update_load_cell();
    void WindowChanges();
    void RemoteIndications();
    void GaugeAllowance(bool allowed, bool switchedToAbsolute);
    void RaiseHeadToDeletePrompt();
    void RaiseHeadSyncPrompt();
    void update_live_view();
    void SetIcon(QPushButton* button, const char* icon);

    QTouchEventFilter* touchFilter;
    std::unique_ptr<Ui_MainWindow> ui;
    QTimer* modulesTimer;
    QTimer* emmTimer;
    QTimer* changesTimer;
    QTimer* remoteTimer;
    QTimer* uptimeTimer;
    QApplication* application = nullptr;
    QTranslator* translator = nullptr;
    cError error;
    cOption option;
    bool selectingApp = false;
    // The language the window applied last, and the means to apply one.
    int currentLanguage = -1;
    cApplicationLanguage language;
    Ui::eInput rememberedInput = Ui::INPUT_MENU;
    std::optional<Ui::eDevice> lastCalDevice;
    // The entries the open head-file prompts ask about, taken when they were raised.
    std::optional<cHeadMgr::stHeadToDelete> headToDelete;
    std::optional<cHeadMgr::stHeadToSync> headsToSync;
    std::optional<bool> wasGaugeEnabled;
    // Tries left to give the head its motor and valves back after the load-cell service screen.
    static constexpr int BOARD_RESTORE_TRIES = 3;
    int boardRestoreTries = 0;
    int updateIcon = 0;
    int displayUpdate = 0;
    cLiveView liveView;
    cLoadCellMessages loadCellMessages;
};
