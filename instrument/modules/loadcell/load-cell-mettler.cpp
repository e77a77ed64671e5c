/*
 * Runs a serial dialogue with a weighing module and turns its reply lines into masses,
 * temperatures, stability and calibration results. The functions in namespace mettler judge one
 * text each and keep no state; the class holds the dialogue. Send notes the echo expected,
 * ReadResponse cuts the input into lines and queues those with that echo, and TakeReply hands one
 * over and ends the wait. Update has to be called over and over, as each call advances one step of
 * the machine chosen by state. Initialisation must find the module before the reading loop starts,
 * and zero, span, tare and calibration test then share its port, queue and stepTimer.
 */
#include "instrument/modules/loadcell/load-cell-mettler.h"

#include "instrument/communications/communications-mgr.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/log.h"
#include "instrument/utility/option.h"
#include "instrument/utility/string-cvt.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#define LOG(level, ...) log_fprintf(stderr, level, __FILE__, __LINE__, __VA_ARGS__)

namespace
{
// The module writes its numbers with a point whatever the program's locale (which Qt takes from
// the environment), so they are not read through the C library's locale.
double Number(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars takes a minus sign but no plus, so a plus is stepped over: "+1.5" is read as
    // 1.5.
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0.0;
    // Text that is no number, or one out of range, gives 0.0, the same as a real zero. Callers
    // therefore check the form of the text first, by a pattern or by the scan in MassValue.
    if (std::from_chars(begin, end, value).ec != std::errc())
        return 0.0;
    return value;
}
} // namespace

namespace mettler
{
// Matches both lines of a temperature reply as one text, such as "M28 B 1 23.4\r\nM28 A 2
// 24.1\r\n", which gives 23.4 and 24.1. Each number needs digits on both sides of the point.
const char* const TEMPERATURE_PATTERN =
    "^(?:M28)\\s[B]\\s[1]\\s([\\d]+[.][\\d]+)\\r\\n(?:M28)\\s[A]\\s[2]\\s([\\d]+[.][\\d]+)\\r\\n$";
// The first of the two lines on its own. The reading loop uses it to decide whether a second line
// is worth waiting for.
const char* const TEMPERATURE_LINE_PATTERN = "^(?:M28)\\s[B]\\s[1]\\s([\\d]+[.][\\d]+)\\r\\n$";

const char* UnitText(MassUnits unit)
{
    switch (unit)
    {
    case KILOGRAMS:
        return "kg";
    case GRAMS:
        return "g";
    default:
        // MassValue takes the empty text as a unit it cannot look for, and gives up.
        return "";
    }
}

std::string WeightPatternText(MassUnits unit)
{
    // For KILOGRAMS the pattern takes "S S 1.2345 kg\r\n", with group 1 the status and group 2
    // "1.2345". The value part is optional, so "S +\r\n" matches with a status alone. The unit is
    // built into the pattern, so a change of readingUnit needs a new pattern.
    return std::string("^[S]\\s([-+SDI])(?:\\s+([-]?[\\d]+[.][\\d]+)\\s") + UnitText(unit) + ")?\\r\\n$";
}

std::string EchoOf(const std::string& command)
{
    // The echo is the command's first word; with no space or line end in it, substr takes the
    // whole command. "SI" is the exception, as its replies begin with "S".
    const std::string word = command.substr(0, command.find_first_of(" \r\n"));
    return word == "SI" ? "S" : word;
}

bool HasEcho(const std::string& line, const std::string& echo)
{
    // The space after the echo is part of the test. Without it the echo "T" would also accept
    // lines that begin with "TAC" or "TST3". An empty echo fits no line.
    return !echo.empty() && line.size() > echo.size() && line.compare(0, echo.size(), echo) == 0 &&
           line[echo.size()] == ' ';
}

char Status(const std::string& line, const std::string& echo)
{
    // The status is the character after the echo and its space: "Z A\r\n" with the echo "Z" gives
    // 'A'. A foreign line, or one that ends at the space, gives 0, which the steps handle in their
    // default branches.
    if (!HasEcho(line, echo) || line.size() <= echo.size() + 1)
        return 0;
    const char c = line[echo.size() + 1];
    return c == '\r' || c == '\n' ? 0 : c;
}

bool SerialNumber(const std::string& line, std::string& serial)
{
    // Takes the text between the first two quotes, trimmed and in upper case. When either quote is
    // missing, serial keeps its old content.
    const size_t open = line.find('"');
    if (open == std::string::npos)
        return false;
    const size_t close = line.find('"', open + 1);
    if (close == std::string::npos)
        return false;
    cStringCvt text;
    text = line.substr(open + 1, close - open - 1);
    serial = text.GetStringTrimmedUpper();
    return true;
}

bool Weight(const std::regex& pattern, const std::string& line, sWeight& weight)
{
    std::smatch m;
    // The length is checked before the match because the work of a regex engine, and in some
    // libraries its stack, grows with the text.
    if (line.size() > MAX_LINE_BYTES || !std::regex_match(line, m, pattern))
        return false;
    // A match has exactly one character in group 1, so index 0 exists.
    weight.status = m.str(1)[0];
    // A line with a status alone leaves value at 0.0, so hasValue has to be asked before value is
    // used.
    weight.hasValue = m[2].matched;
    weight.value = weight.hasValue ? Number(m.str(2)) : 0.0;
    return true;
}

bool Temperatures(const std::regex& pattern, const std::string& text, double& first, double& second)
{
    std::smatch m;
    // The text is two lines joined, hence twice the limit for one line.
    if (text.size() > 2 * MAX_LINE_BYTES || !std::regex_match(text, m, pattern))
        return false;
    first = Number(m.str(1));
    second = Number(m.str(2));
    return true;
}

bool MassValue(const std::string& text, MassUnits unit, double& value)
{
    // Finds the first number with a decimal point that is followed by spaces and the given unit.
    // In "TST3 A 0.0002 kg" the 3 of the echo is passed over, as no point follows it, and 0.0002
    // is the result. The false returns before the number is read leave value untouched.
    const std::string unitText = UnitText(unit);
    if (unitText.empty())
        return false;
    const size_t n = std::min(text.size(), MAX_LINE_BYTES);
    // Answers false from n on, so the digit loops below stop at the end without a test of their
    // own. The cast is needed because std::isdigit is undefined for a negative char.
    auto digit = [&](size_t i) { return i < n && std::isdigit(static_cast<unsigned char>(text[i])) != 0; };
    // A start that fails any test goes on to the next one. "1.2.3 g" gives nothing: "1.2" has no
    // space and unit behind it, and the later digits follow a point and so may not start a number.
    for (size_t start = 0; start < n; ++start)
    {
        // A number starts at a sign or a digit that does not continue one before it.
        if (start > 0 && (digit(start - 1) || text[start - 1] == '.' || text[start - 1] == '-' ||
                          text[start - 1] == '+'))
            continue;
        size_t i = start;
        if (text[i] == '-' || text[i] == '+')
            ++i;
        const size_t intStart = i;
        while (digit(i))
            ++i;
        // At least one digit is needed before the point, and whole numbers are passed over. This
        // keeps digits inside an echo from being taken for a mass.
        if (i == intStart || i >= n || text[i] != '.')
            continue;
        ++i;
        const size_t fracStart = i;
        while (digit(i))
            ++i;
        if (i == fracStart)
            continue;
        const size_t numberEnd = i;
        size_t u = i;
        while (u < n && text[u] == ' ')
            ++u;
        // At least one space must stand before the unit, so "1.5g" is refused. u is at most n,
        // which is within the text, so compare cannot throw for its position.
        if (u == i || text.compare(u, unitText.size(), unitText) != 0)
            continue;
        const size_t after = u + unitText.size();
        // The unit is a word of its own: "g" is not the start of "gr" nor the end of "kg".
        if (after < n && std::isalnum(static_cast<unsigned char>(text[after])) != 0)
            continue;
        value = Number(text.substr(start, numberEnd - start));
        return std::isfinite(value);
    }
    return false;
}

bool RequestedMass(const std::string& line, std::string& text)
{
    // Gets the mass the module asks for, padded on the left with '*' to ten characters. False
    // means that the line asks for none, on which UpdateSpan goes on waiting.
    const std::string echo = "C2";
    if (Status(line, echo) != STATUS_STARTED)
        return false;
    // Skips the echo, the space and the status, four characters in all. If what is left is ` "1.00
    // kg"` and a line end, the steps below make it `1.00 kg`, seven characters, and the result is
    // `***1.00 kg`.
    std::string rest = line.substr(std::min(line.size(), echo.size() + 2));
    rest.erase(std::remove(rest.begin(), rest.end(), '"'), rest.end());
    const size_t end = rest.find_first_of("\r\n");
    if (end != std::string::npos)
        rest.erase(end);
    const size_t first = rest.find_first_not_of(' ');
    // Blanks alone, or nothing at all, count as no request. The test also keeps npos out of the
    // substr below.
    if (first == std::string::npos)
        return false;
    rest = rest.substr(first, rest.find_last_not_of(' ') - first + 1);
    // A text of ten characters or more is kept whole, not cut.
    text = rest.size() < 10 ? std::string(10 - rest.size(), '*') + rest : rest;
    return true;
}
} // namespace mettler

cLoadCellMettler::cLoadCellMettler() : port(cCommunicationsMgr::GetComm(COMM_USB_0))
{
    Construct();
}

cLoadCellMettler::cLoadCellMettler(cComm* p) : port(p != nullptr ? p : cCommunicationsMgr::GetComm(COMM_NONE))
{
    // The methods here use port without testing it, so a null argument has been replaced by the
    // COMM_NONE port before this runs.
    Construct();
}

void cLoadCellMettler::Construct()
{
    temperatureTimer.Start();
    constexpr auto flags = std::regex::ECMAScript | std::regex::optimize;
    // The patterns are compiled once here, since building a std::regex costs far more than a match
    // on a short line. readingUnit must already hold its value at this point.
    weightPattern = std::regex(mettler::WeightPatternText(readingUnit), flags);
    temperaturePattern = std::regex(mettler::TEMPERATURE_PATTERN, flags);
    temperatureLinePattern = std::regex(mettler::TEMPERATURE_LINE_PATTERN, flags);
    found = false;
    isOhaus = false;
    // basePollInterval keeps the plain interval, from which SetOhausSettings works out its own;
    // pollInterval is the one in use.
    basePollInterval = BASE_POLL_INTERVAL_US;
    pollInterval = BASE_POLL_INTERVAL_US;
    SetReadingPeriodUs(pollInterval);
    isInternalCalSpan = true;
    clearQueuedStates();
    // The distance from the calibration temperature that isWithinTolerance allows, for both
    // sensors.
    calibratedLimit = Temperature(2.0, DEG_C);
    temperatureTimer.Start();
}

// The dialogue.

bool cLoadCellMettler::Send(const char* command, bool awaited)
{
    // With awaited set, the command becomes the one question in the air: older input is thrown
    // away and its echo is the one listened for. Without it the command is only written, and a
    // wait already running is left as it is.
    if (awaited)
    {
        // Whatever came before the command is no reply to it.
        port->Update();
        port->Read(0.5f);
        DropLines();
    }
    const bool written = port->Write(command);
    if (!written)
        LOG(PRINT_LOG_WARNING, "load cell command not written on %s", port->GetDeviceName().c_str());
    // The wait is set up even when the write failed. The steps need not look at the result,
    // because their own timeouts then end them.
    if (awaited)
    {
        awaitedEcho = mettler::EchoOf(command);
        waitingForReply = true;
    }
    return written;
}

bool cLoadCellMettler::SendCommandWaitResponse(std::string command)
{
    return Send(command.c_str());
}

const std::string& cLoadCellMettler::ReadResponse()
{
    // Returns the raw text just read, which initialisation needs for the start-up message, and
    // also sorts it into lines. A line may arrive in pieces: its beginning stays in partial until
    // a later call brings the '\n'.
    response = port->Read(0.5f);
    for (const char c : response)
    {
        if (skippingLine)
        {
            // The tail of a line that was too long is thrown away up to and including its '\n';
            // otherwise it would pass for a line of its own.
            skippingLine = c != '\n';
            continue;
        }
        partial += c;
        if (c == '\n')
        {
            // Only a reply to the command sent is kept for the steps.
            if (waitingForReply && mettler::HasEcho(partial, awaitedEcho) && lines.size() < MAX_PENDING_LINES)
                lines.push_back(partial);
            else
                LOG(PRINT_LOG_DEBUG, "load cell line dropped: %s", partial.c_str());
            partial.clear();
        }
        else if (partial.size() >= mettler::MAX_LINE_BYTES)
        {
            // The line end is tested first, so a line whose '\n' is byte number MAX_LINE_BYTES is
            // still complete. That is also the longest line mettler::Weight accepts.
            LOG(PRINT_LOG_WARNING, "load cell line over %zu bytes dropped", mettler::MAX_LINE_BYTES);
            partial.clear();
            skippingLine = true;
        }
    }
    return response;
}

bool cLoadCellMettler::TakeReply(std::string& line)
{
    // Hands over one line and ends the wait. A step that expects more lines for the same command
    // must set waitingForReply again; awaitedEcho is kept, so the filter stays the same.
    if (!waitingForReply)
        return false;
    // The port is read only when the queue is empty. Lines that came in the same read stay queued
    // for the next call.
    if (lines.empty() && port->MessageAvailable())
        ReadResponse();
    if (lines.empty())
        return false;
    line = lines.front();
    lines.pop_front();
    waitingForReply = false;
    return true;
}

bool cLoadCellMettler::WaitLine(const std::string& echo, std::string& line)
{
    // Blocks for up to about LINE_WAIT_MS, unlike the other steps. ReadResponse filters by
    // awaitedEcho and waitingForReply, so both are set for this line and put back at the end.
    const std::string sent = awaitedEcho;
    const bool waited = waitingForReply;
    awaitedEcho = echo;
    waitingForReply = true;
    const cMicroSecondTimer timer;
    // The limit is given in milliseconds, while the timer counts in microseconds.
    const double limitUs = LINE_WAIT_MS * 1000.0;
    bool taken = false;
    // Each round either reads what has come or sleeps; the wait never grows past its time.
    for (int round = 0; round < 32 && !taken; ++round)
    {
        port->Update();
        if (port->InputSize() > 0)
            ReadResponse();
        // The queue is looked at even when the port has nothing new, because the line may have
        // come together with the one before it.
        if (!lines.empty())
        {
            line = lines.front();
            lines.pop_front();
            taken = true;
            break;
        }
        const double left = limitUs - timer.GetMicroseconds();
        if (left <= 0.0)
            break;
        // When the port reports no input, the pause is at most 1000 microseconds, so input is soon
        // looked for again. The 32 rounds bound the loop as well.
        if (!port->WaitForInput(static_cast<int64_t>(left)))
            cClock::Get().SleepMicroseconds(static_cast<int64_t>(std::min(left, 1000.0)));
    }
    // Without this the reading loop, which calls in after its own wait has ended, would seem to be
    // waiting still and would send no further query.
    awaitedEcho = sent;
    waitingForReply = waited;
    return taken;
}

void cLoadCellMettler::ClearExistingResponse()
{
    // Called by an activity before its first command, so that a late answer to a weight or
    // temperature query is out of the way and cannot mix with the activity's replies.
    if (waitingForReply)
    {
        if (port->MessageAvailable())
            ReadResponse();
        if (updateState == UPDATE_TEMPERATURE)
        {
            // The second temperature line may still be on its way.
            std::string rest;
            WaitLine("M28", rest);
            // Left in UPDATE_TEMPERATURE, the loop would later judge a weight reply by the
            // temperature pattern.
            SetLoadCellState(UPDATE_READING);
        }
    }
    waitingForReply = false;
    // The counterpart of ReadingRequested in the reading loop: the open query is given up here.
    ReadingRequestDropped();
    DropLines();
}

void cLoadCellMettler::DropLines()
{
    lines.clear();
    partial.clear();
    skippingLine = false;
}

void cLoadCellMettler::Raise(eErrorCode code)
{
    // Reports the error but leaves the member error alone. Initialisation uses this form;
    // activities use Fail, which also stores their own result code.
    err.SetError(code);
    err.Push();
}

void cLoadCellMettler::Fail(eErrorCode code, int loadCellCode)
{
    Raise(code);
    error = loadCellCode;
}

void cLoadCellMettler::Switch(bool on)
{
    // With no power switch connected this is a warning only, and initialisation goes on with the
    // module as it is.
    cLoadCellPower* power = cLoadCellPower::Get();
    if (!power)
    {
        LOG(PRINT_LOG_WARNING, "load cell power switch not connected");
        return;
    }
    if (!power->setLoadCellOn(on))
        LOG(PRINT_LOG_WARNING, "load cell power %s not acknowledged", on ? "on" : "off");
}

bool cLoadCellMettler::PortParameters(eBaud baud)
{
    // The steps that call this do not look at the result. After a refusal they run into the same
    // start-up timeout as with a silent module.
    sCommParam p;
    p.baud = baud;
    p.data = DATA_8;
    p.stop = STOP_1;
    p.parity = PARITY_NONE;
    if (port->SetParameters(p))
        return true;
    // A port held by a tunnel or an upgrade: the module is then not heard, as a silent one.
    LOG(PRINT_LOG_WARNING, "load cell port %s parameters refused", port->GetDeviceName().c_str());
    return false;
}

void cLoadCellMettler::SetOhausSettings()
{
    isOhaus = true;
    readingUnit = GRAMS;
    // Worked out from basePollInterval and not from pollInterval, so a second call after another
    // initialisation gives the same interval instead of multiplying it again.
    pollInterval = basePollInterval * OHAUS_POLL_FACTOR;
    SetReadingPeriodUs(pollInterval);
    weightPattern = std::regex(mettler::WeightPatternText(readingUnit), std::regex::ECMAScript | std::regex::optimize);
    // The remembered match was made with the old pattern. Without clearing it, MatchWeight could
    // answer for the same text by the old unit.
    matchedReply.clear();
    matched = false;
}

void cLoadCellMettler::setSerialNumber(std::string& serial)
{
    SetSerialNumberText(serial);
}

void cLoadCellMettler::ParseLoadCellSn(std::string& message)
{
    // The start-up line is the first line of the message that holds a quoted serial.
    size_t begin = 0;
    while (begin < message.size())
    {
        size_t end = message.find('\n', begin);
        // The end is set just past the '\n', so begin moves forward each round. A last line
        // without a '\n' is examined too.
        end = end == std::string::npos ? message.size() : end + 1;
        std::string serial;
        if (end - begin <= mettler::MAX_LINE_BYTES && mettler::SerialNumber(message.substr(begin, end - begin), serial))
        {
            setSerialNumber(serial);
            LOG(PRINT_LOG_INFO, "Load Cell SN:__%s__\r\n", serialNumber.c_str());
            return;
        }
        begin = end;
    }
}

void cLoadCellMettler::setRequestedMass(const std::string& mass)
{
    SetRequestedMassText(mass);
}

// The contract.

int cLoadCellMettler::Update()
{
    // An offline module is left alone: the port is not even serviced.
    if (state == LOADCELL_OFFLINE)
        return 0;
    // The port is serviced before the step, since TakeReply asks it whether a message has come.
    port->Update();
    int result = 0;
    switch (state)
    {
    case LOADCELL_INITIALIZE:
        result = UpdateInitialize();
        break;
    case LOADCELL_UPDATE:
        result = UpdateLoadCell();
        break;
    case LOADCELL_ZERO:
        result = UpdateZero();
        break;
    case LOADCELL_SPAN:
        result = UpdateSpan();
        break;
    case LOADCELL_TARE:
        result = UpdateTare();
        break;
    case LOADCELL_CAL_TEST:
        result = UpdateCalTest();
        break;
    default:
        break;
    }
    // The age of the readings is watched after each step, activities included. A non-zero answer
    // reports a change even if the step itself had none.
    return WatchReadingAge() != 0 ? 1 : result;
}

bool cLoadCellMettler::setOnline(bool online)
{
    if (!SwitchOnline(online))
        return false;
    LOG(PRINT_LOG_INFO, "LoadCell set online:%d\r\n", online ? 1 : 0);
    return true;
}

bool cLoadCellMettler::isStable()
{
    // Dynamic, overloaded and underloaded all count as not stable.
    return stable == STABILITY_STABLE;
}

bool cLoadCellMettler::zero()
{
    if (!BeginZero())
        return false;
    // ZERO_START sends its command without starting stepTimer, so the timer for the reply timeout
    // is started here. span, tare and cal_test do the same for their steps.
    stepTimer.Start();
    return true;
}

bool cLoadCellMettler::span()
{
    if (!BeginSpan())
        return false;
    stepTimer.Start();
    return true;
}

bool cLoadCellMettler::tare(bool set)
{
    if (!BeginTare(set))
        return false;
    stepTimer.Start();
    return true;
}

bool cLoadCellMettler::cal_test()
{
    if (!BeginCalTest())
        return false;
    stepTimer.Start();
    return true;
}

bool cLoadCellMettler::exercise()
{
    return false;
}

bool cLoadCellMettler::abortExercise()
{
    return false;
}

bool cLoadCellMettler::isBusy()
{
    return BusyState();
}

bool cLoadCellMettler::enableAutoZero(bool enable)
{
    const bool result = cLoadCell::enableAutoZero(enable);
    // A reply already awaited keeps its place; this one is then dropped when it comes.
    const bool sent = Send(enable ? CMD_AUTOZERO_ON : CMD_AUTOZERO_OFF, !waitingForReply);
    LOG(PRINT_LOG_INFO, "set autozero enabled:%d result:%d", enable ? 1 : 0, sent ? 1 : 0);
    // This is the answer of the base class. Whether the command could be written shows in the log
    // only.
    return result;
}

bool cLoadCellMettler::saveSettings()
{
    return false;
}

Temperature cLoadCellMettler::getLoadCellTemperature()
{
    return temperature1;
}

bool cLoadCellMettler::isWithinTolerance(eLoadCellCalType type)
{
    // Any type other than LOADCELL_CAL_SPAN is compared with the zero references. With a limit of
    // 2.0 °C, a sensor at 21.5 against a reference of 20.0 differs by 1.5 and passes, while a
    // difference of exactly 2.0 does not. Both sensors must pass.
    const Temperature& ref1 = type == LOADCELL_CAL_SPAN ? spanTemperature1 : zeroTemperature1;
    const Temperature& ref2 = type == LOADCELL_CAL_SPAN ? spanTemperature2 : zeroTemperature2;
    const double limit = calibratedLimit.get_rel_double(DEG_C);
    const double d1 = std::fabs((temperature1 - ref1).get_rel_double(DEG_C));
    const double d2 = std::fabs((temperature2 - ref2).get_rel_double(DEG_C));
    // Not a number (no reading, no calibration) is never within.
    return d1 < limit && d2 < limit;
}

void cLoadCellMettler::setCalibrated(eLoadCellCalType type)
{
    // Takes the temperatures last read as the new reference; no fresh query is made.
    if (type == LOADCELL_CAL_SPAN)
    {
        spanTemperature1 = temperature1;
        spanTemperature2 = temperature2;
    }
    else
    {
        zeroTemperature1 = temperature1;
        zeroTemperature2 = temperature2;
    }
}

// Initialisation.

void cLoadCellMettler::InitStep(eInitializeState next)
{
    SetLoadCellState(next);
}

void cLoadCellMettler::WaitReply(const char* command)
{
    // The timer starts after the command is sent, so INIT_REPLY_S is the time the module has to
    // answer.
    Send(command);
    stepTimer.Start();
}

bool cLoadCellMettler::InitReply(char& status)
{
    // False means that no line has come. True with a status of 0 means that a line came without
    // one, and the caller then sets the wait again.
    std::string line;
    if (!TakeReply(line))
        return false;
    status = mettler::Status(line, awaitedEcho);
    return true;
}

int cLoadCellMettler::UpdateInitialize()
{
    // One row for each setting step that waits for a reply: the errors for its three ways to fail
    // and the step that follows when it is accepted.
    struct sSetting
    {
        eInitializeState wait;
        eErrorCode refused, bad, timeout;
        eInitializeState next;
    };
    static const sSetting SETTINGS[] = {
        {INIT_READ_MODE, ERR_LC_INIT_MODE, ERR_LC_INIT_BAD_MODE, ERR_LC_INIT_MODE_TIMEOUT, INIT_SET_ZERO},
        {INIT_WAIT_ZERO, ERR_LC_INIT_AUTOZERO, ERR_LC_INIT_BAD_AUTOZERO, ERR_LC_INIT_AUTOZERO_TIMEOUT, INIT_SET_UNITS},
        {INIT_READ_UNITS, ERR_LC_INIT_UNITS, ERR_LC_INIT_BAD_UNITS, ERR_LC_INIT_UNITS_TIMEOUT, INIT_CONFIGURE_CAL},
        {INIT_WAIT_CAL_RESPONSE, ERR_LC_INIT_CAL, ERR_LC_INIT_BAD_CAL, ERR_LC_INIT_CAL_TIMEOUT, INIT_COMPLETE},
    };

    switch (initializeState)
    {
    case INIT_START:
        InitStep(INIT_POWER_OFF);
        initTimer.Start();
        break;
    case INIT_POWER_OFF:
        port->DrainOutput();
        Switch(false);
        InitStep(INIT_POWER_ON);
        initTimer.Start();
        break;
    case INIT_POWER_ON:
        if (initTimer.GetMilliseconds() > POWER_OFF_MS)
        {
            // Input from before the power cut is thrown away while the module is still off. After
            // Switch(true) this could take the start-up message with it.
            port->FlushInput();
            port->MessageAvailable();
            waitingForReply = false;
            DropLines();
            Switch(true);
            InitStep(INIT_CONFIGURE_PORT);
            initTimer.Start();
        }
        break;
    case INIT_CONFIGURE_PORT:
        error = ERR_LC_NONE;
        // Both counters start anew with each power-up, so an earlier failed initialisation does
        // not use up the tries of this one.
        baudTries = 0;
        idRetries = 0;
        initTimer.Start();
        PortParameters(BAUD_19200);
        port->SetOutputTermination(OUTPUT_TERM_CRLF);
        port->SetInputTermination(INPUT_TERM_CRLF);
        InitStep(INIT_SETTLE);
        break;
    case INIT_SETTLE:
        if (initTimer.GetSeconds() > SETTLE_S)
        {
            InitStep(INIT_WAIT_RESPONSE);
            initTimer.Start();
        }
        break;
    case INIT_WAIT_RESPONSE:
    case INIT_WAIT_RESPONSE_RETRY:
        if (port->MessageAvailable())
        {
            const bool at9600 = initializeState == INIT_WAIT_RESPONSE_RETRY;
            if (at9600)
                Raise(ERR_LC_INIT_BAUD_9600);
            // No reply is awaited yet, so ReadResponse queues none of these lines; the serial
            // number is taken from the raw text it returns.
            std::string text = ReadResponse();
            DropLines();
            LOG(PRINT_LOG_INFO, at9600 ? "LOADCELLINIT B9600 elapsed:%f ms __%s__\r\n"
                                       : "LOADCELLINIT B19200 elapsed:%f ms __%s__\r\n",
                initTimer.GetMilliseconds(), text.c_str());
            ParseLoadCellSn(text);
            InitStep(INIT_SEND_ID);
        }
        else if (initTimer.GetSeconds() > STARTUP_WAIT_S)
        {
            // Silence leads through five waits: one at 19200, one at 9600, then three more at
            // 19200. baudTries counts only the waits at 19200: 1 switches to 9600, 2 and 3 simply
            // wait again, and 4 gives up.
            if (initializeState == INIT_WAIT_RESPONSE_RETRY)
            {
                PortParameters(BAUD_19200);
                InitStep(INIT_WAIT_RESPONSE);
            }
            else if (++baudTries == 1)
            {
                // A 9600-baud module is only heard with the port at its speed.
                if (!port->SetBaud(BAUD_9600))
                    LOG(PRINT_LOG_WARNING, "load cell port %s speed refused", port->GetDeviceName().c_str());
                InitStep(INIT_WAIT_RESPONSE_RETRY);
            }
            else if (baudTries > 3)
            {
                // Giving up on the start-up message does not end the initialisation. The module
                // may be running already, so it is still asked for its identity.
                Raise(ERR_LC_INIT);
                LOG(PRINT_LOG_ERROR, "LOADCELLINIT:%s timeout %f ms\r\n", port->GetDeviceName().c_str(),
                    initTimer.GetMilliseconds());
                InitStep(INIT_SEND_ID);
            }
            initTimer.Start();
        }
        break;
    case INIT_SEND_ID:
        WaitReply(CMD_IDENTITY);
        InitStep(INIT_WAIT_ID);
        break;
    case INIT_WAIT_ID:
    {
        std::string line;
        if (TakeReply(line))
        {
            switch (mettler::Status(line, "I2"))
            {
            case mettler::STATUS_REFUSED:
                Raise(ERR_LC_INIT_ID);
                stepTimer.Start();
                InitStep(INIT_NOT_FOUND);
                break;
            case mettler::STATUS_BAD:
                Raise(ERR_LC_INIT_BAD_ID);
                stepTimer.Start();
                InitStep(INIT_NOT_FOUND);
                break;
            case mettler::STATUS_ACCEPTED:
                // "EX" anywhere in the identity line picks the settings in grams. This happens
                // before the reading loop first uses the weight pattern.
                if (line.find("EX") != std::string::npos)
                    SetOhausSettings();
                InitStep(INIT_SET_MODE);
                break;
            default:
                waitingForReply = true; // not an answer to the question: the wait goes on
                break;
            }
        }
        // The state is tested again because the reply handled just above may have moved on, and
        // its step must not be overruled by the timeout.
        if (initializeState == INIT_WAIT_ID && stepTimer.GetSeconds() > INIT_REPLY_S)
        {
            LOG(PRINT_LOG_WARNING, "load cell id error, retry#%u\n", idRetries);
            waitingForReply = false;
            if (idRetries == 2)
            {
                found = false;
                Raise(ERR_LC_INIT_BAD_ID);
            }
            stepTimer.Start();
            InitStep(INIT_NOT_FOUND);
        }
        break;
    }
    case INIT_NOT_FOUND:
        // Each failed query pauses here before the next. idRetries goes from 0 to 3, so the
        // identity is asked for three times before the initialisation is closed.
        if (stepTimer.GetSeconds() > ID_PAUSE_S)
        {
            ++idRetries;
            LOG(PRINT_LOG_WARNING, "load cell id error, retry#%u", idRetries);
            stepTimer.Start();
            InitStep(idRetries > 2 ? INIT_COMPLETE : INIT_SEND_ID);
        }
        break;
    case INIT_SET_MODE:
        WaitReply(CMD_MODE);
        InitStep(INIT_READ_MODE);
        break;
    case INIT_SET_ZERO:
        // enableAutoZero awaits its reply only when no other wait is running, so the flag is
        // cleared first. It starts no timer either, hence the Start below.
        waitingForReply = false;
        enableAutoZero(cOption::bOptions[eOption::LOADCELL_AUTOZERO]);
        stepTimer.Start();
        InitStep(INIT_WAIT_ZERO);
        break;
    case INIT_SET_UNITS:
        WaitReply(CMD_UNITS);
        InitStep(INIT_READ_UNITS);
        break;
    case INIT_CONFIGURE_CAL:
        port->FlushInput();
        DropLines();
        WaitReply(CMD_CALIBRATION);
        InitStep(INIT_WAIT_CAL_RESPONSE);
        break;
    case INIT_READ_MODE:
    case INIT_WAIT_ZERO:
    case INIT_READ_UNITS:
    case INIT_WAIT_CAL_RESPONSE:
    {
        // s is used without a test for "not found". A new wait step therefore needs both its case
        // label above and its row in SETTINGS.
        const sSetting* s = std::find_if(std::begin(SETTINGS), std::end(SETTINGS),
                                         [&](const sSetting& x) { return x.wait == initializeState; });
        char status = 0;
        if (InitReply(status))
        {
            if (status == mettler::STATUS_REFUSED)
            {
                Raise(s->refused);
                InitStep(INIT_COMPLETE);
            }
            else if (status == mettler::STATUS_BAD)
            {
                Raise(s->bad);
                InitStep(INIT_COMPLETE);
            }
            else if (status == mettler::STATUS_ACCEPTED)
            {
                // Only the last setting, once accepted, marks the module as found. A refusal or
                // timeout in any of the four goes to INIT_COMPLETE without setting it.
                if (s->next == INIT_COMPLETE)
                    found = true;
                InitStep(s->next);
            }
            else
                waitingForReply = true;
        }
        if (initializeState == s->wait && stepTimer.GetSeconds() > INIT_REPLY_S)
        {
            waitingForReply = false;
            Raise(s->timeout);
            InitStep(INIT_COMPLETE);
        }
        break;
    }
    case INIT_COMPLETE:
        LOG(PRINT_LOG_INFO, "load cell init complete; found:%d\n", found ? 1 : 0);
        InitStep(INIT_DONE);
        // found decides between the reading loop and offline, where Update returns at once.
        SetLoadCellState(found ? LOADCELL_UPDATE : LOADCELL_OFFLINE);
        break;
    default:
        break;
    }
    return 0;
}

// The reading loop.

int cLoadCellMettler::UpdateLoadCell()
{
    // A queued activity goes before the next query. The return value 1 tells the caller that the
    // state has changed.
    if (nextQueuedState())
        return 1;
    // One question at a time: while a reply is awaited no new query goes out, however long ago the
    // last one was.
    if (!waitingForReply && stepTimer.GetMicroseconds() > static_cast<double>(pollInterval))
    {
        // A due temperature query takes the place of one weight query. updateState records which
        // kind was sent, as the reply is judged by it.
        if (temperatureTimer.GetSeconds() >= TEMPERATURE_PERIOD_S && updateState == UPDATE_READING)
        {
            SetLoadCellState(UPDATE_TEMPERATURE);
            Send(CMD_TEMPERATURE);
            temperatureTimer.Start();
        }
        else
            Send(CMD_WEIGHT);
        // Both queries are readings: one unanswered holds up the others behind it.
        ReadingRequested();
        // The one timer serves for both the interval to the next query and the reply timeout
        // below.
        stepTimer.Start();
    }
    port->Update();
    std::string reply;
    if (TakeReply(reply))
    {
        if (updateState == UPDATE_TEMPERATURE)
        {
            std::string second;
            // The second line is waited for only if the first has the expected form; a refusal is
            // not followed by one. The two are joined because temperaturePattern matches them as
            // one text.
            if (std::regex_match(reply, temperatureLinePattern) && WaitLine("M28", second))
                reply += second;
            if (isValidUpdateResponse(reply))
            {
                ReadingAnswered();
                SetLoadCellTemp(reply);
            }
            // Done whatever the reply was, so a bad temperature answer costs one query and the
            // weight readings go on.
            SetLoadCellState(UPDATE_READING);
        }
        else if (isValidUpdateResponse(reply))
        {
            // Over- and underloads are readings too, though they carry no mass.
            ReadingAnswered();
            CheckLoadCellStable(reply);
            CheckLoadCellOverrange();
            SetLoadCellMass(reply);
            CheckUpdateState();
        }
        return 1;
    }
    // Giving up the wait lets the next query go out. No error is raised here and ReadingAnswered
    // is not called, so the query does not count as a reading.
    if (waitingForReply && stepTimer.GetSeconds() > WEIGHT_REPLY_S)
    {
        LOG(PRINT_LOG_WARNING, "Load cell timeout!");
        waitingForReply = false;
        if (updateState == UPDATE_TEMPERATURE)
            SetLoadCellState(UPDATE_READING);
    }
    return 0;
}

bool cLoadCellMettler::isValidUpdateResponse(std::string reply)
{
    // Judges the reply by the query that was sent, so it has to be called before updateState goes
    // back to UPDATE_READING.
    if (updateState == UPDATE_TEMPERATURE)
    {
        double a = 0.0;
        double b = 0.0;
        return mettler::Temperatures(temperaturePattern, reply, a, b);
    }
    return MatchWeight(reply) != nullptr;
}

const mettler::sWeight* cLoadCellMettler::MatchWeight(const std::string& reply)
{
    // The three handlers of one reply look at the same text: it is matched once.
    if (reply != matchedReply)
    {
        // A failed match is remembered as well. The pointer returned leads to a member, so it
        // holds its content only until another text is matched.
        matchedReply = reply;
        matched = mettler::Weight(weightPattern, reply, matchedWeight);
    }
    return matched ? &matchedWeight : nullptr;
}

void cLoadCellMettler::CheckLoadCellStable(std::string reply)
{
    const mettler::sWeight* w = MatchWeight(reply);
    if (w == nullptr)
        return;
    switch (w->status)
    {
    case mettler::STATUS_ABOVE:
        stable = STABILITY_OVERLOAD;
        break;
    case mettler::STATUS_BELOW:
        stable = STABILITY_UNDERLOAD;
        break;
    case mettler::STATUS_DYNAMIC:
        stable = STABILITY_DYNAMIC;
        break;
    case mettler::STATUS_STABLE:
        stable = STABILITY_STABLE;
        break;
    default:
        // A status without a case leaves stable as the last reply set it.
        break;
    }
}

void cLoadCellMettler::SetLoadCellMass(std::string reply)
{
    const mettler::sWeight* w = MatchWeight(reply);
    // A line without a value keeps the last mass, instead of setting the 0.0 that stands in
    // matchedWeight.
    if (w == nullptr || !w->hasValue)
        return;
    if (w->status == mettler::STATUS_STABLE || w->status == mettler::STATUS_DYNAMIC)
        cLoadCell::SetLoadCellMass(w->value);
}

void cLoadCellMettler::SetLoadCellTemp(std::string reply)
{
    double first = 0.0;
    double second = 0.0;
    // Both temperatures change together or not at all, so the pair comes from the same reply.
    if (!mettler::Temperatures(temperaturePattern, reply, first, second))
        return;
    temperature1 = Temperature(first, DEG_C);
    temperature2 = Temperature(second, DEG_C);
}

// The activities. Each ends in its success or failure value, held RESULT_HOLD_S for the
// screens, then its done value.

int cLoadCellMettler::UpdateZero()
{
    // Goes from ZERO_START through the wait to success or failure, and after the hold time to
    // ZERO_DONE. The result is 1 only in the call that sees the zero accepted.
    int result = 0;
    switch (zeroState)
    {
    case ZERO_START:
        error = ERR_LC_NONE;
        ClearExistingResponse();
        Send(CMD_ZERO);
        SetLoadCellState(ZERO_WAIT_REPLY);
        break;
    case ZERO_WAIT_REPLY:
    {
        std::string line;
        if (TakeReply(line))
        {
            // Restarted on the reply, so that RESULT_HOLD_S counts from the outcome and not from
            // the start of the zero.
            stepTimer.Start();
            switch (mettler::Status(line, "Z"))
            {
            case mettler::STATUS_ACCEPTED:
                SetLoadCellState(ZERO_SUCCESS);
                result = 1;
                break;
            case mettler::STATUS_ABOVE:
                Fail(ERR_LC_ZERO_UPPER_LIMIT, ERR_LC_ZERO_UPPER_EXCEEDED);
                SetLoadCellState(ZERO_FAIL);
                break;
            case mettler::STATUS_BELOW:
                Fail(ERR_LC_ZERO_LOWER_LIMIT, ERR_LC_ZERO_LOWER_EXCEEDED);
                SetLoadCellState(ZERO_FAIL);
                break;
            case mettler::STATUS_REFUSED:
                Fail(ERR_LC_ZERO_CAL_NOT_PERFORMED, ERR_LC_ZERO_NOT_PERFORMED);
                SetLoadCellState(ZERO_FAIL);
                break;
            default:
                SetLoadCellState(ZERO_FAIL);
                break;
            }
        }
        if (zeroState == ZERO_WAIT_REPLY && stepTimer.GetSeconds() > ZERO_TIMEOUT_S)
        {
            stepTimer.Start();
            waitingForReply = false;
            Fail(ERR_LC_ZERO_CAL_TIMEOUT, ERR_LC_ZERO_PROCESS_TIMEOUT);
            SetLoadCellState(ZERO_FAIL);
        }
        break;
    }
    case ZERO_SUCCESS:
    case ZERO_FAIL:
        if (stepTimer.GetSeconds() > RESULT_HOLD_S)
        {
            // zeroState is about to become ZERO_DONE, so the outcome is kept here. UpdateSpan does
            // the same with remoteSpanState.
            remoteZeroState = zeroState;
            SetLoadCellState(ZERO_DONE);
        }
        break;
    default:
        break;
    }
    return result;
}

int cLoadCellMettler::UpdateSpan()
{
    int result = 0;
    // The two kinds of span are different commands with different echoes. This must agree with the
    // command chosen in SPAN_SEND, or each reply would be read as having no status.
    const char* const echo = isInternalCalSpan ? "C3" : "C2";
    switch (spanState)
    {
    case SPAN_START:
        error = ERR_LC_NONE;
        ClearExistingResponse();
        SetLoadCellState(SPAN_SEND);
        break;
    case SPAN_SEND:
        error = ERR_LC_NONE;
        ClearExistingResponse();
        Send(isInternalCalSpan ? CMD_SPAN_INTERNAL : CMD_SPAN_EXTERNAL);
        SetLoadCellState(SPAN_WAIT_START);
        break;
    case SPAN_WAIT_START:
    {
        std::string line;
        if (TakeReply(line))
        {
            switch (mettler::Status(line, echo))
            {
            case mettler::STATUS_REFUSED:
                Fail(ERR_LC_SPAN_CAL_NOT_STARTED, ERR_LC_SPAN_NOT_STARTED);
                SetLoadCellState(SPAN_FAIL);
                break;
            case mettler::STATUS_BAD:
                Fail(ERR_LC_SPAN_CAL_PROCESS, ERR_LC_SPAN_PROCESS_ERROR);
                SetLoadCellState(SPAN_FAIL);
                break;
            case mettler::STATUS_STARTED:
                SetLoadCellState(SPAN_IN_PROGRESS);
                waitingForReply = true; // more replies follow
                break;
            default:
                waitingForReply = true;
                break;
            }
        }
        // A reply with an unknown status does not restart stepTimer, so stray lines cannot stretch
        // this wait.
        if (spanState == SPAN_WAIT_START && stepTimer.GetSeconds() > SPAN_FIRST_TIMEOUT_S)
        {
            waitingForReply = false;
            Fail(ERR_LC_SPAN_FIRST_TIMEOUT, ERR_LC_SPAN_PROCESS_TIMEOUT);
            SetLoadCellState(SPAN_FAIL);
            stepTimer.Start();
        }
        break;
    }
    case SPAN_IN_PROGRESS:
    {
        std::string line;
        if (TakeReply(line))
        {
            const char status = mettler::Status(line, echo);
            std::string mass;
            // In an external span this status can come with a mass, which is the request to put
            // that weight on. The same status without a mass only means that more will follow.
            if (!isInternalCalSpan && status == mettler::STATUS_STARTED)
            {
                if (mettler::RequestedMass(line, mass))
                {
                    LOG(PRINT_LOG_INFO, "requesting ext weight\n");
                    setRequestedMass(mass);
                    SetLoadCellState(SPAN_STACK_WEIGHT);
                }
                else
                    waitingForReply = true;
            }
            else if (status == mettler::STATUS_ACCEPTED)
            {
                LOG(PRINT_LOG_INFO, "span complete : %s\n", line.c_str());
                stepTimer.Start();
                SetLoadCellState(SPAN_SUCCESS);
                result = 1;
            }
            else if (status == mettler::STATUS_REFUSED)
            {
                stepTimer.Start();
                Fail(ERR_LC_SPAN_ABORTED, ERR_LC_SPAN_PROCESS_ABORTED);
                SetLoadCellState(SPAN_FAIL);
            }
            else
            {
                LOG(PRINT_LOG_WARNING, "unknown char : %c\n", status != 0 ? status : '?');
                waitingForReply = true;
            }
        }
        // No step from SPAN_START to here restarts stepTimer on the way. The limit therefore
        // covers the whole span, including the first wait and the time the user takes to stack the
        // weight.
        if (spanState == SPAN_IN_PROGRESS && stepTimer.GetSeconds() > SPAN_SECOND_TIMEOUT_S)
        {
            waitingForReply = false;
            Fail(ERR_LC_SPAN_SECOND_TIMEOUT, ERR_LC_SPAN_PROCESS_TIMEOUT);
            stepTimer.Start();
            SetLoadCellState(SPAN_FAIL);
        }
        break;
    }
    case SPAN_STACK_WEIGHT:
        // The user stacks the requested mass meanwhile; the module ends the span when it has it.
        SetLoadCellState(SPAN_IN_PROGRESS);
        // TakeReply ended the wait when it handed over the request. Without this the module's
        // closing reply would be dropped in ReadResponse. The state lasts for one call of Update.
        waitingForReply = true;
        break;
    case SPAN_SUCCESS:
    case SPAN_FAIL:
        if (stepTimer.GetSeconds() > RESULT_HOLD_S)
        {
            remoteSpanState = spanState;
            SetLoadCellState(SPAN_DONE);
        }
        break;
    default:
        break;
    }
    return result;
}

int cLoadCellMettler::UpdateTare()
{
    int result = 0;
    switch (tareState)
    {
    case TARE_START_ON:
        error = ERR_LC_NONE;
        ClearExistingResponse();
        Send(CMD_TARE);
        SetLoadCellState(TARE_WAIT_SET);
        break;
    case TARE_START_OFF:
        error = ERR_LC_NONE;
        ClearExistingResponse();
        Send(CMD_TARE_CLEAR);
        SetLoadCellState(TARE_WAIT_CLEAR);
        break;
    case TARE_WAIT_SET:
    {
        std::string line;
        if (TakeReply(line))
        {
            stepTimer.Start();
            double value = 0.0;
            switch (mettler::Status(line, "T"))
            {
            case mettler::STATUS_STABLE:
                // The unit in the line must be readingUnit, so the number can be stored with that
                // unit below.
                if (mettler::MassValue(line, readingUnit, value))
                {
                    tareMass = Mass(value, readingUnit);
                    SetLoadCellState(TARE_SUCCESS);
                    result = 1;
                }
                else
                {
                    // Tared, but to a value nobody can tell.
                    LOG(PRINT_LOG_WARNING, "tare value unreadable: %s", line.c_str());
                    error = ERR_LC_TARE_FAILED;
                    SetLoadCellState(TARE_FAIL);
                }
                break;
            case mettler::STATUS_ABOVE:
                Fail(ERR_LC_TARE_UPPER_LIMIT, ERR_LC_TARE_UPPER_EXCEEDED);
                SetLoadCellState(TARE_FAIL);
                break;
            case mettler::STATUS_BELOW:
                Fail(ERR_LC_TARE_LOWER_LIMIT, ERR_LC_TARE_LOWER_EXCEEDED);
                SetLoadCellState(TARE_FAIL);
                break;
            case mettler::STATUS_REFUSED:
                Fail(ERR_LC_TARE_NOT_PERFORMED, ERR_LC_TARE_NOT_EXECUTED);
                SetLoadCellState(TARE_FAIL);
                break;
            default:
                SetLoadCellState(TARE_FAIL);
                break;
            }
        }
        break;
    }
    case TARE_WAIT_CLEAR:
    {
        std::string line;
        if (TakeReply(line))
        {
            LOG(PRINT_LOG_DEBUG, "tare resp:%s", line.c_str());
            // Restarted for any line, even one with an unknown status, so the timeout for clearing
            // counts from the last line received.
            stepTimer.Start();
            switch (mettler::Status(line, "TAC"))
            {
            case mettler::STATUS_ACCEPTED:
                // The stored tare is set to zero only once the module has confirmed it; a refusal
                // or timeout keeps the old mass.
                tareMass = Mass(0.0, readingUnit);
                SetLoadCellState(TARE_SUCCESS);
                result = 1;
                break;
            case mettler::STATUS_REFUSED:
                Fail(ERR_LC_TARE_DISABLE_NOT_PERFORMED, ERR_LC_TARE_NOT_EXECUTED);
                SetLoadCellState(TARE_FAIL);
                break;
            default:
                waitingForReply = true;
                break;
            }
        }
        break;
    }
    case TARE_SUCCESS:
    case TARE_FAIL:
        if (stepTimer.GetSeconds() > RESULT_HOLD_S)
            SetLoadCellState(TARE_DONE);
        break;
    default:
        break;
    }
    // Stands after the switch so that a reply taken in this same call wins over the timeout.
    if ((tareState == TARE_WAIT_SET || tareState == TARE_WAIT_CLEAR) && stepTimer.GetSeconds() > TARE_TIMEOUT_S)
    {
        stepTimer.Start();
        waitingForReply = false;
        Fail(ERR_LC_TARE_TIMEOUT, ERR_LC_TARE_PROCESS_TIMEOUT);
        SetLoadCellState(TARE_FAIL);
    }
    return result;
}

int cLoadCellMettler::UpdateCalTest()
{
    int result = 0;
    switch (calTestState)
    {
    case CALTEST_START:
        error = ERR_LC_NONE;
        ClearExistingResponse();
        Send(CMD_CAL_TEST);
        SetLoadCellState(CALTEST_WAIT_FIRST);
        break;
    case CALTEST_WAIT_FIRST:
    {
        std::string line;
        if (TakeReply(line))
        {
            LOG(PRINT_LOG_DEBUG, "first response:%s", line.c_str());
            // Restarted with each line, so CAL_TEST_TIMEOUT_S limits the gap between lines and not
            // the whole test.
            stepTimer.Start();
            const char status = mettler::Status(line, "TST3");
            LOG(PRINT_LOG_DEBUG, "char : %c\n", status != 0 ? status : '?');
            switch (status)
            {
            case mettler::STATUS_REFUSED:
                Fail(ERR_LC_CAL_TEST_NOT_PERFORMED, ERR_LC_CAL_TEST_NOT_EXECUTED);
                SetLoadCellState(CALTEST_FAIL);
                break;
            case mettler::STATUS_BAD:
                Fail(ERR_LC_CAL_TEST_NOT_POSSIBLE, ERR_LC_CAL_TEST_IMPOSSIBLE);
                SetLoadCellState(CALTEST_FAIL);
                break;
            case mettler::STATUS_STARTED:
                SetLoadCellState(CALTEST_WAIT_SECOND);
                // The test answers twice, first that it has started and later with the difference.
                // The wait is set again for the second line, under the same echo.
                waitingForReply = true;
                result = 1;
                break;
            default:
                waitingForReply = true;
                break;
            }
        }
        break;
    }
    case CALTEST_WAIT_SECOND:
    {
        std::string line;
        if (TakeReply(line))
        {
            LOG(PRINT_LOG_DEBUG, "second response:%s", line.c_str());
            stepTimer.Start();
            const char status = mettler::Status(line, "TST3");
            double difference = 0.0;
            if (status == mettler::STATUS_ACCEPTED)
            {
                if (mettler::MassValue(line, readingUnit, difference))
                {
                    calTestMass = Mass(difference, readingUnit);
                    LOG(PRINT_LOG_INFO, "difference : s:%s f:%f\n", line.c_str(), difference);
                    // A deviation either way fails; exactly the limit passes.
                    const double kg = std::fabs(calTestMass.get_double(KILOGRAMS));
                    // The comparison is made in kilograms whatever readingUnit is: a difference of
                    // -0.2 g counts as 0.0002 kg. The margin of 1e-12 takes up the rounding of
                    // that conversion, which could otherwise fail a value right at the limit.
                    SetLoadCellState(kg > CAL_TEST_LIMIT_KG + 1e-12 ? CALTEST_FAIL : CALTEST_PASS);
                }
                else
                {
                    LOG(PRINT_LOG_WARNING, "cal test difference unreadable: %s", line.c_str());
                    error = ERR_LC_CAL_TEST_FAILED;
                    SetLoadCellState(CALTEST_FAIL);
                }
                // A result is reported for a failed or unreadable difference too, since the test
                // itself has ended.
                result = 1;
            }
            else if (status == mettler::STATUS_REFUSED)
            {
                Fail(ERR_LC_CAL_TEST_ABORTED, ERR_LC_CAL_TEST_CANCELLED);
                SetLoadCellState(CALTEST_FAIL);
            }
            else
            {
                LOG(PRINT_LOG_WARNING, "Error in Cal Test Second Response : s:%s c:%c\n", line.c_str(),
                    status != 0 ? status : '?');
                waitingForReply = true;
            }
        }
        break;
    }
    case CALTEST_PASS:
    case CALTEST_FAIL:
        if (stepTimer.GetSeconds() > RESULT_HOLD_S)
            SetLoadCellState(CALTEST_DONE);
        break;
    default:
        break;
    }
    if ((calTestState == CALTEST_WAIT_FIRST || calTestState == CALTEST_WAIT_SECOND) &&
        stepTimer.GetSeconds() > CAL_TEST_TIMEOUT_S)
    {
        stepTimer.Start();
        waitingForReply = false;
        Fail(ERR_LC_CAL_TEST_TIMEOUT, ERR_LC_CAL_TEST_PROCESS_TIMEOUT);
        SetLoadCellState(CALTEST_FAIL);
    }
    return result;
}
