#pragma once
// The instrument manager: what belongs to the instrument as a whole. Its identity, the
// calibration and service passwords (kept as salted hashes), the home screen's display settings
// and the backlight, the language, the locks, the run-time counters, the software options, the
// load-cell activities started for a screen or a remote command, the 50 ms load-cell step, and
// the request flags the main window polls (nothing here calls the window).
//
// It is the display-refresh receiver of the modules below it and the error register's uptime
// source once built. Everything runs on the event-loop thread.
#include "instrument/main/instrument-mgr-link.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/loadcell/display-update.h"
#include "instrument/utility/error.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/option.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/string-cvt.h"

#include <array>
#include <string>

namespace Ui
{
// What a home-screen auxiliary field shows.
enum eAuxiliaryDisplay : int
{
    AUX_DISPLAY_NONE = 0,
    AUX_DISPLAY_UNCERTAINTY = 1,
    AUX_DISPLAY_PEAK = 2,
    AUX_DISPLAY_HEAD_TEMPERATURE = 3,
    AUX_DISPLAY_AMBIENT_TEMPERATURE = 4,
    AUX_DISPLAY_HUMIDITY = 5,
    AUX_DISPLAY_AMBIENT_PRESSURE = 6,
    AUX_DISPLAY_RESIDUAL_PRESSURE = 7,
    AUX_DISPLAY_UNITS = 8,
    AUX_DISPLAY_MASS = 9,
    AUX_DISPLAY_GAS_DENSITY = 10,
    AUX_DISPLAY_CORRECTION_DISTORTION = 11,
    AUX_DISPLAY_CORRECTION_TEMPERATURE = 12,
    AUX_DISPLAY_CORRECTION_GRAVITY = 13,
    AUX_DISPLAY_CORRECTION_DENSITY = 14,
    AUX_DISPLAY_PISTON_CYLINDER = 15,
    AUX_DISPLAY_RATE = 16,
    AUX_DISPLAY_EMM = 17,
    AUX_DISPLAY_LINEARITY_DEBUG = 18,
    AUX_DISPLAY_TIME_SINCE_ZERO = 19
};
} // namespace Ui

class cInstrumentMgr : public cDisplayUpdate
{
public:
    static constexpr unsigned LANGUAGE_COUNT = 16;
    static constexpr unsigned TIME_SINCE_ZERO_CAP = 8639999; // 99 days 23:59:59
    static constexpr unsigned LOAD_CELL_INIT_COMPLETE_DEFAULT = 70;
    static constexpr const char* NO_REMOTE_OWNER = "AVAILABLE";
    static constexpr const char* BACKLIGHT_FILE = "/sys/devices/platform/backlight/backlight/backlight/brightness";
    static constexpr const char* OS_VERSION_FILE = "/tovrak/.osversion";
    // PBKDF2-HMAC-SHA-256 of the passwords.
    static constexpr unsigned PASSWORD_ITERATIONS = 100000;
    static constexpr unsigned PASSWORD_SALT_BYTES = 16;

    // Installs itself as the display-refresh receiver and the uptime source.
    cInstrumentMgr();
    ~cInstrumentMgr() override;
    cInstrumentMgr(const cInstrumentMgr&) = delete;
    cInstrumentMgr& operator=(const cInstrumentMgr&) = delete;

    // ---- Start-up (instmgr.cpp) -----------------------------------------------------------------
    int ConstructData();
    bool LoadNvMem();
    bool LoadDefault();
    void initializeLanguage();

    // ---- Identity -------------------------------------------------------------------------------
    const std::string& getSerialNumber() const { return serialNumber; }
    bool setSerialNumber(const std::string& text);
    const std::string& getSalesSpecial() const { return salesSpecial; }
    bool setSalesSpecial(const std::string& text);
    const std::string& getDeviation() const { return deviation; }
    bool setDeviation(const std::string& text);
    const std::string& getDateOfManufacture() const { return dateOfManufacture; }
    bool setDateOfManufacture(const std::string& text);
    bool StoreDateOfManufacture(int year, int month, int day);
    bool RecallDateOfManufacture();
    const std::string& getAssetTag() const { return assetTag; }
    bool setAssetTag(const std::string& text);
    // The operating system's version file, line ends removed; "?.?" without one.
    std::string getOsVersion();

    // ---- Passwords (instmgr-password.cpp) -------------------------------------------------------
    // Stored as a salted hash; never given back.
    bool setCalPassword(const std::string& password);
    bool setServicePassword(const std::string& password);
    bool checkCalPassword(const std::string& text) const;
    bool checkServicePassword(const std::string& text) const;
    // The stored form: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>". Empty when the hash
    // could not be made.
    static std::string HashPassword(const std::string& password);
    // Against a stored form; a stored text that is no hash (a key on its default) is compared as
    // it stands.
    static bool CheckPassword(const std::string& stored, const std::string& text);
    static bool IsPasswordHash(const std::string& stored);

    // The service screen's access codes: fixed-length digit codes of each instrument, provisioned
    // (hvx7300-access-codes) as salted hashes beside the identity, so a sanitize keeps them. A code
    // never provisioned, or stored as anything but a hash, matches nothing.
    enum eAccessCode : int
    {
        ACCESS_SCREENSHOTS = 0,
        ACCESS_REMOTE_VIEW = 1,
        ACCESS_SERVICE = 2,
        ACCESS_CALIBRATION = 3,
        ACCESS_FACTORY_CALIBRATION = 4
    };
    static constexpr unsigned ACCESS_CODE_COUNT = 5;
    // 7, 10, 4, 4 and 5 digits.
    static unsigned AccessCodeDigits(eAccessCode code);
    // Only decimal digits, as many as the code has.
    static bool IsAccessCodeText(eAccessCode code, const std::string& text);
    // An entry IsAccessCodeText refuses is not derived: it cannot match.
    static bool CheckAccessCode(eAccessCode code, const std::string& text);
    // Stores the code's hash at once; false, nothing stored, for a text of the wrong form or a
    // store that cannot be written.
    static bool StoreAccessCode(eAccessCode code, const std::string& digits);
    // How many hash derivations this process has made (what checking an entry costs).
    static unsigned long PasswordDerivations();

    // ---- Display and language -------------------------------------------------------------------
    bool getDisplayBarGraph() const { return displayBarGraph; }
    void setDisplayBarGraph(bool on);
    bool getDisplayTare() const { return displayTare; }
    void setDisplayTare(bool on);
    bool getDisplayUptimeClock() const { return displayUptimeClock; }
    void setDisplayUptimeClock(bool on);
    Ui::eAuxiliaryDisplay getAuxiliaryDisplay(unsigned field) const;
    bool setAuxiliaryDisplay(unsigned field, Ui::eAuxiliaryDisplay kind);
    void DisableAuxiliaryDisplay(Ui::eAuxiliaryDisplay kind);
    unsigned getDisplayBrightness() const { return displayBrightness; }
    bool setDisplayBrightness(unsigned step);
    bool setDisplayBrightness(double percent);
    bool saveDisplayBrightness();
    unsigned getLanguage() const { return language; }
    bool setLanguage(unsigned value);

    // ---- Locks and flags ------------------------------------------------------------------------
    bool getKeyLockEnabled() const { return keyLock; }
    void setKeyLockEnabled(bool on);
    bool getAllTouchesDisabled() const { return allTouchesDisabled; }
    void DisableAllTouches(bool on) { allTouchesDisabled = on; }
    bool isLocked() const { return lockFlag; }
    void lock();
    void unlock();
    std::string GetAcquireLock(const std::string& name);
    std::string GetReleaseLock(const std::string& name);
    bool ForceReleaseLock();
    bool getCalDisable() const { return calDisable; }
    bool setCalDisable(bool on)
    {
        calDisable = on;
        return true;
    }
    void enableFactoryCal(bool on) { factoryCalEnabled = on; }
    bool getFactoryCalEnabled() const { return factoryCalEnabled; }
    // The menu's third page as the service screen opened it with a password: its screens (and the
    // remote commands that reach them) are for calibration or for service only. Not stored: every
    // start is locked.
    using eMenuUnlock = Ui::eMenuUnlock;
    static constexpr eMenuUnlock MENU_LOCKED = Ui::MENU_LOCKED;
    static constexpr eMenuUnlock MENU_CALIBRATION = Ui::MENU_CALIBRATION;
    static constexpr eMenuUnlock MENU_SERVICE = Ui::MENU_SERVICE;
    void setMenuUnlock(eMenuUnlock state) { menuUnlock = state; }
    eMenuUnlock getMenuUnlock() const { return menuUnlock; }
    bool GetLocalGravityWarning() const { return localGravityWarning; }
    bool SetLocalGravityWarning(bool on);
    bool GetLocalGravityWarningCal() const { return localGravityWarningCal; }
    bool SetLocalGravityWarningCal(bool on);
    bool getCurrentHeadSaveRequired() const { return headSaveRequired; }
    void setCurrentHeadSaveRequired(bool required) { headSaveRequired = headSaveRequired || required; }
    void clearCurrentHeadSaveRequired() { headSaveRequired = false; }
    bool getReadingIsValid();

    // ---- Load cell (instmgr-loadcell.cpp) -------------------------------------------------------
    // The 50 ms step; true when a load-cell state change was seen.
    bool UpdateLoadCell();
    // 0 started, else the error code.
    int StartZero(bool force);
    int StartSpan(bool force);
    int StartExercise(bool force);
    bool StartTare(bool set);
    bool StartCalTest();
    bool getStartTare() { return TakeFlag(startTare); }
    bool getStartCalTest() { return TakeFlag(startCalTest); }
    void setStartTare(bool on) { startTare = on; }
    void setStartCalTest(bool on) { startCalTest = on; }
    // After a calibration test: its reply text.
    std::string getScratchText() const { return scratch.GetString(); }

    // ---- Requests to the window -----------------------------------------------------------------
    void setUpdateDisplay(bool update) override { updateDisplay = update; }
    bool getUpdateDisplay() { return TakeFlag(updateDisplay); }
    void setChangeScreen(int app);
    bool getChangeScreen() const { return changeScreen; }
    int getNewScreen();
    void setUpdateInformationText(const std::string& text, unsigned long ms, int previous);
    void setUpdateInformation(bool on) { updateInformation = on; }
    bool getUpdateInformation() { return TakeFlag(updateInformation); }
    std::string getUpdateInformationText();
    bool getUpdateInformationHasDelay() { return TakeFlag(informationHasDelay); }
    void updateInformationDelayStart();
    void setUpdateInformationDelayEnd(bool on) { informationDelayActive = on; }
    bool getUpdateInformationDelayEnd();
    int getUpdateInformationPreviousInput();
    bool getAuxDispChanged(unsigned field);

    // ---- Counters (instmgr-counters.cpp) --------------------------------------------------------
    bool incrementUptime(unsigned seconds);
    unsigned getCurrentUptimeInSec() const { return uptime; }
    unsigned getCurrentTimeSinceZeroInSec() const { return timeSinceZero; }
    void resetCurrentTimeSinceZero() { timeSinceZero = 0; }
    void initCurrentTimeSinceZero() { timeSinceZero = TIME_SINCE_ZERO_CAP; }
    unsigned getTotalInstrumentTimeOnInMin() const { return totalTime; }
    unsigned getCurrentInstrumentTimeOnInMin() const { return currentTime; }
    unsigned getTotalMotorTimeOnInMin() const { return totalMotorTime; }
    unsigned getCurrentMotorTimeOnInMin() const { return currentMotorTime; }
    bool resetCurrentInstrumenTimeOn();
    bool resetTotalInstrumenTimeOn();
    bool resetCurrentMotorTimeOn();
    bool resetTotalMotorTimeOn();
    void setLoadCellInitCompleteTime() { loadCellInitCompleteTime = uptime; }
    unsigned getLoadCellInitCompleteTime() const { return loadCellInitCompleteTime; }
    static std::string getIsoFormat(unsigned seconds);
    std::string getCurrentUptimeInIsoFormat() const { return getIsoFormat(uptime); }
    std::string getCurrentTimeSinceZeroInIsoFormat() const { return getIsoFormat(timeSinceZero); }

    // ---- Options (instmgr-options.cpp) ----------------------------------------------------------
    bool OptionAddEnum(eOption option);
    bool OptionRemoveEnum(eOption option);
    // The first option whose name occurs in the text; the answer is that switch's.
    bool OptionAdd(const cStringCvt& text);
    bool OptionRemove(const cStringCvt& text);
    // "METRIC,ZERO_TIMER"; "NO OPTIONS" when none is on.
    cStringCvt GetOptionsString();
    static const char* OptionName(eOption option);

    // ---- Configurations and the settings backup (instmgr-configuration.cpp) ---------------------
    static constexpr unsigned long CONFIGURATION_MESSAGE_MS = 2000;
    // The working configuration copied into a stored one (1..4).
    bool SaveConfiguration(eConfiguration configuration);
    // A stored configuration copied into the working one, and every manager's settings read
    // again. False when the copy or a reload failed.
    bool LoadConfiguration(eConfiguration configuration);
    // The whole settings store into its backup file, back from it, and wiped but for the
    // instrument's identity and lifetime counters. Each tells its outcome on the screen or in
    // its error.
    bool backupNonVolatile();
    bool restoreNonVolatile();
    bool sanitize();

private:
    static bool TakeFlag(bool& flag)
    {
        const bool value = flag;
        flag = false;
        return value;
    }
    // Replaces every password kept in clear in the store by its hash.
    void HashStoredPasswords();
    // The stored form of a password key of the working configuration.
    void RestorePassword(ePowerOn key, std::string& member);
    bool SetPassword(ePowerOn key, std::string& member, const std::string& password);
    void RestoreCounter(ePowerOn key, unsigned& counter);
    bool ResetCounter(ePowerOn key, unsigned& counter);
    void CountMinute(ePowerOn totalKey, unsigned& total, ePowerOn currentKey, unsigned& current);
    bool SetClearableText(const std::string& text, const char* notText, std::string& member, ePowerOn key,
                          bool (*accept)(const std::string&));
    // The outcome of a save or load: "Configuration n <success>" shown, or the error pushed
    // with "CONFIG n".
    bool ReportConfiguration(bool succeeded, eConfiguration configuration, eErrorCode failure, const char* success);
    // The outcome of a settings-store operation: the success text shown, or the error pushed.
    bool ReportStoreOperation(bool succeeded, eErrorCode failure, const char* success);
    // A restore or a wipe of the whole store, under the calibration rights.
    bool ChangeWholeStore(bool (*change)(const cPowerOn::ChangeCheck&), eErrorCode failure, const char* success);

    bool lockFlag = false;
    bool displayBarGraph = false;
    bool displayTare = false;
    bool displayUptimeClock = false;
    std::array<Ui::eAuxiliaryDisplay, 3> auxiliaryDisplay{};
    std::array<bool, 3> auxDispChanged{};
    bool changeScreen = false;
    int newScreen = 0;
    bool updateDisplay = false;
    bool updateInformation = false;
    std::string informationText;
    unsigned long informationDelayMs = 0;
    bool informationHasDelay = false;
    cMicroSecondTimer informationTimer;
    int previousInput = 0;
    bool informationDelayActive = false;
    bool startTare = false;
    bool startCalTest = false;
    bool calDisable = true;
    bool localGravityWarning = false;
    bool localGravityWarningCal = false;
    bool keyLock = false;
    bool keyLockSet = false; // the first call after start always takes its value
    bool factoryCalEnabled = false;
    eMenuUnlock menuUnlock = MENU_LOCKED;
    unsigned displayBrightness = 0;
    bool headSaveRequired = false;
    std::string serialNumber = "41000000";
    std::string salesSpecial;
    std::string deviation;
    std::string dateOfManufacture = "00/00/0000";
    std::string calPassword;     // stored form
    std::string servicePassword; // stored form
    std::string assetTag;
    unsigned language = 0;
    std::string remoteLockOwner = NO_REMOTE_OWNER;
    cStringCvt scratch;
    cError error;
    cPowerOn powerOn;
    cOption option;
    unsigned totalTime = 0;
    unsigned currentTime = 0;
    unsigned totalMotorTime = 0;
    unsigned currentMotorTime = 0;
    unsigned uptime = 0;
    unsigned timeSinceZero = TIME_SINCE_ZERO_CAP;
    unsigned loadCellInitCompleteTime = LOAD_CELL_INIT_COMPLETE_DEFAULT;
    unsigned motorSeconds = 0;
    bool allTouchesDisabled = false;
    int domYear = 0;
    int domMonth = 0;
    int domDay = 0;
    std::string osVersion;

    // The calibration lock, the factory right and the refresh as the sensor manager reaches them;
    // installed by ConstructData.
    class cSensorMgrView : public cInstrumentMgrLink
    {
    public:
        explicit cSensorMgrView(cInstrumentMgr& mgr) : mgr(mgr) {}
        bool getCalDisable() override { return mgr.getCalDisable(); }
        bool getFactoryCalEnabled() override { return mgr.getFactoryCalEnabled(); }
        void setUpdateDisplay(bool update) override { mgr.setUpdateDisplay(update); }

    private:
        cInstrumentMgr& mgr;
    };
    cSensorMgrView sensorMgrView{*this};
    bool installedForSensorMgr = false;
};
