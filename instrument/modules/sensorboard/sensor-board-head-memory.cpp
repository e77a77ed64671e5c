// The head-memory transfer: the live (HD1) and backup (HD2) files of a smart head read from its
// memory and written to it through the sensor board, each as a state machine stepped by the
// board's 15 ms update.
//
// On the wire a write is one global frame per line ("#*" + line + CR, the first line carrying
// "#$HD1 " or "#$HD2 "), each acknowledged with 'r' or refused with 'e', then "@"; a read is
// "HD1?" or "HD2?" to the board, answered with the area's lines, each ending CR, then "@".
//
// While a transfer runs the board holds its port: the other modules' exchanges on it (sensor
// calibrations, remote queries) are refused at once instead of waiting behind the head, and
// cannot take the head's answer for theirs. The board's own steps go through inside Update.
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/modules/sensorboard/board-links.h"
#include "instrument/modules/sensorboard/head-memory-text.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/log.h"

#include <algorithm>

namespace
{
constexpr char END_OF_WRITE[] = "@";
// In microseconds, so 45 s. A whole memory area comes back as one answer, so the read puts this on
// the protocol object in READ_SH_BEGIN and restores the former value in READ_SH_CLEANUP.
constexpr long READ_RESPONSE_TIMEOUT_US = 45000000;
// 10 ms, shorter than the board's 15 ms step, so the blocking read does not hold up the cycle it
// drives.
constexpr unsigned long BLOCKING_READ_STEP_US = 10000;
constexpr unsigned FULL_PERCENT = 100;

// The fraction is cut off, not rounded: 3 of 8 gives 37. Anything past the whole stays at 100,
// which the time-based read progress relies on when the head is slower than expected.
unsigned Percent(double part, double whole)
{
    // An empty whole counts as finished and keeps the division below away from zero.
    if (whole <= 0)
        return FULL_PERCENT;
    return std::min(FULL_PERCENT, static_cast<unsigned>(part / whole * FULL_PERCENT));
}
} // namespace

// ---- Files ----------------------------------------------------------------------------------------

cSensorBoard::HeadDataFile* cSensorBoard::FileOf(eHeadDataFile file)
{
    // The lookup lives in the const overload alone. Casting the const away is allowed because this
    // overload is called on a non-const object, whose members are being pointed to.
    return const_cast<HeadDataFile*>(static_cast<const cSensorBoard*>(this)->FileOf(file));
}

const cSensorBoard::HeadDataFile* cSensorBoard::FileOf(eHeadDataFile file) const
{
    switch (file)
    {
    case HDF_LIVE:
        return &liveHDF;
    case HDF_BACKUP:
        return &backupHDF;
    case HDF_READ_BUFFER:
        return &readBufferHDF;
    }
    // A number outside the three files, for example one cast from a remote parameter, ends here.
    // The callers test for null and answer with an empty text or false.
    return nullptr;
}

// Fetching the text also consumes the "waiting" mark, so a poll of hasValidSmartHeadDataWaiting()
// reports each arrival until it is fetched. The valid flag is left alone and is not checked here:
// ask hasValidSmartHeadData() before trusting the text.
std::string cSensorBoard::getSmartHeadFile(eHeadDataFile file)
{
    HeadDataFile* f = FileOf(file);
    if (f == nullptr)
        return std::string();
    f->waiting = false;
    return f->text;
}

bool cSensorBoard::hasValidSmartHeadData(eHeadDataFile file) const
{
    const HeadDataFile* f = FileOf(file);
    return f != nullptr && f->valid;
}

bool cSensorBoard::hasValidSmartHeadDataWaiting(eHeadDataFile file) const
{
    const HeadDataFile* f = FileOf(file);
    return f != nullptr && f->waiting;
}

// Asks about the file the last transfer worked on. During and after a verification that is the
// read buffer, not the live or backup file.
bool cSensorBoard::hasValidSmartHeadData() const
{
    if (activeHDF == nullptr)
    {
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "activeHDF == NULL\n");
        return false;
    }
    return activeHDF->valid;
}

// Drops just the flags. The texts and lines stay in memory, so getSmartHeadFile() can still return
// the old text.
void cSensorBoard::ForgetSmartHeadFiles()
{
    liveHDF.valid = liveHDF.waiting = false;
    backupHDF.valid = backupHDF.waiting = false;
}

// The active file decides the area prefix, so activeHDF has to be set before the call. Whatever is
// not the live file gets the backup prefix.
int cSensorBoard::parseHeadDataFile(const std::string& text)
{
    if (activeHDF == nullptr)
        return false;
    return parseHeadDataFileStructure(activeHDF == &liveHDF, *activeHDF, text);
}

// Splits the text at LF into the lines to send and leaves file.text and the flags untouched.
// "A\nB\n" gives two lines, since a final LF opens no further line, while "A\n\nB" gives three
// with an empty one in the middle. An empty text gives none.
int cSensorBoard::parseHeadDataFileStructure(bool isLive, HeadDataFile& file, const std::string& text)
{
    file.lines.clear();
    size_t start = 0;
    while (start < text.size())
    {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos)
        {
            file.lines.push_back(text.substr(start));
            break;
        }
        file.lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The prefix on the first line tells the board which area the write is for, so the lines must
    // go out from the front. The test is needed because front() on an empty list is undefined.
    if (!file.lines.empty())
        file.lines.front().insert(0, isLive ? CMD_LIVE_HDF : CMD_BACKUP_HDF);
    log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "parsed size : %zu, %s", file.lines.size(),
                isLive ? "#$HD1" : "#$HD2");
    // The same limit is tested again in WRITE_SH_INIT, which also covers a resumed write, where
    // this result is not looked at. Both must change together.
    return file.lines.size() > MIN_HEAD_FILE_LINES;
}

// Copies in memory and sends nothing to the head. The waiting mark moves from the backup to the
// live file, so a poller picks the restored data up as live data. Without a valid backup nothing
// is changed.
int cSensorBoard::transferBackupToLive()
{
    if (!backupHDF.valid)
        return false;
    log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Transfer Backup to Live\n");
    if (cBoardHeadLink* head = cBoardHeadLink::Get())
        head->SetBackupRestored();
    liveHDF.text = backupHDF.text;
    liveHDF.lines = backupHDF.lines;
    liveHDF.valid = backupHDF.valid;
    liveHDF.waiting = true;
    backupHDF.waiting = false;
    return true;
}

// ---- States and the port ----------------------------------------------------------------------------

void cSensorBoard::SetSmartHeadState(eReadSmartHeadState state)
{
    // Both overloads raise the one stateChanged flag, whichever of the two machines moved.
    readSmartHeadState = state;
    stateChanged = true;
}

void cSensorBoard::SetSmartHeadState(eWriteSmartHeadState state)
{
    writeSmartHeadState = state;
    stateChanged = true;
}

// The lock is taken in the name of this board object, and ReleasePort() must give it back under
// the same name. A transfer that gets past here releases it in its completion step.
bool cSensorBoard::HoldPort()
{
    if (protocol->GetDevice().Lock(this))
        return true;
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "port %s held elsewhere, no smart head transfer\n",
                protocol->GetDevice().GetDeviceName().c_str());
    return false;
}

void cSensorBoard::ReleasePort()
{
    protocol->GetDevice().Unlock(this);
}

// ---- Reading --------------------------------------------------------------------------------------

int cSensorBoard::readFromLiveSmartHead()
{
    // Checked before the pointers below are changed: a running transfer uses activeHDF and readHDF
    // in each step and would otherwise finish into the wrong file.
    if (isSmartHeadBusy())
        return false;
    // activeHDF is where the answer is stored and readHDF is the area that is asked for. In a
    // plain read they are the same file.
    activeHDF = readHDF = &liveHDF;
    verifyingData = false;
    return readFromSmartHead();
}

int cSensorBoard::readFromBackupSmartHead()
{
    if (isSmartHeadBusy())
        return false;
    activeHDF = readHDF = &backupHDF;
    verifyingData = false;
    return readFromSmartHead();
}

int cSensorBoard::readLiveForVerification()
{
    if (isSmartHeadBusy())
        return false;
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "read live for verif\n");
    // The answer goes to the buffer while the live area is queried. The live file is overwritten
    // in READ_SH_COMPLETE, once the checksum of the buffer has passed.
    activeHDF = &readBufferHDF;
    readHDF = &liveHDF;
    verifyingData = true;
    return readFromSmartHead();
}

int cSensorBoard::readBackupForVerification()
{
    if (isSmartHeadBusy())
        return false;
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "read backup for verif\n");
    activeHDF = &readBufferHDF;
    readHDF = &backupHDF;
    verifyingData = true;
    return readFromSmartHead();
}

// Starts the read and returns at once: true means started, not received. The target pointers and
// verifyingData must have been set by the caller.
int cSensorBoard::readFromSmartHead()
{
    if (isSmartHeadBusy() || !smartHeadConnected)
        return false;
    // Nothing would step the transfer before the monitor is initialised: the board would stay
    // busy for good.
    if (!emmInitialized)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "board cycle not running, no smart head read\n");
        return false;
    }
    // Taken after the other checks, so that no refusal above can return with the port still
    // locked.
    if (!HoldPort())
        return false;
    SetSensorBoardState(SENSOR_BOARD_READ_SH);
    SetSmartHeadState(READ_SH_INIT);
    return true;
}

// Drives the board's update itself until the read is over, so the caller is held for the whole
// transfer. True means that a live file is valid and waiting to be fetched.
int cSensorBoard::blockingReadFromLiveSmartHead()
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "BLOCKING READ FROM LIVE SMART HEAD\n");
    if (!readFromLiveSmartHead())
        return false;
    // The read machine's own bound: the answer within its limit, the progress caught up, and
    // one ready wait before the query. Past it the read is given up here and cancelled, so it
    // cannot publish a file after this call has answered.
    const double limit = READ_SH_LIMIT_US + FULL_PERCENT * READ_SH_CATCH_UP_STEP_US + protocol->readyTimeout;
    const cMicroSecondTimer waited;
    for (;;)
    {
        // Update() has to run on each pass, as it is what steps the read. The result is judged
        // once the board has left its read state, which READ_SH_COMPLETE does.
        if (Update() && sensorBoardState != SENSOR_BOARD_READ_SH)
            return liveHDF.valid && liveHDF.waiting;
        if (waited.GetMicroseconds() > limit)
        {
            CancelSmartHeadRead();
            return false;
        }
        DelayInMicroSeconds(BLOCKING_READ_STEP_US);
    }
}

void cSensorBoard::CancelSmartHeadRead()
{
    if (sensorBoardState != SENSOR_BOARD_READ_SH)
        return;
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "smart head read given up in step %d\n",
                static_cast<int>(readSmartHeadState));
    // These steps are called from outside Update(), so the board opens the port it holds to its
    // own calls for the length of this scope.
    const cComm::cLockAccess access(protocol->GetDevice(), this);
    // Entering at the time-out step marks the file invalid and clears gotResponse, which makes the
    // cleanup skip the checksum and go straight to completion.
    SetSmartHeadState(READ_SH_TIMEOUT);
    // Timeout, cleanup and completion: three steps, none of which waits.
    for (int step = 0; step < 3 && sensorBoardState == SENSOR_BOARD_READ_SH; ++step)
        UpdateReadSmartHead();
}

// Runs one state per call and returns true in the call that completes the read, whether the file
// turned out good or bad.
int cSensorBoard::UpdateReadSmartHead()
{
    // Relies on the order of the enum values: environmental readings go on in the states before
    // READ_SH_BEGIN and stop there, because from then on the port belongs to the head's answer.
    if (readSmartHeadState < READ_SH_BEGIN)
        UpdateEnvironmentalReadings(false);
    cProtocolTovrak* p = protocol;
    switch (readSmartHeadState)
    {
    case READ_SH_INIT:
        // Withdrawn before the query, so that a poller does not take the previous file for the one
        // being read.
        if (activeHDF != nullptr)
            activeHDF->waiting = false;
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Read Init. Motor:%d\n", getMotorOn());
        SetSmartHeadState(READ_SH_BEGIN);
        break;

    case READ_SH_BEGIN:
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "~~SH Read Begin~\n");
        getProtocol(); // a vacuum reading in progress ends first
        ClearExistingResponse();
        p->FlushBuffer();
        activeHDF->waiting = false;
        transferPercent = 0;
        gotResponse = false;
        // Saved before it is overwritten, and flagged as saved, so that the cleanup knows there is
        // a value to restore.
        prevRcvTimeout = p->responseTimeout;
        readPortPrepared = true;
        p->responseTimeout = READ_RESPONSE_TIMEOUT_US;
        // Started once for the whole read: the wait for a free protocol, the progress and the
        // overall limit are all counted from here, not from the moment the query goes out.
        transferTimer.Start();
        if (verifyingData)
            SetSmartHeadState(READ_SH_QUERY_VERIFY);
        else if (readHDF == &liveHDF)
            SetSmartHeadState(READ_SH_QUERY_LIVE);
        else if (readHDF == &backupHDF)
            SetSmartHeadState(READ_SH_QUERY_BACKUP);
        else
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "readHDF not set correctly\n");
            SetSmartHeadState(READ_SH_CLEANUP);
        }
        break;

    case READ_SH_QUERY_LIVE:
    case READ_SH_QUERY_BACKUP:
    case READ_SH_QUERY_VERIFY:
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "~~SH Read Query~ %.3f sec\n", transferTimer.GetSeconds());
        // A protocol that is still busy is no failure yet: the state is kept and tried again at
        // the next step until READ_SH_QUERY_WAIT_US has passed.
        if (p->isReadyForAsyncQuery())
        {
            p->SetUsingSmartHead(true);
            if (readHDF == &liveHDF)
                SendQuery(QRY_LIVE_HDF);
            else if (readHDF == &backupHDF)
                SendQuery(QRY_BACKUP_HDF);
            else
                log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "readHDF not set correctly, no query sent\n");
            SetSmartHeadState(READ_SH_RECEIVE);
            break;
        }
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "not ready for async\n");
        gotResponse = false;
        p->FlushBuffer();
        if (transferTimer.GetMicroseconds() > READ_SH_QUERY_WAIT_US)
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "timeout query init\n");
            SetSmartHeadState(READ_SH_CLEANUP);
        }
        break;

    case READ_SH_RECEIVE:
    {
        const double elapsed = transferTimer.GetMicroseconds();
        // The answer arrives in one piece, so there is no byte count to report and the progress is
        // estimated from time: half of READ_SH_PROGRESS_US shows 50.
        transferPercent = Percent(elapsed, READ_SH_PROGRESS_US);
        if (!p->ResponseAvailable())
            p->Update();
        // Tested before the end of the exchange is judged, because an answer that has come in also
        // ends the exchange and would otherwise be thrown away as a time-out.
        if (p->ResponseAvailable())
        {
            SetSmartHeadState(READ_SH_PARSE);
            break;
        }
        // The query's own exchange ended without an answer (its time-out, a lost device, a
        // refused frame), or the limit passed: judged on this object's exchange, not on the
        // flags that another module's exchange could have set.
        const bool ended = p->isReadyForAsyncQuery();
        // Read into a variable rather than inside the condition, where a true "ended" would skip
        // the call and leave the flag set for a later exchange.
        const bool timedOut = p->TimedOut();
        if (ended || timedOut || elapsed > READ_SH_LIMIT_US)
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "timeout during read SH\n");
            gotResponse = false;
            SetSmartHeadState(READ_SH_TIMEOUT);
        }
        break;
    }

    case READ_SH_PARSE:
        if (!p->ResponseAvailable())
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "timeout sh read file\n");
            gotResponse = false;
            SetSmartHeadState(READ_SH_TIMEOUT);
            break;
        }
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "read SH took : %f ms\n", transferTimer.GetMilliseconds());
        receiveBuffer = p->Read();
        if (const size_t removed = CleanHeadAnswer(receiveBuffer))
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__,
                        "Smart Head had sensor board writes included, removed %zu invalid chars\n", removed);
        // Swapping hands the new text over without a copy. The file's old text ends up in
        // receiveBuffer and is dropped on the next line.
        activeHDF->text.swap(receiveBuffer);
        receiveBuffer.clear();
        gotResponse = true;
        // True at 100. An answer that came sooner lets the display run up to 100 first instead of
        // jumping.
        if (transferPercent > FULL_PERCENT - 1)
            SetSmartHeadState(READ_SH_CLEANUP);
        else
        {
            catchupTimer.Start();
            SetSmartHeadState(READ_SH_CATCH_UP);
        }
        break;

    // Adds at most one percent per step time: an answer received at 60 takes 40 increments.
    // Starting from 0 it takes 100, the worst case that the blocking read allows for in its limit.
    case READ_SH_CATCH_UP:
        if (catchupTimer.GetMicroseconds() > READ_SH_CATCH_UP_STEP_US)
        {
            ++transferPercent;
            catchupTimer.Start();
        }
        if (transferPercent >= FULL_PERCENT)
            SetSmartHeadState(READ_SH_CLEANUP);
        break;

    case READ_SH_TIMEOUT:
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Smart Head timed out while reading\n");
        // This is the target of the read, so a failed verification invalidates the buffer and not
        // the file that was written.
        activeHDF->valid = activeHDF->waiting = false;
        gotResponse = false;
        SetSmartHeadState(READ_SH_CLEANUP);
        break;

    case READ_SH_CLEANUP:
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "~~SH Read Cleanup~ %.3f sec\n", transferTimer.GetSeconds());
        p->SetUsingSmartHead(false);
        // A read cancelled before READ_SH_BEGIN has saved no time-out, and restoring then would
        // put a stale value on the protocol object.
        if (readPortPrepared)
            p->responseTimeout = prevRcvTimeout;
        readPortPrepared = false;
        // An answer still awaited belongs to a read that is over: it must not come in later as
        // the reply to the next query.
        if (!gotResponse && !p->isReadyForAsyncQuery())
            p->Reset();
        SetSmartHeadState(gotResponse ? READ_SH_CHECK_MD5 : READ_SH_COMPLETE);
        break;

    case READ_SH_CHECK_MD5:
        // The checksum is taken over the cleaned text, with the board's commands removed and CR
        // turned into LF, so it depends on CleanHeadAnswer() having run first.
        activeHDF->valid = cFileSystem::isMD5ChecksumValid(activeHDF->text);
        if (activeHDF->valid)
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "SH MD5 Success\n");
        else
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "SH MD5 Check failed!\n");
        SetSmartHeadState(READ_SH_COMPLETE);
        break;

    case READ_SH_COMPLETE:
        activeHDF->waiting = activeHDF->valid;
        if (activeHDF->valid)
        {
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "~~ VERIFY FILE CONTENTS SUCCESS ~~\n");
            if (activeHDF == &readBufferHDF && readHDF != nullptr)
            {
                // A verification: the written file takes what was read back.
                readBufferHDF.waiting = false;
                readHDF->text = readBufferHDF.text;
                readHDF->lines = readBufferHDF.lines;
                readHDF->valid = readBufferHDF.valid;
                // The buffer's mark was cleared just above, so the written file becomes valid
                // without being announced as newly arrived data.
                readHDF->waiting = readBufferHDF.waiting;
            }
        }
        else
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "~~ BAD FILE CONTENTS ~~\n");
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "%s\n", activeHDF->text.c_str());
        }
        // Both states return to rest before the port is released, so whoever gets the port next no
        // longer finds the board in a transfer.
        SetSmartHeadState(READ_SH_IDLE);
        SetSensorBoardState(SENSOR_BOARD_ENV);
        ReleasePort();
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "~~SH Read Complete~ %.3f sec\n", transferTimer.GetSeconds());
        return true;

    case READ_SH_STOP_MOTOR:
    case READ_SH_WAIT_SPIN_DOWN:
    case READ_SH_WAIT_MOTOR_OFF:
    case READ_SH_IDLE:
        break;
    }
    return false;
}

// ---- Writing --------------------------------------------------------------------------------------

namespace
{
// A file refused before any line goes out: a value holding "@" would end the stored file early,
// and "#", CR or another control character would reach the board as a command.
bool Writable(const std::string& text)
{
    size_t at = 0;
    if (IsWritableHeadFile(text, &at))
        return true;
    // The byte goes through unsigned char first: where char is signed, 0xE9 would otherwise be
    // widened to 0xffffffe9 in the message.
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__,
                "head data file not written: byte %zu (0x%02x) cannot go to the smart head\n", at,
                static_cast<unsigned>(static_cast<unsigned char>(text[at])));
    return false;
}
} // namespace

// True means that the write was started. Only the lines are filled here: the file's text and flags
// keep their old values until the read-back after the write has passed its checksum.
int cSensorBoard::writeToLiveSmartHead(const std::string& text)
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "write to live\n");
    // Both tests come before activeHDF is changed, so a refused text leaves the running transfer
    // and the stored files as they were.
    if (isSmartHeadBusy() || !Writable(text))
        return false;
    activeHDF = &liveHDF;
    if (parseHeadDataFile(text))
        return writeToSmartHead();
    return false;
}

int cSensorBoard::writeToBackupSmartHead(const std::string& text)
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "write to backup\n");
    if (isSmartHeadBusy() || !Writable(text))
        return false;
    // Must precede the parsing, which derives the "#$HD2 " prefix from it.
    activeHDF = &backupHDF;
    if (parseHeadDataFile(text))
        return writeToSmartHead();
    return false;
}

int cSensorBoard::writeToSmartHead()
{
    if (isSmartHeadBusy())
        return false;
    if (!smartHeadConnected)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "No Smart Head Connected\n");
        return false;
    }
    if (!emmInitialized)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "board cycle not running, no smart head write\n");
        return false;
    }
    // As for the read, the last condition, so that a refusal leaves no lock behind.
    if (!HoldPort())
        return false;
    SetSensorBoardState(SENSOR_BOARD_WRITE_SH);
    SetSmartHeadState(WRITE_SH_INIT);
    return true;
}

// Sends the whole text again from its first line to the area of the last write; it does not go on
// from the line where that write stopped.
int cSensorBoard::resumeUnfinishedWriteToSmartHead(const std::string& text)
{
    if (isSmartHeadBusy())
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Can't resume unfinished write\n");
        return false;
    }
    // After a verification the active file is the read buffer, so a write that went through to its
    // read-back cannot be resumed.
    if (activeHDF != &liveHDF && activeHDF != &backupHDF)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "active HDF is wrong\n");
        return false;
    }
    if (!Writable(text))
        return false;
    const bool live = activeHDF == &liveHDF;
    // Built apart and moved in whole, which also replaces what the broken-off write had left in
    // the list of lines.
    HeadDataFile resumed;
    parseHeadDataFileStructure(live, resumed, text);
    resumed.valid = true;
    resumed.waiting = false;
    resumed.text = text;
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, live ? "resuming live\n" : "resuming backup\n");
    *activeHDF = std::move(resumed);
    return writeToSmartHead();
}

// Runs one state per call and returns true when the write has ended. The board may then already be
// in the verifying read that the completion step started.
int cSensorBoard::UpdateWriteSmartHead()
{
    cProtocolTovrak* p = protocol;
    switch (writeSmartHeadState)
    {
    case WRITE_SH_INIT:
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "~~SH Write Init~\n");
        // Stays false when the write ends before its first line, and then suppresses the read-back
        // at completion.
        linesSent = false;
        if (activeHDF == nullptr)
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "activeHDF is NULL!\n");
            SetSmartHeadState(WRITE_SH_COMPLETE);
            break;
        }
        // Goes straight to completion, past the cleanup, because nothing on the protocol object
        // has been changed yet.
        if (activeHDF->lines.size() <= MIN_HEAD_FILE_LINES)
        {
            SetSmartHeadState(WRITE_SH_COMPLETE);
            break;
        }
        transferPercent = 0;
        prevRdyTimeout = p->readyTimeout;
        writePortPrepared = true;
        p->readyTimeout = WRITE_SH_LINE_READY_US;
        SetSmartHeadState(WRITE_SH_WAIT_READY);
        break;

    case WRITE_SH_WAIT_READY:
        ClearExistingResponse();
        p->FlushBuffer();
        // Unlike the read, the write does not wait for a busy protocol: it gives up at the first
        // try, before any line is sent.
        if (!p->isReadyForAsyncQuery())
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "no ready for async\n");
            SetSmartHeadState(WRITE_SH_CLEANUP);
            break;
        }
        p->SetUsingSmartHead(true);
        transferTimer.Start();
        // Kept because the list shrinks as lines go out; progress and line numbers are worked out
        // from the difference.
        lineCount = activeHDF->lines.size();
        DelayInMicroSeconds(WRITE_SH_START_PAUSE_US);
        // What earlier exchanges left on the object is not this write's.
        p->TimedOut();
        p->ErrorOccurred();
        SetSmartHeadState(WRITE_SH_SEND_LINES);
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Writing %zu lines to smart head\n", lineCount);
        break;

    case WRITE_SH_SEND_LINES:
    {
        if (activeHDF->lines.empty())
        {
            SetSmartHeadState(WRITE_SH_TERMINATE);
            break;
        }
        // Counts the lines already done, before this one is taken: of 200 lines the first shows 0
        // and the last 99.
        transferPercent = Percent(static_cast<double>(lineCount - activeHDF->lines.size()), static_cast<double>(lineCount));
        // The line leaves the list before it is sent, so a line that fails is not repeated and the
        // machine can only move forward.
        line = std::move(activeHDF->lines.front());
        activeHDF->lines.pop_front();
        linesSent = true;
        const bool acknowledged = p->SendSmartHeadLine(line);
        // Both flags are taken after each line, even when the first result already decides, so
        // that neither is left to spoil the verdict on a later exchange.
        const bool refused = p->ErrorOccurred();
        const bool timedOut = p->TimedOut();
        if (!acknowledged || refused || timedOut)
        {
            // The line is already off the list, so the difference is its number counted from 1:
            // for the first of 200 lines, 200 - 199.
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "smart head line %zu %s\n",
                        lineCount - activeHDF->lines.size(), refused ? "refused" : "not acknowledged");
            // One failed line ends the write without the end mark, and the lines behind it are not
            // sent.
            SetSmartHeadState(WRITE_SH_ERROR);
        }
        break;
    }

    case WRITE_SH_TERMINATE:
    {
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "~~SH Write Term~ %.3f sec\n", transferTimer.GetSeconds());
        // The head stores the file only with its end mark: unacknowledged, the write failed.
        const bool acknowledged = p->SendSmartHeadLine(END_OF_WRITE);
        const bool refused = p->ErrorOccurred();
        const bool timedOut = p->TimedOut();
        // Assigned either way, so a write that goes through also clears the failure left by an
        // earlier one.
        failedWriteToSH = !acknowledged || refused || timedOut;
        if (failedWriteToSH)
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "end of smart head write not acknowledged\n");
        SetSmartHeadState(WRITE_SH_CLEANUP);
        break;
    }

    case WRITE_SH_ERROR:
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Timed Out / Error waiting for ready\n");
        failedWriteToSH = true;
        SetSmartHeadState(WRITE_SH_CLEANUP);
        break;

    case WRITE_SH_CLEANUP:
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "~~SH Write Cleanup~ %.3f sec\n", transferTimer.GetSeconds());
        p->SetUsingSmartHead(false);
        // A write stopped before WRITE_SH_INIT has run has saved no ready time-out to put back.
        if (writePortPrepared)
            p->readyTimeout = prevRdyTimeout;
        writePortPrepared = false;
        SetSmartHeadState(WRITE_SH_COMPLETE);
        break;

    case WRITE_SH_COMPLETE:
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "~~SH Write Complete~ %.3f sec\n", transferTimer.GetSeconds());
        // Both states must be at rest before the read-back is started below, since the
        // verification calls refuse while a transfer is busy.
        SetSmartHeadState(WRITE_SH_IDLE);
        SetSensorBoardState(SENSOR_BOARD_ENV);
        // Nothing sent is nothing to verify: a read-back would pass off the head's old file as
        // the one that was to be written.
        if (!failedWriteToSH && linesSent)
        {
            if (activeHDF == &liveHDF)
                readLiveForVerification();
            else if (activeHDF == &backupHDF)
                readBackupForVerification();
            else
                log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "activeHDF not valid\n");
        }
        // A verification that has started keeps the port and releases it in its own completion. If
        // none was started, or it was refused, the port is given back here.
        if (sensorBoardState != SENSOR_BOARD_READ_SH)
            ReleasePort();
        return true;

    case WRITE_SH_IDLE:
        break;
    }
    return false;
}

// ---- Ending a transfer at once ------------------------------------------------------------------------

void cSensorBoard::StopSmartHeadTransfer()
{
    // Ends a plain read as well as the read-back after a write. It does nothing in other states,
    // so the write branch below can follow without a test.
    CancelSmartHeadRead();
    if (sensorBoardState == SENSOR_BOARD_WRITE_SH)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "smart head write given up in step %d\n",
                    static_cast<int>(writeSmartHeadState));
        const cComm::cLockAccess access(protocol->GetDevice(), this);
        // Also keeps the completion step from starting a verification read, which would begin a
        // new transfer in the middle of the stop.
        failedWriteToSH = true;
        SetSmartHeadState(WRITE_SH_CLEANUP);
        // Two steps, cleanup and completion, and neither sends to the head. The state test ends
        // the loop as soon as the board has left the write.
        for (int step = 0; step < 2 && sensorBoardState == SENSOR_BOARD_WRITE_SH; ++step)
            UpdateWriteSmartHead();
    }
    ReleasePort();
}
