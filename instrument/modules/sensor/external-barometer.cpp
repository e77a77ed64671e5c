#include "instrument/modules/sensor/external-barometer.h"

#include "instrument/communications/communications-mgr.h"
#include "instrument/modules/sensor/number-text.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/log.h"

#include <algorithm>
#include <cmath>

namespace
{
// The reading queries of the three dialects.
constexpr const char* PAROS_READING_QUERY = "*0100P3\r\n";
constexpr const char* SCPI_READING_QUERY = "MEAS:PRES?\r";
constexpr const char* TOVRAK_READING_QUERY = "?\r";
// Characters in front of the number of a reading answer.
constexpr size_t PAROS_SKIP = 5;
constexpr unsigned SILENCE_PERIODS = 3;
constexpr size_t TOVRAK_SKIP = 1;
// The echo in front of a quartz answer ("*0001SN=").
constexpr size_t PAROS_ECHO = 8;
// The range the reading text is laid out for.
constexpr double DISPLAY_RANGE_MBAR = 1200.0;
// A wait with nothing to sleep on sleeps this long before it looks again.
constexpr int64_t IDLE_SLICE_US = 1000;
} // namespace

cExternalBarometer::cExternalBarometer(eCommPort commPort) : cSensor(commPort)
{
    port = cCommunicationsMgr::GetComm(commPort);
    Construct();
}

cExternalBarometer::cExternalBarometer(eCommPort commPort, cComm& device) : cSensor(commPort)
{
    port = &device;
    Construct();
}

void cExternalBarometer::Construct()
{
    pressure = Pressure(1.0, BAR, ABSOLUTE);
    port->SetBaud(BAUD_57600);
    prefix = PAROS_PREFIX;
    updatePeriod = DEFAULT_UPDATE_US;
    // Silent after three periods with its query unanswered; its queries may lie an answer's
    // time-out apart.
    silence.SetLimits(SILENCE_PERIODS * DEFAULT_UPDATE_US,
                     static_cast<unsigned>(ANSWER_TIMEOUT_US) + SILENCE_PERIODS * DEFAULT_UPDATE_US);
    units = BAR;
    connected = false;
    calUnits = BAR;
    dquartz = false;
    scpi = false;
    ambientFilter.SetType(FILTER_EXPONENTIAL);
    ambientFilter.SetLevel(FILTER_NORMAL);
    linearity.setDefaultExisting();
    factoryLinearity.setDefaultExisting();
    connect();
}

// ---- Exchanges --------------------------------------------------------------------------------

void cExternalBarometer::WaitForInput(int64_t leftUs)
{
    if (leftUs <= 0)
        return;
    cClock& clock = cClock::Get();
    if (clock.IsSimulated())
    {
        clock.SleepMicroseconds(std::min(leftUs, IDLE_SLICE_US));
        return;
    }
    const int64_t before = clock.NowMicroseconds();
    if (port->WaitForInput(leftUs))
        return;
    // Nothing to sleep on, or a descriptor that wakes at once without data (a lost device).
    const int64_t slept = clock.NowMicroseconds() - before;
    if (slept < IDLE_SLICE_US)
        clock.SleepMicroseconds(std::min(leftUs - slept, IDLE_SLICE_US));
}

std::string cExternalBarometer::getQuery(const std::string& text)
{
    std::string answer;
    // A port that refuses the text (locked, not open) will not answer it either.
    if (!port->Write(text))
        return answer;
    queryTimer.Start();
    for (;;)
    {
        port->Update();
        if (port->DataAvailable())
        {
            const char c = port->GetChar();
            // A line longer than any answer is cut, not grown without end.
            if (answer.size() < MAX_LINE)
                answer += c;
            if (c == '\n' || queryTimer.GetMicroseconds() > ANSWER_TIMEOUT_US)
                break;
            continue;
        }
        const double left = ANSWER_TIMEOUT_US - queryTimer.GetMicroseconds();
        if (left < 0)
            break;
        WaitForInput(static_cast<int64_t>(left) + 1);
    }
    return answer;
}

std::string cExternalBarometer::getParosQuery(const std::string& command)
{
    std::string text = prefix + command;
    const bool framed = command.find('\r') != std::string::npos && command.find('\n') != std::string::npos;
    if (!framed)
        text += "\r\n";
    return ParosAnswer(getQuery(text));
}

std::string cExternalBarometer::ParosAnswer(const std::string& line)
{
    cStringCvt answer;
    answer = line.size() > PAROS_ECHO ? line.substr(PAROS_ECHO) : line;
    return answer.GetStringTrimmed();
}

std::string cExternalBarometer::MakersUnitText(const std::string& line, bool scpiDialect)
{
    if (scpiDialect)
        return line.size() > 4 ? line.substr(1, line.size() - 4) : line;
    return line.size() > 1 ? line.substr(1) : line;
}

// ---- Connection -------------------------------------------------------------------------------

bool cExternalBarometer::connect()
{
    if (connected)
        return true;
    initialized = false;

    const std::string sn = getParosQuery("SN");
    if (!sn.empty())
    {
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "sn:%s\n", sn.c_str());
        initialized = connected = true;
        dquartz = true;
        scpi = false;
        InitializeParos();
        // Readings in a unit the instrument does not know would convert to nothing usable.
        if (calUnits == INVALID)
            initialized = connected = false;
        return connected;
    }

    const std::string idn = getQuery("*IDN?\r\n");
    if (idn.find("TOVRAK") == std::string::npos)
        return false;
    cvt = idn;
    const std::string identity = cvt.GetStringNoTerm();
    const bool isScpi = getQuery("CMDSET?\r\n").find("SCPI") != std::string::npos;
    receiveBuffer = MakersUnitText(getQuery(isScpi ? "UNIT?\r\n" : "UNITS?\r\n"), isScpi);
    const PressureUnits unit = Pressure::get_units(receiveBuffer);
    receiveBuffer.clear();
    if (unit == INVALID)
        return false;
    loadIdData(identity);
    calUnits = unit;
    dquartz = false;
    scpi = isScpi;
    answerPending = false;
    initialized = connected = true;
    return true;
}

bool cExternalBarometer::initialize()
{
    connected = false;
    return connect();
}

PressureUnits cExternalBarometer::ParosUnit(unsigned code)
{
    static const PressureUnits table[] = {USER1, PSI, MBAR, BAR, KPA, MPA, INHG0C, MMHG0C, MH2O4C};
    return code < sizeof table / sizeof table[0] ? table[code] : INVALID;
}

bool cExternalBarometer::InitializeParos()
{
    // Sent as the transducer has always been sent it: without the prefix, not awaited.
    port->Write("UN=3\r\n");
    answerPending = false;
    receiveBuffer.clear();
    port->Update();

    std::string answer = getParosQuery("UN");
    if (!answer.empty())
    {
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "UN:%s\n", answer.c_str());
        cvt = answer;
        calUnits = ParosUnit(cvt.GetUnsigned(0));
    }
    setManufacturer("PAROS");
    answer = getParosQuery("SN");
    if (!answer.empty())
    {
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "SN:%s\n", answer.c_str());
        SetSerialNumber(answer);
        cvt = answer;
        serialNumberValue = cvt.GetLong(0);
    }
    answer = getParosQuery("MN");
    if (!answer.empty())
    {
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "MN:%s\n", answer.c_str());
        setModel(answer);
    }
    answer = getParosQuery("VR");
    if (!answer.empty())
    {
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "VR:%s\n", answer.c_str());
        version = answer;
    }
    if (!model.empty() && !serialNumber.empty() && !version.empty())
        id = manufacturer + ", " + model + ", " + serialNumber + ", " + version;
    log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "id:%s\n", id.c_str());
    answer = getParosQuery("PF");
    if (!answer.empty())
    {
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "PF:%s\n", answer.c_str());
        cvt = answer;
        rangeMaxPressure = Pressure(cvt.GetDouble(0), calUnits, ABSOLUTE);
        rangeMinPressure = Pressure(0.0, calUnits, ABSOLUTE);
        SetRangeMax(rangeMaxPressure.get_double(BAR));
        SetRangeMin(rangeMinPressure.get_double(BAR));
    }
    return true;
}

// ---- Readings ---------------------------------------------------------------------------------

bool cExternalBarometer::ReadingFromLine(const std::string& line, size_t skip, double& value)
{
    if (line.size() <= skip)
        return false;
    const std::string text = line.substr(skip);
    // A field that does not start with a number is no reading (it would read as 0 bar).
    if (!StartsWithNumber(text))
        return false;
    cStringCvt field;
    field = text;
    value = field.GetDouble(0);
    return std::isfinite(value);
}

void cExternalBarometer::TakeReading(double value)
{
    // A finite answer in a large unit may still overflow in bar: then it takes no reading.
    const double bar = Pressure(value, calUnits, BAROMETER).get_double(BAR);
    // Outside what the instrument takes as a barometric pressure it reaches no filter: the last
    // accepted reading stays, for the ambient pressure as for the barometric one.
    if (!IsAcceptedBarometricPressure(Pressure(bar, BAR, BAROMETER)))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "external barometer reading refused: %g bar\n", bar);
        return;
    }
    silence.Answered();
    SetReading(bar);
    Calculate();
    pressure = Pressure(GetReading(), BAR, BAROMETER);
    const Pressure ambient(ambientFilter.Update(GetUnfilteredReading()), BAR, BAROMETER);
    if (IsAcceptedBarometricPressure(ambient))
        Pressure::ambient_pressure = ambient;
}

bool cExternalBarometer::update()
{
    if (!isConnected())
        return false;
    if (pollTimer.GetMicroseconds() > static_cast<double>(updatePeriod) && !answerPending)
    {
        pollTimer.Start();
        port->Write(dquartz ? PAROS_READING_QUERY : scpi ? SCPI_READING_QUERY : TOVRAK_READING_QUERY);
        answerPending = true;
        receiveBuffer.clear();
        silence.Queried();
    }
    port->Update();
    // At most one line, and never more characters than a line may hold.
    for (size_t taken = 0; taken <= MAX_LINE; ++taken)
    {
        if (!port->DataAvailable())
        {
            if (pollTimer.GetMicroseconds() > ANSWER_TIMEOUT_US)
            {
                answerPending = false;
                receiveBuffer.clear();
            }
            return false;
        }
        const char c = port->GetChar();
        receiveBuffer += c;
        if (c != '\n')
        {
            if (receiveBuffer.size() > MAX_LINE)
                break;
            port->Update();
            continue;
        }
        const size_t skip = dquartz ? PAROS_SKIP : scpi ? 0 : TOVRAK_SKIP;
        double value = 0.0;
        if (ReadingFromLine(receiveBuffer, skip, value))
            TakeReading(value);
        answerPending = false;
        receiveBuffer.clear();
        return true;
    }
    // A line longer than any answer: dropped, and the next query goes out in its time.
    answerPending = false;
    receiveBuffer.clear();
    return false;
}

std::string cExternalBarometer::getPressureString()
{
    cvt = pressure.get_double(units);
    const double range = Pressure(DISPLAY_RANGE_MBAR, MBAR, BAROMETER).get_double(units);
    return cvt.GetFixedPointRangeString(8, range, externalResolution, SOURCE_LOCAL);
}

// ---- Settings ---------------------------------------------------------------------------------

bool cExternalBarometer::setUnits(PressureUnits u)
{
    if (!Pressure::isValidUnit(u) || u == PFS)
        return false;
    units = u;
    return true;
}

bool cExternalBarometer::setResolution(unsigned digits)
{
    if (digits < 5 || digits > 8)
        return false;
    externalResolution = digits;
    return true;
}

bool cExternalBarometer::SetFilterLevel(eFilterLevel level)
{
    cSensor::SetFilterLevel(level);
    ambientFilter.SetLevel(level == FILTER_OFF || level == FILTER_LOW ? FILTER_NORMAL : level);
    return true;
}

bool cExternalBarometer::setUpdateMicroseconds(unsigned period)
{
    updatePeriod = period;
    return true;
}

bool cExternalBarometer::setTovrakZero(Pressure)
{
    return false;
}

bool cExternalBarometer::setCustomerZero(Pressure)
{
    return false;
}

Pressure cExternalBarometer::getTovrakZero() const
{
    return Pressure(0.0, calUnits, BAROMETER);
}

Pressure cExternalBarometer::getCustomerZero() const
{
    return Pressure(0.0, calUnits, BAROMETER);
}

bool cExternalBarometer::clearTovrakZero()
{
    return setTovrakZero(getTovrakZero());
}

bool cExternalBarometer::clearCustomerZero()
{
    return setCustomerZero(getCustomerZero());
}

bool cExternalBarometer::setDateOfCal(const std::string& text)
{
    externalDateOfCal = text;
    return true;
}
