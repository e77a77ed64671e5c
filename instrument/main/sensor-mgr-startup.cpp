// Start-up, the stored settings and the factory defaults.
#include "instrument/main/head-mgr-link.h"
#include "instrument/main/sensor-mgr-board.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/external-barometer.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/units/quantities.h"

namespace
{
constexpr unsigned DEFAULT_RESOLUTION = 7;
} // namespace

// Brings the sensors up before it applies the stored settings. Initialize writes the factory
// filter values into the sensors, so LoadNvMem has to follow it or the stored filters would be
// lost.
void cSensorMgr::ConstructData()
{
    log.SetOwner("senmgr");
    log.SetDevice(LOG_DEVICE_NONE, "rnb4020.log");
    log.SetString("Create sensor manager...");
    error.SetOwner("senmgr");
    error.SetSource(SOURCE_LOCAL);
    Initialize(COMM_USB_1, COMM_USB_4, COMM_USB_2);
    for (bool& changed : resolutionChanged)
        changed = false;
    LoadNvMem();
    calDirectionType = Ui::CAL_DIRECTION_REFERENCE;
    baroPressure() = Pressure(1.01325, BAR, BAROMETER);
    vacuumSensorPressure() = Pressure(1.01325, BAR, ABSOLUTE);
    log.SetString("SenMgr Done...");
}

bool cSensorMgr::Initialize(eCommPort board, eCommPort barometer, eCommPort externalBarometer)
{
    // Fills the device table first, because GetSensor(device) in the rest of this function reads
    // from it.
    FindSensors(board, barometer, externalBarometer);
    cSensorMgrBoard& b = Board();
    if (!b.isInitialized())
    {
        b.initialize();
        if (!b.isEMMConnected())
            b.InitializeEMM();
    }
    for (unsigned d = 0; d < Ui::DEVICE_COUNT; ++d)
    {
        const Ui::eDevice device = static_cast<Ui::eDevice>(d);
        cSensor& s = GetSensor(device);
        s.ResetPeak();
        if (device != Ui::DEVICE_HEAD)
        {
            // In the sensor's own units, without conversion. Reference and reading start equal, so
            // with a range of 0 to 1.2 both low points are 0 and both high points 1.2. The head is
            // left out since its range is not held in a cSensor.
            points[LOW_REFERENCE][d] = points[LOW_READING][d] = s.GetRangeMin();
            points[HIGH_REFERENCE][d] = points[HIGH_READING][d] = s.GetRangeMax();
        }
        if (s.isInitialized())
            s.LoadNvMem();
        else
            s.LoadDefault();
        // After the sensor's own load, so the factory filter values replace what that load may
        // have set.
        InitializeFilterLevels(device);
        PeakReset(device);
    }

    // Each variable holds its value before the store is read: a key the store cannot give
    // leaves the limit as its owner has it.
    double value = 2.0;
    if (powerOn.Restore(ePowerOn::HEAD_TEMPERATURE_LIMIT, &value))
        b.setHeadTemperatureStableLimit(Temperature(value, DEG_C));
    value = 0.01;
    // A limit is a difference between pressures, hence DIFFERENTIAL; 0.01 bar is 10 mbar.
    if (powerOn.Restore(ePowerOn::AMBIENT_PRESS_LIMIT, &value))
        b.setAmbientPressStableLimit(Pressure(value, BAR, DIFFERENTIAL));
    value = 2.0;
    if (powerOn.Restore(ePowerOn::AMBIENT_TEMPERATURE_LIMIT, &value))
        b.setAmbientTempStableLimit(Temperature(value, DEG_C));
    value = 20.0;
    if (powerOn.Restore(ePowerOn::RELATIVE_HUMIDITY_LIMIT, &value))
        b.setRelativeHumidityStableLimit(value);
    // The default of this key lies outside what the sensor takes: it keeps its own limit then.
    value = 1e-5;
    if (powerOn.Restore(ePowerOn::VACUUM_LIMIT, &value))
        b.getVacuumSensor().setVacuumStableLimit(Pressure(value, BAR, DIFFERENTIAL));

    // The standard atmosphere stands in until a barometer that is up delivers its reading.
    double baro = GetStandardAtmosphereNative();
    cSensor& serving = GetSensor(Ui::DEVICE_BARO);
    if (serving.isInitialized())
    {
        // Compares addresses to learn which barometer FindSensors chose, because update is called
        // on the concrete barometer before its reading is taken.
        if (&serving == &static_cast<cSensor&>(ExtBaro()))
            ExtBaro().update();
        else
            Baro().update();
        baro = serving.GetReading();
    }
    // SetBaroPressure may refuse the reading as no acceptable air pressure. The earlier value then
    // stays, and the start-up still goes on.
    SetBaroPressure(Pressure(baro, BAR, BAROMETER));
    return true;
}

bool cSensorMgr::LoadNvMem()
{
    // Selected before the first Restore below, so that the keys are read from the working
    // configuration.
    cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING);
    unsigned resolution = DEFAULT_RESOLUTION;
    if (powerOn.Restore(ePowerOn::DISPLAYED_RESOLUTION, &resolution))
        Resolution(resolution);
    // Each call ends in Units, which also writes the value back to the store and recalculates the
    // decimals.
    RestoreUnits(ePowerOn::UNITS, Ui::DEVICE_HEAD);
    RestoreUnits(ePowerOn::BAROMETER_UNITS, Ui::DEVICE_AMB_PRESS);
    RestoreUnits(ePowerOn::BAROMETER_UNITS, Ui::DEVICE_BARO);
    RestoreUnits(ePowerOn::VACUUM_UNITS, Ui::DEVICE_VACUUM);
    RestoreUnits(ePowerOn::TEMPERATURE_UNITS, Ui::DEVICE_HEAD_TEMP);
    RestoreUnits(ePowerOn::TEMPERATURE_UNITS, Ui::DEVICE_AMB_TEMP);
    RestoreSecondaryUnits(ePowerOn::SECONDARY_UNITS_AUX1, Ui::AUX_FIELD_1);
    RestoreSecondaryUnits(ePowerOn::SECONDARY_UNITS_AUX2, Ui::AUX_FIELD_2);
    RestoreSecondaryUnits(ePowerOn::SECONDARY_UNITS_AUX3, Ui::AUX_FIELD_3);
    for (unsigned d = 0; d < Ui::DEVICE_COUNT; ++d)
    {
        const Ui::eDevice device = static_cast<Ui::eDevice>(d);
        // Percent, window and length have no default: only what was stored is applied, else
        // the factory value stays.
        double percent = GetFilterPercent(device);
        if (powerOn.Restore(ePowerOn::FILTER_PERCENT, &percent, device))
            SetFilterPercent(device, percent);
        double window = GetFilterWindow(device);
        if (powerOn.Restore(ePowerOn::FILTER_WINDOW, &window, device))
            SetFilterWindow(device, window);
        unsigned length = GetFilterLength(device);
        if (powerOn.Restore(ePowerOn::FILTER_LEN, &length, device))
            SetFilterLength(device, length);
        unsigned type = GetFilterType(device);
        if (powerOn.Restore(ePowerOn::FILTER_TYPE, &type, device))
            SetFilterType(device, static_cast<eFilterType>(type));
        unsigned level = GetFilterLevel(device);
        if (powerOn.Restore(ePowerOn::FILTER_LEVEL, &level, device))
            SetFilterLevel(device, static_cast<eFilterLevel>(level));
    }
    unsigned qx = qxCurrentUnit();
    if (powerOn.Restore(ePowerOn::REMOTE_QX_UNIT, &qx))
        qxCurrentUnit() = qx;
    return true;
}

// Puts a stored unit number through a range test before use. A number outside the device's kind of
// unit becomes DEG_C or BAR, and the result travels as text because Units takes its unit that way.
bool cSensorMgr::RestoreUnits(ePowerOn key, Ui::eDevice device)
{
    unsigned number = 0;
    // The result of Restore is not needed: whatever is left in number faces the range test below.
    powerOn.Restore(key, &number);
    if (IsTemperatureDev(device))
    {
        if (number < DEG_C || number > DEG_R)
            number = DEG_C;
    }
    else if (number < PSI || number > USER2)
        number = BAR;
    cStringCvt text;
    text = number;
    return Units(device, text);
}

// Unlike RestoreUnits this hands the unit straight to the head, so nothing is written back to the
// store.
void cSensorMgr::RestoreSecondaryUnits(ePowerOn key, Ui::eAuxiliaryField field)
{
    unsigned number = 0;
    powerOn.Restore(key, &number);
    if (number < PSI || number > USER2)
        number = BAR;
    Head().SetSecondaryUnits(field, static_cast<PressureUnits>(number));
}

bool cSensorMgr::LoadDefault()
{
    cStringCvt text;
    // The head's calibration unit also serves both barometers here; the head temperature and the
    // vacuum sensor take their own calibration units below.
    text = Head().GetCalUnits();
    Units(Ui::DEVICE_HEAD, text);
    Units(Ui::DEVICE_BARO, text);
    Units(Ui::DEVICE_AMB_PRESS, text);
    text = Board().getHeadTempProbe().getCalUnits();
    Units(Ui::DEVICE_HEAD_TEMP, text);
    text = Board().getVacuumSensor().getCalUnits();
    Units(Ui::DEVICE_VACUUM, text);
    // A zero multiplier makes no usable unit, so it becomes 1.0; one that is not zero survives the
    // return to defaults.
    if (Pressure::get_user_multiplier1() == 0.0)
        User1Scale(1.0);
    if (Pressure::get_user_multiplier2() == 0.0)
        User2Scale(1.0);
    for (unsigned f = 0; f < Ui::AUXILIARY_FIELD_COUNT; ++f)
        Head().SetSecondaryUnits(static_cast<Ui::eAuxiliaryField>(f), Head().GetCalUnits());
    // Starts at 1 because device 0 is the head, which restores its own defaults in the call after
    // the loop.
    for (unsigned d = 1; d < Ui::DEVICE_COUNT; ++d)
    {
        const Ui::eDevice device = static_cast<Ui::eDevice>(d);
        cSensor& s = GetSensor(device);
        s.SetFilterType(FILTER_EXPONENTIAL);
        s.SetFilterLevel(FILTER_NORMAL);
        SetFilterWindow(device, FWINDOWPCT[d] * s.GetRangeSpan());
    }
    Head().LoadDefault();
    unsigned resolution = DEFAULT_RESOLUTION;
    // Falls back to 7 digits when the store knows no default.
    if (!cPowerOn::GetDefaultValue(ePowerOn::DISPLAYED_RESOLUTION, &resolution))
        resolution = DEFAULT_RESOLUTION;
    Resolution(resolution);
    ClearTare();
    return true;
}
