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
#include <cstring>

namespace
{
using stLineStrings = cHeadMgr::stLineStrings;

// A complete file gives each of these items at least once; the count is of distinct items, so a
// repeated line cannot make up for a missing one.
constexpr unsigned HEADER_ITEMS = 29;
constexpr unsigned SET_LINES = 31; // 11 true values, 10 slopes, 10 intercepts
constexpr unsigned TRUE_VALUES = 11;
// Ten segments lie between the eleven points, each with its own slope and intercept.
constexpr unsigned SEGMENTS = 10;

// The per-type keys in the order the writer emits them.
struct sTypeKeys
{
    PType type;
    const char* unc;
    const char* cutoff;
    const char* cert;
    const char* doc;
};

// Three rows of four keys give 12 lines. With the 17 single lines of GetHeadData they make up the
// 29 header items.
const std::array<sTypeKeys, 3> TYPE_KEYS{{
    {GAUGE, szHEAD_PARAM_GAUGE_UNC, szHEAD_PARAM_GAUGE_UNC_CUTOFF, szHEAD_PARAM_GAUGE_CERT, szHEAD_PARAM_GAUGE_DOC},
    {ABSOLUTE, szHEAD_PARAM_ABSOLUTE_UNC, szHEAD_PARAM_ABSOLUTE_UNC_CUTOFF, szHEAD_PARAM_ABSOLUTE_CERT,
     szHEAD_PARAM_ABSOLUTE_DOC},
    {BI_DIRECTIONAL, szHEAD_PARAM_BIDIRECTIONAL_UNC, szHEAD_PARAM_BIDIRECTIONAL_UNC_CUTOFF,
     szHEAD_PARAM_BIDIRECTIONAL_CERT, szHEAD_PARAM_BIDIRECTIONAL_DOC},
}};

// The three runs of a linearity set: 11 true values, 10 slopes, 10 intercepts.
enum eRun : unsigned
{
    // RunStart computes with these values, so slopes and intercepts must stay next to each other
    // and in this order.
    RUN_TRUE_VALUES,
    RUN_SLOPES,
    RUN_INTERCEPTS
};

// One run of one table. The writer emits the runs in this order, and the reader takes a key by
// the first prefix it contains, in the same order: customer before factory, true values before
// slopes before intercepts.
struct sLinearityKey
{
    const char* prefix; // the point or segment number from 1 follows it
    PType type;
    bool factory;
    eRun run;
};

// Six rows per type cover its customer and factory tables, 2 x 31 = 62 lines, so the three types
// take 186 lines in the file. UpdateHeadDataFileLinearityCoefficient works out type, table and run
// again from the words of the prefix, so a row's fields must agree with its prefix.
const sLinearityKey LINEARITY_KEYS[] = {
    {szHEAD_PARAM_GAUGE_LSEG, GAUGE, false, RUN_TRUE_VALUES},
    {szHEAD_PARAM_GAUGE_LSLP, GAUGE, false, RUN_SLOPES},
    {szHEAD_PARAM_GAUGE_LINT, GAUGE, false, RUN_INTERCEPTS},
    {szHEAD_PARAM_GAUGE_FLSEG, GAUGE, true, RUN_TRUE_VALUES},
    {szHEAD_PARAM_GAUGE_FLSLP, GAUGE, true, RUN_SLOPES},
    {szHEAD_PARAM_GAUGE_FLINT, GAUGE, true, RUN_INTERCEPTS},
    {szHEAD_PARAM_ABSOLUTE_LSEG, ABSOLUTE, false, RUN_TRUE_VALUES},
    {szHEAD_PARAM_ABSOLUTE_LSLP, ABSOLUTE, false, RUN_SLOPES},
    {szHEAD_PARAM_ABSOLUTE_LINT, ABSOLUTE, false, RUN_INTERCEPTS},
    {szHEAD_PARAM_ABSOLUTE_FLSEG, ABSOLUTE, true, RUN_TRUE_VALUES},
    {szHEAD_PARAM_ABSOLUTE_FLSLP, ABSOLUTE, true, RUN_SLOPES},
    {szHEAD_PARAM_ABSOLUTE_FLINT, ABSOLUTE, true, RUN_INTERCEPTS},
    {szHEAD_PARAM_BIDIRECTIONAL_LSEG, BI_DIRECTIONAL, false, RUN_TRUE_VALUES},
    {szHEAD_PARAM_BIDIRECTIONAL_LSLP, BI_DIRECTIONAL, false, RUN_SLOPES},
    {szHEAD_PARAM_BIDIRECTIONAL_LINT, BI_DIRECTIONAL, false, RUN_INTERCEPTS},
    {szHEAD_PARAM_BIDIRECTIONAL_FLSEG, BI_DIRECTIONAL, true, RUN_TRUE_VALUES},
    {szHEAD_PARAM_BIDIRECTIONAL_FLSLP, BI_DIRECTIONAL, true, RUN_SLOPES},
    {szHEAD_PARAM_BIDIRECTIONAL_FLINT, BI_DIRECTIONAL, true, RUN_INTERCEPTS},
};

unsigned RunLength(eRun run)
{
    return run == RUN_TRUE_VALUES ? TRUE_VALUES : SEGMENTS;
}

// Where a run's lines begin among the 31 lines of its set.
unsigned RunStart(eRun run)
{
    // True values take positions 0 to 10, slopes 11 to 20 and intercepts 21 to 30; for intercepts
    // the sum is 11 + 1 * 10 = 21.
    return run == RUN_TRUE_VALUES ? 0 : TRUE_VALUES + (run - RUN_SLOPES) * SEGMENTS;
}

double RunValue(const cLinearity& table, eRun run, unsigned i)
{
    if (run == RUN_TRUE_VALUES)
        return table.getTrueValue(i);
    return run == RUN_SLOPES ? table.getSlope(i) : table.getIntercept(i);
}

// A customer or factory table of the record, whatever its native type.
cLinearity& TableOf(cHead& head, PType type, bool factory)
{
    // The lookup may ask for a type that is not the head's own, so the switch is on just around
    // it. It is then set to false rather than to its earlier state, so a caller that had turned it
    // on must do so again.
    head.AllowNonNativeLinearity(true);
    cLinearity& table = factory ? head.getFactoryLinearity(type) : head.getLinearity(type);
    head.AllowNonNativeLinearity(false);
    return table;
}

const char* TypeText(PType type)
{
    static const char* const texts[] = {"GAUGE", "ABSOLUTE", "BI DIRECTIONAL", "DIFFERENTIAL", "BAROMETER", "RATE"};
    const unsigned i = static_cast<unsigned>(type);
    // The enum's number picks the text, so the array must follow the order of PType; a number past
    // the last entry gives an empty text.
    return i < sizeof texts / sizeof texts[0] ? texts[i] : "";
}

std::string Sci17(double value)
{
    // With 17 decimals a number has 18 significant digits, enough for a double to read back
    // unchanged; 1.0 becomes 1.00000000000000000E+00. The longest finite result has 25 characters,
    // well within the buffer.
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
    // The character goes through unsigned char because toupper is undefined for negative values,
    // which a plain char above 127 can have. The length stays the same.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

// Nothing is escaped, so a value must hold no newline. A colon in a value does no harm, as the
// reader splits at the first one and the keys have none.
void Line(std::string& out, const std::string& key, const std::string& value)
{
    out += key;
    out += szHEAD_PARAM_DELIMITER;
    out += value;
    out += '\n';
}

// This tests containment, not equality, so a key with extra text around the word still matches and
// the order of the key tables decides between several matches.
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

// A value without a number would read as 0, which lies within some keys' limits.
bool FiniteNumberValue(const std::string& raw, double& value)
{
    if (!StartsWithNumber(raw))
        return false;
    value = NumberValue(raw);
    // Infinity and NaN are refused too. The output has been written by then, so callers use it
    // only after a true answer.
    return std::isfinite(value);
}

unsigned UnsignedValue(const std::string& raw)
{
    cStringCvt cvt;
    cvt = raw;
    return cvt.GetUnsigned();
}

const std::string& InstrumentSerial()
{
    // The fallback is static so that the returned reference outlives the call when there is no
    // instrument manager.
    static const std::string none;
    return cObjects::instrumentMgr != nullptr ? cObjects::instrumentMgr->getSerialNumber() : none;
}

// Logging is the whole effect: a refused header line harms the result only if no other line
// supplies its item, which shows in the final count.
void Failed(const std::string& key, const std::string& value)
{
    log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "Failed loading : %s with data: %s\n", key.c_str(),
                value.c_str());
}

// The header items, each counted once however often its line occurs.
enum eHeaderItem : unsigned
{
    // Each value up to H_KNG is a bit position in sReading::accepted, so numbering must start at 0
    // and have no gaps.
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
    H_GAUGE_UNC,
    H_ABSOLUTE_UNC,
    H_BIDIRECTIONAL_UNC,
    H_GAUGE_CUTOFF,
    H_ABSOLUTE_CUTOFF,
    H_BIDIRECTIONAL_CUTOFF,
    H_GAUGE_CERT,
    H_ABSOLUTE_CERT,
    H_BIDIRECTIONAL_CERT,
    H_GAUGE_DOC,
    H_ABSOLUTE_DOC,
    H_BIDIRECTIONAL_DOC,
    H_MOTOR,
    H_MLIMIT,
    H_MSPEED,
    // ApplyWaiting and ApplyKn count these three once the head has taken the value, not when the
    // line is read.
    H_RANGE,
    H_KNA,
    H_KNG,
    // Its value is 29, one past the last bit of the set, so it must never be passed to
    // accepted.set(), which would throw.
    H_WAITS // not counted when read: the value waits for others
};
static_assert(H_KNG + 1 == HEADER_ITEMS, "29 header items");

// A value that needs others first (RANGE needs KNU and MODEL, the Kn values the range); kept
// until it can be applied, and applied once.
struct sWaiting
{
    bool seen = false;
    bool applied = false;
    double value = 0.0;

    void Keep(const std::string& raw)
    {
        // Until the value is applied a later line replaces it, so a bad first RANGE can still be
        // put right by a second one; afterwards repeats change nothing.
        if (!applied)
            value = NumberValue(raw);
        seen = true;
    }
};

// What the lines read so far have given.
struct sReading
{
    // The head is held by reference and changed as lines are read, so it must outlive this object.
    explicit sReading(cHead& head) : head(head) {}

    cHead& head;
    // Bits are set and never cleared: an item once accepted stays counted even if a later line
    // with the same key is refused.
    std::bitset<HEADER_ITEMS> accepted;
    // gauge customer, gauge factory, absolute customer, absolute factory
    std::array<std::bitset<SET_LINES>, 4> setLines;
    // Both flags stay set after the first accepted line; together they release the waiting range
    // in ApplyWaiting.
    bool modelSeen = false;
    bool knuSeen = false;
    sWaiting range;
    sWaiting kna;
    sWaiting kng;
    // A slope or intercept that is not a finite number in any table, the bidirectional ones
    // included: the head could not measure through it.
    bool unmeasurable = false;
};

// One header key. A line whose key contains `key`, and not `unless` (a longer key holding this
// one), is read by `read`, given the value's trimmed text; `type` is the pressure type of the
// per-type keys. A line the reader takes counts as `item`; one it refuses is logged.
struct sHeaderKey
{
    const char* key;
    eHeaderItem item;
    // The row itself is passed along so that one function can serve three pressure types through
    // its type field.
    bool (*read)(sReading& reading, const sHeaderKey& key, const stLineStrings& line, const std::string& text);
    PType type = GAUGE;
    const char* unless = nullptr;
};

bool ReadFileVersion(sReading& r, const sHeaderKey&, const stLineStrings& line, const std::string&)
{
    // For the first line isHeadFileRecognizedVersion has already found 1.0 here, so the number is
    // converted without a further check.
    return r.head.setFileVersion(NumberValue(line.value)) != 0;
}

bool ReadName(sReading& r, const sHeaderKey&, const stLineStrings&, const std::string& text)
{
    // A setter's answer of 0 means the head refused the value; here, as in the readers below, that
    // makes the line count as failed.
    return r.head.setName(text) != 0;
}

bool ReadModel(sReading& r, const sHeaderKey&, const stLineStrings&, const std::string& text)
{
    const Ui::eModelType model = cHeadMgr::GetModelTypeEnum(text);
    // An unknown model text gives MODEL_NONE and never reaches the head, and the range then goes
    // on waiting for a model.
    const bool taken = model != Ui::MODEL_NONE && r.head.setModelType(model) != 0;
    r.modelSeen = r.modelSeen || taken;
    return taken;
}

bool ReadSerialNumber(sReading& r, const sHeaderKey&, const stLineStrings&, const std::string& text)
{
    return cHeadMgr::isValidSerialNumberString(text) && r.head.setSerialNumber(text) != 0;
}

// A piston-cylinder serial number the record cannot hold is logged and left out; the line
// still counts.
bool ReadPistonCylinderSerialNumber(sReading& r, const sHeaderKey&, const stLineStrings& line, const std::string& text)
{
    // The failure is logged here because the function answers true, which keeps ReadHeaderLine
    // from logging it.
    if (!cHeadMgr::CheckPistonCylinderSerialNumberString(text) || r.head.setPistonCylinderSerialNumber(text) == 0)
        Failed(line.key, line.value);
    return true;
}

bool ReadBaseSerialNumber(sReading& r, const sHeaderKey&, const stLineStrings&, const std::string& text)
{
    return cHeadMgr::CheckBaseSerialNumberString(text) && r.head.setBaseSerialNumber(text, InstrumentSerial()) != 0;
}

// The native type follows from MODEL.
bool ReadType(sReading&, const sHeaderKey&, const stLineStrings&, const std::string&)
{
    // The value is ignored, but the line must still be present, as a missing TYPE leaves the
    // header one item short.
    return true;
}

bool KeepRange(sReading& r, const sHeaderKey&, const stLineStrings& line, const std::string&)
{
    // No check is made yet, since the limits depend on units that may stand further down;
    // ApplyWaiting checks the value later.
    r.range.Keep(line.value);
    return true;
}

bool ReadKnUnits(sReading& r, const sHeaderKey&, const stLineStrings&, const std::string& text)
{
    const PressureUnits units = Pressure::get_units(text);
    const bool taken = cHeadMgr::CheckKnUnits(units) && r.head.setKnUnits(units) != 0;
    // Accepted units let the range be applied, which in turn lets the Kn values be applied.
    r.knuSeen = r.knuSeen || taken;
    return taken;
}

bool KeepKnAbsolute(sReading& r, const sHeaderKey&, const stLineStrings& line, const std::string&)
{
    r.kna.Keep(line.value);
    return true;
}

bool KeepKnGauge(sReading& r, const sHeaderKey&, const stLineStrings& line, const std::string&)
{
    r.kng.Keep(line.value);
    return true;
}

bool ReadLambda(sReading& r, const sHeaderKey&, const stLineStrings& line, const std::string&)
{
    double v = 0.0;
    // The tests run from left to right, so the head is offered just finite numbers within the
    // limits. The readers below that use FiniteNumberValue follow the same order.
    return FiniteNumberValue(line.value, v) && cHeadMgr::CheckLambdaLimits(v) && r.head.setLambda(v) != 0;
}

bool ReadDensity(sReading& r, const sHeaderKey&, const stLineStrings& line, const std::string&)
{
    double v = 0.0;
    return FiniteNumberValue(line.value, v) && cHeadMgr::CheckPistonMassDensityLimits(v) &&
           r.head.setPistonMassDensity(v) != 0;
}

bool ReadTC(sReading& r, const sHeaderKey&, const stLineStrings& line, const std::string&)
{
    double v = 0.0;
    return FiniteNumberValue(line.value, v) && cHeadMgr::CheckPistonTCLimits(v) && r.head.setPistonTC(v) != 0;
}

bool ReadUncertainty(sReading& r, const sHeaderKey& key, const stLineStrings& line, const std::string&)
{
    double v = 0.0;
    return FiniteNumberValue(line.value, v) && cHeadMgr::CheckNominalUncertaintyLimits(v) &&
           r.head.setNominalUncertainty(key.type, v) != 0;
}

bool ReadCutoff(sReading& r, const sHeaderKey& key, const stLineStrings& line, const std::string&)
{
    double v = 0.0;
    // The cutoff is stored in the uncertainty object of the key's type rather than through a
    // setter of the head.
    return FiniteNumberValue(line.value, v) && cHeadMgr::CheckUncertaintyCutoffLimits(v) &&
           r.head.getUncertainty(key.type).setUncertaintyCutoff(v);
}

bool ReadCertificate(sReading& r, const sHeaderKey& key, const stLineStrings&, const std::string& text)
{
    return cHeadMgr::CheckCertificateString(text) && r.head.setCertificate(key.type, text) != 0;
}

bool ReadDateOfCal(sReading& r, const sHeaderKey& key, const stLineStrings&, const std::string& text)
{
    // There is no separate check of the text, so setDateOfCal alone decides whether it is taken.
    return r.head.setDateOfCal(key.type, text) != 0;
}

bool ReadMotor(sReading& r, const sHeaderKey&, const stLineStrings&, const std::string& text)
{
    const std::pair<Ui::eMotorType, bool> motor = cHeadMgr::GetMotorTypeEnum(text);
    // The second member tells whether the text was recognized; the motor type may be used only
    // when it is true.
    return motor.second && r.head.setMotorType(motor.first) != 0;
}

bool ReadMotorLimit(sReading& r, const sHeaderKey&, const stLineStrings& line, const std::string&)
{
    const unsigned v = UnsignedValue(line.value);
    return cHeadMgr::CheckMotorLimitLimits(v) && r.head.setMotorLimit(v) != 0;
}

bool ReadMotorSpeed(sReading& r, const sHeaderKey&, const stLineStrings& line, const std::string&)
{
    const unsigned v = UnsignedValue(line.value);
    return cHeadMgr::CheckMotorSpeedLimits(v) && r.head.setMotorSpeed(v) != 0;
}

// The header keys in the order they are tried; the first a line's key contains takes it, so
// keys that hold several keywords keep going where they always went. The linearity keys are
// tried after these.
const sHeaderKey HEADER_KEYS[] = {
    {szHEAD_PARAM_FILE_VERSION, H_FILE_VERSION, ReadFileVersion},
    {szHEAD_PARAM_NAME, H_NAME, ReadName},
    {szHEAD_PARAM_MODEL, H_MODEL, ReadModel},
    {szHEAD_PARAM_HSN, H_HSN, ReadSerialNumber},
    {szHEAD_PARAM_PCSN, H_PCSN, ReadPistonCylinderSerialNumber},
    {szHEAD_PARAM_BASE_SN, H_BASESN, ReadBaseSerialNumber},
    {szHEAD_PARAM_TYPE, H_TYPE, ReadType},
    {szHEAD_PARAM_RANGE, H_WAITS, KeepRange},
    {szHEAD_PARAM_KNU, H_KNU, ReadKnUnits},
    {szHEAD_PARAM_KNA, H_WAITS, KeepKnAbsolute},
    {szHEAD_PARAM_KNG, H_WAITS, KeepKnGauge},
    {szHEAD_PARAM_LAMBDA, H_LAMBDA, ReadLambda},
    {szHEAD_PARAM_DENSITY, H_DENSITY, ReadDensity},
    {szHEAD_PARAM_TC, H_TC, ReadTC},
    {szHEAD_PARAM_GAUGE_UNC, H_GAUGE_UNC, ReadUncertainty, GAUGE, szHEAD_PARAM_GAUGE_UNC_CUTOFF},
    {szHEAD_PARAM_ABSOLUTE_UNC, H_ABSOLUTE_UNC, ReadUncertainty, ABSOLUTE, szHEAD_PARAM_ABSOLUTE_UNC_CUTOFF},
    {szHEAD_PARAM_BIDIRECTIONAL_UNC, H_BIDIRECTIONAL_UNC, ReadUncertainty, BI_DIRECTIONAL,
     szHEAD_PARAM_BIDIRECTIONAL_UNC_CUTOFF},
    {szHEAD_PARAM_GAUGE_UNC_CUTOFF, H_GAUGE_CUTOFF, ReadCutoff, GAUGE},
    {szHEAD_PARAM_ABSOLUTE_UNC_CUTOFF, H_ABSOLUTE_CUTOFF, ReadCutoff, ABSOLUTE},
    {szHEAD_PARAM_BIDIRECTIONAL_UNC_CUTOFF, H_BIDIRECTIONAL_CUTOFF, ReadCutoff, BI_DIRECTIONAL},
    {szHEAD_PARAM_GAUGE_CERT, H_GAUGE_CERT, ReadCertificate, GAUGE},
    {szHEAD_PARAM_ABSOLUTE_CERT, H_ABSOLUTE_CERT, ReadCertificate, ABSOLUTE},
    {szHEAD_PARAM_BIDIRECTIONAL_CERT, H_BIDIRECTIONAL_CERT, ReadCertificate, BI_DIRECTIONAL},
    {szHEAD_PARAM_GAUGE_DOC, H_GAUGE_DOC, ReadDateOfCal, GAUGE},
    {szHEAD_PARAM_ABSOLUTE_DOC, H_ABSOLUTE_DOC, ReadDateOfCal, ABSOLUTE},
    {szHEAD_PARAM_BIDIRECTIONAL_DOC, H_BIDIRECTIONAL_DOC, ReadDateOfCal, BI_DIRECTIONAL},
    {szHEAD_PARAM_MOTOR, H_MOTOR, ReadMotor},
    {szHEAD_PARAM_MLIMIT, H_MLIMIT, ReadMotorLimit},
    {szHEAD_PARAM_MSPEED, H_MSPEED, ReadMotorSpeed},
};

// A key of GAUGE_UNC_CUTOFF also contains GAUGE_UNC, but that row's unless text is found as well,
// so the search goes on to the cutoff row. Null means that the line has no header key.
const sHeaderKey* FindHeaderKey(const std::string& key)
{
    for (const sHeaderKey& row : HEADER_KEYS)
        if (Has(key, row.key) && (row.unless == nullptr || !Has(key, row.unless)))
            return &row;
    return nullptr;
}

// Called only for lines without a header key. A line that matches neither table is passed over
// without a log entry.
const sLinearityKey* FindLinearityKey(const std::string& key)
{
    for (const sLinearityKey& row : LINEARITY_KEYS)
        if (Has(key, row.prefix))
            return &row;
    return nullptr;
}

void ReadHeaderLine(sReading& r, const sHeaderKey& key, const stLineStrings& line)
{
    const bool taken = key.read(r, key, line, TextValue(line.value));
    // For a waiting item the answer says nothing yet about success, so it is neither counted nor
    // logged here.
    if (key.item == H_WAITS)
        return;
    if (taken)
        r.accepted.set(key.item);
    else
        Failed(line.key, line.value);
}

// A linearity line counts for its set and position once; before the range is in place it
// counts nothing, as storing the range puts the tables back to their defaults.
void ReadLinearityLine(sReading& r, const sLinearityKey& key, const stLineStrings& line)
{
    // The flag is raised before the line is stored or refused and is never lowered, so one such
    // value marks the file corrupt even if a later line repeats the position with a good number.
    // True values do not raise it.
    if (key.run != RUN_TRUE_VALUES && !(StartsWithNumber(line.value) && std::isfinite(NumberValue(line.value))))
        r.unmeasurable = true;
    if (cHeadMgr::UpdateHeadDataFileLinearityCoefficient(r.head, key.prefix, line) == 0)
    {
        Failed(line.key, line.value);
        return;
    }
    // Bidirectional values are stored but have no completeness count. Values stored before the
    // range is applied have to come again to be counted.
    if (key.type == BI_DIRECTIONAL || !r.range.applied)
        return;
    // Customer and factory tables alternate within a type: absolute factory gives 2 + 1 = 3, the
    // last of the four sets.
    const unsigned set = (key.type == ABSOLUTE ? 2 : 0) + (key.factory ? 1 : 0);
    const std::string rest = line.key.substr(line.key.find(key.prefix) + std::strlen(key.prefix));
    // For ABSOLUTE_FLSLP3 the rest is 3 and the slopes start at 11, so bit 11 + 3 - 1 = 13 is set.
    // The successful update above has shown the number to be from 1 to the run's length, which
    // keeps the bit within 0 to 30.
    r.setLines[set].set(RunStart(key.run) + UnsignedValue(rest) - 1);
}

void ApplyKn(sReading& r, sWaiting& kn, PType type, eHeaderItem item, const char* name, const stLineStrings& line)
{
    // Once applied, a Kn value is not set again, so later calls return here at once.
    if (!r.range.applied || !kn.seen || kn.applied)
        return;
    // The limit check is given the head itself, which must therefore already hold its range.
    kn.applied = cHeadMgr::CheckKnLimits(r.head, kn.value) && r.head.setKn(type, kn.value) != 0;
    if (kn.applied)
        r.accepted.set(item);
    else
        Failed(name, line.value);
}

// The waiting values, after each line once what they need is there; a value that fails is
// tried again after the next line.
void ApplyWaiting(sReading& r, const stLineStrings& line)
{
    cHead& head = r.head;
    // GetHeadData writes RANGE before KNU, so in such a file the range is applied at the KNU line,
    // ahead of the Kn and linearity lines.
    if (!r.range.applied && r.range.seen && r.knuSeen && r.modelSeen)
    {
        const Pressure range(r.range.value, head.getCalUnits(), head.getNativePressureType());
        if (cHeadMgr::CheckRangeLimits(r.range.value, head.getCalUnits()) && head.setRange(range) != 0)
        {
            r.range.applied = true;
            r.accepted.set(H_RANGE);
            // Lines counted so far described tables that setRange has just put back to defaults.
            // Keeping the counts would let a table of defaults pass as complete.
            for (auto& set : r.setLines)
                set.reset();
        }
        else
            Failed("SetRange", line.value);
    }
    // These follow the range in the same call, so Kn values that were already waiting are applied
    // on the very line that releases the range.
    ApplyKn(r, r.kna, ABSOLUTE, H_KNA, "KnAbs", line);
    ApplyKn(r, r.kng, GAUGE, H_KNG, "KnGauge", line);
}
} // namespace

// ---- Writing -------------------------------------------------------------------------------------

std::string cHeadMgr::GetHeadData(cHead& head)
{
    // The given head is itself changed, because isHeadFileRecognizedVersion accepts no version but
    // 1.0.
    if (head.getFileVersion() != 1.0)
        head.setFileVersion(1.0);

    std::string out;
    // The text has 215 lines, 29 of header and 186 of linearity; reserving room spares repeated
    // growth.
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
    // The number is expressed in the Kn units, which the next line names, so a reader must hold it
    // until that line has been read.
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
    for (const sLinearityKey& key : LINEARITY_KEYS)
    {
        cLinearity& table = TableOf(head, key.type, key.factory);
        // Positions count from 0 and key numbers from 1, so GAUGE_LSEG1 carries true value 0 and
        // GAUGE_LSEG11 true value 10.
        for (unsigned i = 0; i < RunLength(key.run); ++i)
            Line(out, key.prefix + std::to_string(i + 1), Sci17(RunValue(table, key.run, i)));
    }
    // Values are upper-cased along with keys, so names and certificates lose their lower case. No
    // checksum is added here, though parseHeadDataFile checks one before it reads.
    UpperCase(out);
    return out;
}

// ---- Version -------------------------------------------------------------------------------------

bool cHeadMgr::isHeadFileRecognizedVersion(const std::string& text)
{
    // Only the first line is examined, and it must end in a newline.
    const size_t end = text.find('\n');
    if (end == std::string::npos)
        return false;
    const std::string first = text.substr(0, end);
    unsigned major = 0;
    unsigned minor = 0;
    char separator = 0;
    // The pattern reads FILE_VERSION:%u%c%u, and its key is matched in exact case. Since %u skips
    // leading spaces, a padded number is accepted.
    const std::string pattern = std::string(szHEAD_PARAM_FILE_VERSION) + szHEAD_PARAM_DELIMITER + "%u%c%u";
    if (std::sscanf(first.c_str(), pattern.c_str(), &major, &separator, &minor) != 3)
        return false;
    // Both 1.0 and 1,0 pass, so a decimal comma is no obstacle; 1.1 and 2.0 are refused.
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
    // The words SLP and INT tell the runs apart; a prefix with neither is taken as true values.
    const bool slope = Has(prefix, "SLP");
    const bool intercept = !slope && Has(prefix, "INT");
    const bool factory = Has(prefix, "_FL");

    const size_t at = line.key.find(prefix);
    if (at == std::string::npos)
        return 0;
    const std::string rest = line.key.substr(at + prefix.size());
    // A digit must follow the prefix directly, so a key without a number, or with other text in
    // between, is refused.
    if (rest.empty() || !std::isdigit(static_cast<unsigned char>(rest[0])))
        return 0;
    const unsigned index = UnsignedValue(rest);
    const unsigned maximum = (slope || intercept) ? SEGMENTS : TRUE_VALUES;
    // Zero must be refused because the calls below subtract 1 from an unsigned number.
    // GAUGE_LSLP11 is refused while GAUGE_LSEG11 is the last true value.
    if (index == 0 || index > maximum)
        return 0;

    // A value without a number would read as 0, a slope that zeroes every pressure.
    if (!StartsWithNumber(line.value))
        return 0;
    const double value = NumberValue(line.value);
    // The table is fetched after the checks above, so a line they refuse leaves the head
    // untouched.
    cLinearity& table = TableOf(head, type, factory);
    if (slope)
        return table.setSlope(index - 1, value) ? 1 : 0;
    if (intercept)
        return table.setIntercept(index - 1, value) ? 1 : 0;
    return table.setTrueValue(index - 1, value) ? 1 : 0;
}

int cHeadMgr::UpdateHeadDataFileLinearityCoefficient(eHead head, const std::string& prefix, const stLineStrings& line)
{
    // Slots beyond EDIT_HEAD are refused before getHead is called with them.
    if (head > EDIT_HEAD)
        return 0;
    return UpdateHeadDataFileLinearityCoefficient(getHead(head), prefix, line);
}

const cHeadMgr::stParseHead& cHeadMgr::parseHeadDataFile(const std::string& text, bool smartHead,
                                                         const std::string& fileName)
{
    // The result is a member that each call overwrites, so a caller must copy what it wants to
    // keep beyond the next parse.
    stParseHead& result = parseResult;
    // Starting from a fresh head keeps values of an earlier parse from showing through where this
    // file has none.
    result.head = cHead();
    result.head.constructData();
    result.head.initialize();
    result.isValid = true;
    result.errorCode = ERR_NONE;
    cHead& head = result.head;
    const std::string source = smartHead ? std::string("SmartHead") : fileName;

    bool read = false;
    // The checksum is tested on the text as given, before upper-casing changes its bytes.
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

        sReading reading(head);
        size_t begin = 0;
        // Only text ended by a newline is taken as a line; anything after the last newline is not
        // read.
        for (size_t end = upper.find('\n'); end != std::string::npos; begin = end + 1, end = upper.find('\n', begin))
        {
            const std::string raw = upper.substr(begin, end - begin);
            const size_t colon = raw.find(':');
            if (colon == std::string::npos)
                continue;
            const stLineStrings line{raw.substr(0, colon), raw.substr(colon + 1)};
            if (const sHeaderKey* key = FindHeaderKey(line.key))
                ReadHeaderLine(reading, *key, line);
            else if (const sLinearityKey* key = FindLinearityKey(line.key))
                ReadLinearityLine(reading, *key, line);
            // This also runs after lines with an unknown key, but not after those without a colon,
            // which have already been skipped.
            ApplyWaiting(reading, line);
        }

        static const char* const setNames[] = {"GAUGE", "GAUGE FACTORY", "ABSOLUTE", "ABSOLUTE FACTORY"};
        bool reset = false;
        for (unsigned set = 0; set < reading.setLines.size(); ++set)
        {
            const unsigned found = static_cast<unsigned>(reading.setLines[set].count());
            if (found >= SET_LINES)
                continue;
            log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "%s file error desired:%u found:%u\n",
                        setNames[set], SET_LINES, found);
            // A set with even one line missing, say 30 of 31, is put to defaults whole, so file
            // values and defaults are never mixed in one table. If the range was never applied,
            // this happens to all four sets.
            TableOf(head, set < 2 ? GAUGE : ABSOLUTE, set % 2 != 0).setDefaultAll();
            reset = true;
        }
        const unsigned headerCount = static_cast<unsigned>(reading.accepted.count());
        // Any one of the three conditions marks the file corrupt. Missing bidirectional lines are
        // not among them.
        if (reset || headerCount < HEADER_ITEMS || reading.unmeasurable)
        {
            log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__,
                        "HDF SN:%s saved while loading ow:%d p:%d lp:%d nf:%d\r\n", head.getSerialNumber().c_str(),
                        reset ? 1 : 0, static_cast<int>(headerCount), static_cast<int>(HEADER_ITEMS),
                        reading.unmeasurable ? 1 : 0);
            // The head keeps what was read, with defaults for the incomplete sets, so callers must
            // look at isValid before relying on it.
            result.errorCode = ERR_FILE_CORRUPT;
            result.isValid = false;
        }
    }

    // Plausibility runs whatever came before; it never refuses the file.
    for (const PType type : {GAUGE, ABSOLUTE})
    {
        // After a failed checksum or version check these tests see the freshly initialized head.
        const bool customer = TableOf(head, type, false).isActiveSlopeIntReasonable();
        const bool factory = TableOf(head, type, true).isActiveSlopeIntReasonable();
        const std::pair<bool, const char*> checks[] = {{customer, "Head:%s Slope Int Fail"},
                                                       {factory, "Head:%s Factory Slope Int Fail"}};
        for (const auto& check : checks)
        {
            if (check.first)
                continue;
            // The failure goes to the error queue and the log, while isValid and errorCode stay as
            // they were.
            error.SetError(ERR_HEAD_LINEARITY_TOLERANCE, "SN:" + head.getSerialNumber(), true);
            error.Push();
            log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, check.second, head.getSerialNumber().c_str());
        }
    }

    // These two properties do not come from the file: one is asked of the board, the other is the
    // caller's argument, and both are set even when the file is refused.
    head.setAbsoluteBase(cHeadMgrBoard::Get().hasAbsoluteBase());
    head.setSmartHead(smartHead);
    head.AllowNonNativeLinearity(false);
    return result;
}
