/*
 * Loads a head thermometer's range, coefficients and two linearity tables from its module, and
 * sends range and tables back. ReadRange fixes calUnits to Celsius and stores the limits;
 * ReadTables then hands those limits to both tables in that unit, so the range has to be read
 * first. Table uploads, including the one that ends a factory restore, go through SendTable.
 */
#include "instrument/modules/sensor/temperature-probe.h"

#include "instrument/utility/log.h"

namespace
{
const cEnvironmentalSensor::sTraits PROBE = {SENSOR_SERIES_HEAD_TEMP, "RTD", "MSID?", 3, false, "", ""};
constexpr double LARGEST_LIMIT = 25.0;       // °C
constexpr double REFERENCE_CELSIUS = 25.0;   // the references before the first calibration
constexpr unsigned RESOLUTION = 4;
constexpr unsigned TABLE_SIZE = 9;
constexpr unsigned TRUE_VALUES = 11;
constexpr unsigned SEGMENTS = 10;
} // namespace

cTemperatureProbe::cTemperatureProbe(eCommPort port, char addr)
    : cEnvironmentalTemperature(port, addr, PROBE, LARGEST_LIMIT, REFERENCE_CELSIUS)
{
    // Stands as the reading until a measured one is handed in.
    setReading(Temperature(REFERENCE_CELSIUS, DEG_C));
    resolution = RESOLUTION;
}

sSensorFeatures cTemperatureProbe::FirstFeatures() const
{
    sSensorFeatures f;
    for (unsigned on : {FEATURE_MODULE_PROTOCOL, FEATURE_DATE_OF_CAL, FEATURE_LINEARITY, FEATURE_ACCURACY,
                        FEATURE_CERTIFICATE, FEATURE_CAL_INTERVAL, FEATURE_COEFFICIENTS})
        f.flag[on] = true;
    return f;
}

// A failed query leaves its limit unchanged and does not stop the other query, so false can mean
// that one limit is new.
bool cTemperatureProbe::ReadRange()
{
    calUnits = DEG_C;
    bool ok = true;
    double v = 0.0;
    if (QueryDouble("TR-?", v))
        SetRangeMin(Temperature(v, calUnits).get_double(DEG_C));
    else
        ok = false;
    if (QueryDouble("TR+?", v))
        SetRangeMax(Temperature(v, calUnits).get_double(DEG_C));
    else
        ok = false;
    return ok;
}

bool cTemperatureProbe::ReadTables()
{
    // Kept in a variable so that a failure here does not keep the linearity tables from being
    // loaded.
    const bool coefficients = LoadCoefficients();
    for (cLinearity* table : {&linearity, &factoryLinearity})
    {
        table->setReferenceBothDirection(true);
        table->setReadingBothDirection(true);
        table->setRangeMin(GetRangeMinTemperature().get_double(calUnits));
        table->setRangeMax(GetRangeMaxTemperature().get_double(calUnits));
        table->setTemperatureDevice(true);
    }
    return LoadLinearity() && coefficients;
}

bool cTemperatureProbe::WriteRange()
{
    // The lower limit is not sent if the upper one fails.
    return Command("TR+", GetRangeMaxTemperature().get_double(calUnits)) &&
           Command("TR-", GetRangeMinTemperature().get_double(calUnits));
}

bool cTemperatureProbe::SendTable(const char* size, const char* entry, cLinearity& table)
{
    if (!Command(size, TABLE_SIZE))
        return false;
    for (unsigned i = 0; i < TRUE_VALUES; ++i)
        if (!Command(entry, static_cast<int>(i), table.getTrueValue(i)))
            return false;
    // Entry numbers run on through the three groups: true values 0 to 10, slopes 11 to 20,
    // intercepts 21 to 30. Segment 3 thus has its slope in entry 14 and its intercept in entry 24.
    for (unsigned i = 0; i < SEGMENTS; ++i)
        if (!Command(entry, static_cast<int>(TRUE_VALUES + i), table.getSlope(i)))
            return false;
    for (unsigned i = 0; i < SEGMENTS; ++i)
        if (!Command(entry, static_cast<int>(TRUE_VALUES + SEGMENTS + i), table.getIntercept(i)))
            return false;
    // Reached only after every entry succeeded; an earlier failure returns with some entries sent
    // but no save requested.
    return Save();
}

bool cTemperatureProbe::SaveLinearity(Ui::eLinearityTable table)
{
    if (table == Ui::LINEARITY_FACTORY)
        return SendTable("LMX", "LCM", factoryLinearity);
    // Any selector other than the factory one lands here.
    return SendTable("LMXC", "LCC", linearity);
}

bool cTemperatureProbe::RestoreFactoryCal()
{
    // The base sends zero and span through the setters and copies the factory table; they are
    // sent once more, and the copied table goes to the module.
    cSensor::RestoreFactoryCal();
    return ResetUserCalibration() && SaveLinearity(Ui::LINEARITY_CUSTOMER);
}

bool cTemperatureProbe::SetResolution(unsigned)
{
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__,
                "Tried to set resolution on head temperature sensor, not possible!");
    return false;
}
