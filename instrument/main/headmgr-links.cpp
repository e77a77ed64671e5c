/*
 * Gives the head manager its access to the sensor board, the filter setting and the head data
 * files through three replaceable objects. Each Get returns the installed object, or a built-in
 * one held here while none is installed. The built-in board looks up cObjects::sensorBoard on
 * every call and passes the request on, and a missing board or monitor yields a fixed answer
 * instead of a null dereference. Filter changes travel the other way: they go to the head manager
 * first and reach the power-on store once the head has the setting.
 */
#include "instrument/main/headmgr-links.h"

#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/power-on.h"

#include <limits>

namespace
{
cHeadMgrBoard builtInBoard;
// Not owned: whoever installs an object must keep it alive until another one, or null, is
// installed. Null brings the built-in object back.
cHeadMgrBoard* installedBoard = nullptr;
cHeadMgrSensors builtInSensors;
cHeadMgrSensors* installedSensors = nullptr;
cHeadFileSource builtInFiles;
cHeadFileSource* installedFiles = nullptr;

cSensorBoard* Board()
{
    return cObjects::sensorBoard;
}

cEnvironmentalMonitor* Monitor()
{
    // Null has two causes here, no board or a board that returns no monitor, so callers test this
    // result and not the board.
    return Board() != nullptr ? Board()->getEMM() : nullptr;
}
} // namespace

cHeadMgrBoard& cHeadMgrBoard::Get()
{
    return installedBoard != nullptr ? *installedBoard : builtInBoard;
}

void cHeadMgrBoard::Install(cHeadMgrBoard* board)
{
    installedBoard = board;
}

bool cHeadMgrBoard::isInitialized()
{
    return Board() != nullptr && Board()->isInitialized();
}

bool cHeadMgrBoard::getSmartHeadConnected()
{
    return Board() != nullptr && Board()->getSmartHeadConnected();
}

bool cHeadMgrBoard::hasAbsoluteBase()
{
    return Board() != nullptr && Board()->hasAbsoluteBase();
}

int cHeadMgrBoard::getHardwareVersion()
{
    // Without a board the answer is 0, which cHeadMgr::isValidHeadAndPType treats as failing its
    // test for a version above 0.
    return Board() != nullptr ? Board()->getHardwareVersion() : 0;
}

Ui::eMotorState cHeadMgrBoard::getMotorState()
{
    return Board() != nullptr ? Board()->getMotorState() : Ui::MOTOR_OFF;
}

void cHeadMgrBoard::setMotorDirection(bool clockwise)
{
    if (Board() != nullptr)
        Board()->setMotorDirection(clockwise);
}

void cHeadMgrBoard::setPressureType(PType type)
{
    if (Board() != nullptr)
        Board()->setPressureType(type);
}

bool cHeadMgrBoard::setMotorType(Ui::eMotorType type)
{
    // False covers both a missing board and a refusal by the board; the caller cannot tell them
    // apart.
    return Board() != nullptr && Board()->setMotorType(type) != 0;
}

bool cHeadMgrBoard::setMotorLimit(unsigned mA)
{
    return Board() != nullptr && Board()->setMotorLimit(mA) != 0;
}

bool cHeadMgrBoard::setMotorSpeed(unsigned percent)
{
    return Board() != nullptr && Board()->setMotorSpeed(percent) != 0;
}

bool cHeadMgrBoard::LoadDefault()
{
    return Board() != nullptr && Board()->LoadDefault() != 0;
}

Pressure cHeadMgrBoard::getVacuumPressure()
{
    // NaN and not 0, because 0 Pa absolute would look like a perfect vacuum to a caller such as
    // GetAppropriatePressureType, which checks for a pressure below a limit.
    if (Board() == nullptr)
        return Pressure(std::numeric_limits<double>::quiet_NaN(), PA, ABSOLUTE);
    const cVacuumSensor& vacuum = *Board()->getVacuumSensor();
    // A silent sensor is handled like a missing board, so its last reading is not passed on as a
    // current one.
    if (vacuum.IsSilent())
        return Pressure(std::numeric_limits<double>::quiet_NaN(), PA, ABSOLUTE);
    return vacuum.getPressure();
}

void cHeadMgrBoard::setCalRequired()
{
    if (Monitor() != nullptr)
        Monitor()->setCalRequired();
}

void cHeadMgrBoard::SetFirstCalibrationPerformed(bool performed)
{
    if (Monitor() != nullptr)
        Monitor()->SetFirstCalibrationPerformed(performed);
}

bool cHeadMgrBoard::isZeroCalibrationNecessary()
{
    // The default is reversed here: with no monitor to ask, a calibration counts as necessary,
    // whereas isEnvironmentUsable answers false.
    return Monitor() == nullptr || Monitor()->isZeroCalibrationNecessary();
}

bool cHeadMgrBoard::isSpanCalibrationNecessary()
{
    return Monitor() == nullptr || Monitor()->isSpanCalibrationNecessary();
}

bool cHeadMgrBoard::isEnvironmentUsable()
{
    cEnvironmentalMonitor* m = Monitor();
    // A silent board's last readings are not the environment's.
    if (Board() != nullptr && Board()->IsSilent())
        return false;
    // The null test must stay first, as the short circuit protects the seven calls after it. One
    // failing condition is enough to make the environment unusable.
    return m != nullptr && m->HeadTemperatureReasonable() && m->AmbientPressReasonable() &&
           m->RelativeHumidityReasonable() && m->AmbientTempReasonable() &&
           m->AmbientPressWithinCompensatedRange() && m->RelativeHumidityWithinCompensatedRange() &&
           m->AmbientTempWithinCompensatedRange();
}

void cHeadMgrBoard::setCalibrationValues(eLoadCellCalType type)
{
    if (Monitor() != nullptr)
        Monitor()->setCalibrationValues(type);
}

void cHeadMgrBoard::setGasDensityCalibrated(double density)
{
    if (Monitor() != nullptr)
        Monitor()->setGasDensityCalibrated(density);
}

// ---- Sensor manager ------------------------------------------------------------------------------

cHeadMgrSensors& cHeadMgrSensors::Get()
{
    return installedSensors != nullptr ? *installedSensors : builtInSensors;
}

void cHeadMgrSensors::Install(cHeadMgrSensors* sensors)
{
    installedSensors = sensors;
}

Pressure cHeadMgrSensors::GetBaroPressure()
{
    const Pressure ambient = Pressure::get_ambient();
    // The number is read in bar and labelled as bar again, so both units must change together;
    // what differs from the ambient value is the type, BAROMETER.
    return Pressure(ambient.get_double(BAR), BAR, BAROMETER);
}

bool cHeadMgrSensors::SetFilterType(eFilterType type)
{
    cHeadMgr* mgr = cObjects::headMgr;
    // A head already filtering that way refuses it as no change; the setting is stored all the same.
    if (mgr == nullptr || (!mgr->SetFilterType(type) && mgr->getCurrentHead().getFilterType() != type))
        return false;
    // Reached when the head took the type or already had it. A refusal with a different type in
    // force returns earlier, so the store keeps its old value.
    cPowerOn().Store(ePowerOn::FILTER_TYPE, static_cast<unsigned>(type), Ui::DEVICE_HEAD);
    return true;
}

bool cHeadMgrSensors::SetFilterLevel(eFilterLevel level)
{
    cHeadMgr* mgr = cObjects::headMgr;
    // Same rule as for the type: asking for the level already in force makes the setter refuse,
    // but the getter then matches and the level is still stored.
    if (mgr == nullptr || (!mgr->SetFilterLevel(level) && mgr->getCurrentHead().getFilterLevel() != level))
        return false;
    cPowerOn().Store(ePowerOn::FILTER_LEVEL, static_cast<unsigned>(level), Ui::DEVICE_HEAD);
    return true;
}

std::string cHeadMgrSensors::GetQxHeadReadingStringInQxUnits()
{
    cHeadMgr* mgr = cObjects::headMgr;
    if (mgr == nullptr)
        return "";
    cStringCvt text;
    text = mgr->GetPressureDisplayed(BAR);
    // The digit count is asked for in BAR because the value was fetched in BAR; a different unit
    // in either place would give the wrong resolution.
    return text.GetFixedPointString(1, mgr->getCurrentHead().GetCalculatedFractionalDigits(BAR), SOURCE_SYSTEM);
}

// ---- Head data files -----------------------------------------------------------------------------

cHeadFileSource& cHeadFileSource::Get()
{
    return installedFiles != nullptr ? *installedFiles : builtInFiles;
}

void cHeadFileSource::Install(cHeadFileSource* files)
{
    installedFiles = files;
}
