// Zero and span of the sensor chosen with SENSOR, in the customer and the factory calibration,
// and their saves. The head has neither: its zero and tare are commands of their own.
#include "instrument/main/calibration-guard.h"
#include "instrument/main/parser.h"
#include "instrument/main/sensor-mgr.h"

// Common path of the eight setters. The member pointer chooses the sensor manager's method,
// factory chooses the right that the guard asks for, and refresh chooses between Changed() and
// NO_RESP after success.
std::string cParser::ZeroSpanSetting(const std::string& parameter, bool (cSensorMgr::*set)(Ui::eDevice, cStringCvt),
                                     bool factory, bool refresh)
{
    work = parameter;
    // The head is turned away before the lock is asked, so the client learns that the command does
    // not fit the sensor and not that it is locked.
    if (activeRemoteDevice == Ui::DEVICE_HEAD)
    {
        deviceSupportError(activeRemoteDevice);
        return NO_RESP;
    }
    if (!Sensors())
        return Refused(parameter);
    // The zero and span reference commands answer the lock themselves, followed by the
    // refusal of the value; every other setting is refused with the lock's error alone.
    const bool remoteReference = set == &cSensorMgr::RemoteZero || set == &cSensorMgr::RemoteSpan;
    // For the two reference commands the guard is skipped here and factory has no effect; their
    // own methods answer for the lock.
    if (!remoteReference && !cCalibrationGuard::ChangeAllowed(error, factory))
        return NO_RESP;
    cStringCvt copy = work;
    // The parentheses around the ->* expression are required, because a call binds more tightly
    // than ->*.
    if (!(Sensors()->*set)(activeRemoteDevice, copy))
        return Refused(parameter);
    return refresh ? Changed() : NO_RESP;
}

std::string cParser::setCustomerZero(std::string parameter)
{
    // RemoteZero is one of the two methods that ZeroSpanSetting() recognises by address. Another
    // method put here would come under the common lock check.
    return ZeroSpanSetting(parameter, &cSensorMgr::RemoteZero, false, true);
}

std::string cParser::setCustomerSpan(std::string parameter)
{
    return ZeroSpanSetting(parameter, &cSensorMgr::RemoteSpan, false, true);
}

std::string cParser::setZeroAbsolute(std::string parameter)
{
    // Not one of the two reference methods, so the guard is asked first, for the customer right.
    return ZeroSpanSetting(parameter, &cSensorMgr::SetZeroAbsolute, false, true);
}

std::string cParser::setSpanAbsolute(std::string parameter)
{
    return ZeroSpanSetting(parameter, &cSensorMgr::SetSpanAbsolute, false, true);
}

std::string cParser::setFactoryZero(std::string parameter)
{
    // The factory setters ask for the factory right and end in NO_RESP, without the Changed() of
    // the customer ones.
    return ZeroSpanSetting(parameter, &cSensorMgr::SetFactoryZero, true, false);
}

std::string cParser::setFactorySpan(std::string parameter)
{
    return ZeroSpanSetting(parameter, &cSensorMgr::SetFactorySpan, true, false);
}

std::string cParser::setFactoryZeroAbsolute(std::string parameter)
{
    return ZeroSpanSetting(parameter, &cSensorMgr::SetFactoryZeroAbsolute, true, false);
}

std::string cParser::setFactorySpanAbsolute(std::string parameter)
{
    return ZeroSpanSetting(parameter, &cSensorMgr::SetFactorySpanAbsolute, true, false);
}

std::string cParser::getCustomerZero(std::string parameter)
{
    work = parameter;
    // Sensors() is tested first because the reading below goes through it. The sensor itself is
    // static in cParser, so the choice holds for all parsers and not just for this client.
    if (!Sensors() || !DeviceHas(activeRemoteDevice != Ui::DEVICE_HEAD))
        return NO_RESP;
    return Sci(Sensors()->GetZero(activeRemoteDevice));
}

std::string cParser::getCustomerSpan(std::string parameter)
{
    work = parameter;
    if (!Sensors() || !DeviceHas(activeRemoteDevice != Ui::DEVICE_HEAD))
        return NO_RESP;
    return Sci(Sensors()->GetSpan(activeRemoteDevice));
}

std::string cParser::getFactoryZero(std::string parameter)
{
    work = parameter;
    if (!Sensors() || !DeviceHas(activeRemoteDevice != Ui::DEVICE_HEAD))
        return NO_RESP;
    return Sci(Sensors()->GetFactoryZero(activeRemoteDevice));
}

std::string cParser::getFactorySpan(std::string parameter)
{
    work = parameter;
    if (!Sensors() || !DeviceHas(activeRemoteDevice != Ui::DEVICE_HEAD))
        return NO_RESP;
    return Sci(Sensors()->GetFactorySpan(activeRemoteDevice));
}

std::string cParser::saveCustomerCal(std::string parameter)
{
    work = parameter;
    // The guard comes last, so its error is not raised for a sensor that has nothing to save;
    // false asks for the customer right.
    if (Sensors() && DeviceHas(activeRemoteDevice != Ui::DEVICE_HEAD) && cCalibrationGuard::ChangeAllowed(error, false))
        Sensors()->SaveCal(activeRemoteDevice);
    return NO_RESP;
}

std::string cParser::saveFactoryCal(std::string parameter)
{
    work = parameter;
    // Same order as the customer save, but true asks for the factory right.
    if (Sensors() && DeviceHas(activeRemoteDevice != Ui::DEVICE_HEAD) && cCalibrationGuard::ChangeAllowed(error, true))
        Sensors()->SaveFactoryCal(activeRemoteDevice);
    return NO_RESP;
}
