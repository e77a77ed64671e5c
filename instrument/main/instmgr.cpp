/*
 * Keeps the instrument's identity, settings, locks and window requests in members, and writes the
 * lasting ones through to the power-on store. ConstructData restores identity, passwords, counters
 * and warnings and resets the passing state, while LoadNvMem and LoadDefault feed the display
 * settings through the ordinary setters, which store them again. Many setters also ask for a
 * redraw. Requests to the window are left as flags, texts and delays that the window side picks
 * up, and several of the getters clear what they return, so each such request should have one
 * reader.
 */
#include "instrument/main/instmgr.h"

#include "instrument/main/headmgr.h"
#include "instrument/main/headmgr-links.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/log.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on-keys.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace
{
constexpr std::size_t DEVIATION_MAX = 15;
constexpr std::size_t ASSET_TAG_MAX = 16;
constexpr std::size_t LOCK_NAME_MAX = 15;
constexpr unsigned BRIGHTNESS_MIN = 1;
constexpr unsigned BRIGHTNESS_MAX = 10;
constexpr unsigned AUX_FIELDS = 3;
const ePowerOn AUX_KEYS[AUX_FIELDS] = {ePowerOn::AUX_DISPLAY1, ePowerOn::AUX_DISPLAY2, ePowerOn::AUX_DISPLAY3};

std::string Upper(std::string text)
{
    // The lambda takes unsigned char because toupper is undefined for the negative values a plain
    // char can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool IsSalesSpecialNumber(const std::string& text)
{
    cStringCvt cvt;
    cvt = text;
    if (!cvt.isUnsignedNumber())
        return false;
    // Decimal digits only: compare by length first, so that no conversion can overflow.
    const std::string digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    // Without leading zeros, texts of equal length compare as their numbers do. With a 32-bit int
    // the limit is 2147483647: "2147483648" has the same ten digits but sorts after it and is
    // refused, while "0002147483647" loses its zeros and passes. A text of zeros alone becomes
    // empty and passes as well, the min above keeping substr inside the text.
    const std::string max = std::to_string(INT_MAX);
    return digits.size() < max.size() || (digits.size() == max.size() && digits <= max);
}

bool IsDeviationText(const std::string& text)
{
    return text.size() <= DEVIATION_MAX;
}

// The width is a minimum, filled with zeros on the left: 7 with width 2 gives "07", 850 with width
// 4 gives "0850".
std::string TwoDigits(int value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}
} // namespace

cInstrumentMgr::cInstrumentMgr()
{
    error.SetOwner("instmgr");
    cDisplayUpdate::Install(this);
    // The lambda holds this object's address, so the destructor has to take it out again before
    // the object goes.
    cError::SetUptimeSource([this]() { return static_cast<int64_t>(uptime); });
}

cInstrumentMgr::~cInstrumentMgr()
{
    // Only a link that still points to this object's view is removed, so one installed later by
    // another instance stays. The flag is tested first, so the link is looked at only after
    // ConstructData has run.
    if (installedForSensorMgr && &cInstrumentMgrLink::Get() == &sensorMgrView)
        cInstrumentMgrLink::Install(nullptr);
    // The same rule as for the link: if another object has become the display's target since,
    // neither it nor the uptime source is touched.
    if (cDisplayUpdate::Get() == this)
    {
        cDisplayUpdate::Install(nullptr);
        cError::SetUptimeSource(nullptr);
    }
}

// ---- Start-up --------------------------------------------------------------------------------------

int cInstrumentMgr::ConstructData()
{
    cInstrumentMgrLink::Install(&sensorMgrView);
    installedForSensorMgr = true;
    powerOn.Restore(ePowerOn::SERIAL_NUMBER, &serialNumber);
    // Has to run before the two restores below, so that the members receive the hash and not a
    // password still stored in clear.
    HashStoredPasswords();
    RestorePassword(ePowerOn::CAL_PASSWORD, calPassword);
    RestorePassword(ePowerOn::SERVICE_PASSWORD, servicePassword);
    powerOn.Restore(ePowerOn::ASSET_TAG, &assetTag);

    RestoreCounter(ePowerOn::TOTAL_TIME, totalTime);
    RestoreCounter(ePowerOn::RESET_TIME, currentTime);
    RestoreCounter(ePowerOn::TOTAL_MOTOR_TIME, totalMotorTime);
    RestoreCounter(ePowerOn::RESET_MOTOR_TIME, currentMotorTime);

    loadCellInitCompleteTime = LOAD_CELL_INIT_COMPLETE_DEFAULT;
    uptime = 0;
    // Starts at its cap and not at 0, so a restart does not look like a zero made just now.
    timeSinceZero = TIME_SINCE_ZERO_CAP;

    localGravityWarning = false;
    localGravityWarningCal = false;
    powerOn.Restore(ePowerOn::LOCAL_GRAVITY_WARNING, &localGravityWarning);
    powerOn.Restore(ePowerOn::LOCAL_GRAVITY_WARNING_CAL, &localGravityWarningCal);
    headSaveRequired = false;

    scratch = "";
    keyLock = false;
    remoteLockOwner = NO_REMOTE_OWNER;
    informationText.clear();
    informationDelayMs = 0;
    informationHasDelay = false;
    previousInput = 0;
    informationDelayActive = false;
    auxDispChanged.fill(false);

    RecallDateOfManufacture();
    factoryCalEnabled = false;
    menuUnlock = MENU_LOCKED;

    // These three never survive a restart.
    for (const eOption o :
         {eOption::DISABLE_HEAD_LINEARITY, eOption::DISABLE_MOTOR_UNPLUGGED_DETECTION, eOption::DISABLE_MOTOR_RUNNING_FOR_CAL})
        if (cOption::bOptions[o])
            option.Remove(o);
    return 1;
}

// Every value goes through its setter, which also stores it. The sensors should be initialized
// before this runs: setAuxiliaryDisplay turns a kind whose device is not initialized into NONE and
// stores that over the saved choice.
bool cInstrumentMgr::LoadNvMem()
{
    cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING);
    bool flag = false;
    powerOn.Restore(ePowerOn::DISPLAY_TARE, &flag);
    setDisplayTare(flag);
    // Reset before each restore, so a value that Restore leaves alone reads as false and not as
    // the previous setting.
    flag = false;
    powerOn.Restore(ePowerOn::DISPLAY_BAR_GRAPH, &flag);
    setDisplayBarGraph(flag);
    flag = false;
    powerOn.Restore(ePowerOn::DISPLAY_UPTIME_CLOCK, &flag);
    setDisplayUptimeClock(flag);
    powerOn.Restore(ePowerOn::SALES_SPECIAL, &salesSpecial);
    powerOn.Restore(ePowerOn::DEVIATION, &deviation);
    for (unsigned field = 0; field < AUX_FIELDS; ++field)
    {
        unsigned kind = Ui::AUX_DISPLAY_NONE;
        powerOn.Restore(AUX_KEYS[field], &kind);
        setAuxiliaryDisplay(field, static_cast<Ui::eAuxiliaryDisplay>(kind));
    }
    double bright = 100.0;
    powerOn.Restore(ePowerOn::DISPLAY_BRIGHT, &bright);
    // Written as a negated range so that NaN is caught too. Below 10 percent the setter would
    // compute step 0 and refuse it, so the default is taken instead.
    if (!(bright >= 10.0 && bright <= 100.0))
        cPowerOn::GetDefaultValue(ePowerOn::DISPLAY_BRIGHT, &bright);
    setDisplayBrightness(bright);
    unsigned direction = 1;
    powerOn.Restore(ePowerOn::MOTOR_DIRECTION, &direction);
    cHeadMgrBoard::Get().setMotorDirection(direction != 0);
    return true;
}

// The setters store what they are given, so the defaults also replace the saved display settings
// and do not merely apply until the next start.
bool cInstrumentMgr::LoadDefault()
{
    for (unsigned field = 0; field < AUX_FIELDS; ++field)
    {
        unsigned kind = Ui::AUX_DISPLAY_NONE;
        cPowerOn::GetDefaultValue(AUX_KEYS[field], &kind);
        setAuxiliaryDisplay(field, static_cast<Ui::eAuxiliaryDisplay>(kind));
    }
    double bright = 100.0;
    cPowerOn::GetDefaultValue(ePowerOn::DISPLAY_BRIGHT, &bright);
    setDisplayBrightness(bright);
    cHeadMgrSensors::Get().LoadDefault();
    cHeadMgrBoard::Get().LoadDefault();
    bool flag = false;
    cPowerOn::GetDefaultValue(ePowerOn::DISPLAY_TARE, &flag);
    setDisplayTare(flag);
    flag = false;
    cPowerOn::GetDefaultValue(ePowerOn::DISPLAY_BAR_GRAPH, &flag);
    setDisplayBarGraph(flag);
    flag = false;
    cPowerOn::GetDefaultValue(ePowerOn::DISPLAY_UPTIME_CLOCK, &flag);
    setDisplayUptimeClock(flag);
    setUpdateInformationText("Defaults loaded successfully", 2000, 0);
    return true;
}

void cInstrumentMgr::initializeLanguage()
{
    unsigned value = 0;
    powerOn.Restore(ePowerOn::LOCALE, &value);
    // A stored number outside the language list falls back to 0, and setLanguage writes that 0
    // back to the store.
    setLanguage(value < LANGUAGE_COUNT ? value : 0);
}

// ---- Identity ----------------------------------------------------------------------------------------

bool cInstrumentMgr::setSerialNumber(const std::string& text)
{
    serialNumber = text;
    powerOn.Store(ePowerOn::SERIAL_NUMBER, serialNumber);
    if (cHeadMgr* heads = cObjects::headMgr)
    {
        // The base serial number is judged against the instrument's again.
        cHead& head = heads->getCurrentHead();
        if (heads->isValidHead(static_cast<cHeadMgr::eHead>(cObjects::currentHead)))
            head.setBaseSerialNumber(head.getBaseSerialNumber(), serialNumber);
    }
    setUpdateDisplay(true);
    return true;
}

// Shared by the sales special and the deviation. The text is put in upper case first, so the
// clearing words match in any case and the stored text is upper case. A refused text returns false
// before the member or the store is touched.
bool cInstrumentMgr::SetClearableText(const std::string& text, const char* notText, std::string& member,
                                      ePowerOn key, bool (*accept)(const std::string&))
{
    const std::string upper = Upper(text);
    std::string taken;
    // Three inputs clear the entry without asking accept: an empty text, one with NONE anywhere in
    // it, and one holding the field's own "not a" phrase. In these cases taken stays empty.
    if (!(upper.empty() || upper.find("NONE") != std::string::npos || upper.find(notText) != std::string::npos))
    {
        if (!accept(upper))
            return false;
        taken = upper;
    }
    member = taken;
    powerOn.Store(key, member);
    setUpdateDisplay(true);
    return true;
}

bool cInstrumentMgr::setSalesSpecial(const std::string& text)
{
    return SetClearableText(text, "NOT A SALES SPECIAL", salesSpecial, ePowerOn::SALES_SPECIAL, IsSalesSpecialNumber);
}

bool cInstrumentMgr::setDeviation(const std::string& text)
{
    return SetClearableText(text, "NOT A DEVIATION", deviation, ePowerOn::DEVIATION, IsDeviationText);
}

bool cInstrumentMgr::setDateOfManufacture(const std::string& text)
{
    cStringCvt cvt;
    cvt = text;
    // The form is checked before GetDate is asked for the parts.
    if (!cvt.IsDate())
        return false;
    const sDate date = cvt.GetDate();
    return StoreDateOfManufacture(static_cast<int>(date.year), static_cast<int>(date.month), static_cast<int>(date.day));
}

bool cInstrumentMgr::StoreDateOfManufacture(int year, int month, int day)
{
    // The casts make negative numbers huge, so one comparison each rejects both ends: month -1
    // becomes far more than 12. Zero passes, since 00 is how an undefined month or day is kept.
    if (static_cast<unsigned>(month) > 12 || static_cast<unsigned>(day) > 31 || static_cast<unsigned>(year) > 9999)
        return false;
    const std::string m = TwoDigits(month, 2);
    const std::string d = TwoDigits(day, 2);
    const std::string y = TwoDigits(year, 4);
    log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "month:%s day:%s year:%s", m.c_str(), d.c_str(), y.c_str());
    powerOn.Store(ePowerOn::DOM_MONTH, m);
    powerOn.Store(ePowerOn::DOM_DAY, d);
    powerOn.Store(ePowerOn::DOM_YEAR, y);
    domYear = year;
    domMonth = month;
    domDay = day;
    // Month first, all parts padded: year 2024, month 3, day 7 gives "03/07/2024", the same layout
    // RecallDateOfManufacture builds.
    dateOfManufacture = m + "/" + d + "/" + y;
    log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "DOM:%s\n", dateOfManufacture.c_str());
    setUpdateDisplay(true);
    return true;
}

bool cInstrumentMgr::RecallDateOfManufacture()
{
    struct sPart
    {
        ePowerOn key;
        const char* undefined;
        std::string text;
    };
    // The order month, day, year is relied on below, where values is read by index.
    sPart parts[3] = {{ePowerOn::DOM_MONTH, "00", ""}, {ePowerOn::DOM_DAY, "00", ""}, {ePowerOn::DOM_YEAR, "1000", ""}};
    for (sPart& part : parts)
    {
        powerOn.Restore(part.key, &part.text);
        if (part.text.find("UNDEFINED") != std::string::npos)
        {
            powerOn.Store(part.key, std::string(part.undefined));
            part.text = part.undefined;
            powerOn.Restore(part.key, &part.text);
        }
    }
    int values[3] = {0, 0, 0};
    bool converted = true;
    for (unsigned i = 0; i < 3; ++i)
    {
        const std::string& text = parts[i].text;
        char* end = nullptr;
        const long v = std::strtol(text.c_str(), &end, 10);
        // The whole text must be a number that fits an int: an empty text, one without digits, and
        // one with a rest such as "12a" all fail.
        if (text.empty() || end == text.c_str() || *end != '\0' || v < INT_MIN || v > INT_MAX)
            converted = false;
        else
            values[i] = static_cast<int>(v);
    }
    if (!converted)
    {
        // One unreadable part clears all three, so the date never mixes real parts with failed
        // ones.
        values[0] = values[1] = values[2] = 0;
        log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "dom: %s\n",
                    (parts[0].text + "/" + parts[1].text + "/" + parts[2].text).c_str());
    }
    // Unlike a failed conversion, a number out of range clears only its own part: 13, 5 and 2020
    // become "00/05/2020".
    domMonth = static_cast<unsigned>(values[0]) > 12 ? 0 : values[0];
    domDay = static_cast<unsigned>(values[1]) > 31 ? 0 : values[1];
    domYear = static_cast<unsigned>(values[2]) > 9999 ? 0 : values[2];
    dateOfManufacture = TwoDigits(domMonth, 2) + "/" + TwoDigits(domDay, 2) + "/" + TwoDigits(domYear, 4);
    return true;
}

bool cInstrumentMgr::setAssetTag(const std::string& text)
{
    if (text.size() > ASSET_TAG_MAX)
        return false;
    // Stored before the member changes, so after a failed store the old tag remains in use and no
    // redraw is asked for.
    if (!powerOn.Store(ePowerOn::ASSET_TAG, text))
        return false;
    assetTag = text;
    setUpdateDisplay(true);
    return true;
}

std::string cInstrumentMgr::getOsVersion()
{
    std::ifstream file(cPathRoot::Resolve(OS_VERSION_FILE), std::ios::binary);
    if (!file)
        osVersion = "?.?";
    else
    {
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Line ends are removed wherever they occur, so the version can be shown on a single line.
        // The file is read anew on each call.
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }),
                   text.end());
        osVersion = text;
    }
    return osVersion;
}

// ---- Display and language ------------------------------------------------------------------------

void cInstrumentMgr::setDisplayBarGraph(bool on)
{
    setUpdateDisplay(true);
    displayBarGraph = on;
    powerOn.Store(ePowerOn::DISPLAY_BAR_GRAPH, on);
}

void cInstrumentMgr::setDisplayTare(bool on)
{
    setUpdateDisplay(true);
    displayTare = on;
    // Hiding the tare also drops the tare in use, or it would go on acting unseen. Showing it
    // again does not set one.
    if (!on && cObjects::headMgr != nullptr)
        cObjects::headMgr->SetTare(false);
    powerOn.Store(ePowerOn::DISPLAY_TARE, on);
}

void cInstrumentMgr::setDisplayUptimeClock(bool on)
{
    setUpdateDisplay(true);
    displayUptimeClock = on;
    powerOn.Store(ePowerOn::DISPLAY_UPTIME_CLOCK, on);
}

Ui::eAuxiliaryDisplay cInstrumentMgr::getAuxiliaryDisplay(unsigned field) const
{
    // A field number out of range reads field 0 instead of running past the array.
    return auxiliaryDisplay[field < AUX_FIELDS ? field : 0];
}

bool cInstrumentMgr::setAuxiliaryDisplay(unsigned field, Ui::eAuxiliaryDisplay kind)
{
    // A kind out of range keeps the field's present display but still marks the field as changed;
    // a field out of range touches nothing. Both return true, so false is left to mean that a
    // device is not initialized.
    if (field >= AUX_FIELDS || static_cast<unsigned>(kind) > Ui::AUX_DISPLAY_TIME_SINCE_ZERO)
    {
        if (field < AUX_FIELDS)
            auxDispChanged[field] = true;
        return true;
    }
    bool result = true;
    cHeadMgrSensors& sensors = cHeadMgrSensors::Get();
    const bool environmental = kind == Ui::AUX_DISPLAY_HEAD_TEMPERATURE || kind == Ui::AUX_DISPLAY_AMBIENT_TEMPERATURE ||
                               kind == Ui::AUX_DISPLAY_HUMIDITY || kind == Ui::AUX_DISPLAY_AMBIENT_PRESSURE ||
                               kind == Ui::AUX_DISPLAY_EMM;
    // A kind whose device is not initialized becomes NONE, which is set, stored and drawn like a
    // normal choice. The caller learns of it by the false result, and the changed mark is not
    // raised.
    if ((kind == Ui::AUX_DISPLAY_RESIDUAL_PRESSURE && !sensors.IsInitialized(Ui::DEVICE_VACUUM)) ||
        (environmental && !sensors.IsInitialized(Ui::DEVICE_HEAD_TEMP)))
    {
        kind = Ui::AUX_DISPLAY_NONE;
        result = false;
    }
    auxiliaryDisplay[field] = kind;
    powerOn.Store(AUX_KEYS[field], static_cast<unsigned>(kind));
    setUpdateDisplay(true);
    if (result)
        auxDispChanged[field] = true;
    return result;
}

void cInstrumentMgr::DisableAuxiliaryDisplay(Ui::eAuxiliaryDisplay kind)
{
    // Goes through all fields because the same kind may be shown in more than one.
    for (unsigned field = 0; field < AUX_FIELDS; ++field)
        if (auxiliaryDisplay[field] == kind)
            setAuxiliaryDisplay(field, Ui::AUX_DISPLAY_NONE);
}

bool cInstrumentMgr::setDisplayBrightness(unsigned step)
{
    // False also means that the step is already set, so it is no proof of a bad value.
    if (step < BRIGHTNESS_MIN || step > BRIGHTNESS_MAX || step == displayBrightness)
        return false;
    displayBrightness = step;
    const int fd = ::open(cPathRoot::Resolve(BACKLIGHT_FILE).c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0)
    {
        const std::string text = std::to_string(step);
        const ssize_t written = ::write(fd, text.data(), text.size());
        (void)written; // a backlight that does not take it stays as it was; the step is kept
        ::close(fd);
    }
    return true;
}

bool cInstrumentMgr::setDisplayBrightness(double percent)
{
    if (!(percent > 0.0 && percent <= 100.0))
        return false;
    // Rounds down to steps of ten percent: 95 gives 9 and 100 gives 10. Anything under 10 gives
    // step 0, which the step version refuses.
    return setDisplayBrightness(static_cast<unsigned>(std::floor(percent / 10.0)));
}

bool cInstrumentMgr::saveDisplayBrightness()
{
    // Setting the brightness does not store it; that happens only here. Step 7 is kept as 70
    // percent, which LoadNvMem turns back into step 7.
    return powerOn.Store(ePowerOn::DISPLAY_BRIGHT, static_cast<double>(displayBrightness * 10));
}

bool cInstrumentMgr::setLanguage(unsigned value)
{
    language = value;
    powerOn.Store(ePowerOn::LOCALE, value);
    return true;
}

// ---- Locks and flags -------------------------------------------------------------------------------

void cInstrumentMgr::setKeyLockEnabled(bool on)
{
    // keyLockSet lets the first call through even if it matches the initial value; after that, a
    // repeated value costs no redraw.
    if (keyLockSet && on == keyLock)
        return;
    keyLockSet = true;
    keyLock = on;
    setUpdateDisplay(true);
}

void cInstrumentMgr::lock()
{
    lockFlag = true;
    setUpdateDisplay(true);
}

void cInstrumentMgr::unlock()
{
    lockFlag = false;
    setUpdateDisplay(true);
}

std::string cInstrumentMgr::GetAcquireLock(const std::string& name)
{
    // A name that is empty or longer than 15 characters never becomes owner, and the reply still
    // names the present one.
    if (name.empty() || name.size() > LOCK_NAME_MAX)
        return "NO," + remoteLockOwner;
    if (remoteLockOwner == NO_REMOTE_OWNER)
        remoteLockOwner = name;
    // With the lock free, "PC1" gets "YES,PC1"; "PC2" then gets "NO,PC1". The owner may ask again
    // and gets YES each time.
    return (remoteLockOwner == name ? "YES," : "NO,") + remoteLockOwner;
}

std::string cInstrumentMgr::GetReleaseLock(const std::string& name)
{
    if (remoteLockOwner != name)
        return "NO," + remoteLockOwner;
    remoteLockOwner = NO_REMOTE_OWNER;
    return "YES," + remoteLockOwner;
}

// Frees the lock whoever holds it, unlike GetReleaseLock, which needs the owner's name.
bool cInstrumentMgr::ForceReleaseLock()
{
    remoteLockOwner = NO_REMOTE_OWNER;
    return true;
}

bool cInstrumentMgr::SetLocalGravityWarning(bool on)
{
    log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "Local Gravity Warning : %d\n", on ? 1 : 0);
    localGravityWarning = on;
    powerOn.Store(ePowerOn::LOCAL_GRAVITY_WARNING, on);
    return true;
}

bool cInstrumentMgr::SetLocalGravityWarningCal(bool on)
{
    localGravityWarningCal = on;
    powerOn.Store(ePowerOn::LOCAL_GRAVITY_WARNING_CAL, on);
    return true;
}

// Every condition must hold, and the first that fails ends the check. The load cell is judged
// first, then the board's calibration, the pressures and the environment, and last the motor.
bool cInstrumentMgr::getReadingIsValid()
{
    cLoadCell* cell = cObjects::loadCell;
    cHeadMgr* heads = cObjects::headMgr;
    if (cell == nullptr || heads == nullptr)
        return false;
    if (cell->isBusy() || !cell->hasCurrentReading() || cell->getStable() == cLoadCell::STABILITY_UNDERLOAD ||
        cell->getStable() == cLoadCell::STABILITY_OVERLOAD)
        return false;
    cHeadMgrBoard& board = cHeadMgrBoard::Get();
    if (!board.isInitialized())
        return false;
    if (board.isZeroCalibrationNecessary() || board.isSpanCalibrationNecessary())
        return false;
    if (!heads->isResidualPressureOk())
        return false;
    // In bidirectional mode a reading counts only while that sequence is idle; the other pressure
    // types skip this test.
    if (heads->GetCurrentPressureType() == BI_DIRECTIONAL && heads->getBiDiState() != cHeadMgr::BIDI_IDLE)
        return false;
    if (!board.isEnvironmentUsable())
        return false;
    return board.getMotorState() == Ui::MOTOR_ON;
}

// ---- Requests to the window --------------------------------------------------------------------------

void cInstrumentMgr::setChangeScreen(int app)
{
    newScreen = app;
    changeScreen = true;
}

int cInstrumentMgr::getNewScreen()
{
    // Reading the screen also answers the request, so a second look finds changeScreen cleared
    // while newScreen keeps its number.
    changeScreen = false;
    return newScreen;
}

void cInstrumentMgr::setUpdateInformationText(const std::string& text, unsigned long ms, int previous)
{
    informationText = text;
    informationDelayMs = ms;
    informationHasDelay = ms != 0;
    // Without a delay there is no end at which to go back to an input, so previous is dropped when
    // ms is 0.
    previousInput = ms != 0 ? previous : 0;
    // Stops the delay of an earlier message; the new one runs only from
    // updateInformationDelayStart, so time before that call does not count.
    informationDelayActive = false;
    updateInformation = true;
}

std::string cInstrumentMgr::getUpdateInformationText()
{
    std::string text;
    // The swap hands the text over and leaves the member empty, so a second call returns an empty
    // text.
    text.swap(informationText);
    return text;
}

void cInstrumentMgr::updateInformationDelayStart()
{
    informationTimer.Start();
    informationDelayActive = true;
}

bool cInstrumentMgr::getUpdateInformationDelayEnd()
{
    // True once per delay, as the flag is cleared on the way out. The time must be exceeded: with
    // 2000 ms, exactly 2000 is still too early.
    if (!informationDelayActive || !(informationTimer.GetMilliseconds() > static_cast<double>(informationDelayMs)))
        return false;
    informationDelayActive = false;
    return true;
}

int cInstrumentMgr::getUpdateInformationPreviousInput()
{
    // Handed out once; later calls get 0 until a new message with a delay sets it.
    const int previous = previousInput;
    previousInput = 0;
    return previous;
}

bool cInstrumentMgr::getAuxDispChanged(unsigned field)
{
    // The range test stands first so that a bad field number never indexes the array.
    return field < AUX_FIELDS && TakeFlag(auxDispChanged[field]);
}
