#pragma once
// The numbers of the screens and input panels. They are the window's page numbers and also what
// remote commands and the core's request flags name, so they live here, without a GUI header.

namespace Ui {

// The screens of the app stack; 19 and 20 lie over the whole display.
enum eApp : int {
    APP_HOME = 0,
    APP_SETTINGS = 1,
    APP_EMM_SETTINGS = 2,
    APP_DISPLAY = 3,
    APP_HEAD = 4,
    APP_INFO = 5,
    APP_REMOTE = 6,
    APP_TROUBLESHOOT = 7,
    APP_SERVICE = 8,
    APP_HEAD_DATA = 9,
    APP_CALIBRATE = 10,
    APP_MASS_CAL = 11,
    APP_REFERENCE_LEVEL = 12,
    APP_CAL_DATA = 13,
    APP_DATA = 14,
    APP_USAGE = 15,
    APP_OPTIONS = 16,
    APP_LOAD_CELL_SERVICE = 17,
    APP_UPGRADE = 18,
    APP_TOUCHSCREEN_CALIBRATION = 19,
    APP_INSTALLER_PROGRESS = 20,
};
constexpr int LAST_APP = APP_INSTALLER_PROGRESS;

// The menu's third page as the service screen opened it with a password: its screens are for
// calibration or for service only.
enum eMenuUnlock : int {
    MENU_LOCKED = 0,
    MENU_CALIBRATION = 1,
    MENU_SERVICE = 2,
};

// Which opening of the third page a screen needs, whoever asks for it (the menu, a screen, a
// remote command): the one table every path checks. MENU_LOCKED: the screen is always open, and
// so is a number that is no screen (the callers refuse it for that).
constexpr eMenuUnlock ScreenUnlockNeeded(int screen)
{
    // By eApp. The touch-screen calibration (19) stays open: a remote command shows it, and it
    // is the way back to the password when a misaligned screen misreads every touch.
    constexpr eMenuUnlock needs[LAST_APP + 1] = {
        MENU_LOCKED,      MENU_LOCKED,      MENU_LOCKED,      MENU_LOCKED,      // home, settings, emm, display
        MENU_CALIBRATION, MENU_LOCKED,      MENU_LOCKED,      MENU_LOCKED,      // head, info, remote, troubleshoot
        MENU_LOCKED,      MENU_LOCKED,                                          // service, head data
        MENU_CALIBRATION, MENU_CALIBRATION, MENU_CALIBRATION, MENU_CALIBRATION, // calibrate .. cal data
        MENU_SERVICE,     MENU_SERVICE,     MENU_SERVICE,     MENU_SERVICE,     // data, usage, options, load cell
        MENU_LOCKED,      MENU_LOCKED,      MENU_LOCKED,                        // upgrade, touch cal, installer
    };
    return screen >= 0 && screen <= LAST_APP ? needs[screen] : MENU_LOCKED;
}

// The panels of the input stack; 23 to 25 share one on/off panel, 30 is the keyboard overlay and
// 35 is no panel: it goes back to the remembered one.
enum eInput : int {
    INPUT_MENU = 0,
    INPUT_KEYBOARD = 1,
    INPUT_AUXILIARY = 2,
    INPUT_LANGUAGE = 3,
    INPUT_BRIGHTNESS = 4,
    INPUT_UNITS = 5,
    INPUT_MASS_UNITS = 6,
    INPUT_TEMP_UNITS = 7,
    INPUT_RATE_UNITS = 8,
    INPUT_MODEL = 9,
    INPUT_KN_UNITS = 10,
    INPUT_PRESSURE_TYPE = 11,
    INPUT_HEAD = 12,
    INPUT_FILTER = 13,
    INPUT_RESOLUTION = 14,
    INPUT_FILES = 15,
    INPUT_CONFIGURATION = 16,
    INPUT_COMMAND_SET = 17,
    INPUT_BAUD = 18,
    INPUT_SERIAL_FORMAT = 19,
    INPUT_ECHO = 20,
    INPUT_TERMINATION_CHAR = 21,
    INPUT_DHCP = 22,
    INPUT_BAR_GRAPH = 23,
    INPUT_TARE = 24,
    INPUT_UPTIME_CLOCK = 25,
    INPUT_INFORMATION = 26,
    INPUT_MOTOR_TYPE = 27,
    INPUT_MOTOR_DIRECTION = 28,
    INPUT_DEVICE = 29,
    INPUT_ALPHA = 30,
    INPUT_NAG = 31,
    INPUT_AS_FOUND_LIVE = 32,
    INPUT_DIRECTION = 33,
    INPUT_OPTION = 34,
    INPUT_BACK = 35,
};
constexpr int LAST_INPUT = INPUT_BACK;

} // namespace Ui
