// Head data files: the text of a head record, its version check and its reader.
#include "instrument/main/head-data-file.h"

#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/sensor/number-text.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/log.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace
{
constexpr unsigned HEADER_ITEMS = 29;
constexpr unsigned SET_LINES = 31; // 11 true values, 10 slopes, 10 intercepts
constexpr unsigned TRUE_VALUES = 11;
constexpr unsigned SEGMENTS = 10;

// The word of each pressure type in the keys, and the prefixes of its six linearity runs.
struct sTypeKeys
{
    PType type;
    const char* unc;
    const char* cutoff;
    const char* cert;
    const char* doc;
    const char* lseg;
    const char* lslp;
    const char* lint;
    const char* flseg;
    const char* flslp;
    const char* flint;
};

const std::array<sTypeKeys, 3> TYPE_KEYS{{
    {GAUGE, szHEAD_PARAM_GAUGE_UNC, szHEAD_PARAM_GAUGE_UNC_CUTOFF, szHEAD_PARAM_GAUGE_CERT, szHEAD_PARAM_GAUGE_DOC,
     szHEAD_PARAM_GAUGE_LSEG, szHEAD_PARAM_GAUGE_LSLP, szHEAD_PARAM_GAUGE_LINT, szHEAD_PARAM_GAUGE_FLSEG,
     szHEAD_PARAM_GAUGE_FLSLP, szHEAD_PARAM_GAUGE_FLINT},
    {ABSOLUTE, szHEAD_PARAM_ABSOLUTE_UNC, szHEAD_PARAM_ABSOLUTE_UNC_CUTOFF, szHEAD_PARAM_ABSOLUTE_CERT,
     szHEAD_PARAM_ABSOLUTE_DOC, szHEAD_PARAM_ABSOLUTE_LSEG, szHEAD_PARAM_ABSOLUTE_LSLP, szHEAD_PARAM_ABSOLUTE_LINT,
     szHEAD_PARAM_ABSOLUTE_FLSEG, szHEAD_PARAM_ABSOLUTE_FLSLP, szHEAD_PARAM_ABSOLUTE_FLINT},
    {BI_DIRECTIONAL, szHEAD_PARAM_BIDIRECTIONAL_UNC, szHEAD_PARAM_BIDIRECTIONAL_UNC_CUTOFF,
     szHEAD_PARAM_BIDIRECTIONAL_CERT, szHEAD_PARAM_BIDIRECTIONAL_DOC, szHEAD_PARAM_BIDIRECTIONAL_LSEG,
     szHEAD_PARAM_BIDIRECTIONAL_LSLP, szHEAD_PARAM_BIDIRECTIONAL_LINT, szHEAD_PARAM_BIDIRECTIONAL_FLSEG,
     szHEAD_PARAM_BIDIRECTIONAL_FLSLP, szHEAD_PARAM_BIDIRECTIONAL_FLINT},
}};

const char* TypeText(PType type)
{
    static const char* const texts[] = {"GAUGE", "ABSOLUTE", "BI DIRECTIONAL", "DIFFERENTIAL", "BAROMETER", "RATE"};
    const unsigned i = static_cast<unsigned>(type);
    return i < sizeof texts / sizeof texts[0] ? texts[i] : "";
}

std::string Sci17(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17E", value);
    return text;
}

std::string Fixed(double value, unsigned width, unsigned decimals)
{
    cStringCvt cvt;
    cvt = value; // rounds to 9 significant digits first
    return cvt.GetFixedPointString(width, decimals, SOURCE_SYSTEM);
}

void UpperCase(std::string& text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

void Line(std::string& out, const char* key, const std::string& value)
{
    out += key;
    out += szHEAD_PARAM_DELIMITER;
    out += value;
    out += '\n';
}

void TableLines(std::string& out, const sTypeKeys& keys, bool factory, cLinearity& table)
{
    const std::string seg = factory ? keys.flseg : keys.lseg;
    const std::string slp = factory ? keys.flslp : keys.lslp;
    const std::string intercept = factory ? keys.flint : keys.lint;
    for (unsigned i = 0; i < TRUE_VALUES; ++i)
        Line(out, (seg + std::to_string(i + 1)).c_str(), Sci17(table.getTrueValue(i)));
    for (unsigned i = 0; i < SEGMENTS; ++i)
        Line(out, (slp + std::to_string(i + 1)).c_str(), Sci17(table.getSlope(i)));
    for (unsigned i = 0; i < SEGMENTS; ++i)
        Line(out, (intercept + std::to_string(i + 1)).c_str(), Sci17(table.getIntercept(i)));
}

bool Has(const std::string& key, const char* word)
{
    return key.find(word) != std::string::npos;
}

std::string TextValue(const std::string& raw)
{
    cStringCvt cvt;
    cvt = raw;
    return cvt.GetStringTrimmed();
}

double NumberValue(const std::string& raw)
{
    cStringCvt cvt;
    cvt = raw;
    return cvt.GetDouble();
}

unsigned UnsignedValue(const std::string& raw)
{
    cStringCvt cvt;
    cvt = raw;
    return cvt.GetUnsigned();
}

const std::string& InstrumentSerial()
{
    static const std::string none;
    return cObjects::instrumentMgr != nullptr ? cObjects::instrumentMgr->getSerialNumber() : none;
}

// The header items, each counted once however often its line occurs.
enum eHeaderItem : unsigned
{
    H_FILE_VERSION,
    H_NAME,
    H_MODEL,
    H_HSN,
    H_PCSN,
    H_BASESN,
    H_TYPE,
    H_KNU,
    H_LAMBDA,
    H_DENSITY,
    H_TC,
    H_UNC,        // + type
    H_CUTOFF = 14, // + type
    H_CERT = 17,   // + type
    H_DOC = 20,    // + type
    H_MOTOR = 23,
    H_MLIMIT,
    H_MSPEED,
    H_RANGE,
    H_KNA,
    H_KNG
};
static_assert(H_KNG + 1 == HEADER_ITEMS, "29 header items");
} // namespace

// ---- Writing -------------------------------------------------------------------------------------

std::string cHeadMgr::GetHeadData(cHead& head)
{
    if (head.getFileVersion() != 1.0)
        head.setFileVersion(1.0);

    std::string out;
    out.reserve(12000);
    Line(out, szHEAD_PARAM_FILE_VERSION, Fixed(head.getFileVersion(), 4, 1));
    Line(out, szHEAD_PARAM_NAME, head.getName());
    Line(out, szHEAD_PARAM_MODEL, head.getModelTypeString());
    Line(out, szHEAD_PARAM_HSN, head.getSerialNumber());
    Line(out, szHEAD_PARAM_PCSN, head.getPistonCylinderSerialNumber());
    Line(out, szHEAD_PARAM_BASE_SN, head.getBaseSerialNumber());
    Line(out, szHEAD_PARAM_TYPE, TypeText(head.getNativePressureType()));
    Line(out, szHEAD_PARAM_MOTOR, head.getMotorTypeString());
    Line(out, szHEAD_PARAM_MLIMIT, head.getMotorLimitShortString());
    Line(out, szHEAD_PARAM_MSPEED, head.getMotorSpeedShortString());
    Line(out, szHEAD_PARAM_RANGE, Sci17(head.getRange().get_double(head.getKnUnits(), DIFFERENTIAL)));
    Line(out, szHEAD_PARAM_KNU, head.getKnUnitsString());
    Line(out, szHEAD_PARAM_KNA, Sci17(head.getKn(ABSOLUTE)));
    Line(out, szHEAD_PARAM_KNG, Sci17(head.getKn(GAUGE)));
    Line(out, szHEAD_PARAM_LAMBDA, Sci17(head.getLambda()));
    Line(out, szHEAD_PARAM_TC, Sci17(head.getPistonTC()));
    Line(out, szHEAD_PARAM_DENSITY, Sci17(head.getPistonMassDensity()));

    for (const sTypeKeys& keys : TYPE_KEYS)
    {
        Line(out, keys.unc, Fixed(head.getNominalUncertainty(keys.type, false), 3, 1));
        Line(out, keys.cutoff, Fixed(head.getUncertainty(keys.type).getUncertaintyCutoff(), 4, 2));
        Line(out, keys.cert, head.getCertificate(keys.type));
        Line(out, keys.doc, head.getDateOfCal(keys.type));
    }
    for (const sTypeKeys& keys : TYPE_KEYS)
    {
        head.AllowNonNativeLinearity(true);
        TableLines(out, keys, false, head.getLinearity(keys.type));
        head.AllowNonNativeLinearity(false);
        head.AllowNonNativeLinearity(true);
        TableLines(out, keys, true, head.getFactoryLinearity(keys.type));
        head.AllowNonNativeLinearity(false);
    }
    UpperCase(out);
    return out;
}

// ---- Version -------------------------------------------------------------------------------------

bool cHeadMgr::isHeadFileRecognizedVersion(const std::string& text)
{
    const size_t end = text.find('\n');
    if (end == std::string::npos)
        return false;
    const std::string first = text.substr(0, end);
    unsigned major = 0;
    unsigned minor = 0;
    char separator = 0;
    const std::string pattern = std::string(szHEAD_PARAM_FILE_VERSION) + szHEAD_PARAM_DELIMITER + "%u%c%u";
    if (std::sscanf(first.c_str(), pattern.c_str(), &major, &separator, &minor) != 3)
        return false;
    return major == 1 && (separator == '.' || separator == ',') && minor == 0;
}

// ---- Reading -------------------------------------------------------------------------------------

int cHeadMgr::UpdateHeadDataFileLinearityCoefficient(cHead& head, const std::string& prefix, const stLineStrings& line)
{
    PType type;
    if (Has(prefix, "GAUGE"))
        type = GAUGE;
    else if (Has(prefix, "BIDIRECTIONAL"))
        type = BI_DIRECTIONAL;
    else if (Has(prefix, "ABSOLUTE"))
        type = ABSOLUTE;
    else
        return 0;
    const bool slope = Has(prefix, "SLP");
    const bool intercept = !slope && Has(prefix, "INT");
    const bool factory = Has(prefix, "_FL");

    const size_t at = line.key.find(prefix);
    if (at == std::string::npos)
        return 0;
    const std::string rest = line.key.substr(at + prefix.size());
    if (rest.empty() || !std::isdigit(static_cast<unsigned char>(rest[0])))
        return 0;
    const unsigned index = UnsignedValue(rest);
    const unsigned maximum = (slope || intercept) ? SEGMENTS : TRUE_VALUES;
    if (index == 0 || index > maximum)
        return 0;

    // A value without a number would read as 0, a slope that zeroes every pressure.
    if (!StartsWithNumber(line.value))
        return 0;
    const double value = NumberValue(line.value);
    head.AllowNonNativeLinearity(true);
    cLinearity& table = factory ? head.getFactoryLinearity(type) : head.getLinearity(type);
    head.AllowNonNativeLinearity(false);
    if (slope)
        return table.setSlope(index - 1, value) ? 1 : 0;
    if (intercept)
        return table.setIntercept(index - 1, value) ? 1 : 0;
    return table.setTrueValue(index - 1, value) ? 1 : 0;
}

int cHeadMgr::UpdateHeadDataFileLinearityCoefficient(eHead head, const std::string& prefix, const stLineStrings& line)
{
    if (head > EDIT_HEAD)
        return 0;
    return UpdateHeadDataFileLinearityCoefficient(getHead(head), prefix, line);
}

const cHeadMgr::stParseHead& cHeadMgr::parseHeadDataFile(const std::string& text, bool smartHead,
                                                         const std::string& fileName)
{
    stParseHead& result = parseResult;
    result.head = cHead();
    result.head.constructData();
    result.head.initialize();
    result.isValid = true;
    result.errorCode = ERR_NONE;
    cHead& head = result.head;
    const std::string source = smartHead ? std::string("SmartHead") : fileName;

    bool read = false;
    if (!cFileSystem::isMD5ChecksumValid(text))
    {
        result.isValid = false;
        result.errorCode = ERR_FILE_CHECK;
        log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "HDF:%s MD5 invalid\n", source.c_str());
    }
    else if (!isHeadFileRecognizedVersion(text))
    {
        result.isValid = false;
        result.errorCode = ERR_HDF_VERSION_UNRECOGNIZED;
        log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "HDF:%s File version invalid\n", source.c_str());
    }
    else
        read = true;

    if (read)
    {
        std::string upper = text;
        UpperCase(upper);

        std::bitset<HEADER_ITEMS> accepted;
        // gauge customer, gauge factory, absolute customer, absolute factory
        std::array<std::bitset<SET_LINES>, 4> setLines;
        bool modelSeen = false;
        bool knuSeen = false;
        bool rangeSeen = false;
        bool knaSeen = false;
        bool kngSeen = false;
        bool rangeApplied = false;
        bool knaApplied = false;
        bool kngApplied = false;
        double rangeValue = 0.0;
        double knaValue = 0.0;
        double kngValue = 0.0;
        // A slope or intercept that is not a finite number in any table, the bidirectional
        // ones included: the head could not measure through it.
        bool unmeasurable = false;

        auto failed = [](const std::string& key, const std::string& value) {
            log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "Failed loading : %s with data: %s\n",
                        key.c_str(), value.c_str());
        };
        auto count = [&](unsigned item, bool taken, const stLineStrings& line) {
            if (taken)
                accepted.set(item);
            else
                failed(line.key, line.value);
        };
        // A linearity line counts for its set and position once; before the range is in place
        // it counts nothing, as storing the range puts the tables back to their defaults.
        auto linearity = [&](const stLineStrings& line, unsigned set, const std::array<const char*, 3>& prefixes) {
            for (unsigned kind = 0; kind < 3; ++kind)
            {
                if (!Has(line.key, prefixes[kind]))
                    continue;
                if (kind > 0 && !(StartsWithNumber(line.value) && std::isfinite(NumberValue(line.value))))
                    unmeasurable = true;
                if (UpdateHeadDataFileLinearityCoefficient(head, prefixes[kind], line) == 0)
                {
                    failed(line.key, line.value);
                    return;
                }
                if (set < setLines.size() && rangeApplied)
                {
                    const std::string rest = line.key.substr(line.key.find(prefixes[kind]) + std::string(prefixes[kind]).size());
                    const unsigned index = UnsignedValue(rest) - 1;
                    const unsigned position = kind == 0 ? index : TRUE_VALUES + (kind - 1) * SEGMENTS + index;
                    setLines[set].set(position);
                }
                return;
            }
        };

        size_t begin = 0;
        for (size_t end = upper.find('\n'); end != std::string::npos; begin = end + 1, end = upper.find('\n', begin))
        {
            const std::string raw = upper.substr(begin, end - begin);
            const size_t colon = raw.find(':');
            if (colon == std::string::npos)
                continue;
            const stLineStrings line{raw.substr(0, colon), raw.substr(colon + 1)};
            const std::string& key = line.key;
            const std::string value = TextValue(line.value);

            if (Has(key, szHEAD_PARAM_FILE_VERSION))
                count(H_FILE_VERSION, head.setFileVersion(NumberValue(line.value)) != 0, line);
            else if (Has(key, szHEAD_PARAM_NAME))
                count(H_NAME, head.setName(value) != 0, line);
            else if (Has(key, szHEAD_PARAM_MODEL))
            {
                const Ui::eModelType model = GetModelTypeEnum(value);
                const bool taken = model != Ui::MODEL_NONE && head.setModelType(model) != 0;
                modelSeen = modelSeen || taken;
                count(H_MODEL, taken, line);
            }
            else if (Has(key, szHEAD_PARAM_HSN))
                count(H_HSN, isValidSerialNumberString(value) && head.setSerialNumber(value) != 0, line);
            else if (Has(key, szHEAD_PARAM_PCSN))
            {
                if (!CheckPistonCylinderSerialNumberString(value) || head.setPistonCylinderSerialNumber(value) == 0)
                    failed(key, line.value);
                accepted.set(H_PCSN);
            }
            else if (Has(key, szHEAD_PARAM_BASE_SN))
                count(H_BASESN,
                      CheckBaseSerialNumberString(value) && head.setBaseSerialNumber(value, InstrumentSerial()) != 0,
                      line);
            else if (Has(key, szHEAD_PARAM_TYPE))
                accepted.set(H_TYPE);
            else if (Has(key, szHEAD_PARAM_RANGE))
            {
                if (!rangeApplied)
                    rangeValue = NumberValue(line.value);
                rangeSeen = true;
            }
            else if (Has(key, szHEAD_PARAM_KNU))
            {
                const PressureUnits units = Pressure::get_units(value);
                const bool taken = CheckKnUnits(units) && head.setKnUnits(units) != 0;
                knuSeen = knuSeen || taken;
                count(H_KNU, taken, line);
            }
            else if (Has(key, szHEAD_PARAM_KNA))
            {
                if (!knaApplied)
                    knaValue = NumberValue(line.value);
                knaSeen = true;
            }
            else if (Has(key, szHEAD_PARAM_KNG))
            {
                if (!kngApplied)
                    kngValue = NumberValue(line.value);
                kngSeen = true;
            }
            else if (Has(key, szHEAD_PARAM_LAMBDA))
            {
                const double v = NumberValue(line.value);
                count(H_LAMBDA, CheckLambdaLimits(v) && head.setLambda(v) != 0, line);
            }
            else if (Has(key, szHEAD_PARAM_DENSITY))
            {
                const double v = NumberValue(line.value);
                count(H_DENSITY, CheckPistonMassDensityLimits(v) && head.setPistonMassDensity(v) != 0, line);
            }
            else if (Has(key, szHEAD_PARAM_TC))
            {
                const double v = NumberValue(line.value);
                count(H_TC, CheckPistonTCLimits(v) && head.setPistonTC(v) != 0, line);
            }
            else
            {
                bool matched = false;
                for (unsigned t = 0; t < TYPE_KEYS.size() && !matched; ++t)
                {
                    const sTypeKeys& keys = TYPE_KEYS[t];
                    if (Has(key, keys.unc) && !Has(key, keys.cutoff))
                    {
                        const double v = NumberValue(line.value);
                        count(H_UNC + t, CheckNominalUncertaintyLimits(v) && head.setNominalUncertainty(keys.type, v) != 0,
                              line);
                        matched = true;
                    }
                }
                for (unsigned t = 0; t < TYPE_KEYS.size() && !matched; ++t)
                {
                    const sTypeKeys& keys = TYPE_KEYS[t];
                    if (Has(key, keys.cutoff))
                    {
                        const double v = NumberValue(line.value);
                        count(H_CUTOFF + t,
                              CheckUncertaintyCutoffLimits(v) && head.getUncertainty(keys.type).setUncertaintyCutoff(v),
                              line);
                        matched = true;
                    }
                }
                for (unsigned t = 0; t < TYPE_KEYS.size() && !matched; ++t)
                {
                    const sTypeKeys& keys = TYPE_KEYS[t];
                    if (Has(key, keys.cert))
                    {
                        count(H_CERT + t, CheckCertificateString(value) && head.setCertificate(keys.type, value) != 0,
                              line);
                        matched = true;
                    }
                }
                for (unsigned t = 0; t < TYPE_KEYS.size() && !matched; ++t)
                {
                    const sTypeKeys& keys = TYPE_KEYS[t];
                    if (Has(key, keys.doc))
                    {
                        count(H_DOC + t, head.setDateOfCal(keys.type, value) != 0, line);
                        matched = true;
                    }
                }
                if (!matched && Has(key, szHEAD_PARAM_MOTOR))
                {
                    const std::pair<Ui::eMotorType, bool> motor = GetMotorTypeEnum(value);
                    count(H_MOTOR, motor.second && head.setMotorType(motor.first) != 0, line);
                }
                else if (!matched && Has(key, szHEAD_PARAM_MLIMIT))
                {
                    const unsigned v = UnsignedValue(line.value);
                    count(H_MLIMIT, CheckMotorLimitLimits(v) && head.setMotorLimit(v) != 0, line);
                }
                else if (!matched && Has(key, szHEAD_PARAM_MSPEED))
                {
                    const unsigned v = UnsignedValue(line.value);
                    count(H_MSPEED, CheckMotorSpeedLimits(v) && head.setMotorSpeed(v) != 0, line);
                }
                else if (!matched)
                {
                    for (unsigned t = 0; t < TYPE_KEYS.size(); ++t)
                    {
                        const sTypeKeys& keys = TYPE_KEYS[t];
                        const unsigned set = t < 2 ? t * 2 : 99;
                        if (Has(key, keys.lseg) || Has(key, keys.lslp) || Has(key, keys.lint))
                        {
                            linearity(line, set, {keys.lseg, keys.lslp, keys.lint});
                            break;
                        }
                        if (Has(key, keys.flseg) || Has(key, keys.flslp) || Has(key, keys.flint))
                        {
                            linearity(line, t < 2 ? set + 1 : 99, {keys.flseg, keys.flslp, keys.flint});
                            break;
                        }
                    }
                }
            }

            // The values that wait for others.
            if (!rangeApplied && rangeSeen && knuSeen && modelSeen)
            {
                const Pressure range(rangeValue, head.getCalUnits(), head.getNativePressureType());
                if (CheckRangeLimits(rangeValue, head.getCalUnits()) && head.setRange(range) != 0)
                {
                    rangeApplied = true;
                    accepted.set(H_RANGE);
                    for (auto& set : setLines)
                        set.reset();
                }
                else
                    failed("SetRange", line.value);
            }
            if (rangeApplied && knaSeen && !knaApplied)
            {
                knaApplied = CheckKnLimits(head, knaValue) && head.setKn(ABSOLUTE, knaValue) != 0;
                if (knaApplied)
                    accepted.set(H_KNA);
                else
                    failed("KnAbs", line.value);
            }
            if (rangeApplied && kngSeen && !kngApplied)
            {
                kngApplied = CheckKnLimits(head, kngValue) && head.setKn(GAUGE, kngValue) != 0;
                if (kngApplied)
                    accepted.set(H_KNG);
                else
                    failed("KnGauge", line.value);
            }
        }

        static const char* const setNames[] = {"GAUGE", "GAUGE FACTORY", "ABSOLUTE", "ABSOLUTE FACTORY"};
        bool reset = false;
        for (unsigned set = 0; set < setLines.size(); ++set)
        {
            const unsigned found = static_cast<unsigned>(setLines[set].count());
            if (found >= SET_LINES)
                continue;
            log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "%s file error desired:%u found:%u\n",
                        setNames[set], SET_LINES, found);
            const PType type = set < 2 ? GAUGE : ABSOLUTE;
            head.AllowNonNativeLinearity(true);
            cLinearity& table = (set % 2 == 0) ? head.getLinearity(type) : head.getFactoryLinearity(type);
            head.AllowNonNativeLinearity(false);
            table.setDefaultAll();
            reset = true;
        }
        const unsigned headerCount = static_cast<unsigned>(accepted.count());
        if (reset || headerCount < HEADER_ITEMS || unmeasurable)
        {
            log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__,
                        "HDF SN:%s saved while loading ow:%d p:%d lp:%d nf:%d\r\n", head.getSerialNumber().c_str(),
                        reset ? 1 : 0, static_cast<int>(headerCount), static_cast<int>(HEADER_ITEMS),
                        unmeasurable ? 1 : 0);
            result.errorCode = ERR_FILE_CORRUPT;
            result.isValid = false;
        }
    }

    // Plausibility runs whatever came before; it never refuses the file.
    for (const PType type : {GAUGE, ABSOLUTE})
    {
        head.AllowNonNativeLinearity(true);
        const bool customer = head.getLinearity(type).isActiveSlopeIntReasonable();
        head.AllowNonNativeLinearity(false);
        const bool factory = head.getFactoryLinearity(type).isActiveSlopeIntReasonable();
        const std::pair<bool, const char*> checks[] = {{customer, "Head:%s Slope Int Fail"},
                                                       {factory, "Head:%s Factory Slope Int Fail"}};
        for (const auto& check : checks)
        {
            if (check.first)
                continue;
            error.SetError(ERR_HEAD_LINEARITY_TOLERANCE, "SN:" + head.getSerialNumber(), true);
            error.Push();
            log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, check.second, head.getSerialNumber().c_str());
        }
    }

    head.setAbsoluteBase(cHeadMgrBoard::Get().hasAbsoluteBase());
    head.setSmartHead(smartHead);
    head.AllowNonNativeLinearity(false);
    return result;
}
