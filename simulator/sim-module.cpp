/*
 * Plays a module that answers commands: the base class logs a command, asks the derived Answer for
 * the text and applies the reply faults, while the table class answers queries from stored
 * replies. A module behind another is offered a command first, with the front one's mutex
 * released. Receive holds the mutex while Answer runs, so Answer must not call the methods that
 * lock it.
 */
#include "simulator/sim-module.h"

#include "instrument/communications/protocol-constants.h"

cSimModule::cSimModule(char a) : address(a)
{
}

void cSimModule::SetFaults(const sSimFaults& f)
{
    std::lock_guard<std::mutex> lock(mutex);
    faults = f;
}

sSimFaults cSimModule::GetFaults() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return faults;
}

std::vector<std::string> cSimModule::GetReceived() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return received;
}

size_t cSimModule::CountReceived() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return received.size();
}

void cSimModule::ClearReceived()
{
    std::lock_guard<std::mutex> lock(mutex);
    received.clear();
}

// The base claims nothing for itself; the question passes down the chain to a module that
// overrides this.
bool cSimModule::ClaimsGlobal(const std::string& command)
{
    std::shared_ptr<cSimModule> b;
    {
        std::lock_guard<std::mutex> lock(mutex);
        b = behind;
    }
    return b && b->ClaimsGlobal(command);
}

// Without an override, a module placed behind is handed only the global commands it claims.
bool cSimModule::Takes(const std::string&)
{
    return false;
}

void cSimModule::SetBehind(std::shared_ptr<cSimModule> module)
{
    std::lock_guard<std::mutex> lock(mutex);
    behind = std::move(module);
}

sSimAnswer cSimModule::Receive(const std::string& command)
{
    std::shared_ptr<cSimModule> b;
    {
        std::lock_guard<std::mutex> lock(mutex);
        b = behind;
    }
    // Outside this module's lock: the module behind keeps its own.
    if (b && b->Takes(command))
        return b->Receive(command);
    std::lock_guard<std::mutex> lock(mutex);
    received.push_back(command);
    sSimAnswer answer;
    // The command stays in the log, but Answer is not run, so it has no effect.
    if (faults.noReply)
        return answer;
    // A follow-up left by an earlier command must not go out with this one.
    laterBytes.clear();
    laterWhen = nullptr;
    answer.bytes = Answer(command);
    // An empty answer also drops a follow-up that Answer has prepared.
    if (answer.bytes.empty())
        return answer;
    answer.bytes = faults.garbage + answer.bytes;
    answer.delayUs = faults.replyDelayUs;
    answer.hold = faults.holdReplies;
    answer.followUp.swap(laterBytes);
    answer.followUpDelayUs = laterDelayUs;
    answer.followUpWhen.swap(laterWhen);
    return answer;
}

sSimAnswer cSimModule::ReceiveGlobal(const std::string& command)
{
    std::shared_ptr<cSimModule> b;
    {
        std::lock_guard<std::mutex> lock(mutex);
        b = behind;
    }
    if (b && b->ClaimsGlobal(command))
        return b->ReceiveGlobal(command);
    return Receive(command);
}

// For use inside Answer, under its lock. There is one follow-up per command: a later call, here or
// to AnswerWhen, replaces it.
void cSimModule::AnswerLater(const std::string& bytes, int64_t delayUs)
{
    laterBytes = bytes;
    laterDelayUs = delayUs;
    laterWhen = nullptr;
}

void cSimModule::AnswerWhen(const std::string& bytes, std::function<bool()> when)
{
    laterBytes = bytes;
    laterDelayUs = 0;
    laterWhen = std::move(when);
}

// Address '1', keyword "ID" and value "A" give "1 ID A" with CR LF; a wrong address makes it "9 ID
// A", a wrong echo "1 XXID A".
std::string cSimModule::ReplyLine(const std::string& keyword, const std::string& value) const
{
    std::string line(1, faults.wrongAddress ? static_cast<char>(address == '9' ? '8' : '9') : address);
    line += ' ';
    if (!keyword.empty() || faults.wrongEcho)
    {
        line += faults.wrongEcho ? "XX" + keyword : keyword;
        line += ' ';
    }
    line += value;
    if (!faults.noTerminator)
        line += "\r\n";
    return line;
}

std::string cSimModule::Ready() const
{
    return faults.missingReady ? std::string() : std::string(1, MODULE_READY_CHARACTER);
}

std::string cSimModule::KeywordOf(const std::string& query)
{
    return query.substr(0, query.find_first_of("? "));
}

bool cSimModule::IsQuery(const std::string& command)
{
    return command.find('?') != std::string::npos;
}

void cSimTableModule::SetReply(const std::string& query, const std::string& value)
{
    std::lock_guard<std::mutex> lock(mutex);
    // A query lives in one table at a time; a raw reply left here would win, as Answer looks there
    // first.
    raw.erase(query);
    replies[query] = value;
}

void cSimTableModule::SetRawReply(const std::string& query, const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    replies.erase(query);
    raw[query] = bytes;
}

void cSimTableModule::RemoveReply(const std::string& query)
{
    std::lock_guard<std::mutex> lock(mutex);
    replies.erase(query);
    raw.erase(query);
}

std::string cSimTableModule::Answer(const std::string& command)
{
    if (!IsQuery(command))
        return Ready();
    auto r = raw.find(command);
    // Sent as stored, so the address, echo and line end faults do not touch it, though garbage
    // still goes in front.
    if (r != raw.end())
        return r->second;
    auto v = replies.find(command);
    if (v == replies.end())
        return std::string();
    return ReplyLine(command == "?" ? std::string() : KeywordOf(command), v->second);
}
