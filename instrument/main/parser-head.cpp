// Head commands of the maker's set: choosing the head, its data and data file, local gravity,
// the piston motor, the uncertainty figures, the stability limit sets and the reference level.
// Every setting that the head data file keeps, and local gravity, is held to the calibration
// lock, whose own refusal (error 11 pointing to CALDISABLE) is then the answer: a second error 8
// would only hide it. The queries stay open.
#include "instrument/main/calibration-guard.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/parser.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/units/quantities.h"

#include <algorithm>
#include <vector>

namespace
{
using eHead = cHeadMgr::eHead;

cHeadMgr* Heads()
{
    // The pointer is read afresh on each call and may be null, so callers test it before use.
    // SaveHead is the exception: it runs only after HeadMeasuring has passed, which includes that
    // test.
    return cObjects::headMgr;
}

eHead CurrentSlot()
{
    // The cast checks nothing. A slot with no head file, such as the edit slot, comes through
    // unchanged, so callers go on to look it up in a list, compare it or ask isValidHead.
    return static_cast<eHead>(cObjects::currentHead);
}

// Slot 0 carries the smart-head mark after every reload; only a head loaded there counts.
bool SmartHeadInSlot(cHeadMgr& heads)
{
    return heads.isValidHead(cHeadMgr::SMART_HEAD) && heads.isSmartHead(cHeadMgr::SMART_HEAD);
}

bool NamesSmartHead(const cStringCvt& text)
{
    // "SH" anywhere in the text is enough. Both callers ask this before they act on a number, so
    // "SH1" means the smart head and not position 1.
    return text.Contains("SH") || text.Contains("SMART");
}

const char* YesNo(bool yes)
{
    return yes ? "YES" : "NO";
}

std::string Plain(long value)
{
    cStringCvt number;
    number = value;
    return number.GetString();
}

// A head read from a file (or the smart head) is measuring. Before the first one is chosen the
// current slot is the edit slot, which has no file of its own to keep a setting in.
bool HeadMeasuring()
{
    // The order matters: a null manager ends the test before it is used, and the bound keeps the
    // edit slot out even if isValidHead would accept it. A setter that passes this test may use
    // Heads() without a second null check.
    return Heads() != nullptr && CurrentSlot() <= cHeadMgr::LAST_HEAD && Heads()->isValidHead(CurrentSlot());
}

// A motor setting is kept in the head data file; a save that fails reaches the error queue
// through the head manager.
void SaveHead()
{
    // There is no null test here, so call this only after HeadMeasuring has passed and the manager
    // has accepted the new value. A refused setting is then never written to the file.
    Heads()->saveHeadData();
}
} // namespace

// ---- Head selection and head data ------------------------------------------------------------

std::string cParser::getCurrentHead(std::string parameter)
{
    // work outlives the handler. Loading it first, in queries too, means that no handler in this
    // set reads the text of an earlier command.
    work = parameter;
    cHeadMgr* heads = Heads();
    if (heads == nullptr)
        return NO_RESP;
    const std::vector<eHead> list = heads->getValidHeadsByPtype();
    const auto at = std::find(list.begin(), list.end(), CurrentSlot());
    // The current slot is not in the list when its head is not valid for the pressure type. "-1"
    // keeps that apart from every real position and from the smart head's "0".
    if (at == list.end())
        return "-1";
    if (heads->isSmartHead())
        return "0";
    // The answer is a place in the list and not a slot number. With slots 2, 5 and 7 in the list
    // and slot 5 current, the index is 1 and the reply "2", which setCurrentHead turns back into
    // list[1].
    return Plain(static_cast<long>(at - list.begin()) + 1);
}

std::string cParser::setCurrentHead(std::string parameter)
{
    work = parameter;
    cHeadMgr* heads = Heads();
    if (heads == nullptr)
        return Refused(parameter);
    if (NamesSmartHead(work))
    {
        // The slot is checked first, so no change of head is tried when slot 0 merely carries the
        // smart-head mark with no head loaded there.
        if (!SmartHeadInSlot(*heads) || !heads->setCurrentHead(cHeadMgr::SMART_HEAD, false, false))
            return Refused(parameter);
        return NO_RESP;
    }
    // The position in the list of heads valid for the pressure type, as HEAD? reports it.
    const unsigned n = work.GetUnsigned();
    const std::vector<eHead> list = heads->getValidHeadsByPtype();
    // All bounds come before list[n - 1] is read. Zero must go first, since n is unsigned and n -
    // 1 would wrap to the largest value. With three heads in the list, 4 is refused before list[3]
    // is touched. A head the manager will not take ends in the same refusal.
    if (n < 1 || n > cHeadMgr::EDIT_HEAD || n > list.size() || !heads->setCurrentHead(list[n - 1], false, false))
        return Refused(parameter);
    return NO_RESP;
}

std::string cParser::getHeadData(std::string parameter)
{
    work = parameter;
    return Heads() != nullptr ? Heads()->GetFullHeadString() : NO_RESP;
}

std::string cParser::transferHDF(std::string parameter)
{
    work = parameter;
    // Trimming and upper case come before the tests below, so "smart" is recognised and a
    // parameter of blanks alone counts as empty, which asks for the current head.
    work = work.GetStringTrimmedUpper();
    cHeadMgr* heads = Heads();
    if (heads != nullptr)
    {
        // Unlike HEAD, the number is the slot plus one.
        const unsigned n = work.GetUnsigned();
        // NO_HEAD stands for failure in each branch below, so one test decides between the copy
        // and the file error. An empty text takes the current slot, a smart-head name takes slot
        // 0, and a number takes the slot below it: "3" means slot 2. The range test precedes the
        // cast and isValidHead, so a number outside the head slots is never looked up.
        eHead slot = cHeadMgr::NO_HEAD;
        if (work.GetString().empty())
            slot = heads->isValidHead(CurrentSlot()) ? CurrentSlot() : cHeadMgr::NO_HEAD;
        else if (NamesSmartHead(work))
            slot = SmartHeadInSlot(*heads) ? cHeadMgr::SMART_HEAD : cHeadMgr::NO_HEAD;
        else if (n >= 1 && n <= cHeadMgr::LAST_HEAD + 1 && heads->isValidHead(static_cast<eHead>(n - 1)))
            slot = static_cast<eHead>(n - 1);
        if (slot != cHeadMgr::NO_HEAD)
        {
            heads->CopyHeadFileRemotely(slot);
            return NO_RESP;
        }
    }
    error.Push(ERR_FILE_NOT_FOUND);
    return NO_RESP;
}

std::string cParser::transferToBackupSmartHead(std::string parameter)
{
    work = parameter;
    cHeadMgr* heads = Heads();
    // The tests run from missing to inactive, so each failure gives its own error and just one of
    // them. The backup is overwritten only when a smart head is loaded and is also the current
    // head.
    if (heads == nullptr || !SmartHeadInSlot(*heads))
        error.Push(ERR_SMART_HEAD_NOT_FOUND);
    else if (CurrentSlot() != cHeadMgr::SMART_HEAD)
        error.Push(ERR_SMART_HEAD_NOT_ACTIVE);
    else
        heads->OverwriteBackupSmartHeadFile();
    return NO_RESP;
}

// ---- Local gravity -----------------------------------------------------------------------------

std::string cParser::getLocalGravity(std::string parameter)
{
    work = parameter;
    cHeadMgr* heads = Heads();
    // The number is converted to the unit the manager reports at this moment, and the reply does
    // not name it. A host that needs the unit asks getLocalGravityUnits.
    return heads != nullptr ? Sci(heads->GetLocalGravity().get_double(heads->GetLocalGravityUnits())) : NO_RESP;
}

std::string cParser::setLocalGravity(std::string parameter)
{
    work = parameter;
    if (!cCalibrationGuard::ChangeAllowed(error, false))
        return NO_RESP;
    cHeadMgr* heads = Heads();
    // The number is taken in the local gravity unit now in force, so a host that wants another
    // unit must set the unit before the value. The same digits sent in the other order mean a
    // different gravity.
    if (heads == nullptr || !heads->SetLocalGravity(Acceleration(work.GetDouble(), heads->GetLocalGravityUnits())))
        return Refused(parameter);
    // The warning goes only after the manager has accepted the value; a refused one leaves it
    // standing.
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->SetLocalGravityWarning(false);
    return Changed();
}

std::string cParser::getLocalGravityUnits(std::string parameter)
{
    work = parameter;
    return Heads() != nullptr ? Acceleration::get_remote_units_string(Heads()->GetLocalGravityUnits()) : NO_RESP;
}

std::string cParser::setLocalGravityUnits(std::string parameter)
{
    work = parameter;
    // A name that is no unit is refused as the mass units refuse one.
    const AccelerationUnits units = Acceleration::get_units(work.GetStringTrimmedUpper());
    // A unit of 0 means the name was not recognised. It is caught before the manager is asked, so
    // an unknown name cannot change the unit.
    if (Heads() == nullptr || units == 0 || !Heads()->SetLocalGravityUnits(units))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getLocalGravityWarning(std::string parameter)
{
    work = parameter;
    cInstrumentMgr* instrument = cObjects::instrumentMgr;
    // Both flags must be set for YES. setLocalGravity clears just the first, which is enough to
    // turn the answer to NO.
    return YesNo(instrument != nullptr && instrument->GetLocalGravityWarning() && instrument->GetLocalGravityWarningCal());
}

std::string cParser::resetLocalGravityWarning(std::string parameter)
{
    work = parameter;
    if (cObjects::instrumentMgr != nullptr)
    {
        // Both flags are raised because the query needs both; with one left clear it would go on
        // answering NO after this reset.
        cObjects::instrumentMgr->SetLocalGravityWarning(true);
        cObjects::instrumentMgr->SetLocalGravityWarningCal(true);
    }
    return NO_RESP;
}

// ---- Motor ---------------------------------------------------------------------------------------

std::string cParser::getMotorType(std::string parameter)
{
    work = parameter;
    cHeadMgr* heads = Heads();
    if (heads == nullptr || !heads->isValidHead(CurrentSlot()))
        return "NOT PRESENT";
    cStringCvt name;
    name = heads->GetMotorTypeString();
    return name.GetStringTrimmedUpper();
}

std::string cParser::setMotorType(std::string parameter)
{
    work = parameter;
    if (!cCalibrationGuard::ChangeAllowed(error, false))
        return NO_RESP;
    const std::string type = work.GetStringTrimmedUpper();
    // The pointer stays null unless a head is measuring, so neither branch below runs for the edit
    // slot and accepted stays false. No head, an unknown word and a refusal by the manager thus
    // share one way out, before anything is saved.
    cHeadMgr* heads = HeadMeasuring() ? Heads() : nullptr;
    bool accepted = false;
    // "BRUSHLESS" does not contain "BRUSHED".
    if (heads != nullptr && type.find("BRUSHED") != std::string::npos)
        accepted = heads->SetMotorType(Ui::MOTOR_BRUSHED, true);
    else if (heads != nullptr && type.find("BRUSHLESS") != std::string::npos)
        accepted = heads->SetMotorType(Ui::MOTOR_BRUSHLESS, true);
    if (!accepted)
        return Refused(parameter);
    SaveHead();
    return Changed();
}

std::string cParser::getMotorLimit(std::string parameter)
{
    work = parameter;
    return Heads() != nullptr ? Sci(Heads()->GetMotorLimit()) : NO_RESP;
}

std::string cParser::setMotorLimit(std::string parameter)
{
    work = parameter;
    if (!cCalibrationGuard::ChangeAllowed(error, false))
        return NO_RESP;
    // HeadMeasuring runs first and guards the call after it, so the limit is never set in the edit
    // slot or through a null pointer. The save follows only on success.
    if (!HeadMeasuring() || !Heads()->SetMotorLimit(work.GetUnsigned()))
        return Refused(parameter);
    SaveHead();
    return Changed();
}

std::string cParser::getMotorSpeed(std::string parameter)
{
    work = parameter;
    // The speed comes from the sensor board, while setMotorSpeed writes to the head manager. This
    // query therefore answers without a head, and its number is not a plain read-back of the
    // setting.
    return cObjects::sensorBoard != nullptr ? Plain(cObjects::sensorBoard->getMotorSpeed()) : NO_RESP;
}

std::string cParser::setMotorSpeed(std::string parameter)
{
    work = parameter;
    if (!cCalibrationGuard::ChangeAllowed(error, false))
        return NO_RESP;
    if (!HeadMeasuring() || !Heads()->SetMotorSpeed(work.GetUnsigned()))
        return Refused(parameter);
    SaveHead();
    return Changed();
}

// ---- Uncertainty and matched base ------------------------------------------------------------------

std::string cParser::getUncertainty(std::string parameter)
{
    work = parameter;
    if (Heads() == nullptr)
        return NO_RESP;
    cStringCvt text;
    text = Heads()->GetUncertaintyString();
    return Sci(text);
}

std::string cParser::getNominalUncertainty(std::string parameter)
{
    work = parameter;
    if (Heads() == nullptr)
        return NO_RESP;
    cStringCvt text;
    text = Heads()->GetNominalUncertaintyString(source, true);
    return Sci(text);
}

std::string cParser::setNominalUncertainty(std::string parameter)
{
    work = parameter;
    if (!cCalibrationGuard::ChangeAllowed(error, false))
        return NO_RESP;
    if (Heads() == nullptr || !Heads()->SetNominalUncertainty(work.GetDouble()))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getUncertaintyCutoff(std::string parameter)
{
    work = parameter;
    return Heads() != nullptr ? Sci(Heads()->GetUncertaintyCutoff()) : NO_RESP;
}

std::string cParser::setUncertaintyCutoff(std::string parameter)
{
    work = parameter;
    if (!cCalibrationGuard::ChangeAllowed(error, false))
        return NO_RESP;
    if (Heads() == nullptr || !Heads()->SetUncertaintyCutoff(work.GetDouble()))
        return Refused(parameter);
    return Changed();
}

std::string cParser::getMatchedBase(std::string parameter)
{
    work = parameter;
    return YesNo(Heads() != nullptr && Heads()->isMatchedBase());
}

std::string cParser::getMatchedBaseSerialNumber(std::string parameter)
{
    work = parameter;
    if (Heads() == nullptr)
        return NO_RESP;
    cStringCvt serial;
    serial = Heads()->GetBaseSerialNumberString();
    const std::string text = serial.GetStringTrimmedUpper();
    // An empty serial number is answered as the word "NONE", the same word that
    // setMatchedBaseSerialNumber takes to clear it, so a reply can be sent back as a setting.
    return text.empty() ? "NONE" : text;
}

std::string cParser::setMatchedBaseSerialNumber(std::string parameter)
{
    work = parameter;
    if (!cCalibrationGuard::ChangeAllowed(error, false))
        return NO_RESP;
    const std::string word = work.GetStringTrimmedUpper();
    bool refused = false;
    // The two words are looked for anywhere in the text, ACTIVE before NONE, and anything else is
    // taken as the serial number itself. ACTIVE replaces work with this instrument's own number,
    // so the call below needs no case of its own.
    if (word.find("ACTIVE") != std::string::npos)
    {
        work = cObjects::instrumentMgr != nullptr ? cObjects::instrumentMgr->getSerialNumber() : std::string();
        // Without an instrument serial number there is nothing to match; taking the empty text
        // would erase the stored base and report it done.
        refused = work.GetStringTrimmed().empty();
    }
    else if (word.find("NONE") != std::string::npos)
        work = "";
    // An empty text is a valid request here, since NONE clears the base that way. refused is what
    // tells it from the empty text of a missing instrument number, so it has to be tested before
    // the manager is called.
    if (refused || !HeadMeasuring() || !Heads()->SetBaseSerialNumberString(work.GetStringTrimmedUpper()))
    {
        error.Push(ERR_FAILED_COMMAND);
        return NO_RESP;
    }
    return Changed();
}

// ---- Stability limit sets and delay ----------------------------------------------------------------

std::string cParser::setPrecision(std::string parameter)
{
    work = parameter;
    if (Heads() == nullptr)
        return NO_RESP;
    Heads()->SetPrecisionDefault();
    return Changed();
}

std::string cParser::getPrecision(std::string parameter)
{
    work = parameter;
    // The manager holds one value for the limit set in force, and the precision, industrial and
    // custom queries each compare it with their own constant. Choosing one set therefore turns the
    // answers for the others to NO.
    return YesNo(Heads() != nullptr && Heads()->GetDefaultLimitsEnum() == cHeadMgr::DEFAULT_LIMITS_PRECISION);
}

std::string cParser::setIndustrialLimits(std::string parameter)
{
    work = parameter;
    if (Heads() != nullptr)
        Heads()->SetIndustrialDefault();
    return NO_RESP;
}

std::string cParser::getIndustrialLimits(std::string parameter)
{
    work = parameter;
    return YesNo(Heads() != nullptr && Heads()->GetDefaultLimitsEnum() == cHeadMgr::DEFAULT_LIMITS_INDUSTRIAL);
}

std::string cParser::setCustomLimits(std::string parameter)
{
    work = parameter;
    if (Heads() != nullptr)
        Heads()->SetCustomDefault();
    return NO_RESP;
}

std::string cParser::getCustomLimits(std::string parameter)
{
    work = parameter;
    return YesNo(Heads() != nullptr && Heads()->GetDefaultLimitsEnum() == cHeadMgr::DEFAULT_LIMITS_CUSTOM);
}

std::string cParser::getStableDelay(std::string parameter)
{
    work = parameter;
    return Heads() != nullptr ? Sci(Heads()->GetPressureStableDelay()) : NO_RESP;
}

std::string cParser::setStableDelay(std::string parameter)
{
    work = parameter;
    if (Heads() == nullptr || !Heads()->setPressureStableDelay(work.GetDouble()))
        return Refused(parameter);
    return Changed();
}

// ---- Reference level, in inches, lb/ft3 and degrees Fahrenheit whatever the screens use ------------

std::string cParser::getHeadHeight(std::string parameter)
{
    work = parameter;
    return Heads() != nullptr ? Sci(Heads()->GetReferenceLevelHeight().get_double(INCHES)) : NO_RESP;
}

std::string cParser::setHeadHeight(std::string parameter)
{
    work = parameter;
    if (Heads() == nullptr || !Heads()->SetReferenceLevelHeight(Length(work.GetDouble(), INCHES)))
        return Refused(parameter);
    return NO_RESP;
}

std::string cParser::getHeadHeightGasDensity(std::string parameter)
{
    work = parameter;
    return Heads() != nullptr ? Sci(Heads()->GetReferenceLevelGasDensity().get_double(LB_PER_FT3)) : NO_RESP;
}

std::string cParser::setHeadHeightGasDensity(std::string parameter)
{
    work = parameter;
    bool accepted = false;
    // The density is set by naming a gas, while the query returns a number in lb/ft3. A number
    // sent here names neither gas and is refused; a text with both names takes nitrogen, which is
    // tested first.
    if (Heads() != nullptr && work.Contains("NITRO"))
        accepted = Heads()->SetReferenceLevelGasType(Ui::GAS_NITROGEN);
    else if (Heads() != nullptr && work.Contains("DRY"))
        accepted = Heads()->SetReferenceLevelGasType(Ui::GAS_DRY_AIR);
    return accepted ? Changed() : Refused(parameter);
}

std::string cParser::getHeadHeightGasTemp(std::string parameter)
{
    work = parameter;
    return Heads() != nullptr ? Sci(Heads()->GetReferenceLevelGasTemperature().get_double(DEG_F)) : NO_RESP;
}

std::string cParser::setHeadHeightGasTemp(std::string parameter)
{
    work = parameter;
    if (Heads() == nullptr || !Heads()->SetReferenceLevelGasTemperature(Temperature(work.GetDouble(), DEG_F)))
        return Refused(parameter);
    return Changed();
}
