// Device calibration commands of the maker's set: SENSOR chooses the calibratable device for
// every remote source at once; the SENSOR. queries and settings then address it.
#include "instrument/main/calibration-guard.h"
#include "instrument/main/head-mgr-link.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/parser.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/sensor.h"
#include "instrument/utility/units/quantities.h"

namespace
{
// The highest coefficient index a sensor keeps.
constexpr unsigned COEFFICIENT_LAST = 23;
} // namespace

// Trims and upper-cases a device text for the reply. A blank text queues the device-not-found
// error, and the empty string is still returned, so callers that add to the reply have to test for
// it.
std::string cParser::DeviceText(cStringCvt& text)
{
    const std::string reply = text.GetStringTrimmedUpper();
    if (reply.empty())
        deviceNotFoundError(activeRemoteDevice);
    return reply;
}

// Passes the answer through and queues the not-supported error on false, so a handler can use it
// inside its condition. Handlers test Sensors() first: the argument already dereferences it, and
// without a sensor manager they leave before any error is queued here.
bool cParser::DeviceHas(bool supported)
{
    if (!supported)
        deviceSupportError(activeRemoteDevice);
    return supported;
}

// ---- Selection and the list of devices --------------------------------------------------------

std::string cParser::setSensor(std::string parameter)
{
    work = parameter;
    // "HEADTEMP" holds "HEAD" and "EXTERNALBARO" holds "BARO": the first match decides.
    static const struct
    {
        // A reference, not a copy: the table lives until the program ends, so the DEV_ strings
        // have to as well.
        const std::string& word;
        Ui::eDevice device;
    } words[] = {
        {DEV_HEAD_TEMP, Ui::DEVICE_HEAD_TEMP}, {DEV_HEAD, Ui::DEVICE_HEAD},     {DEV_AMB_PRESS, Ui::DEVICE_AMB_PRESS},
        {DEV_AMB_TEMP, Ui::DEVICE_AMB_TEMP},   {DEV_HUMIDITY, Ui::DEVICE_HUMIDITY}, {DEV_BARO, Ui::DEVICE_BARO},
        {DEV_VACUUM, Ui::DEVICE_VACUUM},
    };
    for (const auto& w : words)
    {
        // The word may stand anywhere in the parameter. Table order decides, not text order: a
        // parameter naming the vacuum sensor and then the head selects the head.
        if (!work.Contains(w.word))
            continue;
        // The head can be selected without a sensor manager or an initialized device; the others
        // need both. A refused choice leaves the earlier selection in force.
        if (w.device == Ui::DEVICE_HEAD || (Sensors() != nullptr && Sensors()->IsInitialized(w.device)))
            activeRemoteDevice = w.device;
        else
            deviceNotFoundError(w.device);
        return NO_RESP;
    }
    // Reached only when no table word matched; the selection is unchanged here too.
    parameterError(ERR_PARAMETER, parameter);
    return NO_RESP;
}

std::string cParser::getSensor(std::string parameter)
{
    work = parameter;
    // Answers with the device's own name in upper case, which need not be the word that selected
    // it. Without a sensor manager the name is empty, except for the barometer, which falls back
    // to its keyword.
    return DeviceKeyword(activeRemoteDevice);
}

std::string cParser::getSensorList(std::string parameter)
{
    work = parameter;
    std::string list;
    // The head is listed when at least one head file exists, a different test from the initialized
    // check used for the devices below.
    if (cObjects::headMgr != nullptr && cObjects::headMgr->GetNumberHeadFiles() != 0)
        list += DEV_HEAD + ",";
    if (Sensors() != nullptr)
    {
        // This fixed order is the order of the reply. Each name brings its own trailing comma.
        for (const Ui::eDevice d : {Ui::DEVICE_HEAD_TEMP, Ui::DEVICE_AMB_PRESS, Ui::DEVICE_AMB_TEMP, Ui::DEVICE_HUMIDITY,
                                    Ui::DEVICE_BARO, Ui::DEVICE_VACUUM})
            if (Sensors()->IsInitialized(d))
                list += Sensors()->GetDeviceName(d).GetStringTrimmedUpper() + ",";
    }
    // Has to come before pop_back, which is undefined on an empty string. After it, "A,B," loses
    // its last comma and becomes "A,B".
    if (list.empty())
        return "NO SENSORS INSTALLED";
    list.pop_back();
    return list;
}

// ---- Identity, type, range and unit -------------------------------------------------------------

std::string cParser::getSensorId(std::string parameter)
{
    work = parameter;
    return Sensors() ? DeviceText(Sensors()->GetDeviceID(activeRemoteDevice)) : NO_RESP;
}

std::string cParser::getSensorSn(std::string parameter)
{
    work = parameter;
    return Sensors() ? DeviceText(Sensors()->GetDeviceSN(activeRemoteDevice)) : NO_RESP;
}

std::string cParser::getSensorManu(std::string parameter)
{
    work = parameter;
    return Sensors() ? DeviceText(Sensors()->GetDeviceManufacturer(activeRemoteDevice)) : NO_RESP;
}

std::string cParser::getSensorModel(std::string parameter)
{
    work = parameter;
    return Sensors() ? DeviceText(Sensors()->GetDeviceModel(activeRemoteDevice)) : NO_RESP;
}

std::string cParser::getSensorVersion(std::string parameter)
{
    work = parameter;
    if (!Sensors())
        return NO_RESP;
    const std::string version = DeviceText(Sensors()->GetDeviceVersion(activeRemoteDevice));
    // Only the head's version gets the prefix: "2.01" is sent as "V2.01" for the head and as
    // "2.01" for another device. The empty test keeps a missing version from turning into a lone
    // "V".
    return activeRemoteDevice == Ui::DEVICE_HEAD && !version.empty() ? "V" + version : version;
}

std::string cParser::getSensorPtype(std::string parameter)
{
    work = parameter;
    switch (activeRemoteDevice)
    {
    case Ui::DEVICE_HEAD:
        // The head's type comes through the head manager link, so this query needs no sensor
        // manager. Any type other than GAUGE is reported as absolute.
        return cHeadMgrLink::Get().GetNativePressureType() == GAUGE ? "GAUGE" : "ABSOLUTE";
    case Ui::DEVICE_AMB_PRESS:
    case Ui::DEVICE_BARO:
    case Ui::DEVICE_VACUUM:
        return "ABSOLUTE";
    // Temperature and humidity devices have no pressure type and are refused.
    default:
        deviceSupportError(activeRemoteDevice);
        return NO_RESP;
    }
}

std::string cParser::getSensorRMin(std::string parameter)
{
    work = parameter;
    // The range queries test no feature first, unlike the accuracy, certificate and drift queries.
    return Sensors() ? Sci(Sensors()->GetCalRangeMin(activeRemoteDevice)) : NO_RESP;
}

std::string cParser::getSensorRMax(std::string parameter)
{
    work = parameter;
    return Sensors() ? Sci(Sensors()->GetCalRangeMax(activeRemoteDevice)) : NO_RESP;
}

std::string cParser::getSensorUnits(std::string parameter)
{
    work = parameter;
    // Humidity has one fixed unit, answered before the sensor manager is needed.
    if (activeRemoteDevice == Ui::DEVICE_HUMIDITY)
        return "%RH";
    if (!Sensors())
        return NO_RESP;
    const unsigned code = Sensors()->GetCalUnits(activeRemoteDevice).GetUnsigned();
    // The stored code is a bare number whose meaning depends on the device: the same value is cast
    // to a temperature unit here and to a pressure unit below. Every device that is neither
    // humidity nor temperature takes the pressure path.
    if (cSensorMgr::IsTemperatureDev(activeRemoteDevice))
        return Temperature::get_remote_units_string(static_cast<TemperatureUnits>(code));
    return Pressure::get_remote_units_string(static_cast<PressureUnits>(code));
}

// ---- Queries behind a feature ------------------------------------------------------------------

std::string cParser::getSensorOptionCode(std::string parameter)
{
    work = parameter;
    // The option code has no feature of its own; it is offered for the devices that have an
    // accuracy.
    if (!Sensors() || !DeviceHas(Sensors()->HasAccuracy(activeRemoteDevice)))
        return NO_RESP;
    return Sensors()->GetOptionCode(activeRemoteDevice).GetString();
}

std::string cParser::getSensorAccuracy(std::string parameter)
{
    work = parameter;
    if (!Sensors() || !DeviceHas(Sensors()->HasAccuracy(activeRemoteDevice)))
        return NO_RESP;
    cStringCvt accuracy = Sensors()->GetAccuracy(activeRemoteDevice);
    return accuracy.ToPointRadix();
}

std::string cParser::getSensorCert(std::string parameter)
{
    work = parameter;
    static const std::string none = "NO CERTIFICATE FOUND";
    // The fixed text is the reply even when the feature is missing; in that case the not-supported
    // error is queued as well.
    if (!Sensors() || !DeviceHas(Sensors()->HasFeature(activeRemoteDevice, FEATURE_CERTIFICATE)))
        return none;
    const cStringCvt certificate = Sensors()->GetCertificate(activeRemoteDevice);
    // A certificate of blanks counts as none. Trimming serves only this test: a real certificate
    // is sent with its spaces.
    return certificate.GetStringTrimmed().empty() ? none : certificate.GetString();
}

std::string cParser::getSensorDOC(std::string parameter)
{
    work = parameter;
    static const std::string none = "NO CAL DATE FOUND";
    // Same pattern as the certificate: fixed text for a missing feature, with the error queued,
    // and for a blank date.
    if (!Sensors() || !DeviceHas(Sensors()->HasFeature(activeRemoteDevice, FEATURE_DATE_OF_CAL)))
        return none;
    const cStringCvt date = Sensors()->GetDateOfCal(activeRemoteDevice);
    return date.GetStringTrimmed().empty() ? none : date.GetString();
}

std::string cParser::getSensorCalInterval(std::string parameter)
{
    work = parameter;
    // Only a missing sensor manager or feature gives the fixed text; the interval itself is sent
    // as it stands, with no test for blank.
    if (!Sensors() || !DeviceHas(Sensors()->HasFeature(activeRemoteDevice, FEATURE_CAL_INTERVAL)))
        return "NO CAL INT FOUND";
    return Sensors()->GetCalInterval(activeRemoteDevice).GetString();
}

std::string cParser::getSensorZeroDriftCompensation(std::string parameter)
{
    work = parameter;
    // FEATURE_RTCC gates all four drift queries: zero, span, date and days.
    if (!Sensors() || !DeviceHas(Sensors()->HasFeature(activeRemoteDevice, FEATURE_RTCC)))
        return NO_RESP;
    return Sci(Sensors()->GetSensorZDC(activeRemoteDevice));
}

std::string cParser::getSensorSpanDriftCompensation(std::string parameter)
{
    work = parameter;
    if (!Sensors() || !DeviceHas(Sensors()->HasFeature(activeRemoteDevice, FEATURE_RTCC)))
        return NO_RESP;
    return Sci(Sensors()->GetSensorSDC(activeRemoteDevice));
}

std::string cParser::getSensorDriftCompensationDate(std::string parameter)
{
    work = parameter;
    if (!Sensors() || !DeviceHas(Sensors()->HasFeature(activeRemoteDevice, FEATURE_RTCC)))
        return NO_RESP;
    return Sensors()->GetSensorBDC(activeRemoteDevice).GetStringTrimmedUpper();
}

std::string cParser::getSensorDaysSinceDriftCompensation(std::string parameter)
{
    work = parameter;
    if (!Sensors() || !DeviceHas(Sensors()->HasFeature(activeRemoteDevice, FEATURE_RTCC)))
        return NO_RESP;
    cStringCvt days;
    // Passing the value through an unsigned makes the reply a plain number, not the text as the
    // sensor manager holds it.
    days = Sensors()->GetSensorEDD(activeRemoteDevice).GetUnsigned();
    return days.GetString();
}

std::string cParser::getSensorCoefficient(std::string parameter)
{
    work = parameter;
    if (!Sensors() || !DeviceHas(Sensors()->HasFeature(activeRemoteDevice, FEATURE_COEFFICIENTS)))
        return NO_RESP;
    // Read as unsigned: "-1" is far above the last index, a word reads 0.
    const unsigned index = work.GetUnsigned(0);
    // The limit itself is allowed: 23 is answered, 24 is refused with the index error.
    if (index > COEFFICIENT_LAST)
    {
        indexError(parameter);
        return NO_RESP;
    }
    cStringCvt indexed;
    // The index goes to the sensor manager inside a cStringCvt, built apart from work, which still
    // holds the client's text.
    indexed.SetIndex(index);
    return Sci(Sensors()->GetCoefficient(activeRemoteDevice, indexed));
}

// ---- Certificate, date of calibration, save ------------------------------------------------------

std::string cParser::setSensorCert(std::string parameter)
{
    work = parameter;
    // The feature is tested before the calibration lock, so a device without certificates gets the
    // not-supported error even while the lock is on.
    if (!Sensors() || !DeviceHas(Sensors()->HasFeature(activeRemoteDevice, FEATURE_CERTIFICATE)))
        return NO_RESP;
    // The lock's own refusal (error 11) is the answer; nothing reaches the device.
    if (!cCalibrationGuard::ChangeAllowed(error, false))
        return NO_RESP;
    // work carries the client's text to the device. A failure here is reported with the original
    // parameter.
    if (!Sensors()->Certificate(activeRemoteDevice, work, true))
        return Refused(parameter);
    return Changed();
}

std::string cParser::setSensorDOC(std::string parameter)
{
    work = parameter;
    if (!Sensors() || !DeviceHas(Sensors()->HasFeature(activeRemoteDevice, FEATURE_DATE_OF_CAL)))
        return NO_RESP;
    // Nothing is sent to the device when the guard refuses, and the guard's error is the only
    // answer.
    if (!cCalibrationGuard::ChangeAllowed(error, false))
        return NO_RESP;
    if (!Sensors()->DateOfCal(activeRemoteDevice, work, true))
        return Refused(parameter);
    return Changed();
}

std::string cParser::saveSensor(std::string parameter)
{
    work = parameter;
    // No feature is tested and the reply is the same whether the save ran or was refused, so a
    // client learns of a refusal only from the error queue.
    if (Sensors() && cCalibrationGuard::ChangeAllowed(error, false))
        Sensors()->SaveCal(activeRemoteDevice);
    return NO_RESP;
}
