// Measurement commands of the maker's set: readings of the sensors, units, filters, peaks,
// ranges, date of calibration on the device chosen with SENSOR, resolution, pressure type and
// the load cell's mass.
#include "instrument/main/calibration-guard.h"
#include "instrument/main/head-mgr-link.h"
#include "instrument/main/headmgr-limit-takers.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/parser.h"
#include "instrument/main/sensor-mgr-board.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/head/head.h"
#include "instrument/main/remmgr.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/external-barometer.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"
#include "instrument/utility/units/quantities.h"
#include "instrument/utility/window-seam.h"

#include <utility>

namespace
{
// The output formats of the reading reply; any other value replies the pressure alone.
constexpr unsigned FORMAT_UNITS = 2;
// The peaks in this reply belong to the device chosen with SENSOR, while the pressure before them
// is the displayed one; the minimum comes before the maximum.
constexpr unsigned FORMAT_PEAK = 3;
constexpr unsigned FORMAT_BAROMETER = 4;
// Format 5 has no name of its own: it lies inside the range tested in getRemoteReading and gets
// the four ambient fields without barometer or vacuum.
constexpr unsigned FORMAT_ALL = 6;

// The units of the windows: those of the monitor and the vacuum sensor that keep them.
TemperatureUnits WindowTemperatureUnits()
{
    // The monitor can be absent, so a window still has a unit to be read and set in.
    // getStableWindow and setStableWindow both ask here, which keeps the number sent and the
    // number read back in one unit.
    const cEnvironmentalMonitor* monitor = cHeadMgrLimitTakers::Get().Monitor();
    return monitor != nullptr ? monitor->getTempUnits() : DEG_C;
}

// Serves the ambient pressure window alone; the vacuum window takes its unit from
// WindowVacuumUnits and the head's window is in PFS.
PressureUnits WindowPressureUnits()
{
    const cEnvironmentalMonitor* monitor = cHeadMgrLimitTakers::Get().Monitor();
    return monitor != nullptr ? monitor->getPressUnits() : BAR;
}

// The vacuum sensor may be set to another unit than the monitor, hence a separate lookup with the
// same fallback to bar.
PressureUnits WindowVacuumUnits()
{
    const cVacuumSensor* vacuum = cHeadMgrLimitTakers::Get().VacuumSensor();
    return vacuum != nullptr ? vacuum->getUnits() : BAR;
}

// The home screen, shown at once when a remote client chooses the bi-directional type.
void ShowHomeScreen()
{
    cWindowSeam::Call(&sWindowHooks::showScreen, 0);
}
} // namespace

void cParser::ShowScreen(int app)
{
    cWindowSeam::Call(&sWindowHooks::showScreen, app);
}

// Formats for the connection held in source, so the same number may be written differently for
// another source. Replies with a measured value go through here, while counts and lengths use a
// plain GetString.
std::string cParser::Sci(double value)
{
    cStringCvt number;
    number = value;
    return number.GetString(source, NUMERIC_SCI_7);
}

// For a value that is already text, such as the rate string of the head manager; it spares the
// caller a conversion to double and back.
std::string cParser::Sci(const cStringCvt& text)
{
    return text.GetString(source, NUMERIC_SCI_7);
}

// May be null. Callers test it before use and answer NO_RESP to a query or Refused to a setting.
cSensorMgr* cParser::Sensors()
{
    return cObjects::senMgr;
}

// A false result has already queued its error, so the caller returns NO_RESP and adds none of its
// own.
bool cParser::LoadCellOnline()
{
    if (cObjects::loadCell != nullptr)
        return true;
    error.SetError(ERR_LC_OFFLINE);
    error.Push();
    return false;
}

// Without a load cell nothing is stale and the result is false, so getRemoteReading goes on to
// answer on an instrument that has none. A true result has already queued the error.
bool cParser::LoadCellReadingStale()
{
    if (cObjects::loadCell == nullptr || cObjects::loadCell->hasCurrentReading())
        return false;
    error.SetError(ERR_LC_OFFLINE);
    error.Push();
    return true;
}

// The order matters: a missing load cell stops at the first test, and the second can fail only for
// one that is present. A failure therefore queues exactly one error.
bool cParser::LoadCellReading()
{
    return LoadCellOnline() && !LoadCellReadingStale();
}

// Queues the parameter error and hands back the empty answer in one step, so a handler can end
// with it. Do not use it after a check that has queued its own error, or the client finds two for
// one command.
std::string cParser::Refused(const std::string& parameter)
{
    parameterError(ERR_PARAMETER, parameter);
    return NO_RESP;
}

// The common end of a setting that was accepted: the display is refreshed to show the new value
// and the client gets no text.
std::string cParser::Changed()
{
    UpdateDisplay();
    return NO_RESP;
}

// ---- Readings --------------------------------------------------------------------------------

std::string cParser::getRemoteReading(std::string parameter)
{
    work = parameter;
    // A pressure from a mass the load cell no longer has is no reading.
    if (LoadCellReadingStale())
        return NO_RESP;
    // The unit asked for here is also the one named in the units format, so number and name agree.
    cHeadMgrLink& head = cHeadMgrLink::Get();
    const std::string p = Sci(head.GetPressureDisplayed(head.GetUnits()));
    // Without a remote manager there is no chosen format, and the first one stands in.
    const unsigned format = cObjects::remoteMgr != nullptr ? cObjects::remoteMgr->GetOutform() : OUTPUT_FORMAT_1;
    if (format == FORMAT_UNITS)
        return p + "," + Pressure::get_remote_units_string(head.GetUnits());
    if (format == FORMAT_PEAK)
        return p + "," + getPeakMin(parameter) + "," + getPeakMax(parameter);
    // From here on the sensor manager is used without further tests, so a missing one must end the
    // reply with the pressure alone. Formats 4, 5 and 6 pass; 7, for example, does not.
    if (format < FORMAT_BAROMETER || format > FORMAT_ALL || Sensors() == nullptr)
        return p;

    // Each barometer in its own unit, the external one first.
    std::string b;
    // An external barometer that is present but not initialized gives way to the internal one. If
    // neither is ready the text stays empty, and the two formats below treat that differently.
    const cExternalBarometer* external = cObjects::externalBarometer;
    const cBarometer* internal = cObjects::barometer;
    if (external != nullptr && external->isInitialized())
        b = Sci(external->getPressure().get_double(external->getUnits()));
    else if (internal != nullptr && internal->isInitialized())
        b = Sci(internal->getPressure().get_double(internal->getUnits()));
    // This format keeps two fields in every case: without a barometer the second is the fixed text
    // for none, so a client can split the reply by position.
    if (format == FORMAT_BAROMETER)
        return p + "," + (b.empty() ? NO_BARO_RESP : b);

    std::string reply = p;
    // Here a missing barometer or vacuum sensor drops its field instead of leaving a placeholder.
    // With both the reply has seven fields, pressure, barometer, vacuum and the four below; with
    // neither it has five, the same as format 5.
    if (format == FORMAT_ALL)
    {
        if (!b.empty())
            reply += "," + b;
        if (Sensors()->IsInitialized(Ui::DEVICE_VACUUM))
            reply += "," + Sci(Sensors()->GetSensorReading(Ui::DEVICE_VACUUM));
    }
    // The order of this list is the order of the fields on the wire. Clients tell the values apart
    // by position, so a new device belongs at the end.
    for (const Ui::eDevice d : {Ui::DEVICE_HEAD_TEMP, Ui::DEVICE_AMB_PRESS, Ui::DEVICE_AMB_TEMP, Ui::DEVICE_HUMIDITY})
        reply += "," + Sci(Sensors()->GetSensorReading(d));
    return reply;
}

// The ambient queries name their device themselves and do not depend on the one chosen with
// SENSOR.
std::string cParser::getAmbientPressure(std::string parameter)
{
    work = parameter;
    return Sensors() ? Sci(Sensors()->GetSensorReading(Ui::DEVICE_AMB_PRESS)) : NO_RESP;
}

std::string cParser::getAmbientTemperature(std::string parameter)
{
    work = parameter;
    return Sensors() ? Sci(Sensors()->GetSensorReading(Ui::DEVICE_AMB_TEMP)) : NO_RESP;
}

std::string cParser::getAmbientRH(std::string parameter)
{
    work = parameter;
    return Sensors() ? Sci(Sensors()->GetSensorReading(Ui::DEVICE_HUMIDITY)) : NO_RESP;
}

std::string cParser::getBarometricPressure(std::string parameter)
{
    work = parameter;
    if (!Sensors())
        return NO_RESP;
    // Two different empty answers: NO_RESP when there is no sensor manager at all, NO_BARO_RESP
    // when the manager knows of no barometer.
    return Sensors()->GetBaroPresent() ? Sci(Sensors()->GetBaroReading()) : NO_BARO_RESP;
}

std::string cParser::getResidualPressure(std::string parameter)
{
    work = parameter;
    if (!Sensors())
        return NO_RESP;
    if (!Sensors()->GetVacuumSensorFound())
        return NO_VACUUM_RESP;
    // The sensor is read from the board and not through the manager, because its silence must be
    // tested on the same object that gives the pressure and the unit.
    const cVacuumSensor& vacuum = cSensorMgrBoard::Get().getVacuumSensor();
    // A silent one's last reading is not the vacuum now.
    if (vacuum.IsSilent())
        return NO_VACUUM_RESP;
    return Sci(vacuum.getPressure().get_double(vacuum.getUnits()));
}

std::string cParser::getMass(std::string parameter)
{
    work = parameter;
    // The check also guards the pointer used in the next statement and has queued the error when
    // it fails.
    if (!LoadCellReading())
        return NO_RESP;
    return Sci(cObjects::loadCell->getMass().get_double(cObjects::loadCell->getUnits()));
}

// Also called by getRemoteReading for the peak format, so a change to this reply changes that one.
std::string cParser::getPeakMax(std::string parameter)
{
    work = parameter;
    return Sensors() ? Sci(Sensors()->GetPeakMax(activeRemoteDevice)) : NO_RESP;
}

std::string cParser::getPeakMin(std::string parameter)
{
    work = parameter;
    return Sensors() ? Sci(Sensors()->GetPeakMin(activeRemoteDevice)) : NO_RESP;
}

std::string cParser::peakReset(std::string parameter)
{
    work = parameter;
    // With no sensor manager the command ends quietly, without an error.
    if (Sensors())
        Sensors()->PeakReset(activeRemoteDevice);
    return NO_RESP;
}

std::string cParser::getRangeMax(std::string parameter)
{
    work = parameter;
    return Sensors() ? Sci(Sensors()->GetRangeMax(activeRemoteDevice)) : NO_RESP;
}

std::string cParser::getRangeMin(std::string parameter)
{
    work = parameter;
    return Sensors() ? Sci(Sensors()->GetRangeMin(activeRemoteDevice)) : NO_RESP;
}

// ---- Units -----------------------------------------------------------------------------------

std::string cParser::getUnits(std::string parameter)
{
    work = parameter;
    if (!Sensors())
        return NO_RESP;
    // Humidity has one fixed unit and must be answered before the code is read, since the code
    // below is taken as either a temperature or a pressure unit.
    if (activeRemoteDevice == Ui::DEVICE_HUMIDITY)
        return "%RH";
    // The manager returns a bare number whose meaning depends on the device: the same code stands
    // for one unit among temperatures and another among pressures. setUnits makes the same split
    // in the other direction.
    const unsigned code = Sensors()->GetUnits(activeRemoteDevice).GetUnsigned();
    if (cSensorMgr::IsTemperatureDev(activeRemoteDevice))
        return Temperature::get_remote_units_string(static_cast<TemperatureUnits>(code));
    return Pressure::get_remote_units_string(static_cast<PressureUnits>(code));
}

std::string cParser::setUnits(std::string parameter)
{
    work = parameter;
    if (!Sensors())
        return Refused(parameter);
    // Names are matched trimmed and in upper case, so a client may send them in lower case or with
    // spaces around them.
    const std::string name = work.GetStringTrimmedUpper();
    cStringCvt code;
    if (cSensorMgr::IsTemperatureDev(activeRemoteDevice))
        code = static_cast<unsigned>(Temperature::get_units(name));
    else
        code = static_cast<unsigned>(Pressure::get_units(name));
    // The manager has the last word on whether the device takes this unit; the display is
    // refreshed only after it agrees.
    if (!Sensors()->Units(activeRemoteDevice, code))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getBaroUnits(std::string parameter)
{
    work = parameter;
    if (!Sensors())
        return NO_RESP;
    const unsigned code = Sensors()->GetUnits(Ui::DEVICE_BARO).GetUnsigned();
    return Pressure::get_remote_units_string(static_cast<PressureUnits>(code));
}

std::string cParser::setBaroUnits(std::string parameter)
{
    work = parameter;
    const PressureUnits unit = Pressure::get_units(work.GetStringTrimmedUpper());
    // A unit of 0 counts as no unit and is refused here, before the manager is asked. A barometer
    // that is not present cannot have its unit set either.
    if (!Sensors() || unit == 0 || !Sensors()->GetBaroPresent())
        return Refused(parameter);
    cStringCvt code;
    code = static_cast<unsigned>(unit);
    if (!Sensors()->Units(Ui::DEVICE_BARO, code))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getMassUnits(std::string parameter)
{
    work = parameter;
    if (!LoadCellOnline())
        return NO_RESP;
    // The converter is reused to trim the load cell's own text and put it in upper case; the
    // parameter it held is no longer needed.
    work = cObjects::loadCell->getUnitsString();
    return work.GetStringTrimmedUpper();
}

std::string cParser::setMassUnits(std::string parameter)
{
    work = parameter;
    // The offline error is already queued, so this is NO_RESP and not Refused, unlike the unit
    // test below, which has queued nothing.
    if (!LoadCellOnline())
        return NO_RESP;
    const MassUnits unit = Mass::get_units(work.GetStringTrimmedUpper());
    if (unit == 0 || !cObjects::loadCell->setUnits(unit))
        return Refused(parameter);
    return Changed();
}

// ---- Filters, date of calibration, resolution -------------------------------------------------

std::string cParser::getFilter(std::string parameter)
{
    work = parameter;
    if (!Sensors())
        return NO_RESP;
    // The position in the table is the level number of the sensor manager: level 2 reads NORMAL.
    // The order must follow those numbers.
    static const char* const names[] = {"OFF", "LOW", "NORMAL", "HIGH"};
    const unsigned level = Sensors()->GetFilterLevel(activeRemoteDevice);
    // A level outside the table, such as 4, reads OFF instead of indexing past its end.
    return level < 4 ? names[level] : names[0];
}

std::string cParser::setFilter(std::string parameter)
{
    work = parameter;
    // The word goes to the manager as text, which decides whether it names a level; no list of
    // words is kept here.
    if (!Sensors() || !Sensors()->SetFilterLevel(activeRemoteDevice, work.GetStringTrimmedUpper()))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getFilterType(std::string parameter)
{
    work = parameter;
    if (!Sensors())
        return NO_RESP;
    static const char* const names[] = {"EXPONENTIAL", "BUTTERWORTH", "BOXCAR"};
    const unsigned type = Sensors()->GetFilterType(activeRemoteDevice);
    // A type of 3 or more is reported as EXPONENTIAL, the first entry, which keeps the index
    // inside the table.
    return type < 3 ? names[type] : names[0];
}

std::string cParser::setFilterType(std::string parameter)
{
    work = parameter;
    if (!Sensors() || !Sensors()->SetFilterType(activeRemoteDevice, work.GetStringTrimmedUpper()))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getFilterLength(std::string parameter)
{
    work = parameter;
    if (!Sensors())
        return NO_RESP;
    cStringCvt number;
    // A length is a whole number and is sent plainly, not in the scientific form used for
    // readings.
    number = Sensors()->GetFilterLength(activeRemoteDevice);
    return number.GetString();
}

std::string cParser::setFilterLength(std::string parameter)
{
    work = parameter;
    if (!Sensors() || !Sensors()->SetFilterLength(activeRemoteDevice, work.GetUnsigned()))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getFilterPercent(std::string parameter)
{
    work = parameter;
    return Sensors() ? Sci(Sensors()->GetFilterPercent(activeRemoteDevice)) : NO_RESP;
}

std::string cParser::setFilterPercent(std::string parameter)
{
    work = parameter;
    if (!Sensors() || !Sensors()->SetFilterPercent(activeRemoteDevice, work.GetDouble()))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getDateOfCal(std::string parameter)
{
    work = parameter;
    if (!Sensors())
        return NO_RESP;
    cStringCvt date = Sensors()->GetDateOfCal(activeRemoteDevice);
    return date.GetDateLong();
}

std::string cParser::setDateOfCal(std::string parameter)
{
    work = parameter;
    // The lock's own refusal (error 11) is the answer; a second error 8 would only hide it.
    if (!cCalibrationGuard::ChangeAllowed(error, false))
        return NO_RESP;
    // The whole converter is passed on, so reading the date out of the text is left to the
    // manager, and a date it does not accept is refused.
    if (!Sensors() || !Sensors()->DateOfCal(activeRemoteDevice, work, true))
        return Refused(parameter);
    return Changed();
}

std::string cParser::setResolution(std::string parameter)
{
    work = parameter;
    // No device is passed: unlike the filters, the resolution does not follow SENSOR.
    // getResolution reads it back from the head manager for the current head.
    if (!Sensors() || !Sensors()->Resolution(work.GetUnsigned()))
        return Refused(parameter);
    return Changed();
}

// ---- Pressure type ---------------------------------------------------------------------------

std::string cParser::getPressureType(std::string parameter)
{
    work = parameter;
    switch (cHeadMgrLink::Get().GetCurrentPressureType())
    {
    case GAUGE:
        return "GAUGE";
    case BI_DIRECTIONAL:
        return "BIDIRECTIONAL";
    // Every type other than gauge and bi-directional is reported as absolute.
    default:
        return "ABSOLUTE";
    }
}

std::string cParser::setPressureType(std::string parameter)
{
    work = parameter;
    const std::string word = work.GetStringTrimmedUpper();
    // The cases below use the manager without testing it again, so it must be checked before the
    // switch.
    if (!Sensors() || word.empty())
        return Refused(parameter);
    // Only the first letter decides: G, GAU and GAUGE are the same command, and the words sent by
    // getPressureType are accepted back.
    switch (word[0])
    {
    case 'G':
        // With option 15 gauge on an evacuated absolute base means the bi-directional type.
        if (cOption::bOptions[eOption::REMOTE_INTERPRET_GAU_BIDI] && cHeadMgrLink::Get().HasAbsoluteBase() &&
            cSensorMgrBoard::Get().getVacuumSensor().getPressure() < USABLE_VACUUM_PASCALS)
        {
            // A base that is already bi-directional is refused here without asking the manager
            // again. If the option, the absolute base or the vacuum is lacking, the code falls to
            // the plain gauge request below.
            if (Sensors()->GetMeasureType() == BI_DIRECTIONAL || !Sensors()->MeasureType(BI_DIRECTIONAL))
                return Refused(parameter);
            // The home screen takes the place of the display refresh that other settings do
            // through Changed.
            ShowHomeScreen();
            return NO_RESP;
        }
        return Sensors()->MeasureType(GAUGE) ? NO_RESP : Refused(parameter);
    case 'B':
        // An explicit request needs neither the option nor a vacuum test here; the manager alone
        // accepts or refuses it.
        if (!Sensors()->MeasureType(BI_DIRECTIONAL))
            return Refused(parameter);
        ShowHomeScreen();
        return NO_RESP;
    case 'A':
        return Sensors()->MeasureType(ABSOLUTE) ? NO_RESP : Refused(parameter);
    default:
        return Refused(parameter);
    }
}

// ---- Head manager: tare, rate, resolution, stability -----------------------------------------

std::string cParser::getTare(std::string parameter)
{
    work = parameter;
    return cObjects::headMgr ? Sci(cObjects::headMgr->GetTareValue()) : NO_RESP;
}

std::string cParser::setTare(std::string parameter)
{
    work = parameter;
    // The text must be a valid boolean before it is converted, so a mistyped word is refused
    // instead of being taken as on or off.
    if (cObjects::headMgr == nullptr || !work.isValidBool() || !cObjects::headMgr->SetTare(work.GetBool()))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getRate(std::string parameter)
{
    work = parameter;
    if (cObjects::headMgr == nullptr)
        return NO_RESP;
    cStringCvt rate;
    // The rate comes from the head manager as text, hence the second form of Sci.
    rate = cObjects::headMgr->GetPressureRateString();
    return Sci(rate);
}

std::string cParser::getRateUnits(std::string parameter)
{
    work = parameter;
    if (cObjects::headMgr == nullptr)
        return NO_RESP;
    // Rate units are asked for by head, so the answer is that of the head in use now and can
    // differ after a change of head.
    return Time::GetUnitsString(cObjects::headMgr->GetRateUnits(static_cast<cHeadMgr::eHead>(cObjects::currentHead)));
}

std::string cParser::setRateUnits(std::string parameter)
{
    work = parameter;
    // Trimmed but not put in upper case, unlike the pressure and temperature units: the name
    // reaches the lookup in the case the client sent.
    if (cObjects::headMgr == nullptr || !cObjects::headMgr->SetRateUnits(Time::get_units(work.GetStringTrimmed())))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getFractionalDigits(std::string parameter)
{
    work = parameter;
    if (cObjects::headMgr == nullptr)
        return NO_RESP;
    cStringCvt number;
    number = cObjects::headMgr->GetFractionalDigits();
    return number.GetString();
}

std::string cParser::getResolution(std::string parameter)
{
    work = parameter;
    if (cObjects::headMgr == nullptr)
        return NO_RESP;
    cStringCvt number;
    number = cObjects::headMgr->GetResolution(static_cast<cHeadMgr::eHead>(cObjects::currentHead));
    return number.GetString();
}

std::string cParser::getReadingValid(std::string parameter)
{
    work = parameter;
    // Without an instrument manager the answer is NO, not an empty reply, so a client polling for
    // YES simply keeps waiting.
    return cObjects::instrumentMgr != nullptr && cObjects::instrumentMgr->getReadingIsValid() ? "YES" : "NO";
}

std::string cParser::getStable(std::string parameter)
{
    work = parameter;
    // Both conditions are needed: a steady pressure whose reading is not valid answers NO, as does
    // a missing manager. The null tests come first because the calls after them use the pointers.
    const bool stable = cObjects::headMgr != nullptr && cObjects::instrumentMgr != nullptr &&
                        cObjects::headMgr->isPressureStable() && cObjects::instrumentMgr->getReadingIsValid();
    return stable ? "YES" : "NO";
}

// ---- Instrument manager: time since zero, auxiliary fields -------------------------------------

std::string cParser::getZeroTimeResponse(bool iso)
{
    // Common to both forms of the query, which differ only in the flag: seconds as a plain number,
    // or the ISO text made by the manager.
    if (cObjects::instrumentMgr == nullptr)
        return NO_RESP;
    if (iso)
        return cObjects::instrumentMgr->getCurrentTimeSinceZeroInIsoFormat();
    cStringCvt number;
    number = cObjects::instrumentMgr->getCurrentTimeSinceZeroInSec();
    return number.GetString();
}

std::string cParser::getZeroTime(std::string parameter)
{
    work = parameter;
    return getZeroTimeResponse(false);
}

std::string cParser::getZeroTimeInIsoFormat(std::string parameter)
{
    work = parameter;
    return getZeroTimeResponse(true);
}

std::string cParser::getAuxDisplay(std::string parameter)
{
    work = parameter;
    if (cObjects::instrumentMgr == nullptr)
        return NO_RESP;
    // Indexed by the kind number the manager returns, so the order of the entries must follow that
    // numbering: kind 2 reads as the third entry, AUX_PEAK. The table holds addresses, so the
    // strings are not copied.
    static const std::string* const names[] = {
        &AUX_NONE,     &AUX_UNCERT,    &AUX_PEAK,          &AUX_HEADTEMP,  &AUX_AMBTEMP,   &AUX_AMBRH,     &AUX_AMBPRESS,
        &AUX_RESPRESS, &AUX_UNITS,     &AUX_MASS,          &AUX_GASDENSITY, &AUX_CORR_DIST, &AUX_CORR_TEMP, &AUX_CORR_GRAV,
        &AUX_CORR_DENS, &AUX_PISTONCYL, &AUX_RATE,         &AUX_EMM,       &AUX_LINEARITY_DEBUG, &AUX_NONE};
    // Field 0 on the wire (or none) wraps round; the manager answers for the first field then.
    const unsigned kind = cObjects::instrumentMgr->getAuxiliaryDisplay(work.GetUnsigned() - 1);
    // The table has 20 entries, so a kind of 20 or more answers AUX_NONE.
    return kind < sizeof(names) / sizeof(names[0]) ? *names[kind] : AUX_NONE;
}

std::string cParser::setAuxDisplay(std::string parameter)
{
    work = parameter;
    // The field number may be left out and then means the first field: PEAK is handled as 1,PEAK.
    if (!work.Contains(','))
        work = "1," + parameter;
    // The index must be parsed before it can be read. Fields are 1 to 3 on the wire, so 4,MASS
    // ends here with an index error that quotes the command, not with the parameter error of
    // Refused.
    if (!work.ParseIndex() || work.GetIndex() < 1 || work.GetIndex() > 3)
    {
        error.SetError(ERR_INDEX_OUT_OF_RANGE, "Index Range Error: AUXDISP " + parameter, false);
        error.Push();
        return NO_RESP;
    }
    // Several spellings lead to one kind, and some are stems: AMBIENT_PRES also finds
    // AMBIENT_PRESSURE. The words are searched for inside the text and the first hit wins, so a
    // new word that contains an existing one must stand before it.
    static const struct
    {
        const char* word;
        Ui::eAuxiliaryDisplay kind;
    } words[] = {
        {"NONE", Ui::AUX_DISPLAY_NONE},
        {"UNCERTAINTY", Ui::AUX_DISPLAY_UNCERTAINTY},
        {"PEAK", Ui::AUX_DISPLAY_PEAK},
        {"HEADTEMP", Ui::AUX_DISPLAY_HEAD_TEMPERATURE},
        {"AMBTEMP", Ui::AUX_DISPLAY_AMBIENT_TEMPERATURE},
        {"AMBIENT_TEMP", Ui::AUX_DISPLAY_AMBIENT_TEMPERATURE},
        {"AMBRH", Ui::AUX_DISPLAY_HUMIDITY},
        {"AMB_HUMIDITY", Ui::AUX_DISPLAY_HUMIDITY},
        {"AMBIENT_HUM", Ui::AUX_DISPLAY_HUMIDITY},
        {"AMBPRESS", Ui::AUX_DISPLAY_AMBIENT_PRESSURE},
        {"AMB_PRESSURE", Ui::AUX_DISPLAY_AMBIENT_PRESSURE},
        {"AMBIENT_PRES", Ui::AUX_DISPLAY_AMBIENT_PRESSURE},
        {"RESPRESS", Ui::AUX_DISPLAY_RESIDUAL_PRESSURE},
        {"RES_PRESSURE", Ui::AUX_DISPLAY_RESIDUAL_PRESSURE},
        {"RESIDUAL_PRES", Ui::AUX_DISPLAY_RESIDUAL_PRESSURE},
        {"UNITS", Ui::AUX_DISPLAY_UNITS},
        {"EMM", Ui::AUX_DISPLAY_EMM},
        {"MASS", Ui::AUX_DISPLAY_MASS},
        {"CORRDENS", Ui::AUX_DISPLAY_CORRECTION_DENSITY},
    };
    for (const auto& w : words)
        if (work.Contains(w.word))
        {
            // The wire counts fields from 1 and the manager from 0, so field 3 is stored as 2;
            // getAuxDisplay makes the same shift.
            if (cObjects::instrumentMgr == nullptr || !cObjects::instrumentMgr->setAuxiliaryDisplay(work.GetIndex() - 1, w.kind))
                return Refused(parameter);
            return Changed();
        }
    // Reached when none of the words occurs in the text.
    return Refused(parameter);
}

// ---- Head temperature and the stability window on D ----------------------------------------------

std::string cParser::getHeadTemperature(std::string parameter)
{
    work = parameter;
    cSensorMgrBoard& board = cSensorMgrBoard::Get();
    // Read straight from the probe on the board and in the board's own temperature unit, so it
    // needs no sensor manager.
    return Sci(board.getHeadTempProbe().getReading().get_double(board.getTempUnits()));
}

std::string cParser::getStableWindow(std::string parameter)
{
    work = parameter;
    cHeadMgr* heads = cObjects::headMgr;
    if (heads == nullptr)
        return NO_RESP;
    switch (activeRemoteDevice)
    {
    case Ui::DEVICE_HEAD:
        // A window is a difference: no full-scale offset enters it.
        return Sci(heads->GetPressureStableLimit().get_double_wo_offset(PFS, DIFFERENTIAL));
    // A temperature window is a width, not a point on the scale: 1 degree Celsius of width is 1.8
    // in Fahrenheit, not 33.8. The relative conversion leaves the zero offset out.
    case Ui::DEVICE_HEAD_TEMP:
        return Sci(heads->getHeadTemperatureStableLimit().get_rel_double(WindowTemperatureUnits()));
    case Ui::DEVICE_AMB_PRESS:
        return Sci(heads->getAmbientPressStableLimit().get_double_wo_offset(WindowPressureUnits(), DIFFERENTIAL));
    case Ui::DEVICE_AMB_TEMP:
        return Sci(heads->getAmbientTempStableLimit().get_rel_double(WindowTemperatureUnits()));
    case Ui::DEVICE_HUMIDITY:
        return Sci(heads->getRelativeHumidityStableLimit());
    // The barometer's window is the one kept by the sensor manager and not the head manager, which
    // is why only this case tests for it.
    case Ui::DEVICE_BARO:
        return Sensors() ? Sci(Sensors()->GetStableLimit(Ui::DEVICE_BARO)) : NO_RESP;
    case Ui::DEVICE_VACUUM:
        return Sci(heads->getVacuumStableLimit().get_double_wo_offset(WindowVacuumUnits(), DIFFERENTIAL));
    // The query names the device as unsupported, while the setting refuses its parameter.
    default:
        deviceSupportError(activeRemoteDevice);
        return NO_RESP;
    }
}

std::string cParser::setStableWindow(std::string parameter)
{
    work = parameter;
    cHeadMgr* heads = cObjects::headMgr;
    // Both managers are needed before anything is stored, since most windows are handed to the one
    // and then to the other.
    if (heads == nullptr || Sensors() == nullptr)
        return Refused(parameter);
    const double x = work.GetDouble();
    // Each case that reaches the end of the switch puts the first manager's answer here; the
    // vacuum and unknown devices return from inside it.
    bool stored = false;
    switch (activeRemoteDevice)
    {
    case Ui::DEVICE_HEAD:
        // The number is taken in PFS and as a differential, matching what getStableWindow reports
        // for the head.
        stored = heads->setPressureStableLimit(Pressure(x, PFS, DIFFERENTIAL));
        break;
    case Ui::DEVICE_HEAD_TEMP:
        stored = heads->setHeadTemperatureStableLimit(Temperature(x, WindowTemperatureUnits()));
        break;
    case Ui::DEVICE_AMB_PRESS:
        stored = heads->setAmbientPressStableLimit(Pressure(x, WindowPressureUnits(), DIFFERENTIAL));
        break;
    case Ui::DEVICE_AMB_TEMP:
        stored = heads->setAmbientTempStableLimit(Temperature(x, WindowTemperatureUnits()));
        break;
    case Ui::DEVICE_HUMIDITY:
        stored = heads->setRelativeHumidityStableLimit(x);
        break;
    case Ui::DEVICE_BARO:
        // The text itself is passed, not the number, so the sensor manager does its own
        // conversion.
        stored = Sensors()->SetStableLimit(Ui::DEVICE_BARO, work);
        break;
    case Ui::DEVICE_VACUUM:
        // The sensor manager keeps no vacuum window: stored here, the change is made.
        if (!heads->setVacuumStableLimit(Pressure(x, WindowVacuumUnits(), DIFFERENTIAL)))
            return Refused(parameter);
        // Returns here because the common step below would ask the sensor manager for a window it
        // does not keep, and the command would be refused after a successful change.
        return Changed();
    default:
        return Refused(parameter);
    }
    // The sensor manager is asked only when the first store succeeded, so a value refused there
    // does not reach it.
    if (!stored || !Sensors()->SetStableLimit(activeRemoteDevice, work))
        return Refused(parameter);
    return Changed();
}
