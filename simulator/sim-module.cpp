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

bool cSimModule::ClaimsGlobal(const std::string&)
{
    return false;
}

sSimAnswer cSimModule::Receive(const std::string& command)
{
    std::lock_guard<std::mutex> lock(mutex);
    received.push_back(command);
    sSimAnswer answer;
    if (faults.noReply)
        return answer;
    answer.bytes = Answer(command);
    if (answer.bytes.empty())
        return answer;
    answer.bytes = faults.garbage + answer.bytes;
    answer.delayUs = faults.replyDelayUs;
    answer.hold = faults.holdReplies;
    return answer;
}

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

void cSimTableModule::EnableHeadMemory(bool on)
{
    std::lock_guard<std::mutex> lock(mutex);
    headMemory = on;
    writingArea = -1;
}

void cSimTableModule::SetHeadArea(int area, const std::string& text)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (area == 1 || area == 2)
        headArea[area - 1] = text;
}

std::string cSimTableModule::GetHeadArea(int area) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return area == 1 || area == 2 ? headArea[area - 1] : std::string();
}

void cSimTableModule::SetHeadWriteErrorAtLine(unsigned line)
{
    std::lock_guard<std::mutex> lock(mutex);
    writeErrorAtLine = line;
}

namespace
{
int HeadAreaOfLine(const std::string& command)
{
    if (command.rfind("#$HD1 ", 0) == 0)
        return 0;
    if (command.rfind("#$HD2 ", 0) == 0)
        return 1;
    return -1;
}
} // namespace

bool cSimTableModule::IsHeadLine(const std::string& command) const
{
    return headMemory && (writingArea >= 0 || HeadAreaOfLine(command) >= 0);
}

bool cSimTableModule::ClaimsGlobal(const std::string& command)
{
    std::lock_guard<std::mutex> lock(mutex);
    return IsHeadLine(command);
}

std::string cSimTableModule::AnswerHeadLine(const std::string& command)
{
    const int start = HeadAreaOfLine(command);
    std::string line = command;
    if (start >= 0)
    {
        writingArea = start;
        writeBuffer.clear();
        writeLine = 0;
        line = command.substr(6);
    }
    else if (command == "@")
    {
        headArea[writingArea] = writeBuffer;
        writingArea = -1;
        return "r";
    }
    ++writeLine;
    if (writeErrorAtLine != 0 && writeLine == writeErrorAtLine)
    {
        writingArea = -1;
        return "e";
    }
    writeBuffer += line;
    writeBuffer += '\n';
    return "r";
}

std::string cSimTableModule::Answer(const std::string& command)
{
    if (IsHeadLine(command))
        return AnswerHeadLine(command);
    if (headMemory && (command == "HD1?" || command == "HD2?"))
    {
        std::string text = headArea[command == "HD1?" ? 0 : 1];
        std::string out;
        for (char c : text)
            out += c == '\n' ? '\r' : c;
        if (!out.empty() && out.back() != '\r')
            out += '\r';
        return out + "@";
    }
    if (!IsQuery(command))
        return Ready();
    auto r = raw.find(command);
    if (r != raw.end())
        return r->second;
    auto v = replies.find(command);
    if (v == replies.end())
        return std::string();
    return ReplyLine(command == "?" ? std::string() : KeywordOf(command), v->second);
}
