// The window's construction, the switching between screens and panels, the physical keys and
// the wiring between screens, panels and the window.
#include "application/window/main-window.h"

#include "application/screens/installer-display.h"
#include "application/window/smart-head-prompts.h"
#include "application/widgets/touch-event-filter.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/periodic-work.h"
#include "instrument/main/program-objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/log.h"
#include "instrument/utility/window-seam.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <initializer_list>

// Builds the window and keeps two choices in step: the screen in the app stack and the panel in
// the input stack, whose numbers are shared through cObjects::currentApp and
// cObjects::currentInput. Page signals and the hooks called by the instrument's steps lead to
// select_app and select_input, which store the number and hand the page work to ShowApp and
// ShowInputPage. Opening the menu panel or going back also shows the current screen again, so each
// screen has to cope with being shown twice. The pointer here lets static callers reach the window
// while it exists.
MainWindow* MainWindow::last_instance = nullptr;

namespace
{
// A page's refresh slot, whatever its class; every screen and panel has one.
void Refresh(QWidget* page)
{
    // The call goes by name through Qt's meta-object, so the pages need no common base class. A
    // page without a matching slot is noticed only at run time: invokeMethod returns false and the
    // page stays as it was. The direct connection runs the slot before this function returns.
    if (page != nullptr)
        QMetaObject::invokeMethod(page, "update_text", Qt::DirectConnection);
}

// Releases a screen's pressed buttons when the page is one of that class; whether it was.
template <class Screen>
bool Release(QWidget* page)
{
    // The cast gives null for a null page as well as for a page of another class, so both count as
    // not released.
    auto* screen = qobject_cast<Screen*>(page);
    if (screen != nullptr)
        screen->PullAllExcept(nullptr);
    // ReleaseButtons chains these results with ||, so the first class that matches ends the search
    // and the remaining casts are not tried.
    return screen != nullptr;
}

// Releases the screen's pressed buttons: a button left pressed
// after its panel closed would take the next touch only to close a panel no longer shown.
void ReleaseButtons(QWidget* page)
{
    (void)(Release<AppHome>(page) || Release<AppHeadData>(page) ||
           Release<AppreferenceLevel>(page) || Release<AppSettings>(page) || Release<AppEmmSettings>(page) ||
           Release<AppDisplay>(page) || Release<AppRemote>(page));
}
} // namespace

// The order of the steps counts. The pages must exist before filters and connections can be
// attached to them, and the connections must exist before the first switch sends its signals. The
// timers are children of the window, so Qt deletes them with it.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), touchFilter(new QTouchEventFilter(false, this)), ui(std::make_unique<Ui_MainWindow>()), modulesTimer(new QTimer(this)),
      emmTimer(new QTimer(this)), changesTimer(new QTimer(this)), remoteTimer(new QTimer(this)),
      uptimeTimer(new QTimer(this)),
      loadCellMessages({[this](const std::string& text) { emit information(text); },
                        [this](const std::string& text, unsigned long ms, Ui::eInput next) {
                            // This form also carries a time and the panel to show next; it leaves
                            // through the three-argument information signal, which MakeConnections
                            // ties to the timed set_text.
                            emit information(text, ms, next);
                        },
                        [this](const std::string& text) { emit status(text); },
                        [](const QString& text) { ShowNag(text, NAG_OK); },
                        [this] { select_input(Ui::INPUT_INFORMATION); }, [this] { return once_after_boot(); }})
{
    ConstructProgramManagers();
    ui->setupUi(this);
    // From here on the static switch_app reaches this window. A window built later would take the
    // place over.
    last_instance = this;

    setFocusPolicy(Qt::StrongFocus);
    // With the keyboard grabbed, keys come to the window whichever child has the focus, and
    // keyPressEvent can pass them to the keypad.
    grabKeyboard();
    // Input is taken as touch: this attribute turns mouse delivery off, the next asks Qt for touch
    // events, and the filters can go on because setupUi has already made the buttons.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_AcceptTouchEvents);
    registerTouchEventFilters();

    // Wiring comes before the first select_input, whose new_input signal would otherwise miss the
    // nag panel.
    MakeConnections();
    InstallWindowSteps();

    // While this flag is true select_app returns at once, so it must be false before the first
    // switch.
    selectingApp = false;
    rememberedInput = Ui::INPUT_MENU;
    // Opening the menu panel also shows the screen that currentApp holds at this moment; the home
    // screen is chosen after it and is the one that stays.
    select_input(Ui::INPUT_MENU);
    select_app(Ui::APP_HOME);
    update_field(8);
    update_field(4);
    // The errors of the start so far.
    update_field(9);

    // The signal handlers are main's, installed before the slow steps of the start.
    InitialiseSensorBoard();

    // The timers start once the first screen is up. Each repeats at its own period, and their
    // slots were connected in MakeConnections.
    modulesTimer->start(cPeriodicWork::MODULES_MS);
    emmTimer->start(cPeriodicWork::EMM_MS);
    changesTimer->start(cPeriodicWork::CHANGES_MS);
    remoteTimer->start(cPeriodicWork::REMOTE_MS);
    uptimeTimer->start(cPeriodicWork::UPTIME_MS);
}

// Takes back what others hold of this window: the hooks, the static pointer and the keyboard grab.
MainWindow::~MainWindow()
{
    // The installed hooks capture this window and its prompts object, so an empty set replaces
    // them first. A step that called an old hook later would reach a destroyed window.
    cWindowSeam::Install(sWindowHooks());
    // If another window was built after this one, the pointer is that window's and stays.
    if (last_instance == this)
        last_instance = nullptr;
    releaseKeyboard();
}

// The translator is handed over before any language is selected. The manager's language is
// initialised before it is read; without a manager no language is selected here and
// currentLanguage keeps its value.
void MainWindow::set_translator(QApplication* app, QTranslator* appTranslator)
{
    application = app;
    translator = appTranslator;
    language.SetTranslator(app, appTranslator);
    if (cObjects::instrumentMgr != nullptr)
    {
        cObjects::instrumentMgr->initializeLanguage();
        select_language(static_cast<Ui::eLanguage>(cObjects::instrumentMgr->getLanguage()));
    }
}

void MainWindow::select_language(Ui::eLanguage chosen)
{
    language.Select(chosen);
    // Stored after the switch, so code that runs inside Select still reads the previous language
    // here.
    currentLanguage = chosen;
}

void MainWindow::switch_app(Ui::eApp app)
{
    // For callers that hold no window pointer. Before the window is built and after it is
    // destroyed the request is dropped.
    if (last_instance != nullptr)
        last_instance->select_app(app);
}

void MainWindow::reboot()
{
    // The exit code is 1 here and 0 for the quit keys in keyPressEvent, so the two endings can be
    // told apart from outside. The call only tells the event loop to stop; the caller's remaining
    // code still runs.
    QCoreApplication::exit(1);
}

// One filter object serves all these buttons. findChildren looks at every depth but finds only the
// buttons that exist now, so this must follow setupUi, and a button created later gets no filter
// from here.
void MainWindow::registerTouchEventFilters()
{
    // The overlays lie outside these three and keep their touches.
    for (QWidget* area : std::initializer_list<QWidget*>{ui->iconStatusBox, ui->frameApp, ui->frameInput})
        for (QPushButton* button : area->findChildren<QPushButton*>())
            button->installEventFilter(touchFilter);
}

// Qt calls the slots of one signal in the order in which they were connected, so moving a line can
// change behaviour. One tick of changesTimer, for example, runs the window's update_changes first,
// then that of AppEmmSettings, then that of AppData.
void MainWindow::MakeConnections()
{
    Ui_MainWindow& f = *ui;
    QObject::connect(modulesTimer, &QTimer::timeout, this, &MainWindow::update_modules);
    QObject::connect(emmTimer, &QTimer::timeout, this, &MainWindow::update_emm);
    QObject::connect(changesTimer, &QTimer::timeout, this, &MainWindow::update_changes);
    QObject::connect(changesTimer, &QTimer::timeout, f.frameAppEmmSettings, &AppEmmSettings::update_changes);
    QObject::connect(changesTimer, &QTimer::timeout, f.frameAppData, &AppData::update_changes);
    QObject::connect(remoteTimer, &QTimer::timeout, this, &MainWindow::update_remote);
    QObject::connect(uptimeTimer, &QTimer::timeout, this, &MainWindow::increment_uptime);

    // By object, not by name: a page's own button of the same name stays its own.
    connect(f.iconUpgrade, &QPushButton::clicked, this, &MainWindow::on_iconUpgrade_clicked);
    connect(f.iconMotor, &QPushButton::clicked, this, &MainWindow::on_iconMotor_clicked);
    connect(f.iconWarning, &QPushButton::clicked, this, &MainWindow::on_iconWarning_clicked);
    connect(f.buttonMenu, &QPushButton::clicked, this, &MainWindow::on_buttonMenu_clicked);

    // set_text is overloaded, and connect cannot tell from the bare name which one is meant. These
    // two constants pick the plain text and the text with a time and a following panel.
    const auto text = qOverload<const std::string&>(&InputInformation::set_text);
    const auto timedText = qOverload<const std::string&, unsigned long, Ui::eInput>(&InputInformation::set_text);
    InputInformation* info = f.frameInputInformation;

    connect(this, qOverload<std::string>(&MainWindow::information), info, text);
    connect(this, qOverload<std::string, unsigned long, Ui::eInput>(&MainWindow::information), info, timedText);
    connect(this, &MainWindow::progress_bar, f.frameInputNag, &InputNag::set_progress_bar);
    // One signal feeds two listeners, the head panel first and then the head screen.
    connect(this, &MainWindow::smarthead_state, f.frameInputHead, &InputHead::update_smarthead);
    connect(this, &MainWindow::smarthead_state, f.frameAppHead, &AppHead::update_smarthead);
    connect(this, &MainWindow::set_timeout, info, &InputInformation::set_timeout);
    connect(this, &MainWindow::reset_head_data, f.frameAppHead, &AppHead::reset);
    connect(this, &MainWindow::status, info, &InputInformation::set_secondary_text);
    // The nag panel hears of a switch even when the panel stays the same, since select_input sends
    // new_input whenever the number passes its range check.
    connect(this, &MainWindow::new_input, f.frameInputNag, &InputNag::input_changed);

    // Panel and screen are separate objects in separate stacks; this carries a choice made in the
    // panel over to the screen's text.
    connect(f.frameInputUnits, &InputUnits::update_display, f.frameAppSettings, &AppSettings::update_text);
    connect(f.frameInputModel, &InputModel::update_display, f.frameAppHead, &AppHead::update_text);
    connect(f.frameInputKnUnits, &InputKnUnits::update_display, f.frameAppHead, &AppHead::update_text);

    // The screens and panels built so far, each with its own signals.
    connect(f.frameAppSettings, &AppSettings::change_input, this, &MainWindow::select_input);
    connect(f.frameAppDisplay, &AppDisplay::change_input, this, &MainWindow::select_input);
    connect(f.frameAppRemote, &AppRemote::change_input, this, &MainWindow::select_input);
    connect(f.frameAppEmmSettings, &AppEmmSettings::change_input, this, &MainWindow::select_input);
    connect(f.frameAppHead, &AppHead::change_app, this, &MainWindow::select_app);
    connect(f.frameAppHead, &AppHead::change_input, this, &MainWindow::select_input);
    connect(f.frameAppService, &AppService::change_input, this, &MainWindow::select_input);
    connect(f.frameAppInstallerProgress, &AppInstallerProgress::change_app, this, &MainWindow::select_app);
    connect(f.frameAppUsage, &AppUsage::change_input, this, &MainWindow::select_input);
    connect(f.frameAppOptions, &AppOptions::change_input, this, &MainWindow::select_input);
    connect(f.frameAppLoadCellService, &AppLoadCellService::change_input, this, &MainWindow::select_input);
    connect(f.frameAppTouchscreenCalibration, &AppTouchscreenCalibration::change_input, this, &MainWindow::select_input);
    connect(f.frameAppTouchscreenCalibration, &AppTouchscreenCalibration::change_app, this, &MainWindow::select_app);
    connect(f.frameAppInstallerProgress, &AppInstallerProgress::change_input, this, &MainWindow::select_input);
    connect(f.frameInputFilter, &InputFilter::change_app, this, &MainWindow::select_app);
    connect(f.frameInputResolution, &InputResolution::change_app, this, &MainWindow::select_app);
    connect(f.frameInputBrightness, &InputBrightness::change_app, this, &MainWindow::select_app);
    connect(f.frameInputBoolean, &InputBoolean::change_input, this, &MainWindow::select_input);
    connect(f.frameInputFilter, &InputFilter::change_input, this, &MainWindow::select_input);
    connect(f.frameInputResolution, &InputResolution::change_input, this, &MainWindow::select_input);
    connect(f.frameInputUnits, &InputUnits::change_input, this, &MainWindow::select_input);
    connect(f.frameInputMassUnits, &InputMassUnits::change_input, this, &MainWindow::select_input);
    connect(f.frameInputCommandSet, &InputCommandSet::change_input, this, &MainWindow::select_input);
    connect(f.frameInputBaud, &InputBaud::change_input, this, &MainWindow::select_input);
    connect(f.frameInputSerialFormat, &InputSerialFormat::change_input, this, &MainWindow::select_input);
    connect(f.frameInputEcho, &InputEcho::change_input, this, &MainWindow::select_input);
    connect(f.frameInputTerminationChar, &InputTerminationChar::change_input, this, &MainWindow::select_input);
    connect(f.frameInputDhcp, &InputDhcp::change_input, this, &MainWindow::select_input);
    connect(f.frameInputTempUnits, &InputTempUnits::change_input, this, &MainWindow::select_input);
    connect(f.frameInputRateUnits, &InputRateUnits::change_input, this, &MainWindow::select_input);
    connect(f.frameInputModel, &InputModel::change_input, this, &MainWindow::select_input);
    connect(f.frameInputKnUnits, &InputKnUnits::change_input, this, &MainWindow::select_input);
    connect(f.frameInputMotorType, &InputMotorType::change_input, this, &MainWindow::select_input);
    connect(f.frameInputPressureType, &InputPressureType::change_input, this, &MainWindow::select_input);
    connect(f.frameInputDevice, &InputDevice::change_input, this, &MainWindow::select_input);
    connect(f.frameInputAsFoundLive, &InputAsFoundLive::change_app, this, &MainWindow::select_app);
    connect(f.frameInputAsFoundLive, &InputAsFoundLive::change_input, this, &MainWindow::select_input);
    connect(f.frameInputCalDirection, &InputDirection::change_app, this, &MainWindow::select_app);
    connect(f.frameInputCalDirection, &InputDirection::change_input, this, &MainWindow::select_input);
    connect(f.frameInputMotorDirection, &InputMotorDirection::change_input, this, &MainWindow::select_input);
    connect(f.frameInputOption, &InputOption::change_input, this, &MainWindow::select_input);
    // There is no receiver object because set_option is called as a static function, so this
    // connection lasts as long as the options screen.
    connect(f.frameAppOptions, &AppOptions::option_chosen, &InputOption::set_option);
    // The pages below send the panel as a plain int. The cast checks nothing; a number outside the
    // range is turned away by select_input.
    const auto selectInput = [this](int input) { select_input(static_cast<Ui::eInput>(input)); };
    connect(f.frameAppHeadData, &AppHeadData::change_input, this, selectInput);
    connect(f.frameAppReferenceLevel, &AppreferenceLevel::change_input, this, selectInput);
    connect(f.frameInputHead, &InputHead::change_input, this, selectInput);
    connect(f.frameInputAuxiliary, &InputAuxiliary::change_input, this, selectInput);
    // After the window's switch, as the menu's row has it.
    connect(f.frameInputLanguage, &InputLanguage::change_app, this, &MainWindow::select_app);
    connect(f.frameInputLanguage, &InputLanguage::change_input, this, &MainWindow::select_input);
    connect(f.frameInputNag, &InputNag::change_input, this, &MainWindow::select_input);
    // The panel is both the captured pointer and the context object, so Qt drops the connection
    // when the panel is destroyed and the lambda cannot run on a dead pointer.
    connect(f.frameAppSettings, &AppSettings::change_units_target, f.frameInputUnits,
            [units = f.frameInputUnits](Ui::eUnitsTarget target) { units->set_units_target(target); });
    connect(f.frameInputHead, &InputHead::information, info, text);
    connect(f.frameAppHead, &AppHead::information, info, text);
    connect(f.frameInputHead, &InputHead::reset_app, f.frameAppHead, &AppHead::reset);
    connect(f.frameInputMotorType, &InputMotorType::redraw, f.frameAppHead, &AppHead::update_text);
    connect(f.frameInputMotorDirection, &InputMotorDirection::redraw, f.frameAppHead, &AppHead::update_text);
    connect(f.frameAppUpgrade, &AppUpgrade::set_file_type, f.frameInputFiles, &InputFiles::set_file_type);
    connect(f.frameAppUpgrade, &AppUpgrade::change_app, this, &MainWindow::select_app);
    connect(f.frameAppUpgrade, &AppUpgrade::change_input, this, &MainWindow::select_input);
    connect(f.frameAppUpgrade, &AppUpgrade::information, info, text);
    connect(f.frameInputFiles, &InputFiles::change_app, this, &MainWindow::select_app);
    connect(f.frameInputFiles, &InputFiles::change_input, this, &MainWindow::select_input);
    connect(f.frameInputFiles, &InputFiles::information, info, text);
    connect(f.frameInputFiles, &InputFiles::reboot, this, &MainWindow::reboot);
    connect(f.frameInputLanguage, &InputLanguage::change_language, this, &MainWindow::select_language);
    // Ends in the same slot as reset_app above, so either signal resets the head screen.
    connect(f.frameInputHead, &InputHead::update_head, f.frameAppHead, &AppHead::reset);
    connect(f.frameInputHead, &InputHead::update_edit_mode, f.frameAppHead, &AppHead::editMode);
    // The menu and the head editor switch the pending mode of the three head-parameter panels; the
    // choice comes back to the editor only.
    AppHead* head = f.frameAppHead;
    connect(head, &AppHead::update_model_pending_mode, f.frameInputModel, &InputModel::pendingModeModel);
    connect(head, &AppHead::update_kn_units_pending_mode, f.frameInputKnUnits, &InputKnUnits::pendingModeKnUnits);
    connect(head, &AppHead::update_motor_type_pending_mode, f.frameInputMotorType,
            &InputMotorType::pendingModeMotorType);
    connect(f.frameInputModel, &InputModel::update_pending_model_type, head, &AppHead::set_pending_model_type);
    connect(f.frameInputKnUnits, &InputKnUnits::update_pending_kn_units, head, &AppHead::set_pending_kn_unit);
    connect(f.frameInputMotorType, &InputMotorType::update_pending_motor_type, head, &AppHead::set_pending_motor_type);
    connect(f.frameInputAlpha, &InputAlpha::change_input, this, &MainWindow::select_input);
    connect(f.frameInputAlpha, &InputAlpha::new_keyboard_value, head, &AppHead::keyboard_execute);
    // The keypad does not say who asked for the value. It goes to every screen connected here and
    // in the wiring functions, shown or not, so keyboard_execute cannot take the call alone as
    // proof that the value is meant for its screen.
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, f.frameAppSettings, &AppSettings::keyboard_execute);
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, f.frameAppEmmSettings,
            &AppEmmSettings::keyboard_execute);
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, f.frameAppRemote, &AppRemote::keyboard_execute);
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, head, &AppHead::keyboard_execute);
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, f.frameAppService, &AppService::keyboard_execute);
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, f.frameAppHeadData, &AppHeadData::keyboard_execute);
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, f.frameAppReferenceLevel,
            &AppreferenceLevel::keyboard_execute);
    // The way back from a screen to the keypad. A new screen that takes keypad values needs both
    // directions if it is to report a parameter error there.
    connect(f.frameAppHeadData, &AppHeadData::parameter_error, f.frameInputKeyboard, &InputKeyboard::parameter_error);
    connect(f.frameAppReferenceLevel, &AppreferenceLevel::parameter_error, f.frameInputKeyboard,
            &InputKeyboard::parameter_error);
    connect(head, &AppHead::parameter_error, f.frameInputKeyboard, &InputKeyboard::parameter_error);
    connect(f.frameAppService, &AppService::parameter_error, f.frameInputKeyboard, &InputKeyboard::parameter_error);
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, f.frameAppLoadCellService,
            &AppLoadCellService::keyboard_execute);
    connect(f.frameAppLoadCellService, &AppLoadCellService::parameter_error, f.frameInputKeyboard,
            &InputKeyboard::parameter_error);
    connect(f.frameInputKeyboard, &InputKeyboard::change_input, this,
            [this](int input) { select_input(static_cast<Ui::eInput>(input)); });
    // The information panel names the next panel itself when its time is up, and the switch then
    // follows the same path as a touch on a page.
    connect(info, &InputInformation::timedout, this, &MainWindow::select_input);
    connect(info, &InputInformation::request_update_display, this, &MainWindow::request_update_display);
    connect(f.frameAppSettings, &AppSettings::parameter_error, f.frameInputKeyboard, &InputKeyboard::parameter_error);
    connect(f.frameAppEmmSettings, &AppEmmSettings::parameter_error, f.frameInputKeyboard,
            &InputKeyboard::parameter_error);
    connect(f.frameAppDisplay, &AppDisplay::parameter_error, f.frameInputKeyboard, &InputKeyboard::parameter_error);
    connect(f.frameAppRemote, &AppRemote::parameter_error, f.frameInputKeyboard, &InputKeyboard::parameter_error);

    // The pages wired each on their own.
    WireHome();
    WireCalibrate();
    // Its slots join changesTimer and new_keyboard_value after those connected above, and
    // therefore run after them.
    WireMassCal();
    WireCalData();
    WireMenu();
}

// The callbacks are collected in a local set and installed in one go at the end, so the steps do
// not meet a half-filled set. The lambdas hold bare pointers to the window or its child, which the
// destructor accounts for by installing an empty set.
void MainWindow::InstallWindowSteps()
{
    sWindowHooks hooks;
    hooks.loadCellMessages = [this] { update_load_cell(); };
    // First on the 15 ms tick, before the board's step: every step of a transfer is seen.
    auto* smartHead = new cSmartHeadPrompts(this);
    // The prompts object is a child of the window and is deleted with it. Its signals are passed
    // on as the window's own signals of the same name, so the pages need to know only the window.
    connect(smartHead, &cSmartHeadPrompts::smarthead_state, this, &MainWindow::smarthead_state);
    connect(smartHead, &cSmartHeadPrompts::progress_bar, this, &MainWindow::progress_bar);
    connect(smartHead, &cSmartHeadPrompts::reset_head_data, this, &MainWindow::reset_head_data);
    connect(smartHead, &cSmartHeadPrompts::change_app, this, &MainWindow::select_app);
    hooks.smartHeadPrompts = [smartHead] { smartHead->Update(); };
    hooks.upgradeIcon = [this] { update_upgrade_icon(); };
    hooks.gaugeAllowance = [this](bool allowed, bool switched) { GaugeAllowance(allowed, switched); };
    // Redraws the open panel alone; the screen is not touched.
    hooks.vacuumCrossedUsable = [this] { update_current_input_text(); };
    hooks.changes = [this] { WindowChanges(); };
    hooks.remoteIndications = [this] { RemoteIndications(); };
    // Switches at once, inside the step that calls it, whereas showScreen below waits for the
    // event loop.
    hooks.changeScreen = [this](int app) { select_app(static_cast<Ui::eApp>(app)); };
    hooks.uptimeClock = [this] { ui->frameAppHome->update_uptime(); };
    // A remote command asks for it from inside the remote manager's step: the switch and the
    // screen's work wait for the event loop, so no screen runs inside a command's handler.
    hooks.showScreen = [this](int app) {
        // The screen number is copied into the lambda, because the caller is gone when it runs.
        // With the window as context, Qt discards a call still waiting when the window is
        // destroyed.
        QMetaObject::invokeMethod(
            this, [this, app] { select_app(static_cast<Ui::eApp>(app)); }, Qt::QueuedConnection);
    };
    // The installer's hooks go into the same set, so Fill has to come before the next line moves
    // the set away.
    cInstallerDisplay([this](int app) { select_app(static_cast<Ui::eApp>(app)); }).Fill(hooks);
    cWindowSeam::Install(std::move(hooks));
}

// Leaves the old screen, stores and shows the new one, then sets the menu and the head data right.
// A request for the screen already shown is not dropped: it runs ShowApp again, which the menu
// panel and INPUT_BACK use as a refresh.
void MainWindow::select_app(Ui::eApp app)
{
    // A number no screen has is ignored, whoever sends it.
    if (selectingApp || app < 0 || app > Ui::LAST_APP)
        return;
    // Kept because currentApp is overwritten below, while the steps after that still need to know
    // which screen was left.
    const int previous = cObjects::currentApp;
    // The third page's screens open only with their unlock, whoever asks (the menu, a screen, a
    // remote command): the menu's highlight goes back to the screen that stays.
    const Ui::eMenuUnlock needed = Ui::ScreenUnlockNeeded(app);
    // MENU_LOCKED as the answer means that the screen needs no unlock. Otherwise the manager's
    // unlock must equal the needed one; a different unlock does not do, and without a manager the
    // screen stays closed.
    if (needed != Ui::MENU_LOCKED &&
        (cObjects::instrumentMgr == nullptr || cObjects::instrumentMgr->getMenuUnlock() != needed))
    {
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "screen %d locked", static_cast<int>(app));
        // This exit comes before selectingApp is set and before anything of the old screen is
        // touched, so there is nothing to undo.
        ui->frameInputMenu->set_page(static_cast<Ui::eApp>(previous));
        return;
    }
    // A page that asks for another screen while this switch runs is ignored. There must be no
    // return between here and the last line, or the flag would stay set and block all later
    // switches. As for the tries below, a successful restore sets them to 0, a failed one to
    // BOARD_RESTORE_TRIES, and showing the service screen clears them.
    selectingApp = true;
    // Leaving the load-cell service screen by any path gives the head its motor and valves back.
    if (previous == Ui::APP_LOAD_CELL_SERVICE && app != Ui::APP_LOAD_CELL_SERVICE)
        boardRestoreTries = AppLoadCellService::RestoreHeadSettings() ? 0 : BOARD_RESTORE_TRIES;
    else if (app == Ui::APP_LOAD_CELL_SERVICE)
        boardRestoreTries = 0;
    // Worked out once and used twice: for the reset here, and after ShowApp for the check of the
    // head that the editor leaves behind.
    const bool headEditorLeft = previous == Ui::APP_HEAD && app != Ui::APP_HEAD;
    if (headEditorLeft)
        ui->frameAppHead->reset();
    // Runs while currentApp still names the calibration; the new number is stored only further
    // down.
    if (previous == Ui::APP_CALIBRATE && app != Ui::APP_CALIBRATE)
        ui->frameAppCalibrate->LeaveScreen();
    // Adjustment is enabled again in both linearity objects, whatever state the mass calibration
    // left them in. Showing the same screen again does not count as leaving, so a panel switch
    // during the calibration changes nothing here.
    if (previous == Ui::APP_MASS_CAL && app != Ui::APP_MASS_CAL && cObjects::loadCell != nullptr)
    {
        cObjects::loadCell->getLinearity().setAdjustDisabled(false);
        cObjects::loadCell->getFactoryLinearity().setAdjustDisabled(false);
    }
    // The two overlays lie above the app stack, and a change of its page would not remove them.
    // They are hidden at each switch, and ShowApp brings one back if it is the target.
    ui->frameAppTouchscreenCalibration->hide();
    ui->frameAppInstallerProgress->hide();
    // Stored before ShowApp, so that code run while the page is being shown already finds the new
    // screen's number.
    cObjects::currentApp = app;
    ShowApp(app, previous);
    ui->frameInputMenu->set_page(app);
    // Only a real change gets here. Showing the screen again, as the menu panel does, leaves the
    // head's save request standing.
    if (app != previous)
    {
        if (cObjects::instrumentMgr != nullptr)
            cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
        // A head that does not pass the check with its P type is not carried out of the editor:
        // the manager goes back to the last valid pair. Leaving any other screen skips this.
        cHeadMgr* heads = cObjects::headMgr;
        if (headEditorLeft && heads != nullptr &&
            !heads->isValidHeadAndPType(static_cast<cHeadMgr::eHead>(cObjects::currentHead)))
            heads->RestoreLastValidPTypeHead();
        // The warning icon is dark on the error list and lit again after it.
        if (app == Ui::APP_TROUBLESHOOT || previous == Ui::APP_TROUBLESHOOT)
            update_field(9);
    }
    selectingApp = false;
}

// currentApp already holds the new number here, so the old one comes as an argument. When the menu
// panel opens over the calibration, app and previous are equal, fresh is false and the calibration
// is not reset; coming from the home screen, fresh is true and it starts anew.
void MainWindow::ShowApp(Ui::eApp app, int previous)
{
    Ui_MainWindow& f = *ui;
    const bool fresh = app != previous;
    QWidget* page = f.AppPage(app);
    switch (app)
    {
    case Ui::APP_SERVICE:
        f.frameApp->setCurrentWidget(page);
        // With nullptr no button is excepted, so all are released. This screen gets no update_text
        // here, and update_current_app_text passes it over too.
        f.frameAppService->PullAllExcept(nullptr);
        return;
    case Ui::APP_HEAD:
        f.frameApp->setCurrentWidget(page);
        // The reset is for an arrival from another screen. When a panel switch shows the editor
        // again, it is only redrawn and its buttons released.
        if (fresh)
            f.frameAppHead->reset();
        f.frameAppHead->update_text();
        f.frameAppHead->PullAllExcept(nullptr);
        return;
    case Ui::APP_INFO:
    case Ui::APP_DATA:
    case Ui::APP_USAGE:
        f.frameApp->setCurrentWidget(page);
        Refresh(page);
        return;
    case Ui::APP_TROUBLESHOOT:
        f.frameApp->setCurrentWidget(page);
        f.frameAppTroubleshoot->scrollToBottom();
        f.frameAppTroubleshoot->update_text();
        return;
    case Ui::APP_CALIBRATE:
        // Shown again, the calibration keeps its step.
        if (fresh)
        {
            // Reset first, so the page comes forward at its starting step. A return from one of
            // the overlays also counts as fresh, because the overlay's number was the previous
            // screen.
            f.frameAppCalibrate->ResetToStartCalibration();
            f.frameApp->setCurrentWidget(page);
        }
        f.frameAppCalibrate->PullAllExcept(nullptr);
        // Outside the fresh branch, so the gravity warning is checked at each showing and not just
        // on arrival.
        f.frameAppCalibrate->CheckLocalGravityWarning();
        return;
    case Ui::APP_MASS_CAL:
        if (fresh)
        {
            f.frameAppMassCal->reset();
            f.frameApp->setCurrentWidget(page);
        }
        f.frameAppMassCal->update_text();
        return;
    case Ui::APP_CAL_DATA:
        // On arrival the data is reset before the page comes forward and the text is set after it.
        // Shown again, the page skips both and only has its buttons released.
        if (fresh)
            f.frameAppCalData->reset();
        f.frameApp->setCurrentWidget(page);
        if (fresh)
            f.frameAppCalData->update_text();
        f.frameAppCalData->PullAllExcept(nullptr);
        return;
    case Ui::APP_UPGRADE:
        f.frameApp->setCurrentWidget(page);
        f.frameAppUpgrade->update_text();
        f.frameAppUpgrade->PullAllExcept(nullptr);
        // Show is the page's own method, distinct from QWidget's show, and runs after the text and
        // the buttons are set.
        f.frameAppUpgrade->Show();
        return;
    case Ui::APP_TOUCHSCREEN_CALIBRATION:
    {
        // Over the whole display; the app stack keeps its page.
        auto* overlay = f.frameAppTouchscreenCalibration;
        // The text is set while the overlay is still hidden. Making it visible does not change its
        // place among its siblings, so raise is needed to put it on top.
        overlay->update_text();
        overlay->setVisible(true);
        overlay->raise();
        overlay->Show();
        return;
    }
    case Ui::APP_INSTALLER_PROGRESS:
    {
        // Takes the same steps in the same order as the touchscreen calibration above.
        auto* overlay = f.frameAppInstallerProgress;
        overlay->update_text();
        overlay->setVisible(true);
        overlay->raise();
        overlay->Show();
        return;
    }
    case Ui::APP_OPTIONS:
        f.frameApp->setCurrentWidget(page);
        f.frameAppOptions->update_text();
        f.frameAppOptions->PullAllExcept(nullptr);
        return;
    case Ui::APP_LOAD_CELL_SERVICE:
        f.frameApp->setCurrentWidget(page);
        f.frameAppLoadCellService->update_text();
        f.frameAppLoadCellService->PullAllExcept(nullptr);
        return;
    // Screens without steps of their own end up here. ReleaseButtons knows certain classes and
    // leaves a page of any other class as it is.
    default:
        f.frameApp->setCurrentWidget(page);
        Refresh(page);
        ReleaseButtons(page);
        return;
    }
}

// Only the menu, information and nag panels are remembered for INPUT_BACK. Going from the menu to
// the keypad remembers the menu; a message that then replaces the keypad changes nothing, so
// INPUT_BACK leads to the menu and not to the keypad.
void MainWindow::select_input(Ui::eInput input)
{
    if (input < 0 || input > Ui::LAST_INPUT)
    {
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "unhandled switch in select_input slot:%d",
                    static_cast<int>(input));
        return;
    }
    // INPUT_BACK is a request and not a panel: it shows the screen again and is replaced by the
    // remembered panel before the number is stored. Going back does not change what is remembered.
    if (input == Ui::INPUT_BACK)
    {
        select_app(static_cast<Ui::eApp>(cObjects::currentApp));
        input = rememberedInput;
    }
    else if (input != cObjects::currentInput &&
             (cObjects::currentInput == Ui::INPUT_MENU || cObjects::currentInput == Ui::INPUT_INFORMATION ||
              cObjects::currentInput == Ui::INPUT_NAG))
        rememberedInput = static_cast<Ui::eInput>(cObjects::currentInput);
    // Stored before the page is shown, so a refresh that reads the number finds the new panel.
    cObjects::currentInput = input;
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->setUpdateInformationDelayEnd(false);
    // The alpha panel is raised over the input stack, so a change of the stack's page would not
    // take it away.
    ui->frameInputAlpha->hide();
    const bool menu = ShowInputPage(input);
    // The button that opens the menu and the menu icon replace each other: with the menu open only
    // the icon shows, with any other panel only the button.
    ui->buttonMenu->setVisible(!menu);
    ui->iconMenu->setVisible(menu);
    // Sent last, when the stored number, the page and the menu button already agree.
    emit new_input(input);
}

// Brings the panel forward, fills it where needed, and returns true for the menu alone, which
// select_input uses to set the menu button and icon.
bool MainWindow::ShowInputPage(Ui::eInput input)
{
    Ui_MainWindow& f = *ui;
    if (input == Ui::INPUT_ALPHA)
    {
        // The menu page lies beneath the alpha panel, yet the result is false, so the menu button
        // stays visible.
        f.frameInput->setCurrentWidget(f.frameInputMenu);
        f.frameInputAlpha->update_text();
        f.frameInputAlpha->setVisible(true);
        f.frameInputAlpha->show();
        f.frameInputAlpha->raise();
        return false;
    }
    QWidget* page = f.InputPage(input);
    f.frameInput->setCurrentWidget(page);
    switch (input)
    {
    case Ui::INPUT_MENU:
        // If the menu was requested from inside a screen switch, the selectingApp guard turns this
        // call into nothing, and the two functions do not go round in circles.
        select_app(static_cast<Ui::eApp>(cObjects::currentApp));
        return true;
    case Ui::INPUT_BAR_GRAPH:
    case Ui::INPUT_TARE:
    case Ui::INPUT_UPTIME_CLOCK:
    {
        // Three settings share one page, and the distance from INPUT_BAR_GRAPH tells it which is
        // meant: the bar graph itself gives 0. The order of these numbers in the enum therefore
        // matters.
        f.frameInputBoolean->set_boolean_signal(input - Ui::INPUT_BAR_GRAPH);
        const cInstrumentMgr* instrument = cObjects::instrumentMgr;
        bool on = false;
        // Without a manager the setting is shown as off.
        if (instrument != nullptr)
            on = input == Ui::INPUT_BAR_GRAPH ? instrument->getDisplayBarGraph()
                 : input == Ui::INPUT_TARE    ? instrument->getDisplayTare()
                                              : instrument->getDisplayUptimeClock();
        f.frameInputBoolean->update_text(on);
        return false;
    }
    // Not refreshed on opening: the information panel receives its text through the set_text
    // connections.
    case Ui::INPUT_INFORMATION:
    case Ui::INPUT_NAG:
        return false;
    default:
        Refresh(page);
        return false;
    }
}

void MainWindow::select_aux_input(int field)
{
    // The field must be set before the switch, because select_input refreshes the page at once and
    // would otherwise draw it for the previous field.
    ui->frameInputAuxiliary->set_field(static_cast<Ui::eAuxiliaryField>(field));
    select_input(Ui::INPUT_AUXILIARY);
}

// Redraws the current screen in place, without the page change, the resets and the leaving steps
// of select_app.
void MainWindow::update_current_app_text()
{
    Ui_MainWindow& f = *ui;
    const int app = cObjects::currentApp;
    if (app == Ui::APP_SERVICE)
        return;
    // This update_text takes an argument, which the call by name in Refresh does not pass.
    if (app == Ui::APP_CALIBRATE)
        f.frameAppCalibrate->update_text(true);
    else if (app == Ui::APP_TOUCHSCREEN_CALIBRATION)
        f.frameAppTouchscreenCalibration->update_text();
    else if (app == Ui::APP_INSTALLER_PROGRESS)
        f.frameAppInstallerProgress->update_text();
    else
        Refresh(f.AppPage(app));
}

// Redraws the open panel without switching to it, so currentInput and the remembered panel stay as
// they are and no new_input is sent.
void MainWindow::update_current_input_text()
{
    Ui_MainWindow& f = *ui;
    const int input = cObjects::currentInput;
    const cInstrumentMgr* instrument = cObjects::instrumentMgr;
    switch (input)
    {
    case Ui::INPUT_MENU:
    case Ui::INPUT_NAG:
        return;
    // The shared page was told which setting it stands for when it was opened, so only the value
    // is read again here.
    case Ui::INPUT_BAR_GRAPH:
        f.frameInputBoolean->update_text(instrument != nullptr && instrument->getDisplayBarGraph());
        return;
    case Ui::INPUT_TARE:
        f.frameInputBoolean->update_text(instrument != nullptr && instrument->getDisplayTare());
        return;
    case Ui::INPUT_UPTIME_CLOCK:
        f.frameInputBoolean->update_text(instrument != nullptr && instrument->getDisplayUptimeClock());
        return;
    case Ui::INPUT_ALPHA:
        f.frameInputAlpha->update_text();
        return;
    // The information panel comes here as well and is refreshed, unlike when it is opened.
    default:
        Refresh(f.InputPage(input));
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Both keys work with any panel open, the keypad included. The exit takes effect when control
    // returns to the event loop, so the same key still goes through the lines below.
    if (key == Qt::Key_Q || key == Qt::Key_Escape)
        QCoreApplication::exit(0);
    // Only the keypad takes keys from here; with any other panel open, the alpha panel included,
    // they go to the base class.
    if (cObjects::currentInput != Ui::INPUT_KEYBOARD)
    {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // The keypad logs no key code of a hidden entry.
    ui->frameInputKeyboard->HandleKey(key, event->text());
}

void MainWindow::changeEvent(QEvent* event)
{
    // The null check passes over a language change that arrives before the panels exist.
    if (event->type() == QEvent::LanguageChange && ui->frameInput != nullptr)
        ui->retranslateUi(this);
    // The base class gets every change event, language changes included, because Qt does work of
    // its own on them.
    QMainWindow::changeEvent(event);
}
