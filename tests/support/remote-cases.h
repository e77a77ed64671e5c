#pragma once
// Remote command lines as a table of cases: each line, the reply it gets and the error texts it
// queues, checked in turn. Header only: it asserts with GoogleTest, which the support library
// does not link.
#include "instrument/communications/comm-memory.h"
#include "instrument/main/parser.h"
#include "instrument/main/remmgr.h"
#include "tests/support/error-texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A line, the reply sent ("" none, unless the table marks none otherwise) and the errors queued.
struct sRemoteCase
{
    std::string line;
    std::string reply;
    std::vector<std::string> errors;
};

// The reply of one line through the parser; `none` when it sent nothing or an empty reply.
inline std::string ParserReply(cParser& parser, const std::string& line, const char* none = "")
{
    parser.Update(line);
    return parser.ResponseAvailable() && !parser.GetResponse().empty() ? parser.GetResponse() : none;
}

// One client line through the remote manager on its port; the bytes the client received.
inline std::string RemoteReply(cRemoteMgr& remote, cCommMemory& port, const std::string& line)
{
    port.Inject(line + "\r\n");
    remote.Update();
    return port.TakeWritten();
}

// Each case in order: `send` gives the reply of its line, then `takeErrors` must read exactly its
// errors out of the queue. A failure names the line, after `trace`.
template <typename tSend, typename tTakeErrors = std::vector<std::string> (*)()>
void RunRemoteCases(const std::vector<sRemoteCase>& cases, tSend&& send, tTakeErrors takeErrors = &TakeErrorTexts,
                    const std::string& trace = "")
{
    for (const sRemoteCase& c : cases)
    {
        EXPECT_EQ(send(c.line), c.reply) << trace << c.line;
        EXPECT_EQ(takeErrors(), c.errors) << trace << c.line;
    }
}
