#pragma once
// A simulated smart head: the memory of a piston-cylinder head, reached through the sensor board
// (set behind it with cSimSensorBoard::SetSmartHead, or behind any module with SetBehind). It
// keeps two areas, 1 the live file and 2 the backup, each a text of lines ending LF.
//
// Its traffic:
//   "#$HD1 <line>", "#$HD2 <line>" (to "*") -> starts writing that area with its first line
//   any line to "*" while a write runs      -> the next line of the write
//   "@" while a write runs                  -> ends the write: the area takes the lines
//   "HD1?", "HD2?" (to the board)           -> the area's lines, each ending CR, then "@", with
//                                              no address
// Every line of a write, "@" included, is acknowledged with 'r'; a failed write with 'e', which
// abandons it (the area keeps what it had). A line that starts a write while one runs starts it
// afresh. Its lines come to the global address only; what comes to the board's address is the
// board's but for the two read queries.
//
// Unplugged, it answers nothing and takes no frame, and the board shows status bit 6. Its
// switches (sSimHeadFaults) and those of sSimFaults (silence, a delay) act on its answers.
#include "simulator/sim-module.h"

#include <string>
#include <vector>

struct sSimHeadFaults
{
    unsigned errorAtLine = 0;   // 'e' in place of 'r' at this line of every write (1 the first)
    unsigned silentAtLine = 0;  // from this line of a write on, no 'r' (the line is kept)
    unsigned unplugAtLine = 0;  // the head is pulled out as this line of a write arrives
    bool unplugOnRead = false;  // the head is pulled out as a read query arrives
    long cutReadAt = -1;        // a read answer ends after this many bytes, without "@"
    long corruptByteAt = -1;    // this byte of a read answer is changed
    bool boardCommands = false; // "#1LV 1" CR after the first line of a read answer and
                                // "#1STAT?" CR after the second (the board's own traffic)
};

class cSimSmartHead : public cSimModule
{
public:
    cSimSmartHead();

    // Plugged in, both areas empty, every switch off, the records cleared.
    void Reset();

    void SetPlugged(bool plugged);
    bool IsPlugged() const;
    void SetHeadFaults(const sSimHeadFaults& f);

    // Area 1 (live) or 2 (backup); any other number is ignored or gives "".
    void SetArea(int area, const std::string& text);
    std::string GetArea(int area) const;
    // The lines of the writes received, as sent (the first with its "#$HDn " prefix, "@" too).
    std::vector<std::string> GetWrittenLines() const;
    unsigned CountReads() const;

    bool Takes(const std::string& command) override;
    bool ClaimsGlobal(const std::string& command) override;

protected:
    std::string Answer(const std::string& command) override;

private:
    // A line of a write: its start line, or any line while a write runs.
    bool IsWriteLine(const std::string& command) const;
    std::string AnswerLine(const std::string& command);
    std::string AnswerRead(int area);

    bool plugged = true;
    sSimHeadFaults headFaults;
    std::string areas[2];
    int writingArea = -1; // 0 or 1 while a write runs
    std::string writeBuffer;
    unsigned writeLine = 0;
    std::vector<std::string> written;
    unsigned reads = 0;
};
