// Instrument and system commands of the maker's set: identity and versions, run-time counters,
// software options, motor, load cell and environment, the remote ports and the network, locks,
// the screen, and the tunnel from a remote client to a module port.
#include "instrument/communications/comm-ethernet.h"
#include "instrument/communications/comm-gpib.h"
#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/port-settings.h"
#include "instrument/main/calibration-guard.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/parser.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/sensor-mgr-board.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/software-version.h"
#include "instrument/utility/units/quantities.h"

#include <string>

namespace
{
// The module ports a client may tunnel to, by the name exactly as it is given.
eCommPort TunnelPort(const std::string& name)
{
    // Names may share a port: SENSOR_BOARD, EMM and VACUUM_SENSOR all lead to COMM_USB_1, so a
    // tunnel to one of them occupies the line of the other two.
    static const struct
    {
        const char* name;
        eCommPort port;
    } ports[] = {{"SENSOR_BOARD", COMM_USB_1}, {"EMM", COMM_USB_1},          {"VACUUM_SENSOR", COMM_USB_1},
                 {"LOAD_CELL", COMM_USB_0},    {"BAROMETER", COMM_USB_4}, {"EXTERNAL_BAROMETER", COMM_USB_2}};
    // The comparison is exact, so "load_cell" or a name with a blank after it is not found.
    for (const auto& p : ports)
        if (name == p.name)
            return p.port;
    // COMM_NONE stands for an unknown name, and tunnel() turns it into a refusal before it looks
    // at any right.
    return COMM_NONE;
}

// Read afresh at each call and possibly null, so a handler tests it before use or has
// MenuUnlocked() do so.
cInstrumentMgr* Instrument()
{
    return cObjects::instrumentMgr;
}

cSensorBoard* Board()
{
    return cObjects::sensorBoard;
}

std::string Unsigned(unsigned value)
{
    return std::to_string(value);
}

// The words for the lock, DHCP and tolerance queries; the motor and the echo answer ON or OFF
// instead.
std::string YesNo(bool yes)
{
    return yes ? "YES" : "NO";
}
} // namespace

// ---- Helpers ---------------------------------------------------------------------------------

cRemoteMgr* cParser::Remote() const
{
    // The parser's own manager goes before the shared one. Both may be null, so callers test the
    // result.
    return remoteMgr != nullptr ? remoteMgr : cObjects::remoteMgr;
}

// Reads a boolean strictly: text that is not one pushes a parameter error and leaves "on" as it
// was. The text also stays in the member work, which setEcho() relies on afterwards.
bool cParser::BoolParameter(const std::string& parameter, bool& on)
{
    work = parameter;
    // The check stands before GetBool() because a wrong word must end as an error and not as some
    // default state.
    if (!work.isValidBool(0))
    {
        parameterError(ERR_PARAMETER, parameter);
        return false;
    }
    on = work.GetBool(0);
    return true;
}

// Tells whether the password level a command needs is the one now unlocked, and pushes the error
// itself when it is not, so callers just return. A true answer for any level but MENU_LOCKED also
// proves that the instrument manager exists.
bool cParser::MenuUnlocked(int need)
{
    // MENU_LOCKED as a need means that no password is asked for, so it passes even without an
    // instrument manager.
    if (need == cInstrumentMgr::MENU_LOCKED)
        return true;
    // The levels are compared for equality: another unlocked level does not count, whichever it
    // is.
    if (Instrument() != nullptr && Instrument()->getMenuUnlock() == need)
        return true;
    // Any need other than the service level is reported as the calibration screen.
    error.SetError(ERR_FAILED_COMMAND, need == cInstrumentMgr::MENU_SERVICE ? "Service screen locked"
                                                                            : "Calibration screen locked",
                   true);
    error.Push();
    return false;
}

// Common end of optionAdd() and optionRemove() for the autozero option; value is "1" to switch it
// on and "0" to switch it off.
std::string cParser::AutoZero(const char* value)
{
    // The load-cell command does it when it is there; until then the option's own switch, which
    // switches the load cell's autozero with it.
    const sCommand* row = Find(*tovrakTable, "AUTOZERO");
    // The handler is called directly and not through Run(), so the remote-command guard that Run()
    // set up for the outer command still covers it. Find() has already left out rows without a
    // handler.
    if (row != nullptr)
        return (this->*row->handler)(value);
    // Just the first character counts, so value must not be null.
    const bool on = value[0] == '1';
    // The display is refreshed only if the option call reports success.
    if (Instrument() != nullptr &&
        (on ? Instrument()->OptionAddEnum(eOption::LOADCELL_AUTOZERO)
            : Instrument()->OptionRemoveEnum(eOption::LOADCELL_AUTOZERO)))
        UpdateDisplay();
    return NO_RESP;
}

// ---- Identity and versions -------------------------------------------------------------------

std::string cParser::setSerialNumber(std::string parameter)
{
    if (Instrument() != nullptr)
        Instrument()->setSerialNumber(parameter);
    return NO_RESP;
}

// Pattern of the setters with a check: the manager judges the value, and its false becomes a
// parameter error that quotes the client's text. Without a manager the command ends with NO_RESP
// and no error.
std::string cParser::setDateOfManufacture(std::string parameter)
{
    if (Instrument() != nullptr && !Instrument()->setDateOfManufacture(parameter))
        parameterError(ERR_PARAMETER, parameter);
    return NO_RESP;
}

std::string cParser::getDateOfManufacture(std::string)
{
    if (Instrument() == nullptr)
        return NO_RESP;
    // The date takes the way through a cStringCvt so that GetDateLong() gives the reply its
    // format.
    cStringCvt date;
    date = Instrument()->getDateOfManufacture();
    return date.GetDateLong();
}

std::string cParser::setAssetTag(std::string parameter)
{
    if (Instrument() != nullptr && !Instrument()->setAssetTag(parameter))
        parameterError(ERR_PARAMETER, parameter);
    return NO_RESP;
}

std::string cParser::getAssetTag(std::string)
{
    if (Instrument() == nullptr)
        return NO_RESP;
    const std::string& tag = Instrument()->getAssetTag();
    // An empty tag would leave Update() with no response to announce, and the client would wait
    // for an answer; the fixed text avoids that.
    return tag.empty() ? "NO_ASSET_TAG" : tag;
}

std::string cParser::setSalesSpecial(std::string parameter)
{
    if (Instrument() != nullptr && !Instrument()->setSalesSpecial(parameter))
        parameterError(ERR_PARAMETER, parameter);
    return NO_RESP;
}

std::string cParser::getSalesSpecial(std::string)
{
    if (Instrument() == nullptr)
        return NO_RESP;
    const std::string& special = Instrument()->getSalesSpecial();
    // A fixed text again, so that a query without a stored value still gets an answer.
    return special.empty() ? "NOT A SALES SPECIAL" : special;
}

std::string cParser::setDeviation(std::string parameter)
{
    if (Instrument() != nullptr && !Instrument()->setDeviation(parameter))
        parameterError(ERR_PARAMETER, parameter);
    return NO_RESP;
}

std::string cParser::getDeviation(std::string)
{
    if (Instrument() == nullptr)
        return NO_RESP;
    const std::string& deviation = Instrument()->getDeviation();
    // Same rule as for the asset tag: an empty value is answered in words.
    return deviation.empty() ? "NOT A DEVIATION" : deviation;
}

std::string cParser::getOsVersion(std::string)
{
    return Instrument() != nullptr ? Instrument()->getOsVersion() : NO_RESP;
}

std::string cParser::getVersions(std::string)
{
    // Stays empty without a remote manager; the reply then still has both labels and ends in
    // "gpib:", so a client can parse it the same way.
    std::string gpib;
    if (Remote() != nullptr)
        gpib = Remote()->GetGpib(0)->GetVersion();
    return "inst:" + sSoftwareVersion::Text() + ";gpib:" + gpib;
}

std::string cParser::getSensorBoardVersion(std::string)
{
    return Board() != nullptr ? Board()->getVersion() : NO_RESP;
}

std::string cParser::getSensorBoardSN(std::string)
{
    return Board() != nullptr ? Board()->getSerialNumber() : NO_RESP;
}

std::string cParser::getSensorBoardID(std::string)
{
    return Board() != nullptr ? Board()->getID() : NO_RESP;
}

// ---- Run-time counters -----------------------------------------------------------------------

std::string cParser::getUptime(std::string)
{
    // This counter is in seconds, while the four time-on queries below answer in minutes.
    return Instrument() != nullptr ? Unsigned(Instrument()->getCurrentUptimeInSec()) : NO_RESP;
}

std::string cParser::getUptimeInIsoFormat(std::string)
{
    return Instrument() != nullptr ? Instrument()->getCurrentUptimeInIsoFormat() : NO_RESP;
}

std::string cParser::getInstrumentTimeOn(std::string)
{
    // The current counter, which setResetInstrumentTimeOn() resets; the total has a query and a
    // reset of its own.
    return Instrument() != nullptr ? Unsigned(Instrument()->getCurrentInstrumentTimeOnInMin()) : NO_RESP;
}

std::string cParser::getInstrumentTotalTimeOn(std::string)
{
    return Instrument() != nullptr ? Unsigned(Instrument()->getTotalInstrumentTimeOnInMin()) : NO_RESP;
}

std::string cParser::getMotorTimeOn(std::string)
{
    return Instrument() != nullptr ? Unsigned(Instrument()->getCurrentMotorTimeOnInMin()) : NO_RESP;
}

std::string cParser::getMotorTotalTimeOn(std::string)
{
    return Instrument() != nullptr ? Unsigned(Instrument()->getTotalMotorTimeOnInMin()) : NO_RESP;
}

// The four resets answer through Changed() whether or not there was a manager to reset. Each
// touches one counter, so a current count can be cleared while the total runs on.
std::string cParser::setResetInstrumentTimeOn(std::string)
{
    if (Instrument() != nullptr)
        Instrument()->resetCurrentInstrumenTimeOn();
    return Changed();
}

std::string cParser::setResetInstrumentTotalTimeOn(std::string)
{
    if (Instrument() != nullptr)
        Instrument()->resetTotalInstrumenTimeOn();
    return Changed();
}

std::string cParser::setResetMotorTimeOn(std::string)
{
    if (Instrument() != nullptr)
        Instrument()->resetCurrentMotorTimeOn();
    return Changed();
}

std::string cParser::setResetMotorTotalTimeOn(std::string)
{
    if (Instrument() != nullptr)
        Instrument()->resetTotalMotorTimeOn();
    return Changed();
}

// ---- Software options ------------------------------------------------------------------------

std::string cParser::getOptions(std::string)
{
    return Instrument() != nullptr ? Instrument()->GetOptionsString().GetString() : NO_RESP;
}

std::string cParser::optionAdd(std::string parameter)
{
    // The options screen needs the service password; so does its remote road.
    if (!MenuUnlocked(cInstrumentMgr::MENU_SERVICE))
        return NO_RESP;
    // OptionAdd() takes the converter and not the string, so the text goes through work.
    work = parameter;
    // Autozero is taken out before the general call because the load-cell command, where there is
    // one, has to do the switching. Contains() finds the option's name anywhere in the parameter.
    if (work.Contains(cInstrumentMgr::OptionName(eOption::LOADCELL_AUTOZERO)))
        return AutoZero("1");
    // Instrument() needs no test here: MenuUnlocked() has returned true for the service level,
    // which it cannot do without a manager.
    if (!Instrument()->OptionAdd(work))
        return Refused(parameter);
    return Changed();
}

// Mirror of optionAdd(), with the same service password and the same detour for autozero, here
// with "0".
std::string cParser::optionRemove(std::string parameter)
{
    if (!MenuUnlocked(cInstrumentMgr::MENU_SERVICE))
        return NO_RESP;
    work = parameter;
    if (work.Contains(cInstrumentMgr::OptionName(eOption::LOADCELL_AUTOZERO)))
        return AutoZero("0");
    // As in optionAdd(), the unlocked menu has already proved that the manager is there.
    if (!Instrument()->OptionRemove(work))
        return Refused(parameter);
    return Changed();
}

// ---- Motor, load cell and environment ----------------------------------------------------------

std::string cParser::getMotorState(std::string)
{
    if (Board() == nullptr)
        return NO_RESP;
    // Any state other than MOTOR_ON is answered as OFF.
    return Board()->getMotorState() == Ui::MOTOR_ON ? "ON" : "OFF";
}

std::string cParser::setMotorState(std::string parameter)
{
    bool on = false;
    // The parameter is read first, so a wrong word is reported even when there is no sensor board
    // to switch.
    if (BoolParameter(parameter, on) && Board() != nullptr)
        Board()->setMotorOn(on);
    return NO_RESP;
}

std::string cParser::getMotorCurrent(std::string)
{
    if (Board() == nullptr)
        return NO_RESP;
    cStringCvt amps;
    // The current is put into a cStringCvt first, which is the form handed to Sci() here.
    amps = Board()->getCurrentAmps();
    return Sci(amps);
}

std::string cParser::getMotorCurrentPeak(std::string)
{
    if (Board() == nullptr)
        return NO_RESP;
    cStringCvt amps;
    amps = Board()->getCurrentAmpsPeak();
    return Sci(amps);
}

std::string cParser::motorCurrentPeakReset(std::string)
{
    if (Board() != nullptr)
        Board()->motorCurrentPeakReset();
    return NO_RESP;
}

std::string cParser::getCounts(std::string)
{
    // This test must come first: cObjects::loadCell is null until a weighing module is identified,
    // and the next step uses it without a test of its own.
    if (!LoadCellReading())
        return NO_RESP;
    // The mass is asked for in COUNTS, so the reply does not depend on the unit chosen for the
    // display.
    return Sci(cObjects::loadCell->getMass().get_double(COUNTS));
}

// Answers head, ambient and load-cell temperature in this order, separated by commas. It is all or
// nothing: without the sensor manager or the load cell's temperature there is no partial line, so
// a client can rely on the positions.
std::string cParser::getAllTemps(std::string)
{
    if (Sensors() == nullptr)
        return NO_RESP;
    double loadCell = 0.0;
    // Fetched before the reply is built, since a failure here has to drop the other two values as
    // well.
    if (!LoadCellTemperature(loadCell))
        return NO_RESP;
    return Sci(Sensors()->GetSensorReading(Ui::DEVICE_HEAD_TEMP)) + "," +
           Sci(Sensors()->GetSensorReading(Ui::DEVICE_AMB_TEMP)) + "," + Sci(loadCell);
}

std::string cParser::getEMMWithinTolerance(std::string)
{
    // A missing board is answered with NO and not with NO_RESP, so the client gets a verdict in
    // either case.
    if (Board() == nullptr)
        return YesNo(false);
    cEnvironmentalMonitor& emm = *Board()->getEMM();
    // The load cell's bit (16) is not the monitor's tolerance.
    constexpr unsigned AMBIENT_AND_HEAD = 1 | 2 | 4 | 8;
    // The mask is 15. A status of 16 gives 16 & 15 = 0 and so YES, while 18 gives 18 & 15 = 2 and
    // so NO. Until the first calibration has been performed the answer is NO whatever the bits
    // say.
    return YesNo(emm.GetFirstCalibrationPerformed() && (emm.getEMMNotWithin() & AMBIENT_AND_HEAD) == 0);
}

// ---- Remote ports and network ----------------------------------------------------------------

std::string cParser::getGpibAddress(std::string)
{
    return Remote() != nullptr ? Remote()->GetGpibAddress().GetString() : NO_RESP;
}

std::string cParser::setGpibAddress(std::string parameter)
{
    // The manager's setters for the ports take a cStringCvt, hence the way through work; parameter
    // itself is kept for the error text.
    work = parameter;
    if (Remote() != nullptr && !Remote()->SetGpibAddress(work))
        parameterError(ERR_PARAMETER, parameter);
    return NO_RESP;
}

std::string cParser::getOutputFormat(std::string)
{
    return Remote() != nullptr ? Unsigned(Remote()->GetOutform()) : NO_RESP;
}

std::string cParser::setOutputFormat(std::string parameter)
{
    work = parameter;
    // The range is left to SetOutform(): the number goes in as read, and false comes back as a
    // parameter error.
    if (Remote() != nullptr && !Remote()->SetOutform(work.GetUnsigned(0)))
        parameterError(ERR_PARAMETER, parameter);
    return NO_RESP;
}

std::string cParser::getBaud(std::string)
{
    return Remote() != nullptr ? Remote()->GetSerialBaudString() : NO_RESP;
}

std::string cParser::setBaud(std::string parameter)
{
    work = parameter;
    if (Remote() != nullptr && !Remote()->SetSerialBaud(work))
        parameterError(ERR_PARAMETER, parameter);
    return NO_RESP;
}

std::string cParser::getDataBits(std::string)
{
    // The setting is an enumeration here, and SettingName() turns it into the word for the reply.
    return Remote() != nullptr ? SettingName(Remote()->GetSerialDataBits()) : NO_RESP;
}

std::string cParser::setDataBits(std::string parameter)
{
    work = parameter;
    if (Remote() != nullptr && !Remote()->SetSerialDataBits(work))
        parameterError(ERR_PARAMETER, parameter);
    return NO_RESP;
}

std::string cParser::getStopBits(std::string)
{
    return Remote() != nullptr ? SettingName(Remote()->GetSerialStopBits()) : NO_RESP;
}

std::string cParser::setStopBits(std::string parameter)
{
    work = parameter;
    if (Remote() != nullptr && !Remote()->SetSerialStopBits(work))
        parameterError(ERR_PARAMETER, parameter);
    return NO_RESP;
}

std::string cParser::getParity(std::string)
{
    return Remote() != nullptr ? SettingName(Remote()->GetSerialParity()) : NO_RESP;
}

std::string cParser::setParity(std::string parameter)
{
    work = parameter;
    if (Remote() != nullptr && !Remote()->SetSerialParity(work))
        parameterError(ERR_PARAMETER, parameter);
    return NO_RESP;
}

std::string cParser::getEcho(std::string)
{
    if (Remote() == nullptr)
        return NO_RESP;
    return Remote()->GetSerialEcho() ? "ON" : "OFF";
}

std::string cParser::setEcho(std::string parameter)
{
    // The manager's setter reads anything as a boolean; a client's typing error must not switch
    // the echo.
    bool on = false;
    // It is work that is passed on, not "on": BoolParameter() has just stored the checked text
    // there. A call that changes work must not come between the two.
    if (BoolParameter(parameter, on) && Remote() != nullptr)
        Remote()->SetSerialEcho(work);
    return NO_RESP;
}

std::string cParser::getTerminationChar(std::string)
{
    if (Remote() == nullptr)
        return NO_RESP;
    switch (Remote()->GetOutputTermination())
    {
    case OUTPUT_TERM_CR:
        return "CR";
    case OUTPUT_TERM_LF:
        return "LF";
    // Covers OUTPUT_TERM_CRLF and any value without a case of its own.
    default:
        return "CRLF";
    }
}

std::string cParser::setTerminationChar(std::string parameter)
{
    work = parameter;
    // Each branch below either sets term or returns, so it has a value when it reaches the
    // manager.
    eOutputTermination term;
    // CRLF first: it contains both of the others.
    if (work.Contains("CRLF"))
        term = OUTPUT_TERM_CRLF;
    else if (work.Contains("CR"))
        term = OUTPUT_TERM_CR;
    else if (work.Contains("LF"))
        term = OUTPUT_TERM_LF;
    else
        return Refused(parameter);
    // Text without a known name was refused above, even when there is no manager.
    if (Remote() != nullptr)
        Remote()->SetOutputTermination(term);
    return NO_RESP;
}

std::string cParser::getSrqMask(std::string)
{
    return Remote() != nullptr ? Remote()->GetSRQMaskString() : NO_RESP;
}

std::string cParser::setSrqMask(std::string parameter)
{
    // SetSRQMask() gets a copy, so the error below quotes the client's text as it came, whatever
    // the call does with its argument.
    std::string text = parameter;
    if (Remote() != nullptr && !Remote()->SetSRQMask(text))
        parameterError(ERR_PARAMETER, parameter);
    return NO_RESP;
}

std::string cParser::getPort(std::string)
{
    return Remote() != nullptr ? Unsigned(Remote()->GetEthernet()->GetPort()) : NO_RESP;
}

// The network setters differ from the serial ones: a value not accepted goes to Refused() and an
// accepted one to Changed(), where the serial ones end in NO_RESP both times.
std::string cParser::setPort(std::string parameter)
{
    if (Remote() == nullptr)
        return NO_RESP;
    work = parameter;
    // The number is handed over without a range check here; SetPort() decides and answers false to
    // refuse.
    if (!Remote()->GetEthernet()->SetPort(work.GetUnsigned(0)))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getIpAddress(std::string)
{
    return Remote() != nullptr ? Remote()->GetEthernet()->GetIpAddress() : NO_RESP;
}

std::string cParser::setIpAddress(std::string parameter)
{
    if (Remote() == nullptr)
        return NO_RESP;
    // The address goes in just as Split() cut it, without the way through work that the netmask
    // and the gateway take.
    if (!Remote()->GetEthernet()->SetIpAddress(parameter.c_str()))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getNetmask(std::string)
{
    return Remote() != nullptr ? Remote()->GetEthernet()->GetNetmask() : NO_RESP;
}

std::string cParser::setNetmask(std::string parameter)
{
    if (Remote() == nullptr)
        return NO_RESP;
    work = parameter;
    if (!Remote()->GetEthernet()->SetNetmask(work.GetString().c_str()))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getGateway(std::string)
{
    return Remote() != nullptr ? Remote()->GetEthernet()->GetGateway() : NO_RESP;
}

std::string cParser::setGateway(std::string parameter)
{
    if (Remote() == nullptr)
        return NO_RESP;
    work = parameter;
    // The gateway is trimmed first, because blanks at the end of a line stay in the parameter when
    // Split() cuts it.
    if (!Remote()->GetEthernet()->SetGateway(work.GetStringTrimmed().c_str()))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getDhcp(std::string)
{
    return Remote() != nullptr ? YesNo(Remote()->GetEthernet()->GetDHCP()) : NO_RESP;
}

std::string cParser::setDhcp(std::string parameter)
{
    bool on = false;
    // A wrong word has already pushed its error in BoolParameter(), so leaving with NO_RESP is
    // enough.
    if (!BoolParameter(parameter, on) || Remote() == nullptr)
        return NO_RESP;
    if (!Remote()->GetEthernet()->SetDHCP(on))
        return Refused(parameter);
    return Changed();
}

// ---- Locks, screen and flags -----------------------------------------------------------------

std::string cParser::getAcquire(std::string parameter)
{
    // The parameter goes to the manager as it is, and the manager's own text is the reply; the
    // same holds for the release.
    return Instrument() != nullptr ? Instrument()->GetAcquireLock(parameter) : NO_RESP;
}

std::string cParser::getRelease(std::string parameter)
{
    return Instrument() != nullptr ? Instrument()->GetReleaseLock(parameter) : NO_RESP;
}

std::string cParser::unlockAcquire(std::string)
{
    // Unlike getRelease(), this passes no parameter on, so the lock is dropped without the client
    // naming it.
    if (Instrument() != nullptr)
        Instrument()->ForceReleaseLock();
    return NO_RESP;
}

std::string cParser::getKeylock(std::string)
{
    return Instrument() != nullptr ? YesNo(Instrument()->getKeyLockEnabled()) : NO_RESP;
}

std::string cParser::setKeylock(std::string parameter)
{
    bool on = false;
    // The error for a wrong word comes from BoolParameter(), and the key lock then keeps its
    // state.
    if (BoolParameter(parameter, on) && Instrument() != nullptr)
        Instrument()->setKeyLockEnabled(on);
    return NO_RESP;
}

std::string cParser::getCalDisable(std::string)
{
    return Instrument() != nullptr ? YesNo(Instrument()->getCalDisable()) : NO_RESP;
}

std::string cParser::setCalDisable(std::string parameter)
{
    bool on = false;
    // As with the key lock, a typing error leaves the flag unchanged.
    if (BoolParameter(parameter, on) && Instrument() != nullptr)
        Instrument()->setCalDisable(on);
    return NO_RESP;
}

std::string cParser::setActiveScreen(std::string parameter)
{
    work = parameter;
    const unsigned screen = work.GetUnsigned(0); // no number: 0, the home screen
    // LAST_APP itself is still allowed. The comparison is made unsigned and before the casts:
    // 4294967295 is refused here, while as an int it would become -1 and slip under an upper
    // limit.
    if (screen > static_cast<unsigned>(Ui::LAST_APP))
        return Refused(parameter);
    // Each screen names the unlock it needs, so a client gets no further than the password now
    // entered allows. MenuUnlocked() pushes the error; a missing manager ends without one.
    if (Instrument() == nullptr || !MenuUnlocked(Ui::ScreenUnlockNeeded(static_cast<int>(screen))))
        return NO_RESP;
    Instrument()->setChangeScreen(static_cast<int>(screen));
    return NO_RESP;
}

std::string cParser::setTouchCal(std::string)
{
    ShowScreen(Ui::APP_TOUCHSCREEN_CALIBRATION);
    return NO_RESP;
}

std::string cParser::defaultData(std::string)
{
    // There is no password or guard call in this handler; whatever LoadDefault() asks for itself
    // is held to the remote rules that Run() has set up.
    if (Instrument() != nullptr)
        Instrument()->LoadDefault();
    return Changed();
}

// ---- Tunnel ----------------------------------------------------------------------------------

std::string cParser::tunnel(std::string parameter)
{
    // The checks run from name to rights to the client's own port, and the first that fails ends
    // the command, so an unknown name is refused without a word about the lock.
    const eCommPort port = TunnelPort(parameter);
    if (port == COMM_NONE)
        return Refused(parameter);
    // A raw line reaches the modules' calibration and factory commands and their bootloaders:
    // only with the calibration lock off and the factory right.
    if (!cCalibrationGuard::RemoteChangeAllowed(error, true) || Remote() == nullptr)
        return NO_RESP;
    // Only a remote client's own port can carry a tunnel.
    cComm* own = source == SOURCE_SYSTEM || source == SOURCE_LOCAL ? nullptr : Remote()->GetSource(source);
    // The client's port is tied to the module's port here. The system and local sources have no
    // port of their own, so they end in the same error as a port that cannot take the tunnel.
    if (own == nullptr || !own->SetTunnelPort(cCommunicationsMgr::GetComm(port)))
    {
        // The name is quoted as given, for example "Port busy: LOAD_CELL".
        error.SetError(ERR_FAILED_COMMAND, "Port busy: " + parameter, true);
        error.Push();
    }
    return NO_RESP;
}
