// The refusals shared by the device, load-cell, zero/span and linearity commands. Each one
// reaches the remote error queue; the handler then replies its fixed text or nothing.
#include "instrument/main/parser.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/sensor.h"

std::string cParser::DeviceKeyword(Ui::eDevice device)
{
    cSensorMgr* sensors = Sensors();
    const std::string name = sensors == nullptr ? std::string() : sensors->GetDeviceName(device).GetStringTrimmedUpper();
    // Device 5 with neither barometer there has no name of its own; the client asked for a
    // barometer, so it is told about one.
    if (name.empty() && device == Ui::DEVICE_BARO)
        return DEV_BARO;
    return name;
}

void cParser::deviceNotFoundError(Ui::eDevice device)
{
    error.SetError(ERR_DEVICE_NOT_FOUND, DeviceKeyword(device), true);
    error.Push();
}

void cParser::deviceSupportError(Ui::eDevice device)
{
    error.SetError(ERR_COMMAND_NOT_SUPPORTED_FOR_DEVICE, DeviceKeyword(device), true);
    error.Push();
}

void cParser::deviceModeSupportError()
{
    error.Push(ERR_COMMAND_NOT_SUPPORTED_BIDIRECTIONAL);
}

void cParser::indexError(const std::string& parameter)
{
    error.SetError(ERR_INDEX_OUT_OF_RANGE, "Index Range Error: " + parameter, false);
    error.Push();
}

void cParser::linearityDirectionMismatchError(bool reference)
{
    error.Push(reference ? ERR_LIN_REF_DIRECTION_MISMATCH : ERR_LIN_RDG_DIRECTION_MISMATCH);
}

void cParser::linearityIndexError()
{
    error.Push(ERR_LIN_INDEX);
}

void cParser::linearityTransferError()
{
    error.SetError(ERR_LIN_TRANSFER, "LOADCELL: ", true);
    error.Push();
}

void cParser::linearityTransferError(Ui::eDevice device)
{
    error.SetError(ERR_LIN_TRANSFER, DeviceKeyword(device) + ": ", true);
    error.Push();
}
