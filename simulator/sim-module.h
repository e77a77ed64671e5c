#pragma once
// A simulated module on the module protocol: one object answering the frames addressed to it.
// A frame on the wire is "#", the address character, the command and CR; a module answers a
// query with one line "<address> <keyword> <value>" CR LF (a bare "?" with "<address> <value>"
// CR LF) and a command with the ready character. This code speaks that format by itself and
// uses nothing of the instrument's protocol code, so that a fault on one side cannot hide a
// fault on the other.
//
// Modules are called on the bus thread (cSimBus); their tables, switches and records may be
// changed and read from the test thread at any time, each under the module's lock.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The faults a real module shows. Every switch acts on all the module's answers until reset.
struct sSimFaults
{
    bool noReply = false;      // the module stays silent: neither a reply nor a ready character
    int64_t replyDelayUs = 0;  // every answer leaves this much later (real time)
    bool holdReplies = false;  // answers wait until cSimBus::ReleaseHeld
    bool wrongEcho = false;    // a reply echoes another keyword than the query's
    bool wrongAddress = false; // a reply starts with another address character
    std::string garbage;       // bytes sent in front of every answer
    bool missingReady = false; // commands are carried out without the ready character
    bool noTerminator = false; // reply lines never end: the line end is left off
};

// What a module puts on the wire for one frame.
struct sSimAnswer
{
    std::string bytes;  // empty: nothing
    int64_t delayUs = 0;
    bool hold = false;
    // A second answer that leaves this much after the first (a valve acknowledged again once
    // it has moved); empty: none.
    std::string followUp;
    int64_t followUpDelayUs = 0;
    // Set: the follow-up leaves only once this holds, asked on the bus thread (an event on
    // the module's own time source, which the bus's real-time delay does not follow).
    std::function<bool()> followUpWhen;
};

class cSimModule
{
public:
    explicit cSimModule(char address);
    virtual ~cSimModule() = default;
    cSimModule(const cSimModule&) = delete;
    cSimModule& operator=(const cSimModule&) = delete;

    char GetAddress() const { return address; }

    void SetFaults(const sSimFaults& f);
    sSimFaults GetFaults() const;

    // The commands received (the text between the address and CR), oldest first.
    std::vector<std::string> GetReceived() const;
    size_t CountReceived() const;
    void ClearReceived();

    // Whether this module takes a frame sent to the global address "*" that another module
    // would otherwise get (the head memory claims its lines this way). A module claims what
    // the module behind it claims.
    virtual bool ClaimsGlobal(const std::string& command);

    // Called by the bus for every frame routed to this module; ReceiveGlobal for those sent to
    // the global address, which go to the module behind when it claims them.
    virtual sSimAnswer Receive(const std::string& command);
    virtual sSimAnswer ReceiveGlobal(const std::string& command);

    // A module reached through this one (the smart head behind the sensor board): the frames
    // it takes go to it and are answered with its own switches; nullptr: none.
    void SetBehind(std::shared_ptr<cSimModule> module);
    // Whether this module, sitting behind another, takes a frame that came to that one's
    // address.
    virtual bool Takes(const std::string& command);

protected:
    // The module's own behaviour: the bytes it answers to one command ("" for silence).
    // Called with the module's lock held; the helpers below honour the fault switches.
    virtual std::string Answer(const std::string& command) = 0;

    // "<address> <keyword> <value>\r\n"; for an empty keyword "<address> <value>\r\n".
    std::string ReplyLine(const std::string& keyword, const std::string& value) const;
    // The ready character (nothing with missingReady).
    std::string Ready() const;
    // From Answer: these bytes follow the answer after the delay (real time).
    void AnswerLater(const std::string& bytes, int64_t delayUs);
    // Sends bytes after this answer once when() holds (called without the module's lock).
    void AnswerWhen(const std::string& bytes, std::function<bool()> when);

    // The keyword a query is echoed with: its text up to the first '?' or blank.
    static std::string KeywordOf(const std::string& query);
    static bool IsQuery(const std::string& command);

    mutable std::mutex mutex;
    sSimFaults faults;

private:
    const char address;
    std::vector<std::string> received;
    std::shared_ptr<cSimModule> behind;
    std::string laterBytes;
    int64_t laterDelayUs = 0;
    std::function<bool()> laterWhen;
};

// A module answering from a table of queries and replies; every command is acknowledged with
// the ready character. A query missing from the table is not answered. A smart head's memory
// is a module of its own (cSimSmartHead) set behind it.
class cSimTableModule : public cSimModule
{
public:
    explicit cSimTableModule(char address) : cSimModule(address) {}

    // The value text answered to a query ("ID?" -> "<address> ID <value>\r\n").
    void SetReply(const std::string& query, const std::string& value);
    // Exact bytes answered to a query, sent as given (the coefficient and linearity blocks
    // start with their first field, without address: "0000803F,...\r\n", "LCC 0 0.0,...\r\n").
    void SetRawReply(const std::string& query, const std::string& bytes);
    void RemoveReply(const std::string& query);

protected:
    std::string Answer(const std::string& command) override;

private:
    std::map<std::string, std::string> replies; // query -> value text
    std::map<std::string, std::string> raw;     // query -> bytes
};
