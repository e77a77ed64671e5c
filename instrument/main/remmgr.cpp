/*
 * Carries command lines from the polled ports to the parsers and the answers back. Update holds
 * everything behind a start gate, drops what queued up meanwhile, then gives each port its
 * repeated query and a limited number of new lines. A line passes through ServeLine to its parser,
 * and the reply through WriteToSource and ProcessResponse to the port. Parser, last input, repeat
 * flag and repeat timer exist once per source and share one index. ConstructData has to run before
 * Update; the setters change the ports first and then the store.
 */
#include "instrument/main/remmgr.h"

#include "instrument/communications/comm-ethernet.h"
#include "instrument/communications/comm-gpib.h"
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/comm-wifi.h"
#include "instrument/communications/communications-mgr.h"

#include "instrument/utility/clock.h"
#include "instrument/utility/power-on-keys.h"

#include <cctype>

bool cRemoteMgr::remoteActivity = false;
// Holds SRQ_ERROR and SRQ_STABLE. It is not kept in the store, and ConstructData clears it, so
// each start begins without a mask.
unsigned cRemoteMgr::uServiceRequestMask = 0;

namespace
{
// The ports Update serves, in the order it serves them.
constexpr eSource POLLED[] = {SOURCE_RS232, SOURCE_USB, SOURCE_TCPIP, SOURCE_GPIB};

void StripTrailingLineEnds(std::string& text)
{
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
}

// Line ends removed anywhere, then each backspace takes the character before it with it.
std::string ApplyBackspaces(const std::string& text)
{
    // "MEAZ\bS?" becomes "MEAS?". A backspace with nothing before it is dropped, and because line
    // ends are skipped, "A\r\b" ends up empty.
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
    {
        if (c == '\r' || c == '\n')
            continue;
        if (c == '\b')
        {
            if (!out.empty())
                out.pop_back();
        }
        else
            out += c;
    }
    return out;
}

void UpperCase(std::string& text)
{
    // toupper accepts only values of unsigned char and EOF; a plain char above 0x7F can be
    // negative, hence the inner cast.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Length of the well-formed UTF-8 sequence at i, 0 when none starts there.
size_t Utf8Length(const std::string& text, size_t i)
{
    // 0xC0 and 0xC1 could start only overlong forms, and bytes above 0xF4 lie beyond Unicode, so
    // none of them is a lead. ASCII and stray continuation bytes also give 0.
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // Checked before looking ahead, so a sequence cut off by the end of the text is not read past
    // it.
    if (length == 0 || i + length > text.size())
        return 0;
    // A continuation byte has the top bits 10: 0xB2 & 0xC0 is 0x80, while 0x41 & 0xC0 is 0x40 and
    // fails.
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

// The character 0x91, 0xB2 or 0xB5 (superscript two, micro) in a reply: peers get plain
// ASCII for it. Taken as a single byte, or as the two-byte UTF-8 form of the same character,
// so that a byte of any other multi-byte character is never touched.
char Replacement(unsigned code)
{
    switch (code)
    {
    case 0x91:
    case 0xB2:
        return '2';
    case 0xB5:
        return 'U';
    // Tells the caller to keep what it had; it never reaches the output.
    default:
        return '\0';
    }
}

std::string SwapSpecialCharacters(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
    {
        const size_t length = Utf8Length(text, i);
        if (length == 2)
        {
            // For C2 B2 the lead gives 2, shifted to 0x80, and the second byte adds 0x32. The
            // result is 0xB2, so two bytes become the single character "2".
            const unsigned code = ((static_cast<unsigned char>(text[i]) & 0x1Fu) << 6) |
                                  (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            const char r = Replacement(code);
            if (r != '\0')
                out += r;
            else
                out.append(text, i, 2);
            i += 2;
        }
        else if (length > 2)
        {
            // Copied whole: E2 82 B5 is one character, and taken byte by byte its B5 would turn
            // into "U".
            out.append(text, i, length);
            i += length;
        }
        else
        {
            // Length 0 means ASCII or a byte of a single-byte character set: a lone 0xB2 becomes
            // "2", "A" stays. Moving on by one keeps the loop going on malformed text.
            const char r = Replacement(static_cast<unsigned char>(text[i]));
            out += r != '\0' ? r : text[i];
            ++i;
        }
    }
    return out;
}
} // namespace

// A range test, so the formats between the first and the sixth must stay consecutive. It guards
// the casts of stored and received numbers.
bool isValidOutputFormat(unsigned format)
{
    return format >= OUTPUT_FORMAT_1 && format <= OUTPUT_FORMAT_6;
}

cRemoteMgr::cRemoteMgr() = default;
cRemoteMgr::~cRemoteMgr() = default;

// The source doubles as the array index. One outside the range shares slot 0, which keeps the
// per-source arrays within bounds.
size_t cRemoteMgr::Index(eSource source)
{
    return source >= SOURCE_SYSTEM && static_cast<size_t>(source) < PARSER_COUNT ? static_cast<size_t>(source) : 0;
}

// The order matters: the loop needs the parsers, LoadNvMem takes its fallbacks from ports that
// Initialize has set up, and the start timer runs from the end of it all.
int cRemoteMgr::ConstructData()
{
    log.SetOwner("remmgr");
    log.SetDevice(LOG_DEVICE_NONE, "rnb4020.log");
    log.SetString("Construct Remote Manager object...");
    error.SetOwner("remmgr");

    // Called for its side effect: the first call creates the parsers for all sources.
    GetParser(SOURCE_SYSTEM);
    for (size_t i = 0; i < PARSER_COUNT; ++i)
    {
        repeatFlags[i] = false;
        lastInput[i].clear();
        repeatTimers[i].Start();
        parsers[i]->setParserSource(static_cast<eSource>(i));
    }

    outputTermination = OUTPUT_TERM_CRLF;
    outputFormat = OUTPUT_FORMAT_1;
    remoteChange = false;
    remoteState = false;
    uServiceRequestMask = 0;
    // Until a line has been served, RemoteSendFileLine therefore writes to the GPIB port.
    lastSource = SOURCE_GPIB;
    loadCellReady = false;
    gateOpen = false;

    Initialize(cCommunicationsMgr::GetPort(MODULE_REMOTE_ETHERNET), cCommunicationsMgr::GetPort(MODULE_REMOTE_USB),
               cCommunicationsMgr::GetPort(MODULE_REMOTE_RS232), cCommunicationsMgr::GetPort(MODULE_GPIB_INTERFACE),
               cCommunicationsMgr::GetPort(MODULE_REMOTE_WIFI), cCommunicationsMgr::GetPort(MODULE_REMOTE_AUX));
    history.clear();
    LoadNvMem();
    startTimer.Start();
    return 1;
}

// The Ethernet, WiFi and auxiliary port numbers are accepted but not used.
int cRemoteMgr::Initialize(eCommPort, eCommPort usb, eCommPort serial, eCommPort gpibPort, eCommPort, eCommPort)
{
    // The registry's Ethernet object sets itself up (and listens) when it is created.
    GetEthernet();
    for (const eCommPort number : {usb, serial})
    {
        cComm* port = cCommunicationsMgr::GetComm(number);
        // A starting rate only; LoadNvMem puts a valid stored one in its place.
        port->SetBaud(BAUD_57600);
        port->Connect();
    }
    if (!gpib)
        gpib = cCommunicationsMgr::GetGpib();
    gpib->SetCommPort(gpibPort);
    gpib->Connect();
    gpib->SetPrimaryAddress(1);
    gpib->Initialize();
    remoteChange = true;
    return 1;
}

// Numbers from the store are checked against their range before they are cast to an enumeration.
// The fallbacks of the serial settings are those of the RS-232 port.
int cRemoteMgr::LoadNvMem()
{
    GetGpib(0)->Initialize();
    // Selected before the first Restore, so that all of them read the working configuration.
    cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING);

    // Each variable holds its fallback before the read: a text that does not convert leaves it.
    unsigned baud = GetSerialBaud();
    store.Restore(ePowerOn::SERIAL_BAUD, &baud);
    unsigned data = GetSerialDataBits();
    store.Restore(ePowerOn::SERIAL_DATA_BITS, &data);
    unsigned stop = GetSerialStopBits();
    store.Restore(ePowerOn::SERIAL_STOP_BITS, &stop);
    unsigned parity = GetSerialParity();
    store.Restore(ePowerOn::SERIAL_PARITY, &parity);
    bool echo = GetSerialEcho();
    store.Restore(ePowerOn::SERIAL_ECHO, &echo);
    // Both ports get the same settings. A value out of range is passed over and leaves the port as
    // it was, without holding up the others.
    for (cCommRs232* port : {GetSerial(), GetUsb()})
    {
        if (baud < BAUD_COUNT)
            port->SetBaud(static_cast<eBaud>(baud));
        if (data < DATA_COUNT)
            port->SetData(static_cast<eData>(data));
        if (stop < STOP_COUNT)
            port->SetStop(static_cast<eStop>(stop));
        if (parity < PARITY_COUNT)
            port->SetParity(static_cast<eParity>(parity));
        port->SetEcho(echo);
    }

    unsigned address = GetGpib(0)->GetPrimaryAddress();
    // Without a stored address the port keeps the one it has.
    if (store.Restore(ePowerOn::GPIB_ADDRESS, &address))
        GetGpib(0)->SetPrimaryAddress(address);

    unsigned format = OUTPUT_FORMAT_1;
    store.Restore(ePowerOn::REMOTE_OUTPUT_FORMAT, &format);
    outputFormat = isValidOutputFormat(format) ? static_cast<eOutputFormat>(format) : OUTPUT_FORMAT_1;

    unsigned term = OUTPUT_TERM_CRLF;
    store.Restore(ePowerOn::TERM_CHAR, &term);
    outputTermination = term < OUTPUT_TERM_COUNT ? static_cast<eOutputTermination>(term) : OUTPUT_TERM_CRLF;

    unsigned set = cParser::CMDSET_TOVRAK;
    store.Restore(ePowerOn::REMOTE_COMMAND_SET, &set);
    // A number past the last command set is replaced by the store's default, and by CMDSET_TOVRAK
    // when that is missing or out of range too.
    if (set > cParser::CMDSET_HVX7000)
    {
        unsigned fallback = cParser::CMDSET_TOVRAK;
        set = cPowerOn::GetDefaultValue(ePowerOn::REMOTE_COMMAND_SET, &fallback) &&
                      fallback <= cParser::CMDSET_HVX7000
                  ? fallback
                  : cParser::CMDSET_TOVRAK;
    }
    // This also writes the set back, so a replaced number does not return at the next start.
    SetCommandsets(static_cast<cParser::eCommandSet>(set));
    return 1;
}

int cRemoteMgr::Update()
{
    if (!gateOpen)
    {
        // The time limit opens the gate for a load cell that never reports ready, which would
        // otherwise keep the remote ports shut.
        if (!loadCellReady && startTimer.GetMicroseconds() < static_cast<double>(START_GATE_US))
            return 1;
        // Also marks the load cell ready when only the time ran out; the call opens the gate and
        // drains the ports.
        setLoadCellReady(true);
    }
    for (const eSource source : POLLED)
        RemoteProcess(source);

    bool changed = false;
    for (const eSource source : POLLED)
        changed = GetSource(source)->GetRemoteChange() || changed; // every port asked: asking clears
    if (changed)
    {
        remoteChange = true;
        log.SetString("remote change");
        bool state = false;
        // The call stands before the "or", so each port is asked; one port in remote is enough for
        // the whole instrument.
        for (const eSource source : POLLED)
            state = GetSource(source)->GetRemote() || state;
        remoteState = state;
    }
    return 1;
}

// The first true opens the gate and drops the input queued so far. Later calls only store the
// flag: a false does not close the gate again, and a true does not drain again.
void cRemoteMgr::setLoadCellReady(bool ready)
{
    loadCellReady = ready;
    if (ready && !gateOpen)
    {
        gateOpen = true;
        clearRemoteComms();
    }
}

void cRemoteMgr::clearRemoteComms()
{
    log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Clearing Remote Comms");
    for (const eSource source : POLLED)
    {
        cComm* port = GetSource(source);
        // The GPIB interface module hands over one message per status poll: it is polled
        // until it has been quiet for a while, so that what its controller sent before is
        // dropped too.
        const bool gpibModule = port == gpib && port->IsConnected();
        DrainPort(*port, gpibModule ? GPIB_DRAIN_QUIET_US : 0);
    }
}

// Throws away queued input until the port has been quiet for quietUs, DRAIN_LIMIT is reached or
// the total time is used up. With quietUs at 0 it makes one pass. The caller is blocked meanwhile,
// which is why the total is bounded.
void cRemoteMgr::DrainPort(cComm& port, int64_t quietUs)
{
    cMicroSecondTimer quiet;
    cMicroSecondTimer total;
    unsigned taken = 0;
    while (true)
    {
        // The count runs on across the passes, so the limit holds for the whole drain and not for
        // each pass.
        for (; taken < DRAIN_LIMIT && port.Update(); ++taken)
        {
            if (port.MessageAvailable())
                port.GetString();
            // Restarted by each successful poll, so the timer measures the silence since the last
            // one.
            quiet.Start();
        }
        port.DataRequested(); // a talk request from before is not answered either
        if (quietUs <= 0 || taken >= DRAIN_LIMIT || quiet.GetMicroseconds() >= static_cast<double>(quietUs) ||
            total.GetMicroseconds() >= static_cast<double>(GPIB_DRAIN_LIMIT_US))
            return;
        // One millisecond between passes keeps the wait from spinning.
        cClock::Get().SleepMicroseconds(1000);
    }
}

// The repeated query goes out before new input is read. LINES_PER_TICK caps the polls, so a port
// that is flooded with lines leaves the rest for the next tick and the others get their turn.
int cRemoteMgr::RemoteProcess(eSource source)
{
    cComm& port = *GetSource(source);
    Repeat(source, port);
    for (unsigned n = 0; n < LINES_PER_TICK && port.Update(); ++n)
    {
        if (port.MessageAvailable())
            ServeLine(source, port.GetString());
        else if ((source == SOURCE_GPIB || source == SOURCE_GPIB2) && port.DataRequested())
            ServeTalkRequest(source);
    }
    return 1;
}

void cRemoteMgr::Repeat(eSource source, cComm& port)
{
    const size_t i = Index(source);
    if (!repeatFlags[i] || repeatTimers[i].GetMicroseconds() <= static_cast<double>(REPEAT_INTERVAL_US))
        return;
    cParser& parser = *GetParser(source);
    // Without an earlier query there is nothing to repeat (an empty line would only queue
    // syntax errors).
    const std::string line = parser.GetCommandSet() == cParser::CMDSET_HVX7000 ? std::string("MPIR") : parser.getLastQuery();
    if (!line.empty())
    {
        // The answer goes straight to the port and not through WriteToSource, so repeats do not
        // push real exchanges out of the history.
        parser.Update(line);
        if (parser.ResponseAvailable())
            port.Write(ProcessResponse(parser.GetResponse(), source));
    }
    // Restarted even when nothing was sent. The interval counts from the end of this round, so
    // missed rounds are not made up.
    repeatTimers[i].Start();
}

// Two copies are made: history and error text keep the line as typed, while the parser gets it in
// upper case with the backspaces applied.
void cRemoteMgr::ServeLine(eSource source, const std::string& text)
{
    // A bare line end is no command: it neither counts as activity nor changes the last source.
    if (text.empty() || text[0] == '\r' || text[0] == '\n')
        return;
    const size_t i = Index(source);
    remoteActivity = true;
    lastSource = source;
    lastInput[i] = text;
    StripTrailingLineEnds(lastInput[i]);
    AddRemoteHistory(source, lastInput[i], true);

    std::string line = text;
    UpperCase(line);
    line = ApplyBackspaces(line);

    cParser& parser = *GetParser(source);
    if (parser.Update(line))
    {
        if (parser.ResponseAvailable())
            WriteToSource(source, parser.GetResponse());
        // Taken over after each accepted line; a line with a syntax error leaves a running repeat
        // as it was.
        repeatFlags[i] = parser.GetRepeatFlag();
        return;
    }
    error.SetSource(source);
    error.SetError(ERR_SYNTAX, ApplyBackspaces(lastInput[i]), true);
    error.Push();
    // Put back at once, because later errors from the same object would otherwise carry this port
    // as their source.
    error.SetSource(SOURCE_SYSTEM);
    log.SetString(cError::GetString(), LOG_LEVEL_WARNING);
}

// A GPIB controller can ask for data without sending a command; it is answered as if "?" had come
// in. The last input and the last source stay unchanged.
void cRemoteMgr::ServeTalkRequest(eSource source)
{
    remoteActivity = true;
    cParser& parser = *GetParser(source);
    if (parser.Update("?") && parser.ResponseAvailable())
        WriteToSource(source, parser.GetResponse());
}

void cRemoteMgr::WriteToSource(eSource source, std::string reply)
{
    std::string sent = ProcessResponse(reply, source);
    GetSource(source)->Write(sent);
    // After the write: the port needs the termination, the history does not.
    StripTrailingLineEnds(sent);
    AddRemoteHistory(source, sent, false);
}

// Returns a reference to a member that the next call overwrites, so a caller that needs the text
// longer must copy it.
const std::string& cRemoteMgr::ProcessResponse(const std::string& reply, eSource source)
{
    const bool tovrak = GetParser(source)->GetCommandSet() == cParser::CMDSET_TOVRAK;
    responseBuffer = reply;
    if (tovrak)
        UpperCase(responseBuffer);
    responseBuffer = SwapSpecialCharacters(responseBuffer);
    if (tovrak)
    {
        // In this command set the first character is a status column. "1.5 BAR" becomes " 1.5
        // BAR", or "E1.5 BAR" while errors are queued; a reply that already starts with a space is
        // not shifted.
        if (responseBuffer.empty() || responseBuffer[0] != ' ')
            responseBuffer.insert(responseBuffer.begin(), ' ');
        // Position 0 exists even for an empty reply, because the step above put a space there.
        if (cError::size() > 0)
            responseBuffer[0] = 'E';
    }
    log.SetString(responseBuffer);
    // Added after logging, so the log holds no line ends.
    responseBuffer += sOutputTermination::text[outputTermination];
    return responseBuffer;
}

// Writes to the port that sent the last served line and returns 0 when nothing was written. The
// line ends in a plain newline whatever the output termination, and stays out of the history.
int cRemoteMgr::RemoteSendFileLine(const std::string& line)
{
    if (lastSource == SOURCE_SYSTEM || Index(lastSource) == 9)
        return 0;
    // The client's input stays queued: lines it sends meanwhile are served after the transfer.
    GetSource(lastSource)->Write(line + "\n");
    return 1;
}

void cRemoteMgr::AddRemoteHistory(eSource source, const std::string& text, bool isInput)
{
    std::string label = std::string(GetRemoteSourceString(source)) + (isInput ? " In" : " Out");
    // Padded to ten characters so that the texts line up; a longer label is not cut.
    if (label.size() < 10)
        label.append(10 - label.size(), ' ');
    history.push_front(label + ": " + text);
    while (history.size() > HISTORY_LINES)
        history.pop_back();
}

// Reading consumes: each call removes the oldest entry. As each entry carries a label, an empty
// string can only mean that none is left.
std::string cRemoteMgr::GetRemoteHistory()
{
    if (history.empty())
        return "";
    std::string oldest = history.back();
    history.pop_back();
    return oldest;
}

cComm* cRemoteMgr::GetSource(eSource source)
{
    const size_t i = Index(source);
    // An unknown source also has index 0; the comparison keeps it from picking up the override of
    // that slot.
    if (static_cast<size_t>(source) == i && portOverride[i] != nullptr)
        return portOverride[i];
    switch (source)
    {
    case SOURCE_GPIB:
        return GetGpib(0);
    case SOURCE_GPIB2:
        return GetGpib(1);
    case SOURCE_RS232:
        return GetSerial();
    case SOURCE_USB:
        return GetUsb();
    case SOURCE_WIFI:
        return GetWiFi();
    default:
        return GetEthernet();
    }
}

// Null takes the override away again. Only the pointer is kept, so the port must outlive its use
// here.
void cRemoteMgr::SetSourcePort(eSource source, cComm* port)
{
    if (source >= SOURCE_SYSTEM && static_cast<size_t>(source) < PARSER_COUNT)
        portOverride[static_cast<size_t>(source)] = port;
}

cParser* cRemoteMgr::GetParser(eSource source)
{
    // The first slot stands for all of them, since they are created together.
    if (!parsers[0])
        for (size_t i = 0; i < PARSER_COUNT; ++i)
        {
            // Each speaks for its own source from the start (a tunnel opens the source's port).
            parsers[i] = std::make_unique<cParser>();
            parsers[i]->setRemoteMgr(this);
            parsers[i]->setParserSource(static_cast<eSource>(i));
        }
    return parsers[Index(source)].get();
}

cCommRs232* cRemoteMgr::GetSerial()
{
    // The cast is unchecked: the port number assigned to this module must belong to a cCommRs232.
    return static_cast<cCommRs232*>(cCommunicationsMgr::GetComm(cCommunicationsMgr::GetPort(MODULE_REMOTE_RS232)));
}

cCommRs232* cRemoteMgr::GetUsb()
{
    return static_cast<cCommRs232*>(cCommunicationsMgr::GetComm(cCommunicationsMgr::GetPort(MODULE_REMOTE_USB)));
}

cCommEthernet* cRemoteMgr::GetEthernet()
{
    return static_cast<cCommEthernet*>(cCommunicationsMgr::GetComm(COMM_ETHERNET));
}

cCommWiFi* cRemoteMgr::GetWiFi()
{
    return static_cast<cCommWiFi*>(cCommunicationsMgr::GetComm(COMM_WIFI));
}

// Both logical addresses share one object, and each call switches it. A pointer fetched for 0
// speaks for 1 after GetGpib(1), so fetch it again right before use.
cCommGpib* cRemoteMgr::GetGpib(unsigned logical)
{
    if (!gpib)
        gpib = cCommunicationsMgr::GetGpib();
    gpib->SetLogicalAddress(logical);
    return gpib;
}

const char* cRemoteMgr::GetRemoteSourceString(eSource source)
{
    return GetSourceString(source);
}

const std::string& cRemoteMgr::GetLastInput(eSource source) const
{
    return lastInput[Index(source)];
}

bool cRemoteMgr::GetRepeat(eSource source) const
{
    return repeatFlags[Index(source)];
}

// Reading clears the flag, so only one reader learns of each activity.
bool cRemoteMgr::GetRemoteActivity()
{
    const bool was = remoteActivity;
    remoteActivity = false;
    return was;
}

bool cRemoteMgr::GetRemoteChange()
{
    const bool was = remoteChange;
    remoteChange = false;
    return was;
}

void cRemoteMgr::RequestRefresh()
{
    cParser::UpdateDisplay();
}

int cRemoteMgr::SetSerialBaud(cStringCvt& text)
{
    // Longest first: "115200" also contains "1200".
    static const struct
    {
        const char* text;
        eBaud baud;
    } rates[] = {{"115200", BAUD_115200}, {"57600", BAUD_57600}, {"38400", BAUD_38400}, {"19200", BAUD_19200},
                 {"9600", BAUD_9600},     {"4800", BAUD_4800},   {"2400", BAUD_2400},   {"1200", BAUD_1200},
                 {"600", BAUD_600},       {"300", BAUD_300}};
    // The text need only contain the rate. "9600" stands before "600" for the same reason as
    // above.
    for (const auto& rate : rates)
        if (text.Contains(rate.text))
        {
            GetSerial()->SetBaud(rate.baud);
            GetUsb()->SetBaud(rate.baud);
            // The store holds the enumerator's number, not the rate, so renumbering eBaud would
            // change the meaning of settings already saved.
            store.Store(ePowerOn::SERIAL_BAUD, static_cast<unsigned>(rate.baud));
            RequestRefresh();
            return 1;
        }
    return 0;
}

int cRemoteMgr::SetSerialDataBits(cStringCvt& text)
{
    eData data;
    // A text with both digits counts as 7, because that is tested first. With neither, nothing
    // changes and 0 is returned.
    if (text.Contains('7'))
        data = DATA_7;
    else if (text.Contains('8'))
        data = DATA_8;
    else
        return 0;
    GetSerial()->SetData(data);
    GetUsb()->SetData(data);
    store.Store(ePowerOn::SERIAL_DATA_BITS, static_cast<unsigned>(data));
    RequestRefresh();
    return 1;
}

int cRemoteMgr::SetSerialStopBits(cStringCvt& text)
{
    eStop stop;
    if (text.Contains('1'))
        stop = STOP_1;
    else if (text.Contains('2'))
        stop = STOP_2;
    else
        return 0;
    GetSerial()->SetStop(stop);
    GetUsb()->SetStop(stop);
    store.Store(ePowerOn::SERIAL_STOP_BITS, static_cast<unsigned>(stop));
    RequestRefresh();
    return 1;
}

int cRemoteMgr::SetSerialParity(cStringCvt& text)
{
    eParity parity;
    if (text.Contains("NONE"))
        parity = PARITY_NONE;
    else if (text.Contains("ODD"))
        parity = PARITY_ODD;
    else if (text.Contains("EVEN"))
        parity = PARITY_EVEN;
    else
        return 0;
    GetSerial()->SetParity(parity);
    GetUsb()->SetParity(parity);
    store.Store(ePowerOn::SERIAL_PARITY, static_cast<unsigned>(parity));
    RequestRefresh();
    return 1;
}

// Unlike the other serial setters it refuses no text: whatever GetBool makes of it is applied, and
// the result is 1.
int cRemoteMgr::SetSerialEcho(cStringCvt& text)
{
    const bool on = text.GetBool(0);
    GetSerial()->SetEcho(on);
    GetUsb()->SetEcho(on);
    store.Store(ePowerOn::SERIAL_ECHO, on);
    RequestRefresh();
    return 1;
}

// Reads the RS-232 port's entry. The setters give USB the same value, so one entry answers for
// both.
eBaud cRemoteMgr::GetSerialBaud()
{
    return cCommRs232::parameters[GetSerial()->GetDeviceNumber()].baud;
}

eData cRemoteMgr::GetSerialDataBits()
{
    return cCommRs232::parameters[GetSerial()->GetDeviceNumber()].data;
}

eStop cRemoteMgr::GetSerialStopBits()
{
    return cCommRs232::parameters[GetSerial()->GetDeviceNumber()].stop;
}

eParity cRemoteMgr::GetSerialParity()
{
    return cCommRs232::parameters[GetSerial()->GetDeviceNumber()].parity;
}

bool cRemoteMgr::GetSerialEcho()
{
    return cCommRs232::parameters[GetSerial()->GetDeviceNumber()].echo;
}

std::string cRemoteMgr::GetSerialBaudString()
{
    return GetSerial()->GetBaudString();
}

std::string cRemoteMgr::GetSerialDataString()
{
    return GetSerial()->GetDataString();
}

std::string cRemoteMgr::GetSerialStopString()
{
    return GetSerial()->GetStopString();
}

int cRemoteMgr::SetGpibAddress(cStringCvt& text)
{
    const unsigned address = text.GetUnsigned(0);
    // The GPIB object judges the address; one it refuses is not stored.
    if (!GetGpib(0)->SetPrimaryAddress(address))
        return 0;
    store.Store(ePowerOn::GPIB_ADDRESS, address);
    RequestRefresh();
    return 1;
}

// The reference points to a shared work member, so the value holds only until that is written
// again.
cStringCvt& cRemoteMgr::GetGpibAddress()
{
    work = GetGpib(0)->GetPrimaryAddress();
    return work;
}

std::string cRemoteMgr::GetGpibAddressString()
{
    return GetGpib(0)->GetPrimaryAddressString();
}

// The value is not checked here, and ProcessResponse uses it as an array index, so it must lie
// below OUTPUT_TERM_COUNT.
int cRemoteMgr::SetOutputTermination(eOutputTermination term)
{
    outputTermination = term;
    store.Store(ePowerOn::TERM_CHAR, static_cast<unsigned>(term));
    return 1;
}

std::string cRemoteMgr::GetOutputTerminationString() const
{
    switch (outputTermination)
    {
    case OUTPUT_TERM_CR:
        return "<cr>";
    case OUTPUT_TERM_LF:
        return "<lf>";
    default:
        return "<cr><lf>";
    }
}

int cRemoteMgr::SetOutform(unsigned format)
{
    if (!isValidOutputFormat(format))
        return 0;
    outputFormat = static_cast<eOutputFormat>(format);
    store.Store(ePowerOn::REMOTE_OUTPUT_FORMAT, format);
    return 1;
}

// Creates the parsers first if need be, then switches them together: no source keeps a command set
// of its own.
void cRemoteMgr::SetCommandsets(cParser::eCommandSet set)
{
    GetParser(SOURCE_SYSTEM);
    for (auto& parser : parsers)
        parser->SetCommandSet(set);
    RequestRefresh();
    store.Store(ePowerOn::REMOTE_COMMAND_SET, static_cast<unsigned>(set));
}

// "ERROR,STABLE" sets both bits. NONE clears the mask only when neither other word is present, so
// "NONE,ERROR" still sets the error bit. Without a known word the old mask stays. The search is
// case-sensitive and expects capitals.
int cRemoteMgr::SetSRQMask(std::string& text)
{
    const bool errorBit = text.find("ERROR") != std::string::npos;
    const bool stableBit = text.find("STABLE") != std::string::npos;
    if (!errorBit && !stableBit && text.find("NONE") == std::string::npos)
        return 0;
    uServiceRequestMask = (errorBit ? SRQ_ERROR : 0u) | (stableBit ? SRQ_STABLE : 0u);
    return 1;
}

// Answers in words that SetSRQMask accepts, so the string can be sent back unchanged.
std::string cRemoteMgr::GetSRQMaskString() const
{
    const bool errorBit = (uServiceRequestMask & SRQ_ERROR) != 0;
    const bool stableBit = (uServiceRequestMask & SRQ_STABLE) != 0;
    if (errorBit && stableBit)
        return "ERROR,STABLE";
    if (errorBit)
        return "ERROR";
    if (stableBit)
        return "STABLE";
    return "NONE";
}
