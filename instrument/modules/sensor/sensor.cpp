#include "instrument/modules/sensor/sensor.h"

#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/log.h"
#include "instrument/utility/option.h"
#include "instrument/utility/version-number.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr size_t MAX_MANUFACTURER = 9;
constexpr size_t MAX_MODEL = 15;
constexpr size_t MAX_SERIAL_NUMBER = 12;
constexpr size_t MAX_CERTIFICATE = 16;
} // namespace

cSensor::cSensor()
{
    SetDefault();
    defaultFeatures();
}

cSensor::cSensor(eCommPort port) : cSensor()
{
    cCommunicationsMgr::GetComm(port);
    if (HasFeature(FEATURE_MODULE_PROTOCOL))
        protocol = cCommunicationsMgr::GetTovrakProtocol(port);
}

cSensor::~cSensor() = default;

void cSensor::SetDefault()
{
    address = '*';
    updateTimer.Start();
    id = "TOVRAK,VIRTUAL,0000000,0.0";
    manufacturer = "TOVRAK";
    model = "VIRTUAL";
    serialNumber = "0000000";
    version = "0.0.0";
    dateOfManufacture = "03/09/17";
    dateOfCal = "030917";
    calibrationInterval = 365;
    certificate = "no cert";
    accuracy = "0.000%";
    optionCode = 0;
    resolution = 7;
    linearityCoeffsValid = false;
    rangeMin = 0.0;
    rangeMax = 1.0;
    zero = 0.0;
    span = 1.0;
    factoryZero = 0.0;
    factorySpan = 1.0;
    zdc = sdc = 0.0;
    bdc = "000000";
    edd = 0;
    reading = 0.0;
    peakMax = peakMin = 0.0;
    std::fill(std::begin(coefficients), std::end(coefficients), 0.0);
    linearity.setDefaultAll();
    factoryLinearity.setDefaultAll();
}

void cSensor::defaultFeatures()
{
    features = sSensorFeatures();
    features.flag[FEATURE_MODULE_PROTOCOL] = true;
}

// ---- Virtual operations with base bodies ----------------------------------------------------

bool cSensor::connect()
{
    return true;
}

bool cSensor::initialize()
{
    return false;
}

bool cSensor::LoadNvMem()
{
    return true;
}

bool cSensor::LoadDefault()
{
    return true;
}

bool cSensor::LoadAll()
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "csensor load all\n");
    return true;
}

bool cSensor::SaveAll()
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "csensor save all\n");
    return true;
}

bool cSensor::SaveFactoryZero()
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "csensor save factory zero\n");
    return true;
}

bool cSensor::SaveFactorySpan()
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "csensor save factory span\n");
    return true;
}

bool cSensor::SaveZero()
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "csensor save zero\n");
    return true;
}

bool cSensor::SaveSpan()
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "csensor save span\n");
    return true;
}

bool cSensor::SaveDOC()
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "csensor save doc\n");
    return true;
}

bool cSensor::SaveFactory()
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "csensor save factory\n");
    return true;
}

bool cSensor::SaveCal()
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "csensor save cal\n");
    return true;
}

bool cSensor::SaveLinearity(Ui::eLinearityTable)
{
    return false;
}

bool cSensor::Save()
{
    return false;
}

bool cSensor::TransferLinearity(Ui::eLinearityTable to)
{
    if (!HasFeature(FEATURE_LINEARITY))
        return false;
    if (to == Ui::LINEARITY_FACTORY)
        factoryLinearity = linearity;
    else
        linearity = factoryLinearity;
    return true;
}

bool cSensor::SetResolution(unsigned digits)
{
    if (digits < 5 || digits > 8)
        return false;
    resolution = digits;
    return true;
}

bool cSensor::ClearZero()
{
    zero = 0.0;
    return true;
}

// The factory values have no limits; a value that is no finite number would still reach the
// module's memory and every reading after it.
bool cSensor::SetFactoryZeroAbsolute(double value)
{
    if (!std::isfinite(value))
        return false;
    factoryZero = value;
    return true;
}

bool cSensor::ClearFactoryZero()
{
    factoryZero = 0.0;
    return true;
}

bool cSensor::ClearSpan()
{
    span = 1.0;
    return true;
}

bool cSensor::SetFactorySpanAbsolute(double value)
{
    if (!std::isfinite(value))
        return false;
    factorySpan = value;
    return true;
}

bool cSensor::ClearFactorySpan()
{
    factorySpan = 1.0;
    return true;
}

bool cSensor::SetFilterLevel(eFilterLevel level)
{
    return filter.SetLevel(level);
}

// ---- Protocol ------------------------------------------------------------------------------

cProtocol* cSensor::getProtocol()
{
    if (protocol != nullptr)
        protocol->SetAddress(address);
    return protocol;
}

bool cSensor::setProtocol(cProtocol* p)
{
    protocol = p;
    return true;
}

// ---- Identity ------------------------------------------------------------------------------

bool cSensor::setManufacturer(const std::string& text)
{
    if (text.size() > MAX_MANUFACTURER)
        return false;
    manufacturer = text;
    return true;
}

bool cSensor::setModel(const std::string& text)
{
    model = text.substr(0, MAX_MODEL);
    return true;
}

bool cSensor::SetSerialNumber(const std::string& text)
{
    serialNumber = text.substr(0, MAX_SERIAL_NUMBER);
    return true;
}

double cSensor::getVersionDouble() const
{
    return VersionNumber(version);
}

bool cSensor::setDateOfManufacture(const std::string& text)
{
    workText = text;
    if (!workText.IsDate())
        return false;
    dateOfManufacture = workText.GetDateShort();
    return true;
}

bool cSensor::setDateOfCal(const std::string& text)
{
    workText = text;
    if (!workText.IsDate())
        return false;
    dateOfCal = workText.GetDateShort();
    return true;
}

bool cSensor::setCalibrationInterval(unsigned days)
{
    calibrationInterval = days;
    return true;
}

bool cSensor::setCertificate(const std::string& text)
{
    certificate = text;
    return true;
}

bool cSensor::setCertificateWithAsterisk(const std::string& text)
{
    certificate = text;
    std::replace(certificate.begin(), certificate.end(), '*', ' ');
    return true;
}

std::string cSensor::GetCertificateWithAsterisk() const
{
    std::string text = certificate;
    std::replace(text.begin(), text.end(), ' ', '*');
    return text;
}

bool cSensor::CheckCertificate(const std::string& text)
{
    return text.find('@') == std::string::npos && text.size() <= MAX_CERTIFICATE && IsModuleText(text);
}

bool cSensor::IsModuleText(const std::string& text)
{
    return std::none_of(text.begin(), text.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return c == '#' || u < 0x20 || u == 0x7f;
    });
}

bool cSensor::SetCoefficient(unsigned index, double value)
{
    if (index >= COEFFICIENT_COUNT)
        return false;
    coefficients[index] = value;
    return true;
}

double cSensor::GetCoefficient(unsigned index) const
{
    return index < COEFFICIENT_COUNT ? coefficients[index] : 0.0;
}

bool cSensor::isEMMSensor() const
{
    return series >= SENSOR_SERIES_HEAD_TEMP && series <= SENSOR_SERIES_HUMIDITY;
}

bool cSensor::SetFeature(unsigned index, bool on)
{
    if (index >= SENSOR_FEATURE_COUNT)
        return false;
    features.flag[index] = on;
    return true;
}

bool cSensor::HasFeature(unsigned index) const
{
    return index < SENSOR_FEATURE_COUNT && features.flag[index];
}

// ---- Readings ------------------------------------------------------------------------------

bool cSensor::SetReading(double value)
{
    rawReading = value;
    return true;
}

bool cSensor::Calculate()
{
    unfilteredReading = rawReading;
    reading = filter.Update(rawReading);
    if (reading > peakMax)
        peakMax = reading;
    if (reading < peakMin)
        peakMin = reading;
    return true;
}

bool cSensor::ResetPeak()
{
    peakMax = peakMin = reading;
    return true;
}

// ---- Range and display ---------------------------------------------------------------------

bool cSensor::SetRangeMin(double value)
{
    rangeMin = value;
    return true;
}

bool cSensor::SetRangeMax(double value)
{
    rangeMax = value;
    return true;
}

bool cSensor::SetDecimalPoint(unsigned places)
{
    if (places > 7)
        return false;
    decimalPoint = places;
    return true;
}

// ---- Timing --------------------------------------------------------------------------------

bool cSensor::update()
{
    if (updateTimer.GetMicroseconds() > static_cast<double>(updateMicroseconds))
        updateTimer.Start();
    return false;
}

void cSensor::SleepBriefly()
{
    cClock::Get().SleepMicroseconds(1000);
}

// ---- Filter --------------------------------------------------------------------------------

bool cSensor::SetFilterEnable(bool enable)
{
    extraFilter.SetFilterEnable(enable);
    return filter.SetFilterEnable(enable);
}

bool cSensor::SetFilterWindow(double window)
{
    // Written so that NaN is refused too.
    if (!(window >= 0.0 && window <= GetRangeSpan()))
        return false;
    return filter.SetWindow(window);
}

bool cSensor::SetFilterLength(int length)
{
    return length > 0 && filter.SetBoxcarLength(static_cast<unsigned>(length));
}

bool cSensor::SetExtraBoxcarFilterLength(int length)
{
    return length > 0 && extraFilter.SetBoxcarLength(static_cast<unsigned>(length));
}

// ---- Standard atmosphere -------------------------------------------------------------------

bool cSensor::IsAcceptedBarometricPressure(const Pressure& p)
{
    // No barometer in air reads 0: that is a fault, not a pressure. Written so that a value
    // that is not a number is refused too.
    return p > Pressure(0.0, BAR, BAROMETER) && p <= Pressure(17.0, PSI, BAROMETER);
}

double cSensor::GetStandardAtmosphere()
{
    return cOption::bOptions[eOption::METRIC] ? STD_ATM_METRIC : STD_ATM;
}

Pressure cSensor::GetStandardAtmospherePressure()
{
    return Pressure(GetStandardAtmosphere(), BAR, BAROMETER);
}
