/*
 * Runs a three-page menu whose buttons request screen changes by signal, and refreshes a barometer
 * line on a timer. A click reaches Press, which picks the target by lock state and lets ShowNags
 * raise a prompt first; if one is raised, the target waits in pendingScreen until the answer's
 * handler emits the change or drops it. In the other direction, set_page makes the ticks and the
 * page follow a given screen without emitting anything. selectedButton, pageIndex and
 * serviceUnlocked carry the state between these calls. The last five buttons of page 3 change icon
 * and target with the lock state.
 */
#include "application/panels/input-menu.h"

#include "application/dialogs/selector-form.h"
#include "application/panels/panel-title.h"
#include "application/screens/app-load-cell-service.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/external-barometer.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVariant>

namespace
{
// The icon of the five lockable buttons from their creation on and whenever they are locked.
const char* const BLANK = ":icons/blank.png";

// The five lockable buttons of page 3 in their order, with their icon per state (locked,
// calibration, service).
struct sLockableIcons
{
    const char* calibration;
    const char* service;
};
const sLockableIcons LOCKABLE_ICONS[5] = {
    {":/icons/head.png", ":/icons/caldata.png"},  {":icons/linearity.png", ":icons/load-cell-service.png"},
    {":icons/calibrate.png", ":icons/timer.png"}, {":icons/head_height.png", ":icons/target_white.png"},
    {":icons/caldata.png", ":icons/options.png"},
};

// Builds a new font instead of changing the widget's own, so a weight or style set on the widget
// before is not carried over.
void SetPointSize(QWidget* widget, int points)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(points);
    widget->setFont(font);
}

// The button has no parent until the grid takes it, so the grid must already belong to a widget.
// The name must match an on_<name>_clicked slot for the click to arrive. A null icon leaves the
// button without one.
QPushButton* MenuButton(QGridLayout* grid, int row, int column, const char* name, const char* icon, int width,
                        int height)
{
    auto* button = new QPushButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    // Exclusivity is left to settingsGroup, which spans all three pages; auto-exclusion would
    // reach only siblings on one page.
    button->setAutoExclusive(false);
    button->setProperty("Tag", QStringList{QStringLiteral("ButtonInput"), QStringLiteral("ButtonMenu")});
    if (icon != nullptr)
        button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(width, height));
    grid->addWidget(button, row, column);
    return button;
}

// Serves both kinds of prompt: YES accepts a yes/no question and OK an OK/cancel one. Any other
// response counts as a refusal.
bool Accepted(NagButtonResponse response)
{
    return response == NAG_RESPONSE_YES || response == NAG_RESPONSE_OK;
}
} // namespace

// The panel is itself a stacked widget, but its parts are placed on it as plain children with
// fixed geometry. The pages that turn are those of the inner stack, frameInputMenu.
void Ui_InputMenu::setupUi(QStackedWidget* panel)
{
    panel->setObjectName(QStringLiteral("InputMenu"));
    panel->resize(272, 480);
    panel->setProperty("Tag", QStringList{QStringLiteral("FieldInput")});

    const sPanelTitle title = AddPanelTitle(panel, "groupBoxMenuTitle", "labelInputMenuText", 48);
    groupBoxMenuTitle = title.box;
    labelInputMenuText = title.label;
    SetPointSize(labelInputMenuText, 16);

    groupBoxMenu = new QGroupBox(panel);
    groupBoxMenu->setObjectName(QStringLiteral("groupBoxMenu"));
    groupBoxMenu->setGeometry(0, 50, 271, 381);
    groupBoxMenu->setFlat(true);
    groupBoxMenu->setProperty("Tag", QStringList{QStringLiteral("FieldInput")});

    frameInputMenu = new QStackedWidget(groupBoxMenu);
    frameInputMenu->setObjectName(QStringLiteral("frameInputMenu"));
    frameInputMenu->setGeometry(0, 0, 272, 362);
    frameInputMenu->setProperty("Tag", QStringList{QStringLiteral("FieldInput")});
    QGridLayout* grids[3];
    const char* pageNames[3] = {"frameInputMenuPage1", "frameInputMenuPage2", "frameInputMenuPage3"};
    const char* holderNames[3] = {"gridLayoutWidget", "gridLayoutWidget_2", "gridLayoutWidget_3"};
    const char* gridNames[3] = {"gridLayoutMenu_p1", "gridLayoutMenu_p2", "gridLayoutMenu_p3"};
    for (int i = 0; i < 3; ++i)
    {
        pages[i] = new QGroupBox;
        pages[i]->setObjectName(QString::fromLatin1(pageNames[i]));
        pages[i]->setProperty("Tag", QStringList{QStringLiteral("FieldInput")});
        // The holder carries the grid, so the buttons become grandchildren of the page; the group
        // loop further down relies on a recursive search to find them.
        auto* holder = new QWidget(pages[i]);
        holder->setObjectName(QString::fromLatin1(holderNames[i]));
        holder->setGeometry(10, 10, 251, 351);
        grids[i] = new QGridLayout(holder);
        grids[i]->setObjectName(QString::fromLatin1(gridNames[i]));
        grids[i]->setSpacing(10);
        grids[i]->setContentsMargins(0, 0, 0, 0);
        frameInputMenu->addWidget(pages[i]);
    }

    buttonMenu_1_1_Home = MenuButton(grids[0], 0, 0, "buttonMenu_1_1_Home", ":/icons/home.png", 64, 64);
    buttonMenu_1_2_Settings = MenuButton(grids[0], 0, 1, "buttonMenu_1_2_Settings", ":/icons/settings.png", 64, 64);
    buttonMenu_1_3_EMM_Settings =
        MenuButton(grids[0], 1, 0, "buttonMenu_1_3_EMM_Settings", ":/icons/cloud.png", 70, 70);
    buttonMenu_1_4_Display = MenuButton(grids[0], 1, 1, "buttonMenu_1_4_Display", ":/icons/display.png", 64, 64);
    buttonMenu_1_5_Head_Selection =
        MenuButton(grids[0], 2, 0, "buttonMenu_1_5_Head_Selection", ":/icons/head.png", 60, 60);
    buttonMenu_1_6_Info = MenuButton(grids[0], 2, 1, "buttonMenu_1_6_Info", ":/icons/info.png", 52, 52);
    // Lets the Return key work as a click on this button.
    buttonMenu_1_6_Info->setShortcut(QKeySequence(Qt::Key_Return));
    buttonMenu_1_6_Info->setAutoRepeatInterval(100);

    buttonMenu_2_1_Remote =
        MenuButton(grids[1], 0, 0, "buttonMenu_2_1_Remote", ":/icons/remote_connection.png", 70, 70);
    buttonMenu_2_2_Troubleshooting =
        MenuButton(grids[1], 0, 1, "buttonMenu_2_2_Troubleshooting", ":/icons/warning_grey.png", 56, 56);
    buttonMenu_2_2_Troubleshooting->setFixedSize(102, 82);
    const char* unusedNames[4] = {"buttonMenu_2_3", "buttonMenu_2_4", "buttonMenu_2_5", "buttonMenu_2_6"};
    for (int i = 0; i < 4; ++i)
    {
        // Fills the two rows below the first: i = 0 to 3 gives the cells (1,0), (1,1), (2,0) and
        // (2,1).
        unusedButtons[i] = MenuButton(grids[1], 1 + i / 2, i % 2, unusedNames[i], nullptr, 64, 64);
        unusedButtons[i]->setEnabled(false);
    }

    buttonMenu_3_1_Service = MenuButton(grids[2], 0, 0, "buttonMenu_3_1_Service", ":/icons/service.png", 64, 64);
    // This button and the next four start blank; SetLockableIcons gives them their icon, and their
    // enabled state, with each change of lock state.
    buttonMenu_3_2_Head_Data = MenuButton(grids[2], 0, 1, "buttonMenu_3_2_Head_Data", BLANK, 64, 64);
    buttonMenu_3_3_Calibrate = MenuButton(grids[2], 1, 0, "buttonMenu_3_3_Calibrate", BLANK, 60, 52);
    buttonMenu_3_4_Mass_Cal = MenuButton(grids[2], 1, 1, "buttonMenu_3_4_Mass_Cal", BLANK, 64, 52);
    buttonMenu_3_5_Reference_Level = MenuButton(grids[2], 2, 0, "buttonMenu_3_5_Reference_Level", BLANK, 64, 40);
    buttonMenu_3_6_Cal_Data = MenuButton(grids[2], 2, 1, "buttonMenu_3_6_Cal_Data", BLANK, 64, 52);

    // A child of the box around the stack, not of a page, so it stays in view while the pages
    // turn.
    labelBarometer = new QLabel(groupBoxMenu);
    labelBarometer->setObjectName(QStringLiteral("labelBarometer"));
    labelBarometer->setGeometry(10, 360, 251, 20);
    SetPointSize(labelBarometer, 11);
    labelBarometer->setAlignment(Qt::AlignCenter);

    buttonPageBack = NewPageButton(panel, false);
    buttonPageBack->setFixedSize(62, 42);
    buttonPageForward = NewPageButton(panel, true);
    buttonPageForward->setFixedSize(62, 42);

    pages_widget = new QWidget(panel);
    pages_widget->setObjectName(QStringLiteral("pages_widget"));
    pages_widget->setGeometry(70, 435, 132, 42);
    auto* row = new QHBoxLayout(pages_widget);
    row->setSpacing(6);
    row->setContentsMargins(25, 0, 25, 0);
    const char* dotNames[3] = {"iconMenuPage1", "iconMenuPage2", "iconMenuPage3"};
    for (int i = 0; i < 3; ++i)
    {
        dots[i] = new QLabel(pages_widget);
        dots[i]->setObjectName(QString::fromLatin1(dotNames[i]));
        dots[i]->setMaximumSize(16, 16);
        dots[i]->setScaledContents(true);
        dots[i]->setAlignment(Qt::AlignCenter);
        row->addWidget(dots[i]);
    }

    settingsGroup = new QButtonGroup(panel);
    settingsGroup->setObjectName(QStringLiteral("settingsGroup"));
    // PullAllExcept switches exclusivity on and off later, depending on whether a button is to
    // stay ticked.
    settingsGroup->setExclusive(false);
    // Must run after all the menu buttons exist. The page turning buttons are children of the
    // panel, not of a page, so they stay out of the group and never disturb the ticks.
    for (QGroupBox* page : pages)
        for (QPushButton* button : page->findChildren<QPushButton*>())
            settingsGroup->addButton(button);

    retranslateUi(panel);
    frameInputMenu->setCurrentIndex(0);
    // Connects by object name, so each widget has to be named and placed under the panel before
    // this call.
    QMetaObject::connectSlotsByName(panel);
}

void Ui_InputMenu::retranslateUi(QStackedWidget*)
{
    labelInputMenuText->setText(QCoreApplication::translate("InputMenu", "Menu"));
}

// The widgets must exist before anything else here touches them. unlock_cal(false) puts the
// lockable buttons in the locked state and reports that state to the instrument manager if there
// is one.
InputMenu::InputMenu(QWidget* parent) : QStackedWidget(parent), refreshTimer(new QTimer(this))
{
    ui.setupUi(this);
    ui.buttonMenu_1_1_Home->setChecked(true);
    connect(refreshTimer, &QTimer::timeout, this, &InputMenu::update_text);
    unlock_cal(false);
    updateMenuIcons();
    // Runs on while other panels are shown; update_text then returns at once.
    refreshTimer->start(REFRESH_MS);
}

// An exclusive group refuses to untick its last checked button, so exclusivity goes off when no
// button is to be kept and on when one is.
void InputMenu::PullAllExcept(QPushButton* keep)
{
    ui.settingsGroup->setExclusive(keep != nullptr);
    PullAllButtonsExcept(ui.settingsGroup, keep);
}

// Both possible targets come from the slot, and serviceUnlocked picks one. Example: the Head Data
// button leads to APP_HEAD in the calibration state and to APP_DATA in the service state. Pressing
// the button already selected emits nothing.
void InputMenu::Press(QPushButton* button, Ui::eApp app, Ui::eApp serviceApp)
{
    const Ui::eApp target = serviceUnlocked ? serviceApp : app;
    if (button == selectedButton)
    {
        // The press ticked it again through the group; it stays the one ticked.
        button->setChecked(true);
        return;
    }
    if (ShowNags(target) == 1)
    {
        // The prompt's answer completes or cancels the change; until then the shown screen's
        // button stays the one ticked.
        if (selectedButton != nullptr)
            selectedButton->setChecked(true);
        else
            button->setChecked(false);
        return;
    }
    // Recorded before any signal goes out, so a receiver that calls back into the menu finds the
    // new selection in place.
    selectedButton = button;
    PullAllExcept(button);
    // In the service state this button leads to a question instead of a screen; change_app follows
    // from show_touchcal_screen if the answer is yes.
    if (button == ui.buttonMenu_3_5_Reference_Level && serviceUnlocked)
        show_touchcal_nag();
    else
        emit change_app(target);
}

// Does the work of leaving the current screen and returns 1 if a prompt was raised, in which case
// the caller must not change the screen itself. Example: leaving APP_LOAD_CELL_SERVICE for
// APP_HOME with the load cell offline stores APP_HOME, restores the head settings, asks about a
// restart and returns 1; with the cell in another state it returns 0.
int InputMenu::ShowNags(Ui::eApp target)
{
    const int current = cObjects::currentApp;
    int result = 0;
    bool loadCellStep = false;
    cInstrumentMgr* instrument = cObjects::instrumentMgr;
    if (instrument != nullptr && instrument->getCurrentHeadSaveRequired())
    {
        // Stored before the prompt is raised, because the handlers receive only the response and
        // read the target from here.
        pendingScreen = target;
        switch (current)
        {
        case Ui::APP_HEAD:
        case Ui::APP_CAL_DATA:
            ShowNag(tr("Warning! Changes will be lost.\n\nContinue?"), NAG_OK_CANCEL, this, &InputMenu::HandleSaveNag);
            result = 1;
            break;
        case Ui::APP_CALIBRATE:
        case Ui::APP_MASS_CAL:
            ShowNag(tr("Warning! Linearity changes will be lost.\n\nContinue?"), NAG_OK_CANCEL, this,
                    &InputMenu::HandleSaveNag);
            result = 1;
            break;
        // The load cell screen gets no warning about unsaved changes; it shares the step below
        // with the case where nothing needs saving.
        case Ui::APP_LOAD_CELL_SERVICE:
            loadCellStep = true;
            break;
        default:
            // No prompt on the remaining screens: the result stays 0 and the caller goes on with
            // its own target, so nothing is left waiting.
            pendingScreen = Ui::APP_HOME;
            break;
        }
    }
    else if (current == Ui::APP_LOAD_CELL_SERVICE)
    {
        pendingScreen = target;
        loadCellStep = true;
    }
    if (loadCellStep)
    {
        // Happens on every departure from the load cell screen, before the state is looked at;
        // only the question depends on the cell being offline.
        AppLoadCellService::RestoreHeadSettings();
        if (cObjects::loadCell != nullptr && cObjects::loadCell->getState() == cLoadCell::LOADCELL_OFFLINE)
        {
            ShowNag(tr("Restart load cell?"), NAG_YES_NO, this, &InputMenu::HandleRestartLoadcellNag);
            result = 1;
        }
    }
    // Runs whether or not a prompt was raised. The head screen is told by signals to end its three
    // pending modes; from any other screen the head manager's edit mode is switched off directly.
    if (current == Ui::APP_HEAD)
    {
        emit update_kn_units_pending_mode(false);
        emit update_model_pending_mode(false);
        emit update_motor_type_pending_mode(false);
    }
    else if (cObjects::headMgr != nullptr)
        cObjects::headMgr->setNewHeadEditMode(false);
    return result;
}

// Takes the stored target and resets it to APP_HOME first, so no old target is left behind
// whichever way the answer goes. A refusal asks for the menu panel without emitting change_app.
void InputMenu::HandleSaveNag(NagButtonResponse response)
{
    const Ui::eApp target = pendingScreen;
    pendingScreen = Ui::APP_HOME;
    if (!Accepted(response))
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    // This target has a question of its own, so the change is left to show_touchcal_screen.
    if (target == Ui::APP_TOUCHSCREEN_CALIBRATION)
    {
        show_touchcal_nag();
        return;
    }
    // Drops the save mark ahead of the change, so that ShowNags does not ask again about changes
    // the user has just given up.
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
    emit change_app(target);
    emit change_input(Ui::INPUT_MENU);
}

// Unlike the save prompt, a refusal here does not cancel the change: the answer decides only
// whether the load cell is rebooted, and the stored screen is requested either way.
void InputMenu::HandleRestartLoadcellNag(NagButtonResponse response)
{
    if (Accepted(response) && cObjects::headMgr != nullptr)
        cObjects::headMgr->RebootLoadCell();
    emit change_app(pendingScreen);
    emit change_input(Ui::INPUT_MENU);
}

void InputMenu::show_touchcal_nag()
{
    ShowNag(tr("Perform touchscreen calibration?"), NAG_YES_NO, this, &InputMenu::show_touchcal_screen);
}

// Tests for YES alone, as the prompt is a yes/no one; any other response brings the menu panel
// back.
void InputMenu::show_touchcal_screen(NagButtonResponse response)
{
    if (response == NAG_RESPONSE_YES)
        emit change_app(Ui::APP_TOUCHSCREEN_CALIBRATION);
    else
        emit change_input(Ui::INPUT_MENU);
}

// Makes the menu match a screen that is already chosen. It ticks buttons with setChecked, which
// emits no clicked signal, so Press does not run and no change is requested in return.
void InputMenu::set_page(Ui::eApp app)
{
    struct sRow
    {
        Ui::eApp app;
        QPushButton* button;
        int page;
    };
    // Screens that share a button are the two targets its slot hands to Press, so both rows must
    // name that button. APP_CALIBRATE and APP_LOAD_CELL_SERVICE, for example, both tick Calibrate
    // on page index 2.
    const sRow rows[] = {
        {Ui::APP_HOME, ui.buttonMenu_1_1_Home, 0},
        {Ui::APP_SETTINGS, ui.buttonMenu_1_2_Settings, 0},
        {Ui::APP_EMM_SETTINGS, ui.buttonMenu_1_3_EMM_Settings, 0},
        {Ui::APP_DISPLAY, ui.buttonMenu_1_4_Display, 0},
        {Ui::APP_HEAD_DATA, ui.buttonMenu_1_5_Head_Selection, 0},
        {Ui::APP_INFO, ui.buttonMenu_1_6_Info, 0},
        {Ui::APP_REMOTE, ui.buttonMenu_2_1_Remote, 1},
        {Ui::APP_TROUBLESHOOT, ui.buttonMenu_2_2_Troubleshooting, 1},
        {Ui::APP_SERVICE, ui.buttonMenu_3_1_Service, 2},
        {Ui::APP_HEAD, ui.buttonMenu_3_2_Head_Data, 2},
        {Ui::APP_DATA, ui.buttonMenu_3_2_Head_Data, 2},
        {Ui::APP_CALIBRATE, ui.buttonMenu_3_3_Calibrate, 2},
        {Ui::APP_LOAD_CELL_SERVICE, ui.buttonMenu_3_3_Calibrate, 2},
        {Ui::APP_MASS_CAL, ui.buttonMenu_3_4_Mass_Cal, 2},
        {Ui::APP_USAGE, ui.buttonMenu_3_4_Mass_Cal, 2},
        {Ui::APP_REFERENCE_LEVEL, ui.buttonMenu_3_5_Reference_Level, 2},
        {Ui::APP_CAL_DATA, ui.buttonMenu_3_6_Cal_Data, 2},
        {Ui::APP_OPTIONS, ui.buttonMenu_3_6_Cal_Data, 2},
    };
    for (const sRow& row : rows)
    {
        if (row.app != app)
            continue;
        selectedButton = row.button;
        row.button->setChecked(true);
        PullAllExcept(row.button);
        ShowPage(row.page);
        return;
    }
    // These screens leave no button ticked. With the selection null, the next press of any button
    // counts as a change, even of the one selected before.
    if (app == Ui::APP_UPGRADE || app == Ui::APP_TOUCHSCREEN_CALIBRATION || app == Ui::APP_INSTALLER_PROGRESS)
    {
        selectedButton = nullptr;
        PullAllExcept(nullptr);
    }
    else
    {
        // A screen outside the table keeps the earlier selection and page; the tick is set again
        // in case a click had moved it.
        if (selectedButton != nullptr)
            selectedButton->setChecked(true);
        PullAllExcept(selectedButton);
    }
    updateMenuIcons();
}

// The one place where pageIndex changes together with the stack and the dots; the page slots count
// from pageIndex, so the three must agree.
void InputMenu::ShowPage(int page)
{
    pageIndex = page;
    ui.frameInputMenu->setCurrentIndex(page);
    updateMenuIcons();
}

void InputMenu::on_buttonPageForward_clicked()
{
    ShowPage(TurnedPage(pageIndex, ui.frameInputMenu->count(), true));
}

void InputMenu::on_buttonPageBack_clicked()
{
    ShowPage(TurnedPage(pageIndex, ui.frameInputMenu->count(), false));
}

void InputMenu::updateMenuIcons()
{
    const QPixmap active(QStringLiteral(":/icons/circle_active.png"));
    const QPixmap inactive(QStringLiteral(":/icons/circle.png"));
    for (int i = 0; i < 3; ++i)
        ui.dots[i]->setPixmap(i == pageIndex ? active : inactive);
}

// Called by the timer, and does nothing unless the menu is the current input. Besides the label it
// passes the barometer state to the head manager, so those values too are refreshed only while the
// menu is shown.
void InputMenu::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_MENU))
        return;
    // One repaint for the new text, not one per change.
    const cUpdatesOff updatesOff(this);
    // Kept for the life of the process: one text, refilled four times a second.
    static QString text;
    cHeadMgr* heads = cObjects::headMgr;
    cExternalBarometer* external = cObjects::externalBarometer;
    cBarometer* internal = cObjects::barometer;
    // An initialised external barometer takes precedence; the internal one is read only when there
    // is none.
    if (external != nullptr && external->isInitialized())
    {
        text = QString::fromStdString(external->getPressureString() + " ") +
               QString::fromUtf8(Pressure::get_local_units_string(external->getUnits()));
        if (heads != nullptr)
        {
            heads->SetUncertaintyUseBaro(true);
            heads->SetUncertaintyBaroDquartz(external->isDquartz());
            heads->SetUncertaintyBaroReading(external->getPressure());
        }
    }
    else if (internal != nullptr && internal->isInitialized())
    {
        text = QString::fromStdString(internal->getPressureString() + " ") +
               QString::fromUtf8(Pressure::get_local_units_string(internal->getUnits()));
        if (heads != nullptr)
        {
            heads->SetUncertaintyUseBaro(true);
            // Always false for the internal barometer; only the external one can report this
            // property.
            heads->SetUncertaintyBaroDquartz(false);
            heads->SetUncertaintyBaroReading(internal->getPressure());
        }
    }
    else
    {
        // With no barometer the line is emptied and its use switched off. The last reading is not
        // overwritten, only no longer marked for use.
        text.clear();
        if (heads != nullptr)
        {
            heads->SetUncertaintyUseBaro(false);
            heads->SetUncertaintyBaroDquartz(false);
        }
    }
    // Sets the label only when the text differs, so an unchanged pressure costs no redraw on each
    // tick.
    if (ui.labelBarometer->text() != text)
        ui.labelBarometer->setText(text);
}

// Puts one lock state on all five buttons and then reports it to the instrument manager. The array
// order must match LOCKABLE_ICONS.
void InputMenu::SetLockableIcons(int state)
{
    QPushButton* const buttons[5] = {ui.buttonMenu_3_2_Head_Data, ui.buttonMenu_3_3_Calibrate,
                                     ui.buttonMenu_3_4_Mass_Cal, ui.buttonMenu_3_5_Reference_Level,
                                     ui.buttonMenu_3_6_Cal_Data};
    for (int i = 0; i < 5; ++i)
    {
        // Any state other than service or calibration gets the blank icon, but only MENU_LOCKED
        // disables the buttons.
        const char* icon = state == Ui::MENU_SERVICE       ? LOCKABLE_ICONS[i].service
                           : state == Ui::MENU_CALIBRATION ? LOCKABLE_ICONS[i].calibration
                                                           : BLANK;
        buttons[i]->setEnabled(state != Ui::MENU_LOCKED);
        buttons[i]->setIcon(QIcon(QString::fromLatin1(icon)));
    }
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->setMenuUnlock(static_cast<Ui::eMenuUnlock>(state));
}

// Switching on clears serviceUnlocked, so the shared buttons lead to their calibration screens.
// Switching off leaves the flag alone: the five buttons whose target depends on it are disabled
// then, and the others pass the same screen twice.
void InputMenu::unlock_cal(bool on)
{
    if (on)
        serviceUnlocked = false;
    SetLockableIcons(on ? Ui::MENU_CALIBRATION : Ui::MENU_LOCKED);
}

// Counterpart of unlock_cal: the states replace each other, so the last call decides icons and
// targets. Switching off locks the buttons whichever state was on.
void InputMenu::unlock_service(bool on)
{
    if (on)
        serviceUnlocked = true;
    SetLockableIcons(on ? Ui::MENU_SERVICE : Ui::MENU_LOCKED);
}

// Only the title has a translated text here, so a language change needs no rebuilding; the base
// class still gets the event.
void InputMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
    QStackedWidget::changeEvent(event);
}

// The slots from here on are connected by name through connectSlotsByName, so renaming one means
// renaming its button's object name as well. Passing the same screen twice makes a button
// independent of the lock state.
void InputMenu::on_buttonMenu_1_1_Home_clicked()
{
    Press(ui.buttonMenu_1_1_Home, Ui::APP_HOME, Ui::APP_HOME);
}
void InputMenu::on_buttonMenu_1_2_Settings_clicked()
{
    Press(ui.buttonMenu_1_2_Settings, Ui::APP_SETTINGS, Ui::APP_SETTINGS);
}
void InputMenu::on_buttonMenu_1_3_EMM_Settings_clicked()
{
    Press(ui.buttonMenu_1_3_EMM_Settings, Ui::APP_EMM_SETTINGS, Ui::APP_EMM_SETTINGS);
}
void InputMenu::on_buttonMenu_1_4_Display_clicked()
{
    Press(ui.buttonMenu_1_4_Display, Ui::APP_DISPLAY, Ui::APP_DISPLAY);
}
void InputMenu::on_buttonMenu_1_5_Head_Selection_clicked()
{
    Press(ui.buttonMenu_1_5_Head_Selection, Ui::APP_HEAD_DATA, Ui::APP_HEAD_DATA);
}
void InputMenu::on_buttonMenu_1_6_Info_clicked()
{
    Press(ui.buttonMenu_1_6_Info, Ui::APP_INFO, Ui::APP_INFO);
}
void InputMenu::on_buttonMenu_2_1_Remote_clicked()
{
    Press(ui.buttonMenu_2_1_Remote, Ui::APP_REMOTE, Ui::APP_REMOTE);
}
void InputMenu::on_buttonMenu_2_2_Troubleshooting_clicked()
{
    Press(ui.buttonMenu_2_2_Troubleshooting, Ui::APP_TROUBLESHOOT, Ui::APP_TROUBLESHOOT);
}
void InputMenu::on_buttonMenu_3_1_Service_clicked()
{
    Press(ui.buttonMenu_3_1_Service, Ui::APP_SERVICE, Ui::APP_SERVICE);
}
// The first of the five slots with two targets: the calibration screen comes first, the service
// screen second.
void InputMenu::on_buttonMenu_3_2_Head_Data_clicked()
{
    Press(ui.buttonMenu_3_2_Head_Data, Ui::APP_HEAD, Ui::APP_DATA);
}
void InputMenu::on_buttonMenu_3_3_Calibrate_clicked()
{
    Press(ui.buttonMenu_3_3_Calibrate, Ui::APP_CALIBRATE, Ui::APP_LOAD_CELL_SERVICE);
}
void InputMenu::on_buttonMenu_3_4_Mass_Cal_clicked()
{
    Press(ui.buttonMenu_3_4_Mass_Cal, Ui::APP_MASS_CAL, Ui::APP_USAGE);
}
// In the service state Press does not request the second screen directly but asks for confirmation
// first.
void InputMenu::on_buttonMenu_3_5_Reference_Level_clicked()
{
    Press(ui.buttonMenu_3_5_Reference_Level, Ui::APP_REFERENCE_LEVEL, Ui::APP_TOUCHSCREEN_CALIBRATION);
}
void InputMenu::on_buttonMenu_3_6_Cal_Data_clicked()
{
    Press(ui.buttonMenu_3_6_Cal_Data, Ui::APP_CAL_DATA, Ui::APP_OPTIONS);
}
