#pragma once
// The byte formats of the module protocol, as pure functions and a byte-fed receiver, so that
// they are tested from tables and fuzzed apart from any port.
//
// A frame is "#", the module address character, the command and CR. A module answers a query
// (a command holding "?") with one reply line, "<address> <keyword> <value>" ending CR LF (for
// the bare query "?" without keyword), and a command with the ready character. In head-memory
// mode the head answers with text ending in "@", acknowledges a line with "r" and reports a
// failed write with "e".
#include <cstddef>
#include <string>

namespace tovrak
{
constexpr char FRAME_START = '#';
constexpr char FRAME_END = '\r';
constexpr char GLOBAL_ADDRESS = '*';
constexpr char REPLY_END = '\n';
constexpr char HEAD_READY = 'r';
constexpr char HEAD_WRITE_ERROR = 'e';
constexpr char HEAD_REPLY_END = '@';

// The longest reply kept; a longer one is cut there (a head data file is some 20 kB).
constexpr size_t MAX_REPLY = 65536;

// "#" + address + command + CR.
std::string BuildFrame(char address, const std::string& command);

// A value in scientific notation with seven digits after the point and a signed exponent of
// at least two digits ("1.5000000e+00"), whatever the program's locale.
std::string FormatDouble(double value);

// The command, one blank and the value.
std::string WithValue(const std::string& command, double value);
std::string WithValue(const std::string& command, int index, double value);
std::string WithValue(const std::string& command, unsigned value);
std::string WithValue(const std::string& command, unsigned long value);
std::string WithValue(const std::string& command, int value);
std::string WithValue(const std::string& command, char value);
std::string WithValue(const std::string& command, const std::string& value);

// A command holding "?" is answered with a reply, any other with the ready character.
bool ExpectsReply(const std::string& command);

// The keyword of a query: its text up to the first "?" or blank, leading blanks removed.
std::string QueryKeyword(const std::string& query);

// Replies that are handed over whole: to "C?", "LCC?" and "LCM?", and any reply holding
// "LCC" or "LCM" (the coefficient and linearity blocks).
bool IsWholeReply(const std::string& query, const std::string& reply);

// The text up to the first CR or LF.
std::string CutAtLineEnd(const std::string& text);

struct sReplyValue
{
    bool echoMatches = true;
    std::string echo;  // the keyword the reply carried
    std::string value; // "" when the echo did not match
};

// The value of a reply to a query: a whole reply cut at its line end; otherwise the reply
// without its first two characters (address and separator) and leading blanks, then without
// the echoed keyword (not for the query "?") and the blanks after it, cut at its line end.
sReplyValue ParseReply(const std::string& query, const std::string& reply);

// A decimal or floating text read in the C locale, after replacing the first `decimalPoint`
// by ".": leading blanks are skipped, trailing text ignored; 0 when it holds no number.
double ParseDouble(const std::string& text, char decimalPoint = '.');
// Leading blanks skipped, digits read up to the first other character; 0 when none.
unsigned long ParseUnsigned(const std::string& text);

// The byte value of the first two hexadecimal digits; 0 when they are not two such digits.
char HexToChar(const std::string& text);

// What the receiver is waiting for.
enum eAwait
{
    AWAIT_NOTHING,
    AWAIT_REPLY,
    AWAIT_READY
};

// What one byte completed.
enum eEvent
{
    EVENT_NONE,
    EVENT_REPLY,       // a reply is complete: Reply()
    EVENT_READY,       // the ready character arrived
    EVENT_WRITE_ERROR, // head-memory mode: the head reported a failed write
    EVENT_OVERFLOW,    // a reply reached the limit and was cut there: Reply(); the rest are strays
    EVENT_STRAY        // a byte that nothing awaited (kept in Stray())
};

// Gathers the bytes a module sends. While a reply is awaited it collects up to the reply end
// (LF, or "@" in head-memory mode, which is not kept), skipping line ends, NULs and ready
// characters before the reply's first byte; while a ready is awaited it waits for the ready
// character (or "r"/"e" in head-memory mode) and keeps other bytes as strays; with nothing
// awaited every byte is a stray. Only the first MAX_STRAY strays are kept (for the log).
class cReceiver
{
public:
    static constexpr size_t MAX_STRAY = 256;

    explicit cReceiver(size_t limit = MAX_REPLY) : limit(limit) {}

    void SetHeadMemoryMode(bool on) { headMemory = on; }
    bool IsHeadMemoryMode() const { return headMemory; }

    // Starts waiting for something; what was gathered of an unfinished reply is dropped.
    void Await(eAwait what);
    eAwait Awaiting() const { return awaiting; }

    eEvent Take(char c);

    // The completed reply (valid after EVENT_REPLY or EVENT_OVERFLOW until the next Await).
    const std::string& Reply() const { return reply; }
    // Reply bytes gathered so far.
    size_t Gathered() const { return reply.size(); }
    // Stray bytes since the last TakeStray.
    const std::string& Stray() const { return stray; }
    std::string TakeStray();

private:
    void KeepStray(char c);

    const size_t limit;
    bool headMemory = false;
    eAwait awaiting = AWAIT_NOTHING;
    std::string reply;
    std::string stray;
};
} // namespace tovrak
