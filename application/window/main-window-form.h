/*
 * Gathers the pointers through which the window's code reaches each widget, screen and panel it
 * drives. The window's Wire methods join the signals of these pages to each other, and its timer
 * methods set icons and refresh texts through the same pointers. The two stacks each show a page
 * at a time, and the two lookups turn a number into such a page. No pointer has a default value,
 * so setupUi has to come before any wiring, icon update or lookup.
 */
#pragma once
// The main window's form: the app stack on the left (528 wide), the input stack on the right
// (272 wide), the status box across the top of both and three overlays over the whole display.
// Every screen and panel is made here once.
#include "application/dialogs/input-baud.h"
#include "application/dialogs/input-boolean.h"
#include "application/dialogs/input-brightness.h"
#include "application/dialogs/input-calibration-choices.h"
#include "application/dialogs/input-command-set.h"
#include "application/dialogs/input-configuration.h"
#include "application/dialogs/input-dhcp.h"
#include "application/dialogs/input-echo.h"
#include "application/dialogs/input-env-units.h"
#include "application/dialogs/input-filter.h"
#include "application/dialogs/input-head-parameters.h"
#include "application/dialogs/input-mass-units.h"
#include "application/dialogs/input-option.h"
#include "application/dialogs/input-resolution.h"
#include "application/dialogs/input-serial-format.h"
#include "application/dialogs/input-termination-char.h"
#include "application/dialogs/input-units.h"
#include "application/panels/input-alpha.h"
#include "application/panels/input-files.h"
#include "application/panels/input-auxiliary.h"
#include "application/panels/input-head.h"
#include "application/panels/input-information.h"
#include "application/panels/input-keyboard.h"
#include "application/panels/input-language.h"
#include "application/panels/input-menu.h"
#include "application/panels/input-nag.h"
#include "application/screens/app-cal-data.h"
#include "application/screens/app-calibrate.h"
#include "application/screens/app-data.h"
#include "application/screens/app-head-data.h"
#include "application/screens/app-head.h"
#include "application/screens/app-home.h"
#include "application/screens/app-installer-progress.h"
#include "application/screens/app-load-cell-service.h"
#include "application/screens/app-mass-cal.h"
#include "application/screens/app-options.h"
#include "application/screens/app-reference-level.h"
#include "application/screens/app-service.h"
#include "application/screens/app-touchscreen-calibration.h"
#include "application/screens/app-usage.h"
#include "application/screens/app-upgrade.h"
#include "application/screens/app-display.h"
#include "application/screens/app-emm-settings.h"
#include "application/screens/app-info.h"
#include "application/screens/app-remote.h"
#include "application/screens/app-settings.h"
#include "application/screens/app-troubleshoot.h"

// Forward declarations are enough here, since the struct only holds pointers to these types. Code
// that calls through the pointers needs the full Qt headers, as the includes of
// main-window-ticks.cpp show.
class QGroupBox;
class QLabel;
class QMainWindow;
class QPushButton;
class QStackedWidget;
class QWidget;

// The members are raw pointers and there is no destructor, so dropping this struct deletes no
// widget and a copy would point at the same ones.
struct Ui_MainWindow
{
    // The live view looks for the widget under a remote click among the children of this one,
    // after mapping the point from the window into its coordinates.
    QWidget* Desktop;
    QStackedWidget* frameApp;
    QStackedWidget* frameInput;
    // MainWindow::update_field tests this pointer before it touches any other widget, so a null
    // here turns the whole call into a no-op.
    QGroupBox* iconStatusBox;
    // A label, so it takes no clicks of its own; an empty pixmap stands for "not remote".
    QLabel* iconRemote;
    // The enabled flag doubles as a memory: enabled means that the last check found a USB drive
    // mounted.
    QPushButton* iconUpgrade;
    // Kept enabled even when no head is selected, so that a click can still explain why the motor
    // does not start.
    QPushButton* iconMotor;
    // Enabled only while it shows the warning picture; otherwise it stays in place with a blank
    // picture.
    QPushButton* iconWarning;
    QPushButton* buttonMenu;
    QLabel* iconMenu;
    QLabel* iconKeyLock;

    // Each page is kept under its own class, not as a QWidget, so that the Wire methods can
    // connect its signals with types checked at compile time.
    AppHome* frameAppHome;
    AppSettings* frameAppSettings;
    AppCalibrate* frameAppCalibrate;
    AppDisplay* frameAppDisplay;
    AppHeadData* frameAppHeadData;
    AppInfo* frameAppInfo;
    AppRemote* frameAppRemote;
    AppTroubleshoot* frameAppTroubleshoot;
    AppLoadCellService* frameAppLoadCellService;
    AppService* frameAppService;
    AppHead* frameAppHead;
    AppEmmSettings* frameAppEmmSettings;
    AppMassCal* frameAppMassCal;
    AppreferenceLevel* frameAppReferenceLevel;
    AppCalData* frameAppCalData;
    AppData* frameAppData;
    AppUpgrade* frameAppUpgrade;
    AppUsage* frameAppUsage;
    AppOptions* frameAppOptions;

    // One panel of a kind serves several screens: the units panel, for example, redraws both the
    // home screen and the calibration wizard.
    InputMenu* frameInputMenu;
    InputKeyboard* frameInputKeyboard;
    InputRateUnits* frameInputRateUnits;
    InputAuxiliary* frameInputAuxiliary;
    InputLanguage* frameInputLanguage;
    InputBrightness* frameInputBrightness;
    InputUnits* frameInputUnits;
    InputMassUnits* frameInputMassUnits;
    InputTempUnits* frameInputTempUnits;
    InputNag* frameInputNag;
    InputKnUnits* frameInputKnUnits;
    InputPressureType* frameInputPressureType;
    InputHead* frameInputHead;
    InputFilter* frameInputFilter;
    InputResolution* frameInputResolution;
    InputOption* frameInputOption;
    InputFiles* frameInputFiles;
    InputConfiguration* frameInputConfiguration;
    InputCommandSet* frameInputCommandSet;
    InputBaud* frameInputBaud;
    InputSerialFormat* frameInputSerialFormat;
    InputEcho* frameInputEcho;
    InputTerminationChar* frameInputTerminationChar;
    InputDhcp* frameInputDhcp;
    InputBoolean* frameInputBoolean;
    InputInformation* frameInputInformation;
    InputMotorType* frameInputMotorType;
    InputMotorDirection* frameInputMotorDirection;
    InputDevice* frameInputDevice;
    InputAsFoundLive* frameInputAsFoundLive;
    InputDirection* frameInputCalDirection;
    InputModel* frameInputModel;

    InputAlpha* frameInputAlpha;
    AppTouchscreenCalibration* frameAppTouchscreenCalibration;
    AppInstallerProgress* frameAppInstallerProgress;

    // Assigns the members above, so it runs once, before retranslateUi and the lookups.
    void setupUi(QMainWindow* window);
    // Sets the texts again in the current language; it needs the widgets to exist.
    void retranslateUi(QMainWindow* window);

    // The page of a screen (0 to 18) or of a panel (0 to 34 but 30); null for any other value.
    QWidget* AppPage(int app) const;
    QWidget* InputPage(int input) const;
};
