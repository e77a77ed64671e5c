// Linearity commands of the maker's set for the device chosen with SENSOR: the points of a
// calibration entered in one or both directions, the segment tables of the customer and the
// factory linearity, the number of points, the calculation, defaults, saves and transfers.
// The head answers for its current pressure type. Every change is held to the calibration
// lock, and a change of factory data to the factory-calibration right, before the sensor
// manager is asked, so that a refused command changes nothing and queues one error.
#include "instrument/main/calibration-guard.h"
#include "instrument/main/head-mgr-link.h"
#include "instrument/main/parser.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/number-text.h"

namespace
{
constexpr unsigned LAST_POINT = 10;
constexpr unsigned LAST_SEGMENT = 9;
} // namespace

// ---- Tests shared by the commands ------------------------------------------------------------------

bool cParser::LinearitySupported()
{
    cSensorMgr* sensors = Sensors();
    if (sensors != nullptr && sensors->HasLinearityCorrection(activeRemoteDevice))
        return true;
    deviceSupportError(activeRemoteDevice);
    return false;
}

bool cParser::LinearityModeAllows()
{
    if (activeRemoteDevice != Ui::DEVICE_HEAD || cHeadMgrLink::Get().GetCurrentPressureType() != BI_DIRECTIONAL)
        return true;
    deviceModeSupportError();
    return false;
}

bool cParser::LinearityDirectionIs(bool reference, bool both)
{
    cSensorMgr& sensors = *Sensors();
    const Ui::eCalDirection direction = reference ? sensors.GetReferenceCalDirection(activeRemoteDevice)
                                                  : sensors.GetReadingCalDirection(activeRemoteDevice);
    if ((direction == Ui::CAL_DIRECTION_UP_DOWN) == both)
        return true;
    linearityDirectionMismatchError(reference);
    return false;
}

bool cParser::LinearityChangeAllowed(bool factory)
{
    return cCalibrationGuard::RemoteChangeAllowed(error, factory);
}

void cParser::LinearityValueText()
{
    if (StartsWithNumber(work.Split(0)))
        work = work.GetDouble(0); // the index travels on
}

// ---- Point entry -------------------------------------------------------------------------------

std::string cParser::SetLinearityPoint(const std::string& parameter, tLinearitySet set, bool reference, bool both)
{
    work = parameter;
    if (!LinearitySupported() || !LinearityModeAllows())
        return NO_RESP;
    if (work.SplitLength() != 2 || !work.ParseIndex())
        return Refused(parameter);
    if (work.GetIndex() > LAST_POINT)
    {
        linearityIndexError();
        return NO_RESP;
    }
    if (!LinearityDirectionIs(reference, both) || !LinearityChangeAllowed(false))
        return NO_RESP;
    Sensors()->SetCalDevice(activeRemoteDevice);
    LinearityValueText();
    if (!(Sensors()->*set)(activeRemoteDevice, work))
        return Refused(parameter);
    return Changed();
}

std::string cParser::GetLinearityPoint(const std::string& parameter, tLinearityGet get, bool reference, bool both,
                                       bool selects)
{
    work = parameter;
    work.SetIndex(work.GetUnsigned(0));
    if (!LinearitySupported())
        return NO_RESP;
    if (work.GetIndex() > LAST_POINT)
    {
        linearityIndexError();
        return NO_RESP;
    }
    if (!LinearityDirectionIs(reference, both))
        return NO_RESP;
    if (selects)
        Sensors()->SetCalDevice(activeRemoteDevice);
    return Sci((Sensors()->*get)(activeRemoteDevice, work));
}

std::string cParser::setLinearityReference(std::string parameter)
{
    return SetLinearityPoint(parameter, &cSensorMgr::SetNewTrueValue, true, false);
}

std::string cParser::setLinearityReferenceUp(std::string parameter)
{
    return SetLinearityPoint(parameter, &cSensorMgr::SetNewTrueValueUpscale, true, true);
}

std::string cParser::setLinearityReferenceDown(std::string parameter)
{
    return SetLinearityPoint(parameter, &cSensorMgr::SetNewTrueValueDownscale, true, true);
}

std::string cParser::setLinearityReading(std::string parameter)
{
    return SetLinearityPoint(parameter, &cSensorMgr::SetNewIndicatedValue, false, false);
}

std::string cParser::setLinearityReadingUp(std::string parameter)
{
    return SetLinearityPoint(parameter, &cSensorMgr::SetNewIndicatedValueUpscale, false, true);
}

std::string cParser::setLinearityReadingDown(std::string parameter)
{
    return SetLinearityPoint(parameter, &cSensorMgr::SetNewIndicatedValueDownscale, false, true);
}

std::string cParser::getLinearityReference(std::string parameter)
{
    return GetLinearityPoint(parameter, &cSensorMgr::GetNewTrueValue, true, false, true);
}

std::string cParser::getLinearityReferenceUp(std::string parameter)
{
    return GetLinearityPoint(parameter, &cSensorMgr::GetNewTrueValueUpscale, true, true, false);
}

std::string cParser::getLinearityReferenceDown(std::string parameter)
{
    return GetLinearityPoint(parameter, &cSensorMgr::GetNewTrueValueDownscale, true, true, false);
}

std::string cParser::getLinearityReading(std::string parameter)
{
    return GetLinearityPoint(parameter, &cSensorMgr::GetNewIndicatedValue, false, false, false);
}

std::string cParser::getLinearityReadingUp(std::string parameter)
{
    return GetLinearityPoint(parameter, &cSensorMgr::GetNewIndicatedValueUpscale, false, true, false);
}

std::string cParser::getLinearityReadingDown(std::string parameter)
{
    return GetLinearityPoint(parameter, &cSensorMgr::GetNewIndicatedValueDownscale, false, true, false);
}

// ---- Segment tables ------------------------------------------------------------------------------

std::string cParser::SetLinearityEntry(const std::string& parameter, tLinearitySet set, unsigned last, bool factory)
{
    work = parameter;
    if (!work.Contains(','))
        return Refused(parameter);
    if (!LinearitySupported())
        return NO_RESP;
    // The factory forms take the first two fields of a longer parameter.
    if (!factory && work.SplitLength() != 2)
        return Refused(parameter);
    work.ParseIndex();
    if (work.GetIndex() > last)
    {
        indexError(parameter);
        return NO_RESP;
    }
    if (!LinearityChangeAllowed(factory))
        return NO_RESP;
    LinearityValueText();
    if (!(Sensors()->*set)(activeRemoteDevice, work))
        return Refused(parameter);
    return factory ? NO_RESP : Changed();
}

std::string cParser::GetLinearityEntry(const std::string& parameter, tLinearityGet get, unsigned last)
{
    work = parameter;
    work.SetIndex(work.GetUnsigned(0));
    if (!LinearitySupported())
        return NO_RESP;
    if (work.GetIndex() > last)
    {
        indexError(parameter);
        return NO_RESP;
    }
    return Sci((Sensors()->*get)(activeRemoteDevice, work));
}

std::string cParser::setLinearitySegment(std::string parameter)
{
    return SetLinearityEntry(parameter, &cSensorMgr::LinearitySegment, LAST_POINT, false);
}

std::string cParser::setLinearitySlope(std::string parameter)
{
    return SetLinearityEntry(parameter, &cSensorMgr::LinearitySlope, LAST_SEGMENT, false);
}

std::string cParser::setLinearityIntercept(std::string parameter)
{
    return SetLinearityEntry(parameter, &cSensorMgr::LinearityIntercept, LAST_SEGMENT, false);
}

std::string cParser::setFactoryLinearitySegment(std::string parameter)
{
    return SetLinearityEntry(parameter, &cSensorMgr::FactoryLinearitySegment, LAST_POINT, true);
}

std::string cParser::setFactoryLinearitySlope(std::string parameter)
{
    return SetLinearityEntry(parameter, &cSensorMgr::FactoryLinearitySlope, LAST_SEGMENT, true);
}

std::string cParser::setFactoryLinearityIntercept(std::string parameter)
{
    return SetLinearityEntry(parameter, &cSensorMgr::FactoryLinearityIntercept, LAST_SEGMENT, true);
}

std::string cParser::getLinearitySegment(std::string parameter)
{
    return GetLinearityEntry(parameter, &cSensorMgr::GetLinearitySegment, LAST_POINT);
}

std::string cParser::getLinearitySlope(std::string parameter)
{
    return GetLinearityEntry(parameter, &cSensorMgr::GetLinearitySlope, LAST_SEGMENT);
}

std::string cParser::getLinearityIntercept(std::string parameter)
{
    return GetLinearityEntry(parameter, &cSensorMgr::GetLinearityIntercept, LAST_SEGMENT);
}

std::string cParser::getFactoryLinearitySegment(std::string parameter)
{
    return GetLinearityEntry(parameter, &cSensorMgr::GetFactoryLinearitySegment, LAST_POINT);
}

std::string cParser::getFactoryLinearitySlope(std::string parameter)
{
    return GetLinearityEntry(parameter, &cSensorMgr::GetFactoryLinearitySlope, LAST_SEGMENT);
}

std::string cParser::getFactoryLinearityIntercept(std::string parameter)
{
    return GetLinearityEntry(parameter, &cSensorMgr::GetFactoryLinearityIntercept, LAST_SEGMENT);
}

// ---- Number of points and directions ---------------------------------------------------------------

std::string cParser::setLinearityPoints(std::string parameter)
{
    work = parameter;
    if (!LinearitySupported() || !LinearityModeAllows() || !LinearityChangeAllowed(false))
        return NO_RESP;
    Sensors()->SetCalDevice(activeRemoteDevice);
    // The sensor manager resets the entered points and asks for the refresh itself.
    if (!Sensors()->LinearityPoints(activeRemoteDevice, work))
        return Refused(parameter);
    return NO_RESP;
}

std::string cParser::getLinearityPoints(std::string parameter)
{
    work = parameter;
    if (!LinearitySupported())
        return NO_RESP;
    return Sensors()->GetLinearityPoints(activeRemoteDevice).GetString();
}

// The factory table's number of points follows the customer table's; it is never set remotely.
std::string cParser::setFactoryLinearityPoints(std::string parameter)
{
    work = parameter;
    deviceSupportError(activeRemoteDevice);
    return NO_RESP;
}

std::string cParser::getFactoryLinearityPoints(std::string parameter)
{
    return setFactoryLinearityPoints(parameter);
}

std::string cParser::SetLinearityDirection(const std::string& parameter, bool reference)
{
    work = parameter;
    if (!LinearitySupported() || !LinearityModeAllows())
        return NO_RESP;
    if (!work.isValidBool(0))
        return Refused(parameter);
    if (!LinearityChangeAllowed(false))
        return NO_RESP;
    cSensorMgr& sensors = *Sensors();
    sensors.SetCalDevice(activeRemoteDevice);
    const Ui::eCalDirection direction = work.GetBool(0) ? Ui::CAL_DIRECTION_UP_DOWN : Ui::CAL_DIRECTION_UPSCALE;
    const bool set = reference ? sensors.SetReferenceCalDirection(activeRemoteDevice, direction)
                               : sensors.SetReadingCalDirection(activeRemoteDevice, direction);
    return set ? NO_RESP : Refused(parameter);
}

std::string cParser::GetLinearityDirection(bool reference)
{
    if (!LinearitySupported())
        return NO_RESP;
    cSensorMgr& sensors = *Sensors();
    const Ui::eCalDirection direction = reference ? sensors.GetReferenceCalDirection(activeRemoteDevice)
                                                  : sensors.GetReadingCalDirection(activeRemoteDevice);
    return direction == Ui::CAL_DIRECTION_UP_DOWN ? "YES" : "NO";
}

std::string cParser::setLinearityReferenceDirection(std::string parameter)
{
    return SetLinearityDirection(parameter, true);
}

std::string cParser::setLinearityReadingDirection(std::string parameter)
{
    return SetLinearityDirection(parameter, false);
}

std::string cParser::getLinearityReferenceDirection(std::string parameter)
{
    work = parameter;
    return GetLinearityDirection(true);
}

std::string cParser::getLinearityReadingDirection(std::string parameter)
{
    work = parameter;
    return GetLinearityDirection(false);
}

// ---- Calculation, defaults, saves and transfers -------------------------------------------------------

std::string cParser::calculateAsFoundLinearity(std::string parameter)
{
    work = parameter;
    if (!LinearitySupported() || !LinearityModeAllows() || !LinearityChangeAllowed(false))
        return NO_RESP;
    Sensors()->SetCalDevice(activeRemoteDevice);
    const int code = Sensors()->CalculateLinearity(activeRemoteDevice);
    // A code the table does not know still reports a failure.
    if (code != 0)
        error.Push(code > 0 && code < ERROR_CODE_COUNT ? static_cast<eErrorCode>(code) : ERR_FAILED_COMMAND);
    return NO_RESP;
}

std::string cParser::setLinearityDefaultValues(std::string parameter)
{
    work = parameter;
    if (!LinearitySupported() || !LinearityChangeAllowed(false))
        return NO_RESP;
    if (!Sensors()->LinearityDefault(activeRemoteDevice))
    {
        deviceSupportError(activeRemoteDevice);
        return NO_RESP;
    }
    // The defaults are in force either way; a save that fails must not pass for one that worked.
    if (!Sensors()->SaveLinearity(activeRemoteDevice))
        error.Push(ERR_CAL_SAVE_LINEARITY);
    return Changed();
}

std::string cParser::SaveLinearityOf(bool factory)
{
    if (!LinearitySupported() || !LinearityChangeAllowed(factory))
        return NO_RESP;
    cSensorMgr& sensors = *Sensors();
    if (!(factory ? sensors.SaveFactoryLinearity(activeRemoteDevice) : sensors.SaveLinearity(activeRemoteDevice)))
        error.Push(ERR_CAL_SAVE_LINEARITY);
    return NO_RESP;
}

std::string cParser::saveCustomerLinearity(std::string parameter)
{
    work = parameter;
    return SaveLinearityOf(false);
}

std::string cParser::saveFactoryLinearity(std::string parameter)
{
    work = parameter;
    return SaveLinearityOf(true);
}

std::string cParser::TransferLinearity(bool toFactory)
{
    if (!LinearitySupported() || !LinearityChangeAllowed(toFactory))
        return NO_RESP;
    cSensorMgr& sensors = *Sensors();
    if (!(toFactory ? sensors.TransferLinearityToFactory(activeRemoteDevice)
                    : sensors.TransferFactoryToLinearity(activeRemoteDevice)))
    {
        linearityTransferError(activeRemoteDevice);
        return NO_RESP;
    }
    return toFactory ? NO_RESP : Changed();
}

std::string cParser::transferFactoryToLinearity(std::string parameter)
{
    work = parameter;
    return TransferLinearity(false);
}

std::string cParser::transferLinearityToFactory(std::string parameter)
{
    work = parameter;
    return TransferLinearity(true);
}
