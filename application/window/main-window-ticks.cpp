// The window's half of the five timers, the status box and the prompts the window raises.
#include "application/widgets/qt-helper.h"
#include "application/window/core-texts.h"
#include "application/window/head-file-prompts.h"
#include "application/window/main-window.h"

#include "application/screens/usb-files.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/periodic-work.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/communications/comm-ethernet.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/log.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

namespace
{
// Integer division, counted in calls of update_remote_icon. A REMOTE_MS of 10 would give 5, and
// one above 50 would give 0, which means a redraw on each call.
constexpr int REMOTE_ICON_TICKS = 50 / cPeriodicWork::REMOTE_MS;
// Counted in calls of RemoteIndications, not in milliseconds.
constexpr int REMOTE_CHANGE_TICKS = 500;
// Goes out with the result of a head sync, together with the panel that is to follow the message.
constexpr unsigned long SYNC_MESSAGE_MS = 5000;

// Looks the text up in the "MainWindow" context; Qt hands back the source text when there is no
// translation, so the result is usable in any language.
std::string Tr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text).toStdString();
}

// Plays a left click in the middle of the widget. sendEvent delivers at once and does not take the
// event over, so both events can live on the stack. A widget of 100 by 40 gets its click at (49,
// 19), since QRect counts its last pixel as 99 and 39.
void Click(QWidget* widget)
{
    const QPoint centre = widget->rect().center();
    const QPoint global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // The set of held buttons is the one after the event, hence NoButton here where the press had
    // LeftButton.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}
} // namespace

// The timer methods down to increment_uptime only pass the tick on; the work itself sits in
// cPeriodicWork.
void MainWindow::update_modules()
{
    cPeriodicWork::UpdateModules();
}

void MainWindow::update_emm()
{
    cPeriodicWork::UpdateEmm();
}

void MainWindow::update_changes()
{
    // The window's changes (its hook), then the console key.
    cPeriodicWork::UpdateChanges();
}

void MainWindow::update_remote()
{
    cPeriodicWork::UpdateRemote();
}

void MainWindow::increment_uptime()
{
    cPeriodicWork::IncrementUptime();
}

// Skips the tick until both the cell and the instrument manager exist. The last argument tells the
// messages whether the home screen is the one in view.
void MainWindow::update_load_cell()
{
    cLoadCell* cell = cObjects::loadCell;
    if (cell != nullptr && cObjects::instrumentMgr != nullptr)
        loadCellMessages.Update(*cell, *cObjects::instrumentMgr, cObjects::currentApp == Ui::APP_HOME);
}

// Gives 1 when the home screen is in view and its gravity check answers true, otherwise 0. On
// another screen the check is not called at all. It runs before the load cell follow-up, and the
// home text is refreshed last so that it shows the outcome.
int MainWindow::once_after_boot()
{
    const int result = cObjects::currentApp == Ui::APP_HOME && ui->frameAppHome->CheckLocalGravityWarning() ? 1 : 0;
    cPeriodicWork::AfterLoadCellInitialised();
    ui->frameAppHome->update_text();
    return result;
}

void MainWindow::GaugeAllowance(bool allowed, bool switchedToAbsolute)
{
    if (switchedToAbsolute)
        ui->frameAppHome->update_text();
    // The stored flag changes only while the pressure type panel is up. A change that comes while
    // another panel is shown therefore stays pending, and the first call with the panel in view
    // applies it.
    if (cObjects::currentInput == Ui::INPUT_PRESSURE_TYPE && wasGaugeEnabled != allowed)
    {
        wasGaugeEnabled = allowed;
        ui->frameInputPressureType->set_allow_gauge(allowed);
        ui->frameInputPressureType->update_text();
    }
}

// One pass over what may have changed since the last tick. The live view comes last, so a click it
// delivers acts on a window that this pass has already brought up to date.
void MainWindow::WindowChanges()
{
    if (cError::Change())
        update_field(9);
    // The load-cell service screen was left while the board could not take the head's values
    // back (a smart head plugged in starts its transfer as the window goes home): again once the
    // transfer is over, a few times at most, since each try waits for the board's answers.
    if (boardRestoreTries > 0 && !AppLoadCellService::HeadMemoryTransfer())
    {
        // Counted down before the try, so the last failure is the one that finds 0 and logs. With
        // 3 tries left, failures leave 2, then 1, then 0 and the log line; a success sets 0 at
        // once and ends the retries silently.
        --boardRestoreTries;
        if (AppLoadCellService::RestoreHeadSettings())
            boardRestoreTries = 0;
        else if (boardRestoreTries == 0)
            log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "motor and lubrication not restored\n");
    }
    update_motor_icon();
    update_keylock_icon();
    update_auxiliary_value();

    cInstrumentMgr* instrument = cObjects::instrumentMgr;
    if (instrument != nullptr)
    {
        if (instrument->getUpdateInformation())
        {
            // The text goes to the panel before the panel is selected, so it does not come up with
            // an older message.
            emit information(TranslateCoreText(instrument->getUpdateInformationText()));
            select_input(Ui::INPUT_INFORMATION);
            update_current_input_text();
            // The delay starts only once the message is up. A later pass that finds it over goes
            // back to the panel number the manager has kept.
            if (instrument->getUpdateInformationHasDelay())
                instrument->updateInformationDelayStart();
        }
        else if (instrument->getUpdateInformationDelayEnd())
            select_input(static_cast<Ui::eInput>(instrument->getUpdateInformationPreviousInput()));

        // Asked after the message branch, so the panel redrawn is the one that branch may just
        // have selected.
        if (instrument->getUpdateDisplay())
        {
            update_current_app_text();
            update_current_input_text();
        }
    }

    cHeadMgr* heads = cObjects::headMgr;
    // Both prompts wait for the menu panel, so they do not cut into an entry on another panel. At
    // most one is raised in a pass, and deletions go first; a pending sync gets its turn once the
    // menu is back and nothing is left to delete.
    if (heads != nullptr && cObjects::currentInput == Ui::INPUT_MENU)
    {
        if (heads->hasHeadsToDelete())
            RaiseHeadToDeletePrompt();
        else if (heads->hasHeadsToSync())
        {
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "heads to sync!");
            RaiseHeadSyncPrompt();
        }
    }

    if (cObjects::senMgr != nullptr)
    {
        const Ui::eDevice device = cObjects::senMgr->GetCalDevice();
        // Only a change is sent on, and it reaches both the calibration wizard and the calibration
        // data screen.
        if (lastCalDevice != device)
        {
            lastCalDevice = device;
            emit select_cal_device(device);
        }
    }
    update_live_view();
}

void MainWindow::RemoteIndications()
{
    cInstrumentMgr* instrument = cObjects::instrumentMgr;
    // The manager's language is the leading one. When it differs from the window's, the new
    // language is selected first, because the texts refreshed afterwards are to come out in it.
    if (instrument != nullptr && static_cast<int>(instrument->getLanguage()) != currentLanguage)
    {
        select_language(static_cast<Ui::eLanguage>(instrument->getLanguage()));
        update_current_app_text();
        update_current_input_text();
    }
    update_remote_icon();
    // From 0 the counter needs 501 calls to pass 500, so the remote state is looked at on the
    // 502nd call and the count begins again. GetRemoteChange is not asked in between.
    if (displayUpdate > REMOTE_CHANGE_TICKS)
    {
        displayUpdate = 0;
        if (cObjects::remoteMgr != nullptr && cObjects::remoteMgr->GetRemoteChange())
            update_field(4);
    }
    else
        ++displayUpdate;
}

// The loop index serves both as the home screen's field and as the manager's, so the first three
// eAuxiliaryField values have to be 0, 1 and 2 in the manager's order.
void MainWindow::update_auxiliary_value()
{
    if (cObjects::instrumentMgr == nullptr)
        return;
    for (unsigned field = 0; field < 3; ++field)
        ui->frameAppHome->update_auxiliary_value(static_cast<Ui::eAuxiliaryField>(field),
                                                 cObjects::instrumentMgr->getAuxiliaryDisplay(field));
}

// Only raises a flag; the redraw happens in a later WindowChanges pass, so the caller does not see
// it at once.
void MainWindow::request_update_display()
{
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->setUpdateDisplay(true);
}

// Needs a head manager and a waiting entry, since both are used without a test here; WindowChanges
// checks them before the call.
void MainWindow::RaiseHeadToDeletePrompt()
{
    // The answer acts on this entry, whatever the list holds by then.
    headToDelete = cObjects::headMgr->getHeadToDelete();
    ShowNag(QString::fromStdString(HeadToDeletePromptText(*headToDelete)), NAG_YES_NO, this,
            &MainWindow::HandleHeadToDeleteNag);
}

// Response 0 is passed on as true and any other as false. The entry is dropped whatever the
// answer, and the return to the menu panel lets WindowChanges raise the next prompt.
void MainWindow::HandleHeadToDeleteNag(NagButtonResponse response)
{
    if (headToDelete && cObjects::headMgr != nullptr)
        cObjects::headMgr->DeleteHeadToDelete(*headToDelete, response == 0);
    headToDelete.reset();
    select_input(Ui::INPUT_MENU);
}

// Has the same needs as the delete prompt. The list is kept until the answer comes, so the heads
// that are synced are those the text named.
void MainWindow::RaiseHeadSyncPrompt()
{
    headsToSync = cObjects::headMgr->getHeadsToSync();
    ShowNag(QString::fromStdString(HeadSyncPromptText(*cObjects::headMgr, *headsToSync)), NAG_LEFT_RIGHT, this,
            &MainWindow::HandleHeadSyncNag);
}

void MainWindow::HandleHeadSyncNag(NagButtonResponse response)
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "userResp:%u", static_cast<unsigned>(response));
    // The sync itself runs inside this expression, and only if a list is held and the manager
    // exists. Without either of them the user gets the "Sync failed" message.
    const bool synced =
        headsToSync && cObjects::headMgr != nullptr && cObjects::headMgr->syncHeads(*headsToSync, response == 0) != 0;
    // Cleared only after syncHeads has used the list.
    headsToSync.reset();
    select_input(Ui::INPUT_INFORMATION);
    emit information(Tr(synced ? "Sync successful\n" : "Sync failed\n"), SYNC_MESSAGE_MS, Ui::INPUT_MENU);
    update_current_input_text();
}

void MainWindow::update_live_view()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect geometry = screen->geometry();
    // The screen's size is handed over with each poll; an empty result means that there is no
    // click to deliver.
    const std::optional<QPoint> point = liveView.Poll(geometry.width(), geometry.height());
    if (!point)
        return;
    // childAt gives the innermost visible child at the point, or null when only the desktop itself
    // is there, and then the click is dropped.
    QWidget* target = ui->Desktop->childAt(ui->Desktop->mapFrom(this, *point));
    if (target != nullptr)
        Click(target);
}

// A QIcon does not tell which file it came from, so the path is also kept as a property that can
// be read back from the button.
void MainWindow::SetIcon(QPushButton* button, const char* icon)
{
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setProperty("iconName", QString::fromLatin1(icon));
}

// Refreshes one part of the window by number: 0 repaints both stacks, 1 the app stack, 2 the input
// stack, 4 the remote icon and 9 the warning icon. 3 and 5 to 8 are accepted without effect, and
// any other number is only logged.
void MainWindow::update_field(int display)
{
    // Lets callers ask for an update before the form is built.
    if (ui == nullptr || ui->iconStatusBox == nullptr)
        return;
    Ui_MainWindow& f = *ui;
    switch (display)
    {
    case 0:
        f.frameApp->repaint();
        f.frameInput->repaint();
        return;
    case 1:
        f.frameApp->repaint();
        return;
    case 2:
        f.frameInput->repaint();
        return;
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
        return;
    case 4:
    {
        const bool remote = cObjects::remoteMgr != nullptr && cObjects::remoteMgr->GetRemoteState();
        f.iconRemote->setPixmap(remote ? QPixmap(":/icons/remote_connection.png") : QPixmap());
        f.iconRemote->show();
        // While page 1 of the remote screen is up and Ethernet still waits for a DHCP server, its
        // text is refreshed too. The null tests stand before GetEthernet and its use, so their
        // order matters.
        if (cObjects::currentApp == Ui::APP_REMOTE && f.frameAppRemote->get_page() == 1 &&
            cObjects::remoteMgr != nullptr && cObjects::remoteMgr->GetEthernet() != nullptr &&
            cObjects::remoteMgr->GetEthernet()->IsWaitingForDhcpServer())
            f.frameAppRemote->update_text();
        return;
    }
    case 9:
    {
        // Lit while the display's queue holds errors, whether or not a client read the remote one.
        const bool lit = cError::sizeLocal() > 0 && cObjects::currentApp != Ui::APP_TROUBLESHOOT;
        // With two errors queued, the home screen gets the lit icon and the troubleshoot screen
        // the blank one. The button stays shown in both cases, but takes clicks only when lit.
        SetIcon(f.iconWarning, lit ? ":/icons/warning.png" : ":/icons/blank.png");
        f.iconWarning->setEnabled(lit);
        f.iconWarning->show();
        return;
    }
    default:
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Invalid update field:%d", display);
        return;
    }
}

// With a valid head the picture follows the motor's state; without one the motor is stopped and
// the button greyed.
void MainWindow::update_motor_icon()
{
    cHeadMgr* heads = cObjects::headMgr;
    cSensorBoard* board = cObjects::sensorBoard;
    if (heads == nullptr || board == nullptr)
        return;
    QPushButton* button = ui->iconMotor;
    std::string style = "ButtonInput";
    if (heads->isValidHeadSelected())
    {
        // The picture is touched only when the board reports a change. States without a case of
        // their own, such as MOTOR_ERR_SYNC, leave the last picture in place.
        if (board->getMotorStateChange())
            switch (board->getMotorState())
            {
            case Ui::MOTOR_ON:
            case Ui::MOTOR_SPIN_UP:
                SetIcon(button, ":/icons/motor_green.png");
                break;
            case Ui::MOTOR_SPIN_DOWN:
            case Ui::MOTOR_OFF:
                SetIcon(button, ":/icons/motor.png");
                break;
            case Ui::MOTOR_ERR_IDLE:
                SetIcon(button, ":/icons/motor-issue.png");
                break;
            default:
                break;
            }
    }
    else
    {
        // The motor must not run without a head. The test keeps this from sending a stop on each
        // tick while it is already off.
        if (board->getMotorOn())
            board->setMotorOn(false);
        SetIcon(button, ":/icons/motor.png");
        style = "ButtonInputGreyed";
    }
    // Greyed is a style only: a disabled button would swallow the click that brings up the "select
    // a head" prompt.
    if (!button->isEnabled())
        button->setEnabled(true);
    SetButtonStyleIfNotAlreadySet(button, style);
}

void MainWindow::update_keylock_icon()
{
    const bool locked = cObjects::instrumentMgr != nullptr && cObjects::instrumentMgr->getKeyLockEnabled();
    // isVisibleTo ignores whether the window itself is shown, whereas isVisible would be false for
    // a hidden window and hide the icon's real setting.
    if (ui->iconKeyLock->isVisibleTo(this) != locked)
        ui->iconKeyLock->setVisible(locked);
}

void MainWindow::update_upgrade_icon()
{
    QPushButton* icon = ui->iconUpgrade;
    if (!cFileSystem::usbDriveMounted())
    {
        // The enabled flag tells whether the removal is new, so the icon is hidden and repainted
        // once, not on each check.
        if (icon->isEnabled())
        {
            icon->setEnabled(false);
            icon->hide();
            icon->repaint();
        }
        // Not under a running copy or install: its last message stays in view.
        if (cObjects::currentApp == Ui::APP_UPGRADE && !UsbFiles::cLongOperation::Running())
        {
            select_app(Ui::APP_HOME);
            select_input(Ui::INPUT_MENU);
        }
    }
    else if (!icon->isEnabled())
    {
        icon->setEnabled(true);
        icon->show();
        icon->repaint();
    }
}

void MainWindow::update_remote_icon()
{
    // While remote is off nothing is counted or drawn here; update_field(4) is what clears the
    // picture.
    if (cObjects::remoteMgr == nullptr || !cObjects::remoteMgr->GetRemoteState())
        return;
    // The count goes up before the test, so with a limit of 5 the first five calls return and the
    // sixth redraws.
    if (++updateIcon <= REMOTE_ICON_TICKS)
        return;
    updateIcon = 0;
    ui->iconRemote->setPixmap(QPixmap(cRemoteMgr::GetRemoteActivity() ? ":/icons/remote_connection_activity.png"
                                                                      : ":/icons/remote_connection.png"));
    ui->iconRemote->show();
}

void MainWindow::on_iconUpgrade_clicked()
{
    select_app(Ui::APP_UPGRADE);
    select_input(Ui::INPUT_MENU);
}

// Toggles the motor, and explains itself when no valid head is selected.
void MainWindow::on_iconMotor_clicked()
{
    cHeadMgr* heads = cObjects::headMgr;
    cSensorBoard* board = cObjects::sensorBoard;
    if (heads == nullptr || board == nullptr)
        return;
    if (!heads->isValidHeadSelected())
    {
        ShowNag(QCoreApplication::translate("MainWindow", "Please select a head before starting the motor."), NAG_OK);
        return;
    }
    // Cleared before the state is read, so the choice below rests on what the board reports
    // afterwards.
    board->ClearMotorFault();
    const Ui::eMotorState state = board->getMotorState();
    // A motor that is spinning up is stopped even if getMotorOn is still false. While it is
    // spinning down or in MOTOR_ERR_SYNC the click is ignored, and from a state such as MOTOR_OFF
    // it starts.
    if (board->getMotorOn() || state == Ui::MOTOR_SPIN_UP)
        board->setMotorOn(false);
    else if (state == Ui::MOTOR_SPIN_DOWN || state == Ui::MOTOR_ERR_SPIN_DOWN || state == Ui::MOTOR_ERR_SYNC)
        return;
    else
        board->setMotorOn(true);
}

void MainWindow::on_iconWarning_clicked()
{
    select_input(Ui::INPUT_MENU);
    select_app(Ui::APP_TROUBLESHOOT);
}

void MainWindow::on_buttonMenu_clicked()
{
    select_input(Ui::INPUT_MENU);
}
