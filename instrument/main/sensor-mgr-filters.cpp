// Reading filters, the displayed resolution, the user units and the unit of the compatible
// command set.
#include "instrument/main/head-mgr-link.h"
#include "instrument/main/instrument-mgr-link.h"
#include "instrument/main/objects.h"
#include "instrument/main/parser.h"
#include "instrument/main/sensor-mgr-board.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/external-barometer.h"
#include "instrument/utility/power-on-keys.h"

namespace
{
// The factory level values OFF, LOW, NORMAL, HIGH of each type, by device.
struct sFilterLevels
{
    // Each array is indexed by the number of an eFilterLevel, from FILTER_OFF to FILTER_HIGH, so
    // the order of the four values must follow that enumeration.
    double exponential[4];
    double butterworth[4];
    double boxcar[4];
};
// STILL_AIR and PRESSURE differ in the exponential row alone: NORMAL is 90 here and 95 there, HIGH
// is 95 against 99.
const sFilterLevels STILL_AIR = {{0, 80, 90, 95}, {8, 2, 1, 0.5}, {1, 10, 25, 50}};
const sFilterLevels PRESSURE = {{0, 85, 95, 99}, {8, 2, 1, 0.5}, {1, 10, 25, 50}};
// Indexed by device number. The first slot is null because the head has no cSensor behind it to
// load, so InitializeFilterLevels must return for the head before it dereferences the entry.
const sFilterLevels* const FACTORY_LEVELS[Ui::DEVICE_COUNT] = {nullptr,   &STILL_AIR, &PRESSURE, &STILL_AIR,
                                                               &STILL_AIR, &PRESSURE,  &STILL_AIR};
} // namespace

// Loads the three level tables into the sensor, then sets the window, the exponential type and the
// normal level on the sensor itself. Nothing goes to powerOn here, so the stored settings stay
// intact for LoadNvMem to apply afterwards.
bool cSensorMgr::InitializeFilterLevels(Ui::eDevice device)
{
    // The head and an out-of-range number count as success with nothing done. The cast turns a
    // negative number into a huge one, so one comparison covers both ends.
    if (device == Ui::DEVICE_HEAD || static_cast<unsigned>(device) >= Ui::DEVICE_COUNT)
        return true;
    cSensor& s = GetSensor(device);
    const sFilterLevels& levels = *FACTORY_LEVELS[device];
    for (int level = FILTER_OFF; level <= FILTER_HIGH; ++level)
    {
        const eFilterLevel l = static_cast<eFilterLevel>(level);
        s.SetFilterLevelValue(FILTER_EXPONENTIAL, l, levels.exponential[level]);
        s.SetFilterLevelValue(FILTER_BUTTERWORTH, l, levels.butterworth[level]);
        s.SetFilterLevelValue(FILTER_BOXCAR, l, levels.boxcar[level]);
    }
    // The factors are fractions of the span in spite of their name: a factor of 0.002 on a span of
    // 100 gives a window of 0.2.
    s.SetFilterWindow(FWINDOWPCT[device] * s.GetRangeSpan());
    s.SetFilterType(FILTER_EXPONENTIAL);
    s.SetFilterLevel(FILTER_NORMAL);
    return true;
}

// The numeric filter setters share one pattern: refuse a bad device number, hand the value to the
// head or the sensor, and store it under the device's index only if it was accepted. A refused
// value thus cannot come back at the next start.
bool cSensorMgr::SetFilterType(Ui::eDevice device, eFilterType type)
{
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT)
        return false;
    const bool ok = device == Ui::DEVICE_HEAD ? Head().SetFilterType(type) : GetSensor(device).SetFilterType(type);
    if (ok)
        powerOn.Store(ePowerOn::FILTER_TYPE, static_cast<unsigned>(type), device);
    return ok;
}

// Searches for fragments, so AVER matches AVERAGE and EXP matches EXPONENTIAL. The comparison is
// case-sensitive: lower-case text matches nothing and returns false with the filter unchanged.
bool cSensorMgr::SetFilterType(Ui::eDevice device, const std::string& word)
{
    if (word.find("BOXCAR") != std::string::npos || word.find("AVER") != std::string::npos)
        return SetFilterType(device, FILTER_BOXCAR);
    if (word.find("EXP") != std::string::npos)
        return SetFilterType(device, FILTER_EXPONENTIAL);
    if (word.find("BUTTER") != std::string::npos)
        return SetFilterType(device, FILTER_BUTTERWORTH);
    return false;
}

eFilterType cSensorMgr::GetFilterType(Ui::eDevice device)
{
    return device == Ui::DEVICE_HEAD ? Head().GetFilterType() : GetSensor(device).GetFilterType();
}

bool cSensorMgr::SetFilterLevel(Ui::eDevice device, eFilterLevel level)
{
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT)
        return false;
    const bool ok = device == Ui::DEVICE_HEAD ? Head().SetFilterLevel(level) : GetSensor(device).SetFilterLevel(level);
    if (ok)
        powerOn.Store(ePowerOn::FILTER_LEVEL, static_cast<unsigned>(level), device);
    return ok;
}

bool cSensorMgr::SetFilterLevel(Ui::eDevice device, const std::string& word)
{
    // Tried from top to bottom, and the first entry found anywhere in the text wins. NORM
    // therefore also accepts NORMAL, and a digit selects the level as a word does.
    static const struct
    {
        const char* word;
        eFilterLevel level;
    } words[] = {{"OFF", FILTER_OFF},     {"0", FILTER_OFF},     {"LOW", FILTER_LOW},   {"1", FILTER_LOW},
                 {"NORM", FILTER_NORMAL}, {"2", FILTER_NORMAL},  {"HIGH", FILTER_HIGH}, {"3", FILTER_HIGH}};
    scratch = word;
    for (const auto& w : words)
        if (scratch.Contains(w.word))
            return SetFilterLevel(device, w.level);
    return false;
}

eFilterLevel cSensorMgr::GetFilterLevel(Ui::eDevice device)
{
    return device == Ui::DEVICE_HEAD ? Head().GetFilterLevel() : GetSensor(device).GetFilterLevel();
}

std::string cSensorMgr::GetFilterString(Ui::eDevice device)
{
    static const char* const names[] = {"OFF", "LOW", "NORMAL", "HIGH"};
    const int level = GetFilterLevel(device);
    return level >= FILTER_OFF && level <= FILTER_HIGH ? names[level] : "";
}

// The head takes the length as unsigned, a sensor as int. A length above 0x7fffffff is therefore
// refused before the cast for a sensor, since it would not fit: 3000000000 returns false and is
// not stored.
bool cSensorMgr::SetFilterLength(Ui::eDevice device, unsigned length)
{
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT)
        return false;
    const bool ok = device == Ui::DEVICE_HEAD ? Head().SetFilterLength(length)
                                               : length <= 0x7fffffffu && GetSensor(device).SetFilterLength(static_cast<int>(length));
    if (ok)
        powerOn.Store(ePowerOn::FILTER_LEN, length, device);
    return ok;
}

unsigned cSensorMgr::GetFilterLength(Ui::eDevice device)
{
    return device == Ui::DEVICE_HEAD ? Head().GetFilterLength() : static_cast<unsigned>(GetSensor(device).GetFilterLength());
}

bool cSensorMgr::SetFilterPercent(Ui::eDevice device, double percent)
{
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT)
        return false;
    const bool ok = device == Ui::DEVICE_HEAD ? Head().SetFilterPercent(percent) : GetSensor(device).SetFilterPercent(percent);
    if (ok)
        powerOn.Store(ePowerOn::FILTER_PERCENT, percent, device);
    return ok;
}

double cSensorMgr::GetFilterPercent(Ui::eDevice device)
{
    return device == Ui::DEVICE_HEAD ? Head().GetFilterPercent() : GetSensor(device).GetFilterPercent();
}

bool cSensorMgr::SetFilterWindow(Ui::eDevice device, double window)
{
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT)
        return false;
    const bool ok = device == Ui::DEVICE_HEAD ? Head().SetFilterWindow(window) : GetSensor(device).SetFilterWindow(window);
    if (ok)
        powerOn.Store(ePowerOn::FILTER_WINDOW, window, device);
    return ok;
}

double cSensorMgr::GetFilterWindow(Ui::eDevice device)
{
    return device == Ui::DEVICE_HEAD ? Head().GetFilterWindow() : GetSensor(device).GetFilterWindow();
}

// ---- Resolution -----------------------------------------------------------------------------------

bool cSensorMgr::Resolution(unsigned digits)
{
    const bool ok = digits >= 5 && digits <= 8;
    if (ok)
    {
        Head().SetResolution(digits);
        Baro().cSensor::SetResolution(digits);
        ExtBaro().setResolution(digits);
        // The board's barometer shows one digit fewer and stops at 6: 5, 6, 7 and 8 digits give it
        // 4, 5, 6 and 6. GetResolutionMaxLimit names the same ceiling of 6 for the ambient
        // pressure.
        Board().getEMMBaro().SetResolution(digits == 8 ? 6 : digits - 1);
        for (bool& changed : resolutionChanged)
            changed = true;
        powerOn.Store(ePowerOn::DISPLAYED_RESOLUTION, digits);
    }
    CalculateDecimalPoint();
    return ok;
}

// Reading the flag clears it: after a change the first call for a field returns true and the next
// returns false until Resolution succeeds again.
bool cSensorMgr::getResolutionChanged(Ui::eAuxiliaryField field)
{
    if (static_cast<unsigned>(field) >= Ui::AUXILIARY_FIELD_COUNT || !resolutionChanged[field])
        return false;
    resolutionChanged[field] = false;
    return true;
}

// ---- User units -------------------------------------------------------------------------------------

bool cSensorMgr::User1Scale(double multiplier)
{
    // A refused multiplier leaves display and store as they were. What is stored is read back from
    // Pressure, so the store follows the value in force rather than the argument.
    if (!Pressure::set_user_multiplier1(multiplier))
        return false;
    RequestRefresh();
    powerOn.Store(ePowerOn::USER_UNITS_SLOPE_1, Pressure::get_user_multiplier1());
    return true;
}

bool cSensorMgr::User2Scale(double multiplier)
{
    if (!Pressure::set_user_multiplier2(multiplier))
        return false;
    RequestRefresh();
    powerOn.Store(ePowerOn::USER_UNITS_SLOPE_2, Pressure::get_user_multiplier2());
    return true;
}

bool cSensorMgr::User1Base(PressureUnits base)
{
    if (!Pressure::set_user_base1(base, DIFFERENTIAL))
        return false;
    powerOn.Store(ePowerOn::USER_UNITS_BASE_1, static_cast<unsigned>(Pressure::get_user_base1()));
    RequestRefresh();
    return true;
}

bool cSensorMgr::User2Base(PressureUnits base)
{
    if (!Pressure::set_user_base2(base, DIFFERENTIAL))
        return false;
    powerOn.Store(ePowerOn::USER_UNITS_BASE_2, static_cast<unsigned>(Pressure::get_user_base2()));
    RequestRefresh();
    return true;
}

cStringCvt cSensorMgr::GetUser1Name()
{
    scratch = "";
    return scratch;
}

cStringCvt cSensorMgr::GetUser2Name()
{
    scratch = "";
    return scratch;
}

// ---- The compatible command set's unit ------------------------------------------------------------

unsigned& cSensorMgr::qxCurrentUnit()
{
    static unsigned code = 0;
    return code;
}

bool cSensorMgr::setQxCurrentUnit(unsigned code)
{
    if (code > QX_UNIT_MAX)
        return false;
    qxCurrentUnit() = code;
    cPowerOn store;
    store.Store(ePowerOn::REMOTE_QX_UNIT, code);
    return true;
}

PressureUnits cSensorMgr::GetPressureUnitFromQxUnit(unsigned code)
{
    // The code is the index: 0 gives PA, 3 gives BAR, 5 gives PSI. The table needs an entry for
    // every code up to QX_UNIT_MAX, because the range check below relies on it.
    static const PressureUnits units[] = {PA,     KPA,     MPA,     BAR,     MBAR,  PSI, MMHG0C,
                                          INHG60F, MH2O20C, INH2O4C, KGCM2, BAR, USER1};
    // Counts are no pressure unit, so the callers here test for them first. A call that gets this
    // far is logged and still receives a unit.
    if (code == QX_UNIT_COUNTS)
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "tried to get counts unit\n");
    return code <= QX_UNIT_MAX ? units[code] : BAR;
}

unsigned cSensorMgr::GetQxDecpt()
{
    const unsigned code = qxCurrentUnit();
    return code == QX_UNIT_COUNTS ? 0 : Head().GetFractionalDigits(GetPressureUnitFromQxUnit(code));
}

double cSensorMgr::GetQxHeadReadingInQxUnits()
{
    const unsigned code = qxCurrentUnit();
    // Counts come from the load cell instead of the head; without a load cell the reading is 0.
    if (code == QX_UNIT_COUNTS)
        return cObjects::loadCell != nullptr ? cObjects::loadCell->getMass().get_double(COUNTS) : 0.0;
    return Head().GetPressureDisplayed(GetPressureUnitFromQxUnit(code));
}

std::string cSensorMgr::GetQxHeadReadingStringInQxUnits()
{
    const eSource source = cParser::getQxDelayedSource();
    scratch = GetQxHeadReadingInQxUnits();
    return scratch.GetFixedPointString(1, GetQxDecpt(), source);
}

std::string cSensorMgr::GetQxUnitString()
{
    const unsigned code = qxCurrentUnit();
    return code == QX_UNIT_COUNTS ? "Cnts" : Pressure::get_qx_units_string(GetPressureUnitFromQxUnit(code));
}
