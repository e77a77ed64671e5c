/*
 * Runs the exchange of identity, range, zeros, spans and texts between a sensor object and its
 * module, and converts temperatures on the way. connect decides from the "ENV?" answer whether the
 * sensor exists, and initialize depends on that before it reads anything. Reading collects
 * failures and carries on, while writing chains its commands with && and stops at the first
 * refusal, so the commit in Save is reached after complete data. Derived classes supply range,
 * presence test and zero conversion through virtual methods. workText is a shared scratch
 * converter that the next formatting call overwrites.
 */
#include "instrument/modules/sensor/emm-sensor.h"

#include "instrument/communications/protocol.h"
#include "instrument/utility/log.h"

#include <cmath>

namespace
{
constexpr double SMALLEST_TEMPERATURE_LIMIT = 1.0; // °C
} // namespace

cEnvironmentalSensor::cEnvironmentalSensor(eCommPort port, char addr, const sTraits& t) : cModuleSensor(port), traits(t)
{
    setAddress(addr);
    SetSeries(traits.series);
}

bool cEnvironmentalSensor::connect()
{
    if (connected)
        return true;
    std::string answer;
    if (QueryText(traits.identity, answer))
    {
        if (*traits.logName != '\0')
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "%s %s:%s\r\n", traits.logName,
                        traits.identityWord, answer.c_str());
        loadIdData(answer);
    }
    // The identity answer must go first: if "ENV?" then failed, the old text could pass the
    // emptiness test below.
    answer.clear();
    QueryText("ENV?", answer);
    workText = answer;
    const double field = workText.GetDouble(traits.envField);
    if (*traits.logName != '\0')
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "%s env?: %f\r\n", traits.logName, field);
    // An unanswered identity query does not prevent a connection; the environment field alone
    // decides.
    if (!answer.empty() && IsPresent(field))
        connected = true;
    return connected;
}

sSensorFeatures cEnvironmentalSensor::FirstFeatures() const
{
    sSensorFeatures f;
    f.flag[FEATURE_MODULE_PROTOCOL] = true;
    const bool recent = getVersionDouble() >= 1.08;
    f.flag[FEATURE_DATE_OF_CAL] = recent;
    f.flag[FEATURE_CERTIFICATE] = recent;
    return f;
}

bool cEnvironmentalSensor::initialize()
{
    if (getProtocol() == nullptr)
        return false;
    // Remembered before the flag is cleared, so that a repeated initialisation keeps the features
    // already set. A call that fails for want of a connection leaves the flag false, and the next
    // successful one sets them again.
    const bool before = initialized;
    initialized = false;
    if (!connected)
        return false;
    if (!before)
        setFeatures(FirstFeatures());
    const bool read = transferDataFromSensor(true);
    // Set even when the read failed: the object counts as initialised with its earlier values, and
    // the return value alone reports the failure.
    initialized = true;
    return read;
}

bool cEnvironmentalSensor::QueryValue(const char* item, double& value)
{
    // The std::string in the middle makes + join text instead of adding pointers: prefix "BA" and
    // item "ZI" give "BAZI?".
    return QueryDouble(traits.prefix + std::string(item) + "?", value);
}

bool cEnvironmentalSensor::transferDataFromSensor(bool skipIdentity)
{
    bool ok = cSensor::transferDataFromSensor(skipIdentity);
    if (!connected)
        return false;
    // ReadRange stands left of && so that it runs even after a failed base exchange. It must also
    // precede the zero queries, because ZeroFromModule converts with the calibration unit it sets.
    ok = ReadRange() && ok;
    double v = 0.0;
    if (QueryValue("ZI", v))
        factoryZero = ZeroFromModule(v);
    else
        ok = false;
    if (QueryValue("SI", v))
        factorySpan = v;
    else
        ok = false;
    if (QueryValue("ZC", v))
        zero = ZeroFromModule(v);
    else
        ok = false;
    if (QueryValue("SC", v))
        span = v;
    else
        ok = false;
    const std::string prefix = traits.prefix;
    std::string text;
    if (QueryText(prefix + "SN?", text))
        SetSerialNumber(text);
    else
        ok = false;
    if (QueryText(prefix + "DC?", text))
    {
        // A date that was answered but cannot be taken is logged and does not fail the transfer; a
        // missing answer does.
        if (!setDateOfCal(text))
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Invalid DOC:%s\n", text.c_str());
    }
    else
        ok = false;
    if (QueryText(prefix + "DKD?", text))
        setCertificateWithAsterisk(text);
    else
        ok = false;
    // Called first for the same reason as ReadRange: an earlier failure must not skip the tables.
    return ReadTables() && ok;
}

bool cEnvironmentalSensor::DateAndCertificateFit()
{
    return IsModuleText(dateOfCal) && IsModuleText(GetCertificateWithAsterisk());
}

bool cEnvironmentalSensor::transferDataToSensor()
{
    if (!DateAndCertificateFit() || !cSensor::transferDataToSensor() || !WriteRange())
        return false;
    // Both orders send the same four values: ZC, SC, ZI, SI when the flag is set, otherwise ZC,
    // ZI, SC, SI.
    const bool values = traits.spansBeforeFactory
                            ? SendZero() && SendSpan() && SendFactoryZero() && SendFactorySpan()
                            : SendZero() && SendFactoryZero() && SendSpan() && SendFactorySpan();
    return values && SendText("DC", dateOfCal) && SendText("DKD", GetCertificateWithAsterisk()) && Save();
}

bool cEnvironmentalSensor::SaveDOC()
{
    return SendText("DC", ShortDate()) && Save();
}

bool cEnvironmentalSensor::SaveFactory()
{
    // Checked before the zero goes out, since a certificate refused later would leave new factory
    // values in the module without a commit.
    if (!DateAndCertificateFit())
        return false;
    return SendFactoryZero() && SendFactorySpan() && SendText("DC", ShortDate()) &&
           SendText("DKD", GetCertificateWithAsterisk()) && Save();
}

bool cEnvironmentalSensor::SaveCal()
{
    if (!DateAndCertificateFit())
        return false;
    return SendZero() && SendSpan() && SendText("DC", ShortDate()) && SendText("DKD", GetCertificateWithAsterisk()) &&
           Save();
}

bool cEnvironmentalSensor::SaveLinearity(Ui::eLinearityTable)
{
    return false;
}

bool cEnvironmentalSensor::Save()
{
    cProtocol* p = getProtocol();
    // With no protocol or a refused write there is no ready to expect, so the wait is skipped.
    if (p == nullptr || !p->Write("MSSAVE"))
        return false;
    p->SetExpectReady();
    // What the module did not acknowledge committing is not reported as saved.
    return p->WaitForReady();
}

bool cEnvironmentalSensor::ResetUserCalibration()
{
    // Two separate statements, so the span is sent even if the zero failed; joined directly by &&
    // it would be skipped.
    const bool zeroSent = SetZeroAbsolute(0.0);
    const bool spanSent = SetSpanAbsolute(1.0);
    return zeroSent && spanSent;
}

std::string cEnvironmentalSensor::ShortDate()
{
    workText = dateOfCal;
    return workText.GetDateShort();
}

bool cEnvironmentalSensor::SendValue(const char* item, double value)
{
    return Command(traits.prefix + std::string(item), value);
}

bool cEnvironmentalSensor::SendText(const char* item, const std::string& text)
{
    return Command(traits.prefix + std::string(item), text);
}

// ---- Temperature sensors --------------------------------------------------------------------

cEnvironmentalTemperature::cEnvironmentalTemperature(eCommPort port, char addr, const sTraits& t, double largest,
                                                     double referenceCelsius)
    : cEnvironmentalSensor(port, addr, t), zeroCalReading(referenceCelsius, DEG_C),
      spanCalReading(referenceCelsius, DEG_C), largestLimit(largest)
{
}

bool cEnvironmentalTemperature::setUnits(TemperatureUnits u)
{
    if (!Temperature::isValidUnit(u))
        return false;
    units = u;
    return true;
}

void cEnvironmentalTemperature::setReading(const Temperature& t)
{
    temperature = t;
    // The base class filters in °C, so the raw value is converted before Calculate, and the
    // filtered result then replaces the raw temperature stored above.
    SetReading(t.get_double(DEG_C));
    Calculate();
    temperature = Temperature(GetReading(), DEG_C);
}

std::string cEnvironmentalTemperature::getTemperatureString()
{
    workText = temperature.get_double(units);
    return workText.GetFixedPointString(8, GetDecimalPoint(), SOURCE_LOCAL);
}

bool cEnvironmentalTemperature::TwoPointCal(double lowReference, double lowReading, double highReference,
                                            double highReading)
{
    // Converted as points on the scale, offset included: 212 °F becomes 100 °C. A relative
    // conversion would be wrong for references and readings.
    auto celsius = [this](double v) { return Temperature(v, units).get_double(DEG_C); };
    return cSensor::TwoPointCal(celsius(lowReference), celsius(lowReading), celsius(highReference),
                                celsius(highReading));
}

bool cEnvironmentalTemperature::setCalibratedLimit(const Temperature& limit)
{
    // The limit is a difference, so the scale offset is left out: 9 °F counts as 5 °C. The negated
    // range test also refuses NaN, for which both comparisons are false.
    const double celsius = limit.get_rel_double(DEG_C);
    if (!(celsius >= SMALLEST_TEMPERATURE_LIMIT && celsius <= largestLimit))
        return false;
    calibratedLimit = limit;
    return true;
}

void cEnvironmentalTemperature::setCalibrated(eLoadCellCalType type)
{
    setCalibrated(type, Temperature(GetReading(), DEG_C));
}

void cEnvironmentalTemperature::setCalibrated(eLoadCellCalType type, const Temperature& t)
{
    (type == LOADCELL_CAL_ZERO ? zeroCalReading : spanCalReading) = t;
}

bool cEnvironmentalTemperature::isWithinTolerance(eLoadCellCalType type) const
{
    // Any type other than LOADCELL_CAL_ZERO selects the span reference, as in setCalibrated.
    const Temperature reference = type == LOADCELL_CAL_ZERO ? zeroCalReading : spanCalReading;
    // Movement and limit are both taken as differences in the display unit. With a reference of 20
    // °C, a temperature of 23 °C and a limit of 5 °C, 3 <= 5 holds; movement in either direction
    // counts alike.
    const double moved = std::fabs((temperature - reference).get_rel_double(units));
    return moved <= calibratedLimit.get_rel_double(units); // false for NaN
}

double cEnvironmentalTemperature::ZeroToModule(double native) const
{
    // A zero is an offset between readings, so it is scaled without the shift of the temperature
    // scale: 2 °C would be 3.6 °F, not 35.6 °F.
    return Temperature(native, DEG_C).get_rel_double(calUnits);
}

double cEnvironmentalTemperature::ZeroFromModule(double calibrated) const
{
    // Must stay the exact inverse of ZeroToModule, or a zero read and written back would drift
    // with each transfer.
    return Temperature(calibrated, calUnits).get_rel_double(DEG_C);
}
