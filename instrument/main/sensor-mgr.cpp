// Devices, units, conversions, readings, decimals, the measured pressure type and the
// barometric and residual pressures.
#include "instrument/main/sensor-mgr.h"

#include "instrument/main/head-mgr-link.h"
#include "instrument/main/instrument-mgr-link.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr-board.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/external-barometer.h"
#include "instrument/modules/sensor/number-text.h"
#include "instrument/utility/option.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/units/quantities.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace
{
// One standard atmosphere in bar. The head's range limits shift by it when gauge and absolute are
// exchanged, and the vacuum sensor's decimals are sized for it.
constexpr double STD_ATM_BAR = 1.01325;

std::string TrimUpper(const std::string& text)
{
    cStringCvt t;
    t = text;
    return t.GetStringTrimmedUpper();
}

// Ordered by device number. The same words serve as the name of a device and, for the EMM devices,
// as its model.
const char* const KEYWORDS[Ui::DEVICE_COUNT] = {"HEAD", "HEADTEMP", "AMBPRESS", "AMBTEMP", "AMBRH", "BARO", "VACUUM"};
} // namespace

// Fractions of the range span by device number, not percentages: 0.001 of a span of 50 is a window
// of 0.05.
const double cSensorMgr::FWINDOWPCT[Ui::DEVICE_COUNT] = {0.00025, 0.001, 0.002, 0.002, 0.002, 0.00025, 0.00025};

// Points every slot of the table at NoSensor, so a lookup made before FindSensors meets an
// uninitialised sensor instead of a null pointer. It also installs the view through which the head
// manager reaches this object.
cSensorMgr::cSensorMgr()
{
    std::fill(std::begin(table), std::end(table), &NoSensor());
    cHeadMgrSensors::Install(&headMgrView);
}

// Withdraws the view only while it is still the installed one; a view that another manager has
// installed since stays in place.
cSensorMgr::~cSensorMgr()
{
    if (&cHeadMgrSensors::Get() == &headMgrView)
        cHeadMgrSensors::Install(nullptr);
}

cSensor& cSensorMgr::NoSensor()
{
    static cSensor noSensor;
    return noSensor;
}

// Falls back to a barometer on the port COMM_NONE, so that callers can ask for state and units
// without testing a pointer. Keep no reference across a change of cObjects::barometer, because the
// next call may return another object.
cBarometer& cSensorMgr::Baro()
{
    if (cObjects::barometer != nullptr)
        return *cObjects::barometer;
    static cBarometer none(COMM_NONE);
    return none;
}

cExternalBarometer& cSensorMgr::ExtBaro()
{
    if (cObjects::externalBarometer != nullptr)
        return *cObjects::externalBarometer;
    // On the placeholder port nothing is written, so its connect ends at once.
    static cExternalBarometer none(COMM_NONE);
    return none;
}

cSensorMgrBoard& cSensorMgr::Board()
{
    return cSensorMgrBoard::Get();
}

cHeadMgrLink& cSensorMgr::Head()
{
    return cHeadMgrLink::Get();
}

void cSensorMgr::RequestRefresh()
{
    cInstrumentMgrLink::Get().setUpdateDisplay(true);
}

bool cSensorMgr::HasNumber(const cStringCvt& text, unsigned field)
{
    return StartsWithNumber(text.Split(field));
}

cStringCvt cSensorMgr::Number(double value)
{
    scratch = value;
    return scratch;
}

// ---- Devices --------------------------------------------------------------------------------

bool cSensorMgr::FindSensors(eCommPort board, eCommPort barometer, eCommPort)
{
    // Brings the devices up and records the outcome; later lookups by device alone return these
    // entries without trying to connect again.
    table[Ui::DEVICE_HEAD_TEMP] = &GetSensor(board, Ui::DEVICE_HEAD_TEMP);
    table[Ui::DEVICE_BARO] = &GetSensor(barometer, Ui::DEVICE_BARO);
    // The head is listed here too, but GetSensor has no case for it and returns NoSensor. The
    // head's values come from Head() instead.
    for (Ui::eDevice d : {Ui::DEVICE_VACUUM, Ui::DEVICE_AMB_PRESS, Ui::DEVICE_AMB_TEMP, Ui::DEVICE_HUMIDITY,
                          Ui::DEVICE_HEAD})
        table[d] = &GetSensor(board, d);
    return true;
}

// Unlike the overload without a port, this one has side effects: it may connect and initialise
// hardware, push linearity errors and tell the head about the vacuum sensor. A sensor already up
// is not connected again.
cSensor& cSensorMgr::GetSensor(eCommPort, Ui::eDevice device)
{
    // Connects and initialises a sensor not yet initialised; answers whether it now is.
    auto bringUp = [](cSensor& s) {
        if (!s.isInitialized() && s.connect())
            s.initialize();
        return s.isInitialized();
    };
    switch (device)
    {
    case Ui::DEVICE_HEAD_TEMP:
    {
        cSensor& probe = Board().getHeadTempProbe();
        if (bringUp(probe) && !probe.hasValidLinearityCoeffs())
            error.Push(ERR_HEAD_TEMP_LINEARITY_TOLERANCE);
        return probe;
    }
    case Ui::DEVICE_AMB_PRESS:
        bringUp(Board().getEMMBaro());
        return Board().getEMMBaro();
    case Ui::DEVICE_AMB_TEMP:
        bringUp(Board().getEMMTemp());
        return Board().getEMMTemp();
    case Ui::DEVICE_HUMIDITY:
        bringUp(Board().getEMMRH());
        return Board().getEMMRH();
    case Ui::DEVICE_BARO:
    {
        cExternalBarometer& ext = ExtBaro();
        cBarometer& baro = Baro();
        // The external barometer is searched for while neither one is up. Once the internal one
        // runs, a further call does not try the external port.
        if (!ext.isInitialized() && !baro.isInitialized())
        {
            if (ext.connect() && ext.isInitialized() && !ext.hasValidLinearityCoeffs())
                error.Push(ERR_BARO_LINEARITY_TOLERANCE);
        }
        // Brought up also beside the external barometer: it stands in while that one is silent.
        if (!baro.isInitialized() && baro.connect())
        {
            baro.initialize();
            if (baro.isInitialized() && !baro.hasValidLinearityCoeffs())
                error.Push(ERR_BARO_LINEARITY_TOLERANCE);
        }
        // The order of preference is external, internal, then NoSensor. The caller gets a sensor
        // in each case and has to ask isInitialized whether it works.
        if (ext.isInitialized())
            return ext;
        return baro.isInitialized() ? static_cast<cSensor&>(baro) : NoSensor();
    }
    case Ui::DEVICE_VACUUM:
    {
        cSensor& vacuum = Board().getVacuumSensor();
        // Finding the vacuum sensor is what switches the head to its absolute base, which in turn
        // changes GetRangeMax, GetRangeMin and InEmulation.
        if (bringUp(vacuum))
            Head().SetAbsoluteBase(true);
        return vacuum;
    }
    default:
        return NoSensor();
    }
}

cSensor& cSensorMgr::GetSensor(Ui::eDevice device)
{
    // A bad number is logged and answered with the head's slot. The cast makes a negative number
    // huge, so the one comparison catches it as well.
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "invalid dev requested : %d\n", device);
        return *table[0];
    }
    return *table[device];
}

bool cSensorMgr::IsInitialized(Ui::eDevice device)
{
    // The head's slot holds NoSensor, so its state has to come from the head manager: it counts as
    // up when a valid head is selected.
    if (device == Ui::DEVICE_HEAD)
        return Head().isValidHeadSelected();
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT)
        return false;
    return table[device]->isInitialized();
}

bool cSensorMgr::GetEMMPresent()
{
    return IsInitialized(Ui::DEVICE_HEAD_TEMP);
}

// One barometer that is up and not silent is enough, even if the other is missing or silent.
bool cSensorMgr::GetBaroPresent()
{
    // A silent barometer serves as an absent one.
    return (ExtBaro().isInitialized() && !ExtBaro().IsSilent()) || (Baro().isInitialized() && !Baro().IsSilent());
}

bool cSensorMgr::GetVacuumSensorFound()
{
    return Board().getVacuumSensor().isInitialized();
}

bool cSensorMgr::HasFeature(Ui::eDevice device, eSensorFeatures feature)
{
    if (device == Ui::DEVICE_HEAD)
        return feature == FEATURE_DATE_OF_CAL || feature == FEATURE_LINEARITY || feature == FEATURE_ACCURACY ||
               feature == FEATURE_CERTIFICATE;
    return GetSensor(device).HasFeature(feature);
}

bool cSensorMgr::HasAccuracy(Ui::eDevice device)
{
    return HasFeature(device, FEATURE_ACCURACY) || HasFeature(device, FEATURE_FULL_SCALE);
}

// ---- Identity ---------------------------------------------------------------------------------

cStringCvt& cSensorMgr::GetDeviceName(Ui::eDevice device)
{
    // The identity getters return a reference to the shared scratch. The text lasts until the next
    // call that uses scratch, so a caller who needs two of them must copy the first.
    if (device == Ui::DEVICE_BARO)
        scratch = ExtBaro().isInitialized() ? DEV_EXT_BARO : Baro().isInitialized() ? DEV_BARO : "";
    else if (static_cast<unsigned>(device) < Ui::DEVICE_COUNT)
        scratch = KEYWORDS[device];
    else
        scratch = "";
    return scratch;
}

cStringCvt& cSensorMgr::GetDeviceModel(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        scratch = "HEAD" + Head().GetModelTypeString();
    else if (IsEMMDev(device))
        scratch = KEYWORDS[device];
    else if (static_cast<unsigned>(device) < Ui::DEVICE_COUNT)
        scratch = GetSensor(device).getModel();
    else
        scratch = "";
    return scratch;
}

cStringCvt& cSensorMgr::GetDeviceManufacturer(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        scratch = "TOVRAK";
    else if (static_cast<unsigned>(device) < Ui::DEVICE_COUNT)
        scratch = GetSensor(device).getManufacturer();
    else
        scratch = "";
    return scratch;
}

cStringCvt& cSensorMgr::GetDeviceSN(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        scratch = Head().GetSerialNumberString();
    else if (static_cast<unsigned>(device) < Ui::DEVICE_COUNT)
        scratch = GetSensor(device).GetSerialNumber();
    else
        scratch = "";
    return scratch;
}

cStringCvt& cSensorMgr::GetDeviceVersion(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        scratch = Head().GetFileVersionString();
    else if (static_cast<unsigned>(device) < Ui::DEVICE_COUNT)
        scratch = GetSensor(device).getVersion();
    else
        scratch = "";
    return scratch;
}

cStringCvt& cSensorMgr::GetDeviceID(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
    {
        cHeadMgrLink& head = Head();
        // Fields are separated by a comma and a space, in the order maker, model, serial number,
        // version. The head's version gets a V in front; that of an EMM device below does not.
        scratch = "TOVRAK, HEAD" + head.GetModelTypeString() + ", " + TrimUpper(head.GetSerialNumberString()) +
                  ", V" + TrimUpper(head.GetFileVersionString());
    }
    else if (IsEMMDev(device))
    {
        cSensor& s = GetSensor(device);
        scratch = TrimUpper(s.getManufacturer()) + ", " + KEYWORDS[device] + ", " + TrimUpper(s.GetSerialNumber()) +
                  ", " + TrimUpper(s.getVersion());
    }
    else if (static_cast<unsigned>(device) < Ui::DEVICE_COUNT)
        scratch = GetSensor(device).getID();
    else
        scratch = "";
    return scratch;
}

cStringCvt& cSensorMgr::GetSensorZDC(Ui::eDevice device)
{
    scratch = "";
    // The whole number: the module reports fractions (1,5), which whole digits would round.
    if (device != Ui::DEVICE_HEAD && HasFeature(device, FEATURE_RTCC))
        scratch = GetSensor(device).GetZDC();
    return scratch;
}

cStringCvt& cSensorMgr::GetSensorSDC(Ui::eDevice device)
{
    scratch = "";
    // The whole number: the module reports fractions (1,5), which whole digits would round.
    if (device != Ui::DEVICE_HEAD && HasFeature(device, FEATURE_RTCC))
        scratch = GetSensor(device).GetSDC();
    return scratch;
}

cStringCvt& cSensorMgr::GetSensorBDC(Ui::eDevice device)
{
    scratch = "";
    if (device != Ui::DEVICE_HEAD && HasFeature(device, FEATURE_RTCC))
        scratch = GetSensor(device).GetBDC();
    return scratch;
}

cStringCvt& cSensorMgr::GetSensorEDD(Ui::eDevice device)
{
    scratch = "";
    if (device != Ui::DEVICE_HEAD && HasFeature(device, FEATURE_RTCC))
        scratch = GetSensor(device).GetEDD();
    return scratch;
}

cStringCvt cSensorMgr::GetAccuracy(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
    {
        cHeadMgrLink& head = Head();
        cStringCvt value;
        // Parts per million become percent: 100 gives 100 / 1e6 * 100 = 0.01, shown with four
        // decimals.
        value = head.GetNominalUncertainty(true) / 1e6 * 100.0;
        std::string text = value.GetString(SOURCE_LOCAL, NUMERIC_FIXED_4);
        const double cutoff = head.GetUncertaintyCutoff();
        // A cutoff of 0.3 yields the ending "% IS-30". Zero, a negative value or one above 1 gives
        // "% FS" instead.
        if (cutoff > 0.0 && cutoff <= 1.0)
        {
            value = cutoff * 100.0;
            cStringCvt trimmed;
            trimmed = value.GetString(SOURCE_LOCAL, NUMERIC_FIXED_0);
            text += "% IS-" + trimmed.GetStringTrimmed();
        }
        else
            text += "% FS";
        scratch = text;
    }
    else
        scratch = HasAccuracy(device) ? GetSensor(device).GetAccuracy() : "";
    return scratch;
}

// The index is checked against COEFFICIENT_COUNT before use. A bad index, the head or a sensor
// without coefficients gives 0, which a caller cannot tell from a coefficient that is 0.
cStringCvt cSensorMgr::GetCoefficient(Ui::eDevice device, cStringCvt& index)
{
    if (device != Ui::DEVICE_HEAD && HasFeature(device, FEATURE_COEFFICIENTS) &&
        index.GetIndex() < cSensor::COEFFICIENT_COUNT)
        return Number(GetSensor(device).GetCoefficient(index.GetIndex()));
    return Number(0.0);
}

cStringCvt cSensorMgr::GetOptionCode(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD || static_cast<unsigned>(device) >= Ui::DEVICE_COUNT)
        scratch = "";
    else
        scratch = GetSensor(device).getOptionCode();
    return scratch;
}

// ---- Units ------------------------------------------------------------------------------------

PressureUnits cSensorMgr::DevicePressureUnits(Ui::eDevice device)
{
    switch (device)
    {
    case Ui::DEVICE_HEAD:
        return Head().GetUnits();
    case Ui::DEVICE_AMB_PRESS:
        return Board().getEMMBaro().getUnits();
    case Ui::DEVICE_BARO:
        // The internal barometer answers even while the external one serves, because Units sets
        // the same unit in both.
        return Baro().getUnits();
    case Ui::DEVICE_VACUUM:
        return Board().getVacuumSensor().getUnits();
    default:
        return INVALID;
    }
}

TemperatureUnits cSensorMgr::DeviceTemperatureUnits(Ui::eDevice device)
{
    return device == Ui::DEVICE_HEAD_TEMP ? Board().getHeadTempProbe().getUnits() : Board().getEMMTemp().getUnits();
}

PressureUnits cSensorMgr::DeviceCalPressureUnits(Ui::eDevice device)
{
    switch (device)
    {
    case Ui::DEVICE_HEAD:
        return Head().GetCalUnits();
    case Ui::DEVICE_AMB_PRESS:
        return Board().getCalPressUnits();
    case Ui::DEVICE_BARO:
        // The serving barometer's: the internal one knows no unit while the external serves.
        return ExtBaro().isInitialized() ? ExtBaro().getCalUnits() : Baro().getCalUnits();
    case Ui::DEVICE_VACUUM:
        return Board().getVacuumSensor().getCalUnits();
    default:
        return INVALID;
    }
}

// The pressure type of a device's values from the display unit, and from its calibration unit.
PType cSensorMgr::DeviceType(Ui::eDevice device)
{
    return device == Ui::DEVICE_BARO ? BAROMETER : ABSOLUTE;
}

PType cSensorMgr::DeviceCalType(Ui::eDevice device)
{
    return device == Ui::DEVICE_VACUUM ? ABSOLUTE : BAROMETER;
}

// Answers with the number of the unit as text, not its name; native_to_rel_current reads it back
// as a number. Humidity has no unit and gives 0, an unknown device an empty text.
cStringCvt cSensorMgr::GetUnits(Ui::eDevice device)
{
    switch (device)
    {
    case Ui::DEVICE_HEAD:
        scratch = Head().GetUnits();
        break;
    case Ui::DEVICE_HEAD_TEMP:
    case Ui::DEVICE_AMB_TEMP:
        scratch = Board().getTempUnits();
        break;
    case Ui::DEVICE_AMB_PRESS:
        scratch = Board().getPressUnits();
        break;
    case Ui::DEVICE_HUMIDITY:
        scratch = 0;
        break;
    case Ui::DEVICE_BARO:
        scratch = Baro().getUnits();
        break;
    case Ui::DEVICE_VACUUM:
        scratch = Board().getVacuumSensor().getUnits();
        break;
    default:
        scratch = "";
    }
    return scratch;
}

cStringCvt cSensorMgr::GetUnits(Ui::eUnitsTarget target)
{
    switch (target)
    {
    case Ui::UNITS_TARGET_HEAD:
        return GetUnits(Ui::DEVICE_HEAD);
    case Ui::UNITS_TARGET_AUX1:
    case Ui::UNITS_TARGET_AUX2:
    case Ui::UNITS_TARGET_AUX3:
        // The three auxiliary targets must stay consecutive: the distance from AUX1 is the field
        // index, so UNITS_TARGET_AUX3 becomes 3 - 1 = 2.
        scratch = Head().GetSecondaryUnits(static_cast<Ui::eAuxiliaryField>(target - Ui::UNITS_TARGET_AUX1));
        return scratch;
    case Ui::UNITS_TARGET_BARO:
        return GetUnits(Ui::DEVICE_BARO);
    case Ui::UNITS_TARGET_VACUUM:
        return GetUnits(Ui::DEVICE_VACUUM);
    case Ui::UNITS_TARGET_USER1_BASE:
        scratch = Pressure::get_user_base1();
        return scratch;
    case Ui::UNITS_TARGET_USER2_BASE:
        scratch = Pressure::get_user_base2();
        return scratch;
    case Ui::UNITS_TARGET_HEAD_TEMP:
    case Ui::UNITS_TARGET_AMB_TEMP:
        scratch = Board().getTempUnits();
        return scratch;
    default:
        scratch = "";
        return scratch;
    }
}

cStringCvt cSensorMgr::GetCalUnits(Ui::eDevice device)
{
    switch (device)
    {
    case Ui::DEVICE_HEAD_TEMP:
    case Ui::DEVICE_AMB_TEMP:
        scratch = Board().getCalTempUnits();
        break;
    case Ui::DEVICE_HUMIDITY:
        scratch = 0;
        break;
    case Ui::DEVICE_HEAD:
    case Ui::DEVICE_AMB_PRESS:
    case Ui::DEVICE_BARO:
    case Ui::DEVICE_VACUUM:
        scratch = DeviceCalPressureUnits(device);
        break;
    default:
        scratch = "";
    }
    return scratch;
}

// The store is written after the device has accepted the unit, so a refused unit does not return
// at the next start.
bool cSensorMgr::Units(Ui::eDevice device, cStringCvt text)
{
    // A unit number, not a word that would read as 0.
    if (!HasNumber(text))
        return false;
    const unsigned number = text.GetUnsigned(0);
    const bool temperature = IsTemperatureDev(device);
    // Range first: a number beyond the enumeration is no value of it.
    if (temperature ? number > DEG_R || !Temperature::isValidUnit(static_cast<TemperatureUnits>(number))
                    : number >= LASTPUNIT || !Pressure::isValidUnit(static_cast<PressureUnits>(number)))
        return false;
    const PressureUnits unit = static_cast<PressureUnits>(number);
    switch (device)
    {
    case Ui::DEVICE_HEAD:
        if (!Head().SetUnits(unit))
            return false;
        Head().ResetPeak();
        powerOn.Store(ePowerOn::UNITS, number);
        break;
    case Ui::DEVICE_HEAD_TEMP:
    case Ui::DEVICE_AMB_TEMP:
        if (!Board().setTemperatureUnits(static_cast<TemperatureUnits>(number)))
            return false;
        // Both temperature devices share one unit and one key.
        powerOn.Store(ePowerOn::TEMPERATURE_UNITS, number);
        break;
    case Ui::DEVICE_AMB_PRESS:
    case Ui::DEVICE_BARO:
    {
        // Always all three, so that the barometric unit is one.
        const bool emm = Board().setPressureUnits(unit);
        const bool baro = Baro().setUnits(unit);
        const bool ext = ExtBaro().setUnits(unit);
        if (!(emm && baro && ext))
            return false;
        powerOn.Store(ePowerOn::BAROMETER_UNITS, number);
        break;
    }
    case Ui::DEVICE_HUMIDITY:
        break;
    case Ui::DEVICE_VACUUM:
        if (!Board().getVacuumSensor().setUnits(unit))
            return false;
        powerOn.Store(ePowerOn::VACUUM_UNITS, number);
        break;
    default:
        return false;
    }
    // The decimals depend on the unit: with 8 digits a range end of 1.2 bar allows 7 decimals, the
    // same pressure as 1200 mbar only 4.
    CalculateDecimalPoint();
    RequestRefresh();
    return true;
}

bool cSensorMgr::Units(Ui::eUnitsTarget target, cStringCvt text)
{
    switch (target)
    {
    case Ui::UNITS_TARGET_HEAD:
        if (!Units(Ui::DEVICE_HEAD, text))
            return false;
        Head().ResetPeak();
        return true;
    case Ui::UNITS_TARGET_AUX1:
    case Ui::UNITS_TARGET_AUX2:
    case Ui::UNITS_TARGET_AUX3:
    {
        if (!HasNumber(text))
            return false;
        const unsigned number = text.GetUnsigned(0);
        const unsigned field = target - Ui::UNITS_TARGET_AUX1;
        if (number >= LASTPUNIT || !Pressure::isValidUnit(static_cast<PressureUnits>(number)) ||
            !Head().SetSecondaryUnits(static_cast<Ui::eAuxiliaryField>(field), static_cast<PressureUnits>(number)))
            return false;
        // The three keys must stay consecutive, because the field index is added to the first one:
        // field 2 reaches SECONDARY_UNITS_AUX3.
        powerOn.Store(ePowerOn::SECONDARY_UNITS_AUX1 + field, number);
        return true;
    }
    case Ui::UNITS_TARGET_BARO:
        return Units(Ui::DEVICE_BARO, text);
    case Ui::UNITS_TARGET_VACUUM:
        return Units(Ui::DEVICE_VACUUM, text);
    case Ui::UNITS_TARGET_USER1_BASE:
    case Ui::UNITS_TARGET_USER2_BASE:
    {
        if (!HasNumber(text))
            return false;
        const unsigned number = text.GetUnsigned(0);
        if (number >= LASTPUNIT)
            return false;
        const PressureUnits base = static_cast<PressureUnits>(number);
        const bool first = target == Ui::UNITS_TARGET_USER1_BASE;
        if (!(first ? Pressure::set_user_base1(base, DIFFERENTIAL) : Pressure::set_user_base2(base, DIFFERENTIAL)))
            return false;
        powerOn.Store(first ? ePowerOn::USER_UNITS_BASE_1 : ePowerOn::USER_UNITS_BASE_2,
                      static_cast<unsigned>(first ? Pressure::get_user_base1() : Pressure::get_user_base2()));
        return true;
    }
    case Ui::UNITS_TARGET_HEAD_TEMP:
        return Units(Ui::DEVICE_HEAD_TEMP, text);
    case Ui::UNITS_TARGET_AMB_TEMP:
        return Units(Ui::DEVICE_AMB_TEMP, text);
    default:
        return false;
    }
}

// ---- Conversions --------------------------------------------------------------------------------

double cSensorMgr::current_to_native(Ui::eDevice device, double value)
{
    // Native means BAR for pressures, DEG_C for temperatures and the plain number for humidity. An
    // entry of 1000 with the device in MBAR becomes 1. An unknown device is logged and gives 0.
    switch (device)
    {
    case Ui::DEVICE_HEAD:
        return Pressure(value, Head().GetUnits(), Head().GetPressureType()).get_double(BAR);
    case Ui::DEVICE_HEAD_TEMP:
    case Ui::DEVICE_AMB_TEMP:
        return Temperature(value, DeviceTemperatureUnits(device)).get_double(DEG_C);
    case Ui::DEVICE_HUMIDITY:
        return value;
    case Ui::DEVICE_AMB_PRESS:
    case Ui::DEVICE_BARO:
    case Ui::DEVICE_VACUUM:
        return Pressure(value, DevicePressureUnits(device), DeviceType(device)).get_double(BAR);
    default:
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "unknown sensor : %d\n", device);
        return 0.0;
    }
}

double cSensorMgr::native_to_current(Ui::eDevice device, double value, bool differential)
{
    switch (device)
    {
    case Ui::DEVICE_HEAD:
    {
        // The differential flag matters for the head alone. GetRangeMax and GetRangeMin pass true
        // because they have already added or removed the atmosphere themselves, and the conversion
        // must not shift the value again.
        const Pressure p(value, BAR, Head().GetPressureType());
        return differential ? p.get_double(Head().GetUnits(), DIFFERENTIAL) : p.get_double(Head().GetUnits());
    }
    case Ui::DEVICE_HEAD_TEMP:
    case Ui::DEVICE_AMB_TEMP:
        return Temperature(value, DEG_C).get_double(DeviceTemperatureUnits(device));
    case Ui::DEVICE_HUMIDITY:
        return value;
    case Ui::DEVICE_AMB_PRESS:
    case Ui::DEVICE_BARO:
        return Pressure(value, BAR, BAROMETER).get_double(DevicePressureUnits(device));
    case Ui::DEVICE_VACUUM:
        return Pressure(value, BAR, ABSOLUTE).get_double(DevicePressureUnits(device));
    default:
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "unknown sensor : %d\n", device);
        return 0.0;
    }
}

// For differences, where the offset between two scales must not count: a step of 9 °F is a step of
// 5 °C, while current_to_native would take 9 °F as about -12.8 °C.
double cSensorMgr::current_to_rel_native(Ui::eDevice device, double value)
{
    switch (device)
    {
    case Ui::DEVICE_HEAD:
    case Ui::DEVICE_AMB_PRESS:
    case Ui::DEVICE_BARO:
    case Ui::DEVICE_VACUUM:
        return Pressure(value, DevicePressureUnits(device), DIFFERENTIAL).get_double(BAR);
    case Ui::DEVICE_HEAD_TEMP:
    case Ui::DEVICE_AMB_TEMP:
        return Temperature(value, DeviceTemperatureUnits(device)).get_rel_double(DEG_C);
    case Ui::DEVICE_HUMIDITY:
        return value;
    default:
        return 0.0;
    }
}

double cSensorMgr::native_to_rel_current(Ui::eDevice device, double value)
{
    switch (device)
    {
    case Ui::DEVICE_HEAD:
    case Ui::DEVICE_AMB_PRESS:
    case Ui::DEVICE_BARO:
    case Ui::DEVICE_VACUUM:
        return Pressure(value, BAR, DIFFERENTIAL).get_double(static_cast<PressureUnits>(GetUnits(device).GetUnsigned(0)));
    case Ui::DEVICE_HEAD_TEMP:
    case Ui::DEVICE_AMB_TEMP:
        return Temperature(value, DEG_C).get_rel_double(static_cast<TemperatureUnits>(GetUnits(device).GetUnsigned(0)));
    case Ui::DEVICE_HUMIDITY:
        return value;
    default:
        return 0.0;
    }
}

double cSensorMgr::current_to_calunits(Ui::eDevice device, double value)
{
    switch (device)
    {
    case Ui::DEVICE_HEAD:
        return Pressure(value, Head().GetUnits(), Head().GetPressureType()).get_double(Head().GetCalUnits());
    case Ui::DEVICE_HEAD_TEMP:
    case Ui::DEVICE_AMB_TEMP:
        return Temperature(value, DeviceTemperatureUnits(device)).get_double(Board().getCalTempUnits());
    case Ui::DEVICE_HUMIDITY:
        return value;
    case Ui::DEVICE_AMB_PRESS:
    case Ui::DEVICE_BARO:
    case Ui::DEVICE_VACUUM:
        return Pressure(value, DevicePressureUnits(device), DeviceType(device)).get_double(DeviceCalPressureUnits(device));
    default:
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "unknown sensor : %d\n", device);
        return 0.0;
    }
}

double cSensorMgr::calunits_to_current(Ui::eDevice device, double value)
{
    switch (device)
    {
    case Ui::DEVICE_HEAD:
        return Pressure(value, Head().GetCalUnits(), Head().GetPressureType()).get_double(Head().GetUnits());
    case Ui::DEVICE_HEAD_TEMP:
    case Ui::DEVICE_AMB_TEMP:
        return Temperature(value, Board().getCalTempUnits()).get_double(DeviceTemperatureUnits(device));
    case Ui::DEVICE_HUMIDITY:
        return value;
    case Ui::DEVICE_AMB_PRESS:
    case Ui::DEVICE_BARO:
    case Ui::DEVICE_VACUUM:
        return Pressure(value, DeviceCalPressureUnits(device), DeviceCalType(device)).get_double(DevicePressureUnits(device));
    default:
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "unknown sensor : %d\n", device);
        return 0.0;
    }
}

// ---- Readings ---------------------------------------------------------------------------------

cStringCvt& cSensorMgr::GetSensorReading(Ui::eDevice device)
{
    // The head already answers in its display unit, while a sensor reads in native units and is
    // converted. An uninitialised sensor gives 0 and a warning in the log, so 0 alone does not
    // prove a measured zero.
    if (device == Ui::DEVICE_HEAD)
        scratch = Head().GetPressureDisplayed();
    else if (GetSensor(device).isInitialized())
        scratch = native_to_current(device, GetSensor(device).GetReading(), false);
    else
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "uninit sensor : %d\n", device);
        scratch = 0.0;
    }
    return scratch;
}

cStringCvt& cSensorMgr::GetUnfilteredReading(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        scratch = Head().GetUnfilteredPressure();
    else if (GetSensor(device).isInitialized())
        scratch = native_to_current(device, GetSensor(device).GetUnfilteredReading(), false);
    else
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "uninit sensor : %d\n", device);
        scratch = 0.0;
    }
    return scratch;
}

cStringCvt& cSensorMgr::GetSensorReadingString(Ui::eDevice device)
{
    std::string text;
    if (device == Ui::DEVICE_HEAD)
        text = Head().GetPressureDisplayedString();
    else
    {
        // The range test below uses native values: a vacuum reading above the sensor's range shows
        // plus signs rather than a number.
        cSensor& s = GetSensor(device);
        // A sensor that is not up shows the fixed text .0.0, which is no number a reading could
        // produce.
        if (!s.isInitialized())
            text = ".0.0";
        else if (device == Ui::DEVICE_VACUUM && s.GetReading() > s.GetRangeMax())
            text = "++++++";
        else
        {
            scratch = native_to_current(device, s.GetReading(), false);
            text = scratch.GetFixedPointString(1, s.GetDecimalPoint(), SOURCE_LOCAL);
        }
    }
    scratch = text;
    scratch = scratch.GetStringTrimmed();
    return scratch;
}

double cSensorMgr::GetRangeMax(Ui::eDevice device)
{
    if (device != Ui::DEVICE_HEAD)
        return native_to_current(device, GetSensor(device).GetRangeMax(), false);
    // The head's range is worked out in bar and then shifted to the pressure type in use. With a
    // range of 10 bar, a gauge head measuring absolute ends at 11.01325, and a bidirectional
    // measurement ends at 8.98675 since the rest of the range lies below zero.
    cHeadMgrLink& head = Head();
    const PType current = head.GetCurrentPressureType();
    const PType native = head.GetNativePressureType();
    double value = head.GetRange().get_double(BAR, DIFFERENTIAL);
    // A range of one atmosphere or less is left as it is, so the upper end cannot drop to zero or
    // below.
    if (current == BI_DIRECTIONAL && value > STD_ATM_BAR)
        value -= STD_ATM_BAR;
    if (native == GAUGE && current == ABSOLUTE)
        value += STD_ATM_BAR;
    // An absolute head without an absolute base gets the atmosphere added at both ends of its
    // range, so GetRangeMin has the same step.
    if (!head.HasAbsoluteBase() && native == ABSOLUTE && current == ABSOLUTE)
        value += STD_ATM_BAR;
    return native_to_current(Ui::DEVICE_HEAD, value, true);
}

double cSensorMgr::GetRangeMin(Ui::eDevice device)
{
    if (device != Ui::DEVICE_HEAD)
        return native_to_current(device, GetSensor(device).GetRangeMin(), false);
    cHeadMgrLink& head = Head();
    const PType current = head.GetCurrentPressureType();
    const PType native = head.GetNativePressureType();
    // Mirrors GetRangeMax. Bidirectional measurement starts one atmosphere below zero, at -1.01325
    // bar; a gauge head measuring absolute starts at 1.01325.
    double value = current == BI_DIRECTIONAL ? -STD_ATM_BAR : 0.0;
    if (native == GAUGE && current == ABSOLUTE)
        value += STD_ATM_BAR;
    if (!head.HasAbsoluteBase() && native == ABSOLUTE && current == ABSOLUTE)
        value += STD_ATM_BAR;
    return native_to_current(Ui::DEVICE_HEAD, value, true);
}

double cSensorMgr::GetRangeSpan(Ui::eDevice device)
{
    // The shifts cancel for a head of 10 bar: 11.01325 - 1.01325 and 8.98675 - (-1.01325) both
    // give the 10 bar of the range itself.
    if (device == Ui::DEVICE_HEAD)
        return GetRangeMax(device) - GetRangeMin(device);
    cSensor& s = GetSensor(device);
    return native_to_current(device, s.GetRangeMax() - s.GetRangeMin(), false);
}

double cSensorMgr::GetCalRangeMax(Ui::eDevice device)
{
    const double native = device == Ui::DEVICE_HEAD ? Head().GetRange().get_double(BAR) : GetSensor(device).GetRangeMax();
    return current_to_calunits(device, native_to_current(device, native, false));
}

double cSensorMgr::GetCalRangeMin(Ui::eDevice device)
{
    const double native = device == Ui::DEVICE_HEAD ? 0.0 : GetSensor(device).GetRangeMin();
    return current_to_calunits(device, native_to_current(device, native, false));
}

// ---- Decimals -------------------------------------------------------------------------------------

bool cSensorMgr::CalculateDecimalPoint()
{
    // Starts after device 0: the head works out its own decimals. Must run again whenever a unit
    // or a resolution changes, which Units and Resolution see to.
    for (unsigned d = 1; d < Ui::DEVICE_COUNT; ++d)
    {
        const Ui::eDevice device = static_cast<Ui::eDevice>(d);
        cSensor& s = GetSensor(device);
        // The vacuum sensor is sized for one atmosphere rather than for its own range end.
        const double hi = native_to_current(device, device == Ui::DEVICE_VACUUM ? STD_ATM_BAR : s.GetRangeMax(), false);
        const double lo = native_to_current(device, s.GetRangeMin(), false);
        // The larger end decides, so a range reaching far below zero still finds room for its
        // digits before the point.
        const double magnitude = std::max(hi, std::fabs(lo));
        unsigned decimals = 2;
        if (!IsTemperatureDev(device) && device != Ui::DEVICE_HUMIDITY)
        {
            const unsigned limit = GetResolutionMaxLimit(device);
            decimals = GetAdjustedMaxDecimal(GetMaxDecimalPoint(magnitude, limit), s.GetResolution(), limit);
        }
        s.SetDecimalPoint(decimals);
    }
    return true;
}

// Counts how many decimals fit when the magnitude is shown with the given number of digits. For
// 1.2 and 8 digits p starts at 10000000 and falls to 1 in seven steps, so 7 decimals remain; for
// 1200 it stops at 1000 after 4.
unsigned cSensorMgr::GetMaxDecimalPoint(double magnitude, unsigned digits)
{
    if (digits == 0)
        return 1;
    unsigned p = 1;
    // The bound of 10 keeps p at 1000000000 at most, which fits in 32 bits.
    for (unsigned i = 1; i < digits && i < 10; ++i)
        p *= 10;
    unsigned count = 0;
    // The factor lets a value a hair below a power of ten count as having reached it: 9.99999995
    // is treated as 10. The test for p ends the loop for magnitudes below 1, where 0.5 with 8
    // digits gives 8.
    while (p != 0 && magnitude * 1.00000001 < static_cast<double>(p))
    {
        ++count;
        p /= 10;
    }
    return count;
}

// Drops one decimal for each digit by which the resolution stays below the limit, down to 0: 7
// decimals with resolution 5 and limit 8 become 4. A resolution at or above the limit changes
// nothing.
unsigned cSensorMgr::GetAdjustedMaxDecimal(unsigned decimals, unsigned resolution, unsigned limit)
{
    for (unsigned r = resolution; r < limit; ++r)
        if (decimals > 0)
            --decimals;
    return decimals;
}

unsigned cSensorMgr::GetResolutionMaxLimit(Ui::eDevice device)
{
    // The limit has to match the highest resolution that Resolution hands out: 8 for the
    // barometer, 6 for the board's ambient pressure sensor.
    if (device == Ui::DEVICE_HEAD || device == Ui::DEVICE_BARO)
        return 8;
    return device == Ui::DEVICE_AMB_PRESS ? 6 : 7;
}

unsigned cSensorMgr::GetDecimalPoint(Ui::eDevice device)
{
    return device == Ui::DEVICE_HEAD ? Head().GetFractionalDigits() : GetSensor(device).GetDecimalPoint();
}

// ---- Measured pressure type -----------------------------------------------------------------------

bool cSensorMgr::MeasureType(PType type)
{
    cHeadMgrLink& head = Head();
    // The type is offered to the head first. If it refuses, tare, board, peaks and display stay as
    // they were.
    if (!head.SetCurrentPressureType(type))
        return false;
    // A tare taken in the old pressure type does not fit the new one.
    head.SetTare(false);
    Board().setPressureType(head.GetCurrentPressureType());
    // Before the peaks are reset, so that they restart after the head has updated under the new
    // type.
    head.Update();
    head.ResetPeak();
    RequestRefresh();
    return true;
}

bool cSensorMgr::ToggleMeasureType()
{
    MeasureType(GetMeasureType() == ABSOLUTE ? GAUGE : ABSOLUTE);
    return true;
}

bool cSensorMgr::MeasureTypeNative()
{
    MeasureType(GetMeasureTypeNative());
    return true;
}

bool cSensorMgr::MeasureTypeEmulated()
{
    MeasureType(GetMeasureTypeEmulated());
    return true;
}

PType cSensorMgr::GetMeasureType()
{
    return Head().GetCurrentPressureType();
}

PType cSensorMgr::GetMeasureTypeNative()
{
    return Head().GetNativePressureType();
}

PType cSensorMgr::GetMeasureTypeEmulated()
{
    // The counterpart of the head's own type: GAUGE for an absolute head, ABSOLUTE for a gauge or
    // bidirectional one.
    return GetMeasureTypeNative() == ABSOLUTE ? GAUGE : ABSOLUTE;
}

bool cSensorMgr::InAbsolute()
{
    return GetMeasureType() == ABSOLUTE;
}

bool cSensorMgr::InGauge()
{
    return GetMeasureType() == GAUGE;
}

bool cSensorMgr::InEmulation()
{
    const PType current = GetMeasureType();
    const PType native = GetMeasureTypeNative();
    // Absolute measurement on an absolute head counts as emulation too once the head has an
    // absolute base.
    return current != native || (Head().HasAbsoluteBase() && current == ABSOLUTE && native == ABSOLUTE);
}

double cSensorMgr::EmulationAdjust(Ui::eDevice device, double value)
{
    const PType current = GetMeasureType();
    if (device != Ui::DEVICE_HEAD || current == GetMeasureTypeNative())
        return value;
    // With an atmosphere of 1.01325 bar, a gauge head measuring absolute turns 2 bar into 3.01325,
    // and an absolute head measuring gauge turns 2 into 0.98675. The shift is taken in the head's
    // display unit, so value must be in it.
    const Pressure atm = Head().GetStandardAtmosphere();
    const double shift = atm.get_double(Head().GetUnits(), DIFFERENTIAL);
    if (current == ABSOLUTE)
        return value + shift;
    if (current == GAUGE || current == BI_DIRECTIONAL)
        return value - shift;
    return value;
}

bool cSensorMgr::PeakReset(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        Head().ResetPeak();
    else
        GetSensor(device).ResetPeak();
    return true;
}

double cSensorMgr::GetPeakMax(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
    {
        scratch = Head().GetPeakMax();
        return scratch.GetDouble(0);
    }
    return native_to_current(device, GetSensor(device).GetPeakMax(), false);
}

double cSensorMgr::GetPeakMin(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
    {
        scratch = Head().GetPeakMin();
        return scratch.GetDouble(0);
    }
    return native_to_current(device, GetSensor(device).GetPeakMin(), false);
}

// ---- Barometric and residual pressure -----------------------------------------------------------

Pressure& cSensorMgr::baroPressure()
{
    // Static, so the last accepted pressure is shared by whoever calls, and it reads as one
    // standard atmosphere before the first measurement.
    static Pressure baro(STD_ATM_BAR, BAR, BAROMETER);
    return baro;
}

Pressure& cSensorMgr::vacuumSensorPressure()
{
    static Pressure residual(STD_ATM_BAR, BAR, ABSOLUTE);
    return residual;
}

// A pressure outside the accepted range is refused and the previous value stays in force. An
// accepted one goes to the head together with the barometer's presence as it is at that moment.
bool cSensorMgr::SetBaroPressure(const Pressure& p)
{
    if (!cSensor::IsAcceptedBarometricPressure(p))
        return false;
    baroPressure() = p;
    Head().SetBaroPresent(GetBaroPresent());
    Head().SetBaroPressure(p);
    return true;
}

// Puts the standard atmosphere in place of a measurement. Unlike SetBaroPressure it makes no
// acceptance test and also sets Pressure::ambient_pressure here, so the last measured value does
// not linger there.
void cSensorMgr::SetBaroAbsent()
{
    const Pressure standard = cSensor::GetStandardAtmospherePressure();
    baroPressure() = standard;
    Pressure::ambient_pressure = standard;
    Head().SetBaroPresent(GetBaroPresent());
    Head().SetBaroPressure(standard);
}

double cSensorMgr::GetBaroReading()
{
    // Taken from the pressure kept here, not from the sensor: after SetBaroAbsent it is the
    // standard atmosphere.
    return native_to_current(Ui::DEVICE_BARO, baroPressure().get_double(BAR), false);
}

// The negated comparison also turns away a value that is not a number, since a comparison with NaN
// is false. An unknown vacuum has to go through SetResidualPressureUnknown.
bool cSensorMgr::SetResidualPressure(const Pressure& p)
{
    // Above the usable vacuum the base is not evacuated: the value goes on as it is, so that
    // nothing downstream takes it for a usable vacuum.
    if (!(p >= Pressure(0.0, PA, ABSOLUTE)))
        return false;
    vacuumSensorPressure() = p;
    Head().SetResidualPressure(p);
    return true;
}

void cSensorMgr::SetResidualPressureUnknown()
{
    // NaN marks the vacuum as unknown. It is written directly because SetResidualPressure would
    // refuse it, and arithmetic that includes it gives NaN again instead of a believable figure.
    const Pressure unknown(std::numeric_limits<double>::quiet_NaN(), PA, ABSOLUTE);
    vacuumSensorPressure() = unknown;
    Head().SetResidualPressure(unknown);
}

double cSensorMgr::GetStandardAtmosphereNative()
{
    return cSensor::GetStandardAtmosphere();
}

double cSensorMgr::GetStandardAtmosphereCurrent()
{
    return native_to_current(Ui::DEVICE_BARO, GetStandardAtmosphereNative(), false);
}
