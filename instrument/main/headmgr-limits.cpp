// The head manager's parameter families: limits, checks, fallbacks and texts of each head
// parameter, the Kn unit change of the linearity tables, local gravity, model and motor texts,
// and the uncertainty helpers of the current head.
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/display-update.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/log.h"
#include "instrument/utility/power-on-keys.h"

#include <cmath>

namespace
{
// Every load cell reports this maximum before its module is read (and most keep it).
constexpr double DEFAULT_LOAD_CELL_RANGE_KG = 10.0;
// Held in bar; GetRangeUpperLimit() converts it to the unit asked for.
constexpr double RANGE_UPPER_BAR = 500.0;
constexpr unsigned CERTIFICATE_MAX = 16;
// Matches the eight characters that the head file name pattern allows for a serial number.
constexpr unsigned SERIAL_MAX = 8;
// Limits compare inclusively, widened by this share of their span so that a value shown
// rounded in another unit still passes.
constexpr double LIMIT_MARGIN = 1e-6;

// The margin follows the span: for 0 to 500 bar it is 500 * 1e-6 = 0.0005 bar, so 500.0004 passes
// and 500.001 does not. Because it scales with the limits, the check is equally strict in every
// unit. NaN and infinity are refused.
bool Within(double value, double lower, double upper)
{
    const double margin = (upper - lower) * LIMIT_MARGIN;
    return std::isfinite(value) && value >= lower - margin && value <= upper + margin;
}

// Shared by the numeric texts below, which choose width and decimals: 8 and 7 for Kn and lambda, 8
// and 2 for the density, 8 and 6 for the temperature coefficient.
std::string Localised(double value, unsigned width, unsigned decimals, eSource source)
{
    cStringCvt cvt;
    cvt = value;
    return cvt.GetFixedPointString(width, decimals, source);
}
} // namespace

std::string cHeadMgr::GetShortHeadString(eHead head)
{
    return isValidHead(head) ? getHead(head).getShortHeadString() : std::string();
}

// More than a comparison: a difference also pushes an incomplete-save error, so call it where a
// mismatch means a failed transfer and not to look for a duplicate. The log shows the two serial
// numbers but the result covers what cHead's == compares, so a line may read "A1!=A1".
bool cHeadMgr::isIdenticalHead(const cHead& a, const cHead& b)
{
    const bool same = a == b;
    log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "%s%s%s\n", a.getSerialNumber().c_str(),
                same ? "==" : "!=", b.getSerialNumber().c_str());
    if (!same)
    {
        error.SetError(ERR_FILE_TRANSFER_INCOMPLETE_SAVE);
        error.Push();
    }
    return same;
}

// ---- Name and file version ---------------------------------------------------------------------

// Text values are stored as the head data file gives them back, so that memory, file and
// query agree.
bool cHeadMgr::SetNameString(eHead head, const std::string& name)
{
    std::string kept;
    // The cleaned text is what gets stored, so "  Lab 1 \r\n" becomes "Lab 1". A line break inside
    // the name refuses it and leaves the old name.
    return isValidHead(head) && TakeHeadFileText(name, kept) && getHead(head).setName(kept) != 0;
}

std::string cHeadMgr::GetNameString(eHead head)
{
    return isValidHead(head) ? getHead(head).getName() : std::string();
}

bool cHeadMgr::SetFileVersionValue(eHead head, double version)
{
    return isValidHead(head) && getHead(head).setFileVersion(version) != 0;
}

// An invalid slot answers 0.0, so a caller that must tell it from a stored 0 has to check the head
// itself.
double cHeadMgr::GetFileVersionValue(eHead head)
{
    return isValidHead(head) ? getHead(head).getFileVersion() : 0.0;
}

std::string cHeadMgr::GetFileVersionString(eHead head)
{
    return isValidHead(head) ? getHead(head).getFileVersionString() : std::string();
}

// ---- Kn ----------------------------------------------------------------------------------------

double cHeadMgr::LoadCellRangeKg()
{
    // The cell may be absent, and the Kn limits still need a divisor; the default then stands in
    // for its range. When a cell exists its maximum is read at each call, so the limits follow a
    // change of its range.
    const cLoadCell* cell = cObjects::loadCell;
    if (cell == nullptr)
        return DEFAULT_LOAD_CELL_RANGE_KG;
    return cell->getRangeMax().get_double(KILOGRAMS);
}

double cHeadMgr::GetNominalKn(double value)
{
    // Nominal Kn is the pressure per kilogram at full load: a 200 bar head on a 10 kg cell has 200
    // / 10 = 20 bar per kg.
    return value / LoadCellRangeKg();
}

double cHeadMgr::GetNominalKn(eHead head)
{
    const cHead& record = getHead(head);
    // The range is taken in the head's own Kn unit, so the result compares directly with a stored
    // Kn. The same head has a larger nominal Kn in psi than in bar.
    return GetNominalKn(record.getRange().get_double(record.getKnUnits(), DIFFERENTIAL));
}

double cHeadMgr::GetKnUpperLimit(eHead head, bool newHead)
{
    // Twice the nominal value leaves room around it: with a nominal 20 the upper limit is 40. For
    // a new head the range and unit come from the edit slot, because the target slot does not hold
    // them yet.
    return 2.0 * GetNominalKn(newHead ? EDIT_HEAD : head);
}

namespace
{
// A Kn of 0 turns every load into 0 bar: such a head cannot measure, so the lower limit is
// not itself a Kn.
bool KnWithin(double kn, double upper)
{
    return std::isfinite(kn) && kn > cHeadMgr::GetKnLowerLimit() && kn <= upper;
}
} // namespace

// For a record that is not in a slot. It repeats the factor of 2 from GetKnUpperLimit(), so a
// change of that factor must be made in both places or the two checks will disagree.
bool cHeadMgr::CheckKnLimits(const cHead& head, double kn)
{
    return KnWithin(kn, 2.0 * GetNominalKn(head.getRange().get_double(head.getKnUnits(), DIFFERENTIAL)));
}

bool cHeadMgr::CheckKnLimits(eHead head, double kn, bool newHead)
{
    return KnWithin(kn, GetKnUpperLimit(head, newHead));
}

bool cHeadMgr::SetKn(eHead head, PType type, double kn)
{
    // The limit depends on the head's range and Kn unit, so both must be set before the Kn; a Kn
    // entered first is judged against the old ones.
    if (!isValidHead(head, type) || !CheckKnLimits(head, kn))
        return false;
    return getHead(head).setKn(type, kn) != 0;
}

std::string cHeadMgr::GetKnString(eSource source, eHead head, PType type)
{
    return Localised(GetKn(head, type), 8, 7, source);
}

bool cHeadMgr::SetKnUnits(eHead head, PressureUnits units)
{
    // Changes the unit alone. The linearity tables keep their old numbers until
    // updateLinearityValuesForNewKnUnit() converts them.
    return isValidHead(head) && CheckKnUnits(units) && getHead(head).setKnUnits(units) != 0;
}

std::string cHeadMgr::GetKnUnitsString(eHead head)
{
    return isValidHead(head) ? getHead(head).getKnUnitsString() : std::string();
}

// Call it after the head has its new Kn unit, with the former unit as previous: the head no longer
// knows what its table values were measured in. A second call with the same previous unit would
// convert the values twice.
bool cHeadMgr::updateLinearityValuesForNewKnUnit(eHead head, PressureUnits previous)
{
    cHead& record = getHead(head);
    const PressureUnits now = record.getKnUnits();
    // With the same unit, or no valid new one, there is nothing to convert, which counts as
    // success.
    if (now == previous || now == INVALID)
        return true;
    // Differential on both sides makes this a pure scaling, with no atmospheric offset: 0 stays 0,
    // and 1 bar becomes about 14.504 psi.
    const auto convert = [&](double v) { return Pressure(v, previous, DIFFERENTIAL).get_double(now, DIFFERENTIAL); };

    for (const PType type : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
        for (const bool factory : {false, true})
        {
            // Done before the customer table is fetched; the factory table is reached without it.
            if (!factory)
                record.AllowNonNativeLinearity(true);
            cLinearity& table = factory ? record.getFactoryLinearity(type) : record.getLinearity(type);
            // The points are copied out first because setDefaultAll() below resets the table they
            // are read from.
            std::array<double, Ui::LINEARITY_POINT_COUNT> trueValues{};
            std::array<double, Ui::LINEARITY_SEGMENT_COUNT> slopes{};
            std::array<double, Ui::LINEARITY_SEGMENT_COUNT> intercepts{};
            for (unsigned i = 0; i < trueValues.size(); ++i)
                trueValues[i] = convert(table.getTrueValue(i));
            for (unsigned i = 0; i < slopes.size(); ++i)
            {
                // A slope is pressure over pressure, so its unit cancels and it is copied as it
                // stands; an intercept is a pressure and must be converted. From bar to psi a
                // slope of 1.0002 stays, while an intercept of 0.01 becomes about 0.145.
                slopes[i] = table.getSlope(i);
                intercepts[i] = convert(table.getIntercept(i));
            }
            // The bounds first: the true values are checked against them.
            table.setRangeMin(convert(table.getRangeMin()));
            table.setRangeMax(convert(table.getRangeMax()));
            // Resets the points once the new bounds are in place, so that old-unit values do not
            // remain beside new ones while the table is refilled.
            table.setDefaultAll();
            for (unsigned i = 0; i < trueValues.size(); ++i)
                table.setTrueValue(i, trueValues[i]);
            // Slopes and intercepts go in after the true values, so the saved coefficients are the
            // last thing written to the table.
            for (unsigned i = 0; i < slopes.size(); ++i)
            {
                table.setSlope(i, slopes[i]);
                table.setIntercept(i, intercepts[i]);
            }
        }
    return true;
}

// ---- Lambda, piston density, temperature coefficient --------------------------------------------

bool cHeadMgr::CheckLambdaLimits(double lambda)
{
    // Inclusive at both ends and without the margin that Within() adds. The density, temperature
    // coefficient and nominal uncertainty checks work the same way. The finite test refuses NaN
    // and infinity explicitly.
    return std::isfinite(lambda) && lambda >= GetLambdaLowerLimit() && lambda <= GetLambdaUpperLimit();
}

bool cHeadMgr::SetLambda(eHead head, double lambda)
{
    return isValidHead(head) && CheckLambdaLimits(lambda) && getHead(head).setLambda(lambda) != 0;
}

std::string cHeadMgr::GetLambdaString(eSource source, eHead head)
{
    return isValidHead(head) ? Localised(GetLambda(head), 8, 7, source) : std::string();
}

bool cHeadMgr::CheckPistonMassDensityLimits(double density)
{
    return std::isfinite(density) && density >= GetPistonMassDensityLowerLimit() &&
           density <= GetPistonMassDensityUpperLimit();
}

bool cHeadMgr::SetPistonMassDensity(eHead head, double density)
{
    // A piston of no density is no head; a file that holds one still loads as before.
    return isValidHead(head) && CheckPistonMassDensityLimits(density) && density > 0.0 &&
           getHead(head).setPistonMassDensity(density) != 0;
}

std::string cHeadMgr::GetPistonMassDensityString(eSource source, eHead head)
{
    return isValidHead(head) ? Localised(GetPistonMassDensity(head), 8, 2, source) : std::string();
}

bool cHeadMgr::CheckPistonTCLimits(double tc)
{
    return std::isfinite(tc) && tc >= GetPistonTCLowerLimit() && tc <= GetPistonTCUpperLimit();
}

bool cHeadMgr::SetPistonTC(eHead head, double tc)
{
    return isValidHead(head) && CheckPistonTCLimits(tc) && getHead(head).setPistonTC(tc) != 0;
}

std::string cHeadMgr::GetPistonTCString(eSource source, eHead head)
{
    return isValidHead(head) ? Localised(GetPistonTC(head), 8, 6, source) : std::string();
}

// ---- Local gravity -----------------------------------------------------------------------------

Acceleration cHeadMgr::GetLocalGravityLowerLimit()
{
    return Acceleration(cHeadPress::GetLowerLimit(HEAD_PRESSURE_GRAVITY), M_PER_S2);
}

Acceleration cHeadMgr::GetLocalGravityUpperLimit()
{
    return Acceleration(cHeadPress::GetUpperLimit(HEAD_PRESSURE_GRAVITY), M_PER_S2);
}

// The value is converted to m/s2 first, the unit in which the two limit getters above build their
// answers, so a gravity held in another unit is compared correctly.
bool cHeadMgr::CheckLocalGravityLimits(const Acceleration& gravity)
{
    return cHeadPress::isWithinLimits(HEAD_PRESSURE_GRAVITY, gravity.get_double(M_PER_S2));
}

Acceleration cHeadMgr::GetLocalGravity()
{
    // Preset with standard gravity, which remains the answer if Restore() leaves the variable
    // untouched.
    double value = cHeadPress::STANDARD_GRAVITY;
    powerOn.Restore(ePowerOn::REFERENCE_LEVEL_LOCAL_GRAVITY, &value);
    return Acceleration(value, M_PER_S2);
}

// ---- Model -------------------------------------------------------------------------------------

Ui::eModelType cHeadMgr::GetModelTypeEnum(const std::string& text)
{
    // Either text is enough for a match; second is null for models known by one text. Every entry
    // with a null second depends on the null test in the loop, since find() must not be given a
    // null pointer.
    struct sPattern
    {
        const char* first;
        const char* second;
        Ui::eModelType model;
    };
    static constexpr sPattern patterns[] = {
        {"720", nullptr, Ui::MODEL_LEGACY_720},        {"721", nullptr, Ui::MODEL_LEGACY_721},
        {"740", nullptr, Ui::MODEL_LEGACY_740},        {"760", nullptr, Ui::MODEL_LEGACY_760},
        {"KLT2600G", "ONLY", Ui::MODEL_KLT2600G},      {"KLT2600A", "BOTH", Ui::MODEL_KLT2600A},
    };
    // The first match in table order wins, wherever it stands in the text, so an entry's position
    // matters when a text holds two patterns. The search respects case: "KLT2600A" and a text with
    // "BOTH" give the same model, "both" gives none.
    for (const sPattern& p : patterns)
        if (text.find(p.first) != std::string::npos || (p.second != nullptr && text.find(p.second) != std::string::npos))
            return p.model;
    return Ui::MODEL_NONE;
}

bool cHeadMgr::SetModelType(eHead head, Ui::eModelType model)
{
    return isValidHead(head) && getHead(head).setModelType(model) != 0;
}

bool cHeadMgr::SetModelType(eHead head, const std::string& model)
{
    const Ui::eModelType type = GetModelTypeEnum(model);
    // Unknown text is refused before the head is touched, so the former model stays.
    return type != Ui::MODEL_NONE && SetModelType(head, type);
}

std::string cHeadMgr::GetModelTypeString(eHead head)
{
    return isValidHead(head) ? getHead(head).getModelTypeString() : std::string();
}

// ---- Serial numbers ----------------------------------------------------------------------------

std::string cHeadMgr::GetSerialNumberString(eHead head)
{
    return isValidHead(head) ? getHead(head).getSerialNumber() : std::string();
}

bool cHeadMgr::CheckPistonCylinderSerialNumberString(const std::string& serial)
{
    // Limits the length alone; characters are not examined here. The setter trims first, so blanks
    // around the serial do not count towards the eight.
    return serial.size() <= SERIAL_MAX;
}

bool cHeadMgr::SetPistonCylinderSerialNumberString(eHead head, const std::string& serial)
{
    std::string kept;
    return isValidHead(head) && TakeHeadFileText(serial, kept) && CheckPistonCylinderSerialNumberString(kept) &&
           getHead(head).setPistonCylinderSerialNumber(kept) != 0;
}

std::string cHeadMgr::GetPistonCylinderSerialNumberString(eHead head)
{
    return isValidHead(head) ? getHead(head).getPistonCylinderSerialNumber() : std::string();
}

bool cHeadMgr::CheckBaseSerialNumberString(const std::string& serial)
{
    const std::string cut = serial.substr(0, serial.find_first_of("\r\n"));
    // An empty serial is valid and means no base: transferPendingHeadParametersToActual() uses it
    // to clear the base of a new head.
    if (cut.empty())
        return true;
    cStringCvt cvt;
    cvt = cut;
    // The length is measured after the cut, so "BASE1234\r\n" passes with its eight characters.
    return cut.size() <= SERIAL_MAX && cvt.isAlphaNumeric();
}

std::string cHeadMgr::GetBaseSerialNumberString(eHead head)
{
    return isValidHead(head) ? getHead(head).getBaseSerialNumber() : std::string();
}

bool cHeadMgr::isMatchedBase(eHead head, PType type)
{
    return isValidHead(head, type) && getHead(head).getUncertainty(type).getMatchedBaseAndHead();
}

// ---- Range and native type ---------------------------------------------------------------------

double cHeadMgr::GetRangeLowerLimit(PressureUnits)
{
    return 0.0;
}

double cHeadMgr::GetRangeUpperLimit(PressureUnits units)
{
    // A unit that is not a Kn unit is answered in bar. SetRange() makes the same choice for its
    // value, so the two must stay in step or a number in one unit would be compared with a limit
    // in another.
    return Pressure(RANGE_UPPER_BAR, BAR, DIFFERENTIAL).get_double(CheckKnUnits(units) ? units : BAR, DIFFERENTIAL);
}

bool cHeadMgr::CheckRangeLimits(double value, PressureUnits units)
{
    return Within(value, GetRangeLowerLimit(units), GetRangeUpperLimit(units));
}

std::string cHeadMgr::GetRangeString(eHead head)
{
    return isValidHead(head) ? getHead(head).getRangeString() : std::string();
}

std::string cHeadMgr::GetNativeRangeString(eSource source, eHead head)
{
    return isValidHead(head) ? getHead(head).getNativeRangeString(source) : std::string();
}

std::string cHeadMgr::GetShortNativeRangeString(eHead head)
{
    return isValidHead(head) ? getHead(head).getShortNativeRangeString() : std::string();
}

bool cHeadMgr::SetNativePressureType(eHead head, PType type)
{
    return isValidHead(head) && getHead(head).setNativePressureType(type) != 0;
}

// ---- Uncertainty -------------------------------------------------------------------------------

bool cHeadMgr::CheckNominalUncertaintyLimits(double ppm)
{
    return std::isfinite(ppm) && ppm >= GetNominalUncertaintyLowerLimit() && ppm <= GetNominalUncertaintyUpperLimit();
}

double cHeadMgr::GetNominalUncertainty(eHead head, PType type, bool requireMatched)
{
    // An invalid head or type answers 50 ppm, a plausible number and not an error mark; a caller
    // that needs to know must check the head itself. The text getter below answers "" instead.
    return isValidHead(head, type) ? getHead(head).getNominalUncertainty(type, requireMatched) : 50.0;
}

std::string cHeadMgr::GetNominalUncertaintyString(eSource source, eHead head, PType type, bool requireMatched)
{
    return isValidHead(head, type) ? Localised(GetNominalUncertainty(head, type, requireMatched), 3, 1, source)
                                   : std::string();
}

bool cHeadMgr::CheckUncertaintyCutoffLimits(double fraction)
{
    // Accepts 0, but SetUncertaintyCutoff() then rounds to two decimals and refuses a result of 0:
    // 0.004 passes here and is refused there, while 0.006 is kept as 0.01.
    return std::isfinite(fraction) && fraction >= 0.0 && fraction <= 1.0;
}

double cHeadMgr::GetUncertaintyCutoff(eHead head, PType type)
{
    // A fraction like the values the check above accepts: the fallback 0.1 is a tenth, not 0.1
    // percent.
    return isValidHead(head, type) ? getHead(head).getUncertainty(type).getUncertaintyCutoff() : 0.1;
}

bool cHeadMgr::SetUncertaintyUseBaro(bool use)
{
    // Each pressure type has its own uncertainty, and all three must agree on the barometer. The
    // call stands before && ok so that a refusal by one type does not skip the rest. The two
    // setters below work alike.
    bool ok = true;
    for (const PType type : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
        ok = getCurrentHead().getUncertainty(type).setUseBaro(use) && ok;
    return ok;
}

bool cHeadMgr::SetUncertaintyBaroDquartz(bool dquartz)
{
    bool ok = true;
    for (const PType type : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
        ok = getCurrentHead().getUncertainty(type).setBaroDquartz(dquartz) && ok;
    return ok;
}

bool cHeadMgr::SetUncertaintyBaroReading(const Pressure& reading)
{
    // Converted once as a barometer reading, so the three uncertainties receive the same number in
    // bar.
    const double bar = reading.get_double(BAR, BAROMETER);
    bool ok = true;
    for (const PType type : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
        ok = getCurrentHead().getUncertainty(type).setBaroReading(bar) && ok;
    return ok;
}

std::string cHeadMgr::GetUncertaintyString()
{
    cHead& head = getCurrentHead();
    const cUncertainty& u = head.getUncertainty();
    const PressureUnits units = head.getUnits();
    // The calculated uncertainty is in bar; it is shown in the head's display unit. The
    // differential type keeps the conversion a scaling, as an uncertainty has no reference
    // pressure.
    const double value = Pressure(u.getCalculatedUncertainty(), BAR, DIFFERENTIAL).get_double(units, DIFFERENTIAL);
    const unsigned d = u.getFractionalDigits(units);
    // The decimals follow the unit, and the width grows with them: 4 decimals give a width of 5.
    return Localised(value, d + 1, d, SOURCE_LOCAL);
}

// ---- Certificate and date of calibration -------------------------------------------------------

bool cHeadMgr::CheckCertificateString(const std::string& text)
{
    // Exactly 16 characters still pass; an '@' is refused wherever it stands in the text.
    return text.size() <= CERTIFICATE_MAX && text.find('@') == std::string::npos;
}

bool cHeadMgr::SetCertificateString(eHead head, PType type, const std::string& text)
{
    std::string kept;
    // Trimmed before the check, so surrounding blanks do not use up the 16 characters, and the
    // checked text is the one stored.
    return isValidHead(head, type) && TakeHeadFileText(text, kept) && CheckCertificateString(kept) &&
           getHead(head).setCertificate(type, kept) != 0;
}

std::string cHeadMgr::GetCertificateString(eHead head, PType type)
{
    return isValidHead(head, type) ? getHead(head).getCertificate(type) : std::string();
}

bool cHeadMgr::SetDateOfCalString(eHead head, PType type, const std::string& text)
{
    // Unlike the certificate, the date is passed on as given: its acceptance is left to the head's
    // setter.
    return isValidHead(head, type) && getHead(head).setDateOfCal(type, text) != 0;
}

std::string cHeadMgr::GetDateOfCalString(eHead head, PType type)
{
    return isValidHead(head, type) ? getHead(head).getDateOfCal(type) : std::string();
}

// ---- Motor -------------------------------------------------------------------------------------

const std::pair<Ui::eMotorType, bool>& cHeadMgr::GetMotorTypeEnum(const std::string& text)
{
    // The answer lives in one static that the next call overwrites, so a caller that keeps it must
    // copy it, as SetMotorType() does. The bool tells whether the text named a motor.
    static std::pair<Ui::eMotorType, bool> answer;
    cStringCvt cvt;
    cvt = text;
    const std::string upper = cvt.GetStringUpper();
    // The order of the two searches does not matter, since "BRUSHLESS" does not contain "BRUSHED".
    // Text with neither gives brushless with false, so the type alone does not show that the text
    // was unknown.
    if (upper.find("BRUSHED") != std::string::npos)
        answer = {Ui::MOTOR_BRUSHED, true};
    else if (upper.find("BRUSHLESS") != std::string::npos)
        answer = {Ui::MOTOR_BRUSHLESS, true};
    else
        answer = {Ui::MOTOR_BRUSHLESS, false};
    return answer;
}

bool cHeadMgr::SetMotorType(eHead head, Ui::eMotorType type, bool apply)
{
    if (!isValidHead(head))
        return false;
    cHead& record = getHead(head);
    record.setMotorType(type);
    if (!apply)
        return true;
    // Limit and speed are both read before either is set again.
    const unsigned limit = record.getMotorLimit();
    const unsigned speed = record.getMotorSpeed();
    const bool limitTaken = SetMotorLimit(limit);
    const bool speedTaken = SetMotorSpeed(speed);
    // Each setter has already run by now, so a refused limit does not keep the speed from being
    // applied. The motor type stays changed even when this answers false.
    return limitTaken && speedTaken;
}

bool cHeadMgr::SetMotorType(eHead head, const std::string& type, bool apply)
{
    const std::pair<Ui::eMotorType, bool> named = GetMotorTypeEnum(type);
    return named.second && SetMotorType(head, named.first, apply);
}

std::string cHeadMgr::GetMotorTypeString(eHead head)
{
    return isValidHead(head) ? getHead(head).getMotorTypeString() : std::string();
}

bool cHeadMgr::SetMotorLimit(eHead head, unsigned mA)
{
    if (!isValidHead(head) || !CheckMotorLimitLimits(mA))
        return false;
    // The board first: a limit it does not take must not stay in the head.
    if (!cHeadMgrBoard::Get().setMotorLimit(mA))
        return false;
    return getHead(head).setMotorLimit(mA) != 0;
}

bool cHeadMgr::SetMotorSpeed(eHead head, unsigned percent)
{
    if (!isValidHead(head) || !CheckMotorSpeedLimits(percent))
        return false;
    // Same order as for the limit: if the board refuses, the head keeps its former speed and still
    // describes what the board was last given.
    if (!cHeadMgrBoard::Get().setMotorSpeed(percent))
        return false;
    return getHead(head).setMotorSpeed(percent) != 0;
}

std::string cHeadMgr::GetMotorLimitString(eHead head)
{
    return isValidHead(head) ? getHead(head).getMotorLimitString() : std::string();
}

std::string cHeadMgr::GetMotorLimitShortString(eHead head)
{
    return isValidHead(head) ? getHead(head).getMotorLimitShortString() : std::string();
}

std::string cHeadMgr::GetMotorSpeedString(eHead head)
{
    return isValidHead(head) ? getHead(head).getMotorSpeedString() : std::string();
}

std::string cHeadMgr::GetMotorSpeedShortString(eHead head)
{
    return isValidHead(head) ? getHead(head).getMotorSpeedShortString() : std::string();
}
