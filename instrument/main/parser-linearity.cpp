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

bool cParser::LinearityDirectionIs(cLinearity::eNewValue kind, bool both)
{
    const bool reference = kind == cLinearity::NEW_TRUE;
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

std::string cParser::SetLinearityPoint(const std::string& parameter, cLinearity::eNewValue kind,
                                       cLinearity::eDirection direction)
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
    if (!LinearityDirectionIs(kind, direction != cLinearity::PLAIN) || !LinearityChangeAllowed(false))
        return NO_RESP;
    Sensors()->SetCalDevice(activeRemoteDevice);
    LinearityValueText();
    if (!Sensors()->SetNewLinearityValue(activeRemoteDevice, kind, direction, work))
        return Refused(parameter);
    return Changed();
}

std::string cParser::GetLinearityPoint(const std::string& parameter, cLinearity::eNewValue kind,
                                       cLinearity::eDirection direction)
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
    if (!LinearityDirectionIs(kind, direction != cLinearity::PLAIN))
        return NO_RESP;
    // Only the query of a single-direction reference makes the device the calibration device.
    if (kind == cLinearity::NEW_TRUE && direction == cLinearity::PLAIN)
        Sensors()->SetCalDevice(activeRemoteDevice);
    return Sci(Sensors()->GetNewLinearityValue(activeRemoteDevice, kind, direction, work));
}

// ---- Segment tables ------------------------------------------------------------------------------

namespace
{
unsigned LastIndex(cLinearity::eEntry entry)
{
    return entry == cLinearity::ENTRY_TRUE_VALUE ? LAST_POINT : LAST_SEGMENT;
}
} // namespace

std::string cParser::SetLinearityEntry(const std::string& parameter, Ui::eLinearityTable table,
                                       cLinearity::eEntry entry)
{
    const bool factory = table == Ui::LINEARITY_FACTORY;
    work = parameter;
    if (!work.Contains(','))
        return Refused(parameter);
    if (!LinearitySupported())
        return NO_RESP;
    // The factory forms take the first two fields of a longer parameter.
    if (!factory && work.SplitLength() != 2)
        return Refused(parameter);
    work.ParseIndex();
    if (work.GetIndex() > LastIndex(entry))
    {
        indexError(parameter);
        return NO_RESP;
    }
    if (!LinearityChangeAllowed(factory))
        return NO_RESP;
    LinearityValueText();
    if (!Sensors()->SetLinearityEntry(activeRemoteDevice, table, entry, work))
        return Refused(parameter);
    return factory ? NO_RESP : Changed();
}

std::string cParser::GetLinearityEntry(const std::string& parameter, Ui::eLinearityTable table,
                                       cLinearity::eEntry entry)
{
    work = parameter;
    work.SetIndex(work.GetUnsigned(0));
    if (!LinearitySupported())
        return NO_RESP;
    if (work.GetIndex() > LastIndex(entry))
    {
        indexError(parameter);
        return NO_RESP;
    }
    return Sci(Sensors()->GetLinearityEntry(activeRemoteDevice, table, entry, work));
}

// ---- Number of points and directions ---------------------------------------------------------------

std::string cParser::setLinearityPoints(std::string parameter)
{
    work = parameter;
    if (!LinearitySupported() || !LinearityModeAllows() || !LinearityChangeAllowed(false))
        return NO_RESP;
    Sensors()->SetCalDevice(activeRemoteDevice);
    // The sensor manager resets the entered points and asks for the refresh itself.
    if (!Sensors()->LinearityPoints(activeRemoteDevice, Ui::LINEARITY_CUSTOMER, work))
        return Refused(parameter);
    return NO_RESP;
}

std::string cParser::getLinearityPoints(std::string parameter)
{
    work = parameter;
    if (!LinearitySupported())
        return NO_RESP;
    return Sensors()->GetLinearityPoints(activeRemoteDevice, Ui::LINEARITY_CUSTOMER).GetString();
}

// The factory table's number of points follows the customer table's; it is never set remotely.
std::string cParser::refuseFactoryLinearityPoints(std::string parameter)
{
    work = parameter;
    deviceSupportError(activeRemoteDevice);
    return NO_RESP;
}

std::string cParser::SetLinearityDirection(const std::string& parameter, cLinearity::eNewValue kind)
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
    const bool set = kind == cLinearity::NEW_TRUE ? sensors.SetReferenceCalDirection(activeRemoteDevice, direction)
                                                  : sensors.SetReadingCalDirection(activeRemoteDevice, direction);
    return set ? NO_RESP : Refused(parameter);
}

std::string cParser::GetLinearityDirection(cLinearity::eNewValue kind)
{
    if (!LinearitySupported())
        return NO_RESP;
    cSensorMgr& sensors = *Sensors();
    const Ui::eCalDirection direction = kind == cLinearity::NEW_TRUE
                                            ? sensors.GetReferenceCalDirection(activeRemoteDevice)
                                            : sensors.GetReadingCalDirection(activeRemoteDevice);
    return direction == Ui::CAL_DIRECTION_UP_DOWN ? "YES" : "NO";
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
    if (!Sensors()->LinearityDefault(activeRemoteDevice, Ui::LINEARITY_CUSTOMER))
    {
        deviceSupportError(activeRemoteDevice);
        return NO_RESP;
    }
    // The defaults are in force either way; a save that fails must not pass for one that worked.
    if (!Sensors()->SaveLinearity(activeRemoteDevice, Ui::LINEARITY_CUSTOMER))
        error.Push(ERR_CAL_SAVE_LINEARITY);
    return Changed();
}

std::string cParser::SaveLinearityOf(Ui::eLinearityTable table)
{
    if (!LinearitySupported() || !LinearityChangeAllowed(table == Ui::LINEARITY_FACTORY))
        return NO_RESP;
    if (!Sensors()->SaveLinearity(activeRemoteDevice, table))
        error.Push(ERR_CAL_SAVE_LINEARITY);
    return NO_RESP;
}

std::string cParser::TransferLinearity(Ui::eLinearityTable to)
{
    const bool toFactory = to == Ui::LINEARITY_FACTORY;
    if (!LinearitySupported() || !LinearityChangeAllowed(toFactory))
        return NO_RESP;
    if (!Sensors()->TransferLinearity(activeRemoteDevice, to))
    {
        linearityTransferError(activeRemoteDevice);
        return NO_RESP;
    }
    return toFactory ? NO_RESP : Changed();
}
