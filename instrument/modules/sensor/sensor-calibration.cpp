// cSensor: the limits of zero and span adjustment, the calibrations, and the exchange of
// identity, calibration data, coefficients and linearity tables with the module.
#include "instrument/modules/sensor/sensor.h"

#include "instrument/communications/protocol.h"
#include "instrument/utility/log.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <regex>

namespace
{
// The limits are fractions: of the range span for a zero, of 1 for a span factor. With 0.01 and a
// range span of 2, a zero may lie within -0.02 to 0.02 and a span within 0.99 to 1.01.
constexpr double DEFAULT_LIMIT = 0.01;
constexpr double EMM_LIMIT = 0.05;
// A fraction of the width of the zero window, not an absolute pressure or temperature.
constexpr double ZERO_TOLERANCE = 1e-5;
// Smallest reading a span calculation divides by; nearer to zero the quotient would be mostly
// noise.
constexpr double MIN_SPAN_READING = 1e-5;
constexpr double MIN_TWO_POINT_DIFFERENCE = 1e-4;
// Both time-outs are in microseconds: 1 s for a long block, 0.2 s for an ordinary answer.
constexpr long BLOCK_RESPONSE_TIMEOUT_US = 1000000;
constexpr long RESPONSE_TIMEOUT_US = 200000;
// 24 groups of 8 hexadecimal digits and a separator; a block of this length or less is cut.
constexpr size_t MIN_COEFFICIENT_BLOCK = 216;
constexpr size_t COEFFICIENT_GROUP = 9;
// 11 true values, 10 slopes and 10 intercepts, in that order; ParseLinearityBlock relies on these
// positions.
constexpr unsigned LINEARITY_FIELDS = 31;
constexpr unsigned EXPECTED_TABLE_SIZE = 9;
constexpr unsigned WRITTEN_TABLE_SIZE = 11;
constexpr unsigned LARGEST_TABLE_SIZE = 11;

bool Within(double value, double low, double high)
{
    return value >= low && value <= high; // false for NaN
}

size_t SkipBlanks(const std::string& text, size_t from = 0)
{
    while (from < text.size() && (text[from] == ' ' || text[from] == '\t'))
        ++from;
    // For a text of blanks only this is text.size(), which substr and erase still accept as a
    // start position.
    return from;
}

// A number at the start of the text (after blanks, one '+' allowed), with `point` as the
// decimal point; false when there is none or it is not finite.
bool ReadDouble(const std::string& text, char point, double& value)
{
    std::string t = text.substr(SkipBlanks(text));
    if (point != '.')
    {
        // Only the first such character is replaced. With ',' as the point, "1,5" reads as 1.5,
        // and "1.5" is read correctly as well because it holds no comma.
        const size_t at = t.find(point);
        if (at != std::string::npos)
            t[at] = '.';
    }
    // std::from_chars does not accept a leading '+', so "+1.5" would fail without this step.
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    double v = 0.0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars also reads "inf" and "nan", hence the finite test. Text after the number is
    // ignored, and value is left untouched on failure.
    if (ec != std::errc() || end == t.data() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Eight hexadecimal digits: the bytes of a single-precision number, least significant first;
// eight F digits (an erased cell) mean 0.
bool ReadCoefficientGroup(const std::string& group, double& value)
{
    if (group.size() < 8)
        return false;
    uint32_t bits = 0;
    for (unsigned byte = 0; byte < 4; ++byte)
    {
        const int high = HexDigit(group[2 * byte]);
        const int low = HexDigit(group[2 * byte + 1]);
        if (high < 0 || low < 0)
            return false;
        // The first pair of digits lands in the lowest byte. "0000803F" gives the bytes 00, 00,
        // 80, 3F, so bits becomes 0x3F800000, which is 1.0 as a single-precision number.
        bits |= static_cast<uint32_t>(high * 16 + low) << (8 * byte);
    }
    // Tested before the conversion because this bit pattern is a NaN as a float and would spoil
    // every calculation using the coefficient.
    if (bits == 0xFFFFFFFFu)
    {
        value = 0.0;
        return true;
    }
    float f;
    // Copies the bit pattern; a cast from bits would convert the integer's value instead.
    std::memcpy(&f, &bits, sizeof f);
    value = static_cast<double>(f);
    return true;
}
} // namespace

// ---- Limits --------------------------------------------------------------------------------

double cSensor::GetRangeCalibrationLimit(bool) const
{
    // Comes first, so the accuracy text has no influence on the limit of these sensors.
    if (isEMMSensor())
        return EMM_LIMIT;
    if (!HasFeature(FEATURE_ACCURACY) && !HasFeature(FEATURE_FULL_SCALE))
        return DEFAULT_LIMIT;
    // The number before the percent sign is used undivided: "0.02%" gives a limit of 0.02. A text
    // without a percent sign, an unreadable number, zero, a negative number or one above 1 falls
    // back to the default.
    const size_t percent = accuracy.find('%');
    double value = 0.0;
    if (percent == std::string::npos || !ReadDouble(accuracy.substr(0, percent), '.', value) || !(value > 0.0) ||
        value > 1.0)
        return DEFAULT_LIMIT;
    return value;
}

double cSensor::GetMinZeroLimit() const
{
    // The Limit pair bounds the stored zero itself. The Adjust pair shifts that window by the
    // present zero, and the Reading pair shifts it further by the present reading, for comparison
    // with a value the user enters.
    return -(GetRangeCalibrationLimit() * GetRangeSpan());
}

double cSensor::GetMaxZeroLimit() const
{
    return GetRangeCalibrationLimit() * GetRangeSpan();
}

double cSensor::GetMinZeroAdjust() const
{
    return GetMinZeroLimit() + zero;
}

double cSensor::GetMaxZeroAdjust() const
{
    return GetMaxZeroLimit() + zero;
}

double cSensor::GetMinZeroReading() const
{
    return GetMinZeroAdjust() + reading;
}

double cSensor::GetMaxZeroReading() const
{
    return GetMaxZeroAdjust() + reading;
}

double cSensor::GetMinSpanLimit() const
{
    return 1.0 - GetRangeCalibrationLimit();
}

double cSensor::GetMaxSpanLimit() const
{
    return 1.0 + GetRangeCalibrationLimit();
}

double cSensor::GetMinLowPointAdjust() const
{
    return -(rangeMin * GetRangeCalibrationLimit());
}

double cSensor::GetMinLowPointReading() const
{
    return GetMinLowPointAdjust() + reading;
}

double cSensor::GetMaxLowPointAdjust() const
{
    return GetMaxHighPointAdjust();
}

double cSensor::GetMaxLowPointReading() const
{
    return GetMaxLowPointAdjust() + reading;
}

double cSensor::GetMinHighPointAdjust() const
{
    // The high point window does not depend on the stored zero, unlike the zero adjust window: a
    // range span of 2 and a limit of 0.01 give -0.02 to 0.02.
    return -(GetRangeSpan() * GetRangeCalibrationLimit());
}

double cSensor::GetMinHighPointReading() const
{
    return GetMinHighPointAdjust() + reading;
}

double cSensor::GetMaxHighPointAdjust() const
{
    return GetRangeSpan() * GetRangeCalibrationLimit();
}

double cSensor::GetMaxHighPointReading() const
{
    return GetMaxHighPointAdjust() + reading;
}

double cSensor::GetZeroTolerance() const
{
    // The present zero cancels in the difference, leaving twice the limit. For a range span of 2
    // and a limit of 0.01 the width is 0.04 and the tolerance 4e-7.
    return std::fabs(ZERO_TOLERANCE * (GetMaxZeroAdjust() - GetMinZeroAdjust()));
}

// ---- Zero and span -------------------------------------------------------------------------
// Every comparison is written so that a value that is not a number is refused.

bool cSensor::SetZeroAbsolute(double value)
{
    const double t = GetZeroTolerance();
    // The tolerance on both sides accepts a value that rounding has pushed just past the limit. A
    // refused value leaves the zero as it was.
    if (!Within(value, GetMinZeroLimit() - t, GetMaxZeroLimit() + t))
        return false;
    zero = value;
    return true;
}

bool cSensor::SetZero(double value)
{
    const double t = GetZeroTolerance();
    if (!Within(value, GetMinZeroReading() - t, GetMaxZeroReading() + t))
        return false;
    // The value is what the sensor should show, so its distance from the reading is added to the
    // zero already in effect. Reading 1.000, value 1.005 and zero 0.002 give a new zero of 0.007.
    // SetZeroAbsolute then checks that result against its own window, so both checks must pass.
    return SetZeroAbsolute(value - reading + zero);
}

bool cSensor::SetSpan(double value)
{
    // Refuses negative readings too, since there is no fabs here as there is in SetFactorySpan.
    if (!(reading >= MIN_SPAN_READING))
        return false;
    const double factor = value / reading;
    // The limit applies to the accumulated span, not to the single step. Reading 2.0, value 2.01
    // and span 1.0 give 1.005; repeating small steps still cannot leave the window.
    if (!Within(factor * span, GetMinSpanLimit(), GetMaxSpanLimit()))
        return false;
    span = factor * span;
    return true;
}

bool cSensor::SetSpanAbsolute(double value)
{
    if (!Within(value, GetMinSpanLimit(), GetMaxSpanLimit()))
        return false;
    span = value;
    return true;
}

bool cSensor::SetFactoryZero(double value)
{
    // No limit window applies to this setter, only the demand for a finite result. The field is
    // assigned directly, without passing through SetFactoryZeroAbsolute.
    const double next = factoryZero + value - reading;
    if (!std::isfinite(next))
        return false;
    factoryZero = next;
    return true;
}

bool cSensor::SetFactorySpan(double value)
{
    if (!(std::fabs(reading) >= MIN_SPAN_READING))
        return false;
    // Scales the present factor by value / reading. Unlike the user span it is not held near 1;
    // the finite test catches an overflow or a value that is not a number.
    const double next = value * factorySpan / reading;
    if (!std::isfinite(next))
        return false;
    factorySpan = next;
    return true;
}

bool cSensor::RestoreFactoryCal()
{
    // Both setters are virtual, so in a module sensor these calls also send. Their results are not
    // looked at, and the function returns true in every case.
    SetZeroAbsolute(0.0);
    SetSpanAbsolute(1.0);
    if (HasFeature(FEATURE_LINEARITY))
        linearity = factoryLinearity;
    return true;
}

// ---- Calibrations --------------------------------------------------------------------------

bool cSensor::SinglePointCal(double referenceValue, double readingValue)
{
    // Same arithmetic as SetZero, but with the reading handed in instead of the present one.
    // Reference 1.002, reading 1.000 and zero -0.001 give 0.001, which must still pass the limits
    // of SetZeroAbsolute.
    return SetZeroAbsolute(referenceValue - readingValue + zero);
}

bool cSensor::FactorySinglePointCal(double referenceValue, double readingValue)
{
    const double next = referenceValue - readingValue + factoryZero;
    if (!std::isfinite(next))
        return false;
    // Goes through the virtual setter, so an overriding class can send the new zero;
    // FactoryTwoPointCal assigns its fields directly instead.
    return SetFactoryZeroAbsolute(next);
}

bool cSensor::TwoPointCal(double a, double b, double c, double d)
{
    // a and b are the reference and reading at the low point, c and d those at the high point.
    // Checks 1 to 3 run before anything changes, so those failures leave zero and span as they
    // were. lastTwoPointFailure records which step refused: 1 readings too close, 2 span, 3 zero,
    // 4 the zero setter.
    const double L = GetRangeCalibrationLimit();
    if (!(std::fabs(d - b) >= MIN_TWO_POINT_DIFFERENCE))
    {
        lastTwoPointFailure = 1;
        return false;
    }
    const double k = (c - a) / (d - b);
    const double s = k * span;
    if (!Within(s, 1.0 - L, 1.0 + L))
    {
        lastTwoPointFailure = 2;
        return false;
    }
    // A reading is taken as span times raw value plus zero, so the old zero is scaled by k as
    // well. With zero 0, span 1 and the points a=0, b=0.01, c=2, d=2, k is about 1.005 and z about
    // -0.01005; the reading 2 then becomes 2.01005 - 0.01005 = 2.
    const double z = a - b * k + k * zero;
    const double limit = GetRangeSpan() * L + GetZeroTolerance();
    if (!Within(z, -limit, limit))
    {
        lastTwoPointFailure = 3;
        return false;
    }
    // In a module sensor this setter is also false when the module does not acknowledge the zero,
    // so code 4 covers both cases.
    if (!SetZeroAbsolute(z))
    {
        lastTwoPointFailure = 4;
        return false;
    }
    SetSpanAbsolute(s);
    lastTwoPointFailure = 0;
    return true;
}

bool cSensor::FactoryTwoPointCal(double a, double b, double c, double d)
{
    // Same calculation as TwoPointCal on the factory pair, but without the zero tolerance and
    // without recording a failure code.
    const double L = GetRangeCalibrationLimit();
    if (!(std::fabs(d - b) >= MIN_TWO_POINT_DIFFERENCE))
        return false;
    const double k = (c - a) / (d - b);
    const double s = k * factorySpan;
    if (!Within(s, 1.0 - L, 1.0 + L))
        return false;
    const double z = a - b * k + k * factoryZero;
    if (!Within(z, -(GetRangeSpan() * L), GetRangeSpan() * L))
        return false;
    // Both values are assigned together after the last check, so a refusal changes neither.
    // Nothing is sent here; the caller has to save them.
    factoryZero = z;
    factorySpan = s;
    return true;
}

// ---- Exchanges -----------------------------------------------------------------------------

void cSensor::StartExchange()
{
    if (protocol == nullptr)
        return;
    // The results are discarded: the calls matter only for their effect on the protocol's flags.
    // StartExchange therefore belongs before the exchange that Exchanged judges.
    protocol->TimedOut();
    protocol->ErrorOccurred();
}

bool cSensor::Exchanged()
{
    if (protocol == nullptr)
        return false;
    // Both flags are fetched into variables first; combining the calls directly with || would skip
    // the second after a time-out.
    const bool timedOut = protocol->TimedOut();
    const bool error = protocol->ErrorOccurred();
    return !timedOut && !error;
}

bool cSensor::QueryText(const std::string& query, std::string& value)
{
    cProtocol* p = getProtocol();
    if (p == nullptr)
        return false;
    const std::string answer = p->GetStringValue(query);
    // An empty answer counts as no answer, and value is kept. The other Query functions all build
    // on this, so they inherit both rules.
    if (answer.empty())
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "no answer to %s from %s", query.c_str(), id.c_str());
        return false;
    }
    value = answer;
    return true;
}

bool cSensor::QueryUnsigned(const std::string& query, unsigned& value)
{
    unsigned long v = 0;
    // Where unsigned long has 64 bits, a larger number would be cut silently by the cast below; it
    // is refused instead.
    if (!QueryUnsignedLong(query, v) || v > 0xFFFFFFFFul)
        return false;
    value = static_cast<unsigned>(v);
    return true;
}

bool cSensor::QueryUnsignedLong(const std::string& query, unsigned long& value)
{
    std::string answer;
    if (!QueryText(query, answer))
        return false;
    const size_t from = SkipBlanks(answer);
    unsigned long v = 0;
    // Only leading blanks are skipped. A sign is refused, so "-1" is no number here, while "12.7"
    // reads as 12 because parsing stops at the first character that is not a digit.
    const auto [end, ec] = std::from_chars(answer.data() + from, answer.data() + answer.size(), v);
    if (ec != std::errc() || end == answer.data() + from)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "not a number in answer to %s: %s", query.c_str(),
                    answer.c_str());
        return false;
    }
    value = v;
    return true;
}

bool cSensor::QueryDouble(const std::string& query, double& value)
{
    std::string answer;
    if (!QueryText(query, answer))
        return false;
    // Passing ',' makes a decimal comma readable; an answer with a decimal point still works.
    if (!ReadDouble(answer, ',', value))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "not a number in answer to %s: %s", query.c_str(),
                    answer.c_str());
        return false;
    }
    return true;
}

bool cSensor::QueryChar(const std::string& query, char& value)
{
    std::string answer;
    if (!QueryText(query, answer))
        return false;
    // QueryText never succeeds with an empty text, so the first character exists. Blanks are not
    // skipped.
    value = answer[0];
    return true;
}

bool cSensor::QueryBlock(const std::string& query, std::string& value)
{
    cProtocol* p = getProtocol();
    if (p == nullptr)
        return false;
    // The longer time-out holds for this one query and is put back whether or not it was answered,
    // so no return may come between the two assignments. What is put back is the fixed constant,
    // not the value found before.
    p->responseTimeout = BLOCK_RESPONSE_TIMEOUT_US;
    const bool answered = QueryText(query, value);
    p->responseTimeout = RESPONSE_TIMEOUT_US;
    return answered;
}

bool cSensor::Command(const std::string& command)
{
    cProtocol* p = getProtocol();
    if (p == nullptr)
        return false;
    // As in the overloads below, false means either no protocol, which is not logged, or a missing
    // acknowledgement, which is.
    const bool ready = p->SendCommand(command);
    if (!ready)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "%s not acknowledged by %s", command.c_str(),
                    id.c_str());
    return ready;
}

bool cSensor::Command(const std::string& command, double value)
{
    cProtocol* p = getProtocol();
    if (p == nullptr)
        return false;
    const bool ready = p->SendCommand(command, value);
    if (!ready)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "%s not acknowledged by %s", command.c_str(),
                    id.c_str());
    return ready;
}

bool cSensor::Command(const std::string& command, int index, double value)
{
    cProtocol* p = getProtocol();
    if (p == nullptr)
        return false;
    const bool ready = p->SendCommand(command, index, value);
    if (!ready)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "%s %d not acknowledged by %s", command.c_str(), index,
                    id.c_str());
    return ready;
}

bool cSensor::Command(const std::string& command, unsigned value)
{
    cProtocol* p = getProtocol();
    if (p == nullptr)
        return false;
    const bool ready = p->SendCommand(command, value);
    if (!ready)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "%s not acknowledged by %s", command.c_str(),
                    id.c_str());
    return ready;
}

bool cSensor::Command(const std::string& command, const std::string& text)
{
    // Checked before the protocol is used, so a refused text sends nothing at all.
    if (!IsModuleText(text))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "%s refused: the text holds a frame character",
                    command.c_str());
        return false;
    }
    cProtocol* p = getProtocol();
    if (p == nullptr)
        return false;
    const bool ready = p->SendCommand(command, text);
    if (!ready)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "%s not acknowledged by %s", command.c_str(),
                    id.c_str());
    return ready;
}

// ---- Reading the module data ---------------------------------------------------------------

bool cSensor::transferDataFromSensor(bool skipIdentity)
{
    // Each answered query replaces its field, and an unanswered one keeps the old value and makes
    // the result false without stopping the rest. A field whose feature is absent gets a fixed
    // default instead, so it never shows data from an earlier feature set. Only a missing
    // connection, a missing protocol or an unacknowledged ":{" ends the read early.
    if (!connected)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "not connected ");
        return false;
    }
    cProtocol* p = getProtocol();
    if (p == nullptr)
        return false;
    // The module answers ":{" with two readies; a silent module gets no queries after it.
    if (!Command(":{"))
        return false;
    // Command has used up the first ready; this arms the protocol for the second. Without waiting
    // here, that ready could be taken for part of the next exchange.
    p->SetExpectReady();
    bool ok = p->WaitForReady();
    if (!ok)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "second ready missing from %s", id.c_str());

    if (!skipIdentity)
    {
        std::string answer;
        if (QueryText(isEMMSensor() ? "MSID?" : "ID?", answer))
            loadIdData(answer);
        else
            ok = false;
    }

    if (HasFeature(FEATURE_ACCURACY))
    {
        std::string answer;
        if (QueryText("ACC?", answer))
        {
            // GetRangeCalibrationLimit reads the percentage from this text and "ACC" sends it back
            // later, so leading blanks and line ends are dropped.
            answer.erase(0, SkipBlanks(answer));
            std::string text;
            for (char c : answer)
                if (c != '\r' && c != '\n')
                    text += c;
            accuracy = text;
        }
        else
            ok = false;
    }
    else
        accuracy = "unknown accuracy";

    if (HasFeature(FEATURE_DATE_OF_CAL))
    {
        std::string answer;
        if (QueryText("DC?", answer))
        {
            workText = answer;
            // Only a recognised date is stored, in its short form. Any other answer is logged and
            // keeps the old date, but does not make the result false.
            if (workText.IsDate())
                dateOfCal = workText.GetDateShort();
            else
                log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Invalid DOC:%s\n", answer.c_str());
        }
        else
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Invalid DOC:%s\n", "");
            ok = false;
        }
    }

    if (HasFeature(FEATURE_CERTIFICATE) && !isEMMSensor())
        ok = QueryText("DKD?", certificate) && ok;
    else
        certificate = "no cert";

    if (HasFeature(FEATURE_CAL_INTERVAL))
        ok = QueryUnsigned("CI?", calibrationInterval) && ok;
    else
        calibrationInterval = 365;

    if (HasFeature(FEATURE_SPEED))
        ok = QueryUnsigned("SPD?", speed) && ok;
    else
        speed = 0;

    // Asked for whatever the features are.
    ok = QueryUnsigned("OC?", optionCode) && ok;

    if (HasFeature(FEATURE_RTCC))
    {
        ok = QueryDouble("ZDC?", zdc) && ok;
        ok = QueryDouble("SDC?", sdc) && ok;
        ok = QueryText("BDC?", bdc) && ok;
        ok = QueryUnsigned("EDD?", edd) && ok;
    }
    else
    {
        zdc = sdc = 0.0;
        bdc = "000000";
        edd = 0;
    }
    return ok;
}

bool cSensor::loadIdData(const std::string& text)
{
    // The whole text is kept in id, which the log messages use. "A,B,123,2.0" gives manufacturer
    // A, model B, serial number 123 and version 2.0; a shorter answer leaves the fields it lacks
    // unchanged.
    id = text;
    workText = text;
    const unsigned fields = workText.SplitLength(',');
    if (fields > 0)
        setManufacturer(workText.Split(0));
    if (fields > 1)
        setModel(workText.Split(1));
    if (fields > 2)
        SetSerialNumber(workText.Split(2));
    if (fields > 3)
        version = workText.Split(3);
    return true;
}

bool cSensor::LoadCoefficients()
{
    // A sensor without coefficients has nothing to load, which counts as success.
    if (!HasFeature(FEATURE_COEFFICIENTS))
        return true;
    cProtocol* p = getProtocol();
    if (p == nullptr)
        return false;
    if (HasFeature(FEATURE_COEFFICIENT_BY_INDEX))
    {
        // One query per coefficient; the value is the number after the last blank.
        bool ok = true;
        for (unsigned i = 0; i < COEFFICIENT_COUNT; ++i)
        {
            std::string answer;
            double v = 0.0;
            // Text without a blank is read from its start. Here each coefficient is stored as it
            // arrives, so a failed query leaves only its own coefficient old, unlike the block
            // below.
            if (QueryText("C " + std::to_string(i) + "?", answer) &&
                ReadDouble(answer.substr(answer.rfind(' ') == std::string::npos ? 0 : answer.rfind(' ') + 1), '.', v))
                coefficients[i] = v;
            else
                ok = false;
        }
        return ok;
    }
    std::string block;
    const bool answered = QueryBlock("C?", block);
    if (!answered || block.size() < MIN_COEFFICIENT_BLOCK)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "coefficient block of %zu characters from %s",
                    block.size(), id.c_str());
        return false;
    }
    // Read the whole block before changing anything: a garbled group leaves every coefficient.
    double values[COEFFICIENT_COUNT];
    unsigned count = 0;
    std::string rest = block;
    for (; count < COEFFICIENT_COUNT; ++count)
    {
        if (!ReadCoefficientGroup(rest, values[count]))
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "coefficient %u garbled in %s", count,
                        block.c_str());
            return false;
        }
        // Eight digits and one separator are removed together, so the next group starts at the
        // front of rest.
        rest.erase(0, std::min(rest.size(), COEFFICIENT_GROUP));
        if (rest.empty() || rest[0] == '\r' || rest[0] == '\n')
        {
            // The break skips the loop's own increment, so the group just read is counted here.
            // Coefficients beyond the end of the block keep their values.
            ++count;
            break;
        }
    }
    for (unsigned i = 0; i < count; ++i)
        SetCoefficient(i, values[i]);
    return true;
}

bool cSensor::ParseLinearityBlock(const std::string& block, cLinearity& table)
{
    size_t begin = 0;
    for (unsigned field = 0; field < LINEARITY_FIELDS; ++field)
    {
        // begin passes the end of the block once its last field has been used, so too few fields
        // are detected here. Anything after the 31st field is ignored.
        if (begin > block.size())
            return false;
        size_t end = block.find(',', begin);
        if (end == std::string::npos)
            end = block.size();
        const std::string text = block.substr(begin, end - begin);
        begin = end + 1;
        // The number starts after the second blank of a field; whatever precedes it is not
        // checked. A field with fewer than two blanks fails the whole block, and the table may by
        // then be partly filled.
        const size_t first = text.find(' ');
        const size_t second = first == std::string::npos ? first : text.find(' ', first + 1);
        double value = 0.0;
        if (second == std::string::npos || !ReadDouble(text.substr(second + 1), '.', value))
            return false;
        // The position alone decides the meaning: fields 0 to 10 are true values, 11 to 20 become
        // slopes 0 to 9, and 21 to 30 become intercepts 0 to 9.
        if (field <= 10)
            table.setTrueValue(field, value);
        else if (field <= 20)
            table.setSlope(field - 11, value);
        else
            table.setIntercept(field - 21, value);
    }
    return true;
}

bool cSensor::LoadLinearity()
{
    if (!HasFeature(FEATURE_LINEARITY))
        return true;
    unsigned userSize = 0;
    unsigned factorySize = 0;
    // When either size goes unanswered the load ends before a command is sent or a table changed.
    if (!QueryUnsigned("LMXC?", userSize) || !QueryUnsigned("LMX?", factorySize))
        return false;
    bool ok = true;
    if (userSize != EXPECTED_TABLE_SIZE)
    {
        ok = Command("LMXC", WRITTEN_TABLE_SIZE);
        linearity.setNumPoints(WRITTEN_TABLE_SIZE);
    }
    if (factorySize != EXPECTED_TABLE_SIZE)
    {
        ok = Command("LMX", WRITTEN_TABLE_SIZE) && ok;
        factoryLinearity.setNumPoints(WRITTEN_TABLE_SIZE);
    }
    // A table written with 11 points (as the load itself asks for) holds the same 31 fields.
    if (userSize > LARGEST_TABLE_SIZE)
        return false;

    std::string block;
    // A block is parsed into a copy and taken only whole: a cut or garbled answer must not
    // leave a half-read table correcting the readings.
    const auto load = [&](const char* query, cLinearity& table) {
        cLinearity parsed = table;
        parsed.setDefaultAll();
        if (!QueryBlock(query, block))
            return false;
        if (!ParseLinearityBlock(block, parsed))
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "parse error %s answer, table kept.", query);
            return false;
        }
        table = parsed;
        return true;
    };
    // The call stands before "&& ok", so the factory table is still loaded when the user table
    // failed.
    ok = load("LCC?", linearity) && ok;
    ok = load("LCM?", factoryLinearity) && ok;
    // Also runs after a failed load, because the tables kept are the ones in use. Its verdict goes
    // into linearityCoeffsValid, not into the result.
    CheckLinearityCoeffLimits();
    return ok;
}

bool cSensor::CheckLinearityCoeffLimits()
{
    // One unreasonable table is enough to make the flag false for both.
    linearityCoeffsValid = linearity.isActiveSlopeIntReasonable() && factoryLinearity.isActiveSlopeIntReasonable();
    log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Linearity Coeffs for %s : %d", id.c_str(),
                linearityCoeffsValid ? 1 : 0);
    return linearityCoeffsValid;
}

// ---- Writing the module data ---------------------------------------------------------------

bool cSensor::transferDataToSensor()
{
    // Every text is checked before anything is sent, so a refused one leaves the module as it was.
    const std::string cert = GetCertificateWithAsterisk();
    // Command checks a text too, but only when its turn comes, after earlier commands have already
    // changed the module.
    if (!IsModuleText(dateOfCal) || !IsModuleText(cert) || !IsModuleText(accuracy) || !IsModuleText(serialNumber))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "module data of %s refused: a text holds a frame character",
                    id.c_str());
        return false;
    }
    // The first unacknowledged command ends the transfer: a silent module would otherwise keep
    // the loop waiting out one ready time-out per command.
    if (!Command("DC", dateOfCal))
        return false;
    if (HasFeature(FEATURE_CAL_INTERVAL) && !Command("CI", calibrationInterval))
        return false;
    if (HasFeature(FEATURE_CERTIFICATE) && !Command("DKD", cert))
        return false;
    if (HasFeature(FEATURE_ACCURACY) && !Command("ACC", accuracy))
        return false;
    if (!Command("SN", serialNumber))
        return false;
    if (!Command("SPD", speed))
        return false;
    // Commits what was sent. The true that follows stands for acknowledged commands only; the
    // result of Save is not part of it.
    Save();
    return true;
}

bool cSensor::SendDateOfCal()
{
    // workText is a scratch member shared with the loading functions, so its content does not
    // survive a call to this one.
    workText = dateOfCal;
    if (!workText.IsDate())
        return false;
    return Command("DC", workText.GetDateShort());
}

bool cSensor::SendCalibration(double moduleZero)
{
    // Both texts are checked before the zero goes out. The zero comes in as a parameter because
    // the caller converts it to the module's unit. A false result may follow commands already
    // acknowledged; committing is left to the caller, which should call Save only after true.
    if (!IsModuleText(GetCertificateWithAsterisk()) || !IsModuleText(dateOfCal))
        return false;
    if (!Command("ZC", moduleZero) || !Command("SC", span) || !Command("DKD", GetCertificateWithAsterisk()))
        return false;
    workText = dateOfCal;
    // A date that is not set or not recognised is passed over, so a calibration can be stored
    // without one; a valid date that goes unacknowledged is a failure.
    if (workText.IsDate() && !SendDateOfCal())
        return false;
    return Command("CI", calibrationInterval);
}

bool cSensor::SendFactoryCalibration(double moduleFactoryZero)
{
    if (!IsModuleText(GetCertificateWithAsterisk()) || !IsModuleText(dateOfCal))
        return false;
    // Factory zero and span go first, so a silent module ends the exchange before the date,
    // interval and certificate are tried.
    if (!Command("ZI", moduleFactoryZero) || !Command("SI", factorySpan))
        return false;
    workText = dateOfCal;
    if (workText.IsDate() && !SendDateOfCal())
        return false;
    return Command("CI", calibrationInterval) && Command("DKD", GetCertificateWithAsterisk());
}

// ---- Reading pattern -----------------------------------------------------------------------

struct sResponsePattern
{
    // Wrapping the regex in a struct lets a shared pointer to it be declared without including
    // <regex>.
    std::regex regex;
};

void cSensor::setRegexpr(const std::string& pattern)
{
    // Stored before compiling, so after a refusal responsePattern still shows the refused text
    // while the matcher rejects every answer.
    responsePattern = pattern;
    try
    {
        responseRegex = std::make_shared<const sResponsePattern>(sResponsePattern{std::regex(pattern, std::regex::ECMAScript)});
    }
    catch (const std::regex_error&)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "reading pattern refused: %s", pattern.c_str());
        responseRegex = std::make_shared<const sResponsePattern>(sResponsePattern{std::regex("[^\\s\\S]", std::regex::ECMAScript)}); // matches nothing
    }
}

// The length and the pointer are tested before the match, and || stops at the first that fails, so
// a missing matcher is never dereferenced. regex_match must cover the whole text: a stray
// character before or after a good reading makes it invalid. The log shows at most 64 characters.
bool cSensor::isValidResponse(const std::string& text)
{
    // The pattern's matcher recurses per character: only texts of a reading's length reach it.
    if (text.size() > MAX_READING_ANSWER || !responseRegex || !std::regex_match(text, responseRegex->regex))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "invalid resp : '%.64s'\n", text.c_str());
        return false;
    }
    return true;
}
