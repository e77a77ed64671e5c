/*
 * Turns the sensor board's smart-head transfer steps into prompts, progress values and key
 * locking. On each look Update first reports a plug or pull, then hands the board to the read or
 * the write handler according to the board's overall state, and last passes on a reload of the
 * head table. The handlers only read the board and pick an output for its current sub-step; they
 * never advance the transfer. As nothing is remembered between looks, a step that lasts several
 * looks has its prompt and signals sent again each time, so receivers must accept repeats.
 */
#include "application/window/smart-head-prompts.h"

#include "application/panels/input-nag.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/error.h"
#include "instrument/utility/log.h"

#include <QCoreApplication>

namespace
{
// The lookup uses the window's context and the English text as key, so a text passed here must
// match its entry in TEXTS letter for letter, line breaks included; without a match Qt returns the
// English text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

void KeyLock(bool on)
{
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->setKeyLockEnabled(on);
}

// For lupdate: the texts of this file, translated in the window's context.
[[maybe_unused]] const char* const TEXTS[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Verifying Smart Head"),
    QT_TRANSLATE_NOOP("MainWindow", "Smart head initialization"),
    QT_TRANSLATE_NOOP("MainWindow", "Smart head initialization\nStopping motor"),
    QT_TRANSLATE_NOOP("MainWindow", "Reading from Smart Head"),
    QT_TRANSLATE_NOOP("MainWindow", "Reading Smart Head Backup"),
    QT_TRANSLATE_NOOP("MainWindow", "Timeout while reading from Smart Head"),
    QT_TRANSLATE_NOOP("MainWindow", "Finished verifying Smart Head"),
    QT_TRANSLATE_NOOP("MainWindow", "Finished reading from Smart Head"),
    QT_TRANSLATE_NOOP("MainWindow", "Verifying from Smart Head Failed"),
    QT_TRANSLATE_NOOP("MainWindow", "Reading from Smart Head Failed"),
    QT_TRANSLATE_NOOP("MainWindow",
                      "Restoring last good data to Smart Head.\n\nDo not disconnect Smart Head or disconnect power."),
    QT_TRANSLATE_NOOP("MainWindow", "Writing to Smart Head.\n\nDo not disconnect Smart Head or disconnect power."),
    QT_TRANSLATE_NOOP("MainWindow", "Error while writing to Smart Head. Plug smart head back in and press OK."),
    QT_TRANSLATE_NOOP("MainWindow", "Writing to Smart Head complete"),
};
} // namespace

cSmartHeadPrompts::cSmartHeadPrompts(QObject* parent) : QObject(parent)
{
}

void cSmartHeadPrompts::Update()
{
    cHeadMgr* heads = cObjects::headMgr;
    cSensorBoard* board = cObjects::sensorBoard;
    if (heads == nullptr || board == nullptr)
        return;
    if (heads->getSmartHeadConnectChanged())
    {
        // The head manager tells that the connection changed, the board which way. The new state
        // goes out before the switch to home, and a pull leaves the current screen alone.
        const bool connected = board->getSmartHeadConnected();
        emit smarthead_state(connected);
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "smart head state changed, now %s\n",
                    connected ? "CONNECTED" : "DISCONNECTED");
        if (connected)
            emit change_app(Ui::APP_HOME);
    }
    // The board's state as its last step left it; the step it makes next comes after this look.
    if (board->sensorBoardState == cSensorBoard::SENSOR_BOARD_READ_SH)
        ReadStep(*board);
    else if (board->sensorBoardState == cSensorBoard::SENSOR_BOARD_WRITE_SH)
        WriteStep(*board);
    // Asked separately from the board's state, so a reload is passed on whether or not a transfer
    // is running.
    if (heads->getHeadsReloaded())
    {
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "heads reloaded");
        emit reset_head_data();
    }
}

void cSmartHeadPrompts::ReadStep(cSensorBoard& board)
{
    // Chooses only the wording and whether the motor prompt appears; progress and key lock run the
    // same for a verification and a plain read.
    const bool verifying = board.isVerifyingData();
    switch (board.readSmartHeadState)
    {
    case cSensorBoard::READ_SH_INIT:
        emit progress_bar(-1);
        ShowNag(Tr(verifying ? "Verifying Smart Head" : "Smart head initialization"), NAG_BUSY);
        break;
    case cSensorBoard::READ_SH_STOP_MOTOR:
        // During a verification no motor text is raised, so this step does not replace the
        // verifying prompt.
        if (!verifying)
            ShowNag(Tr("Smart head initialization\nStopping motor"), NAG_BUSY);
        break;
    case cSensorBoard::READ_SH_BEGIN:
        // The lock taken here is released in the clean-up step alone; the timeout and complete
        // steps do not touch it, so a new way out of a read must still pass through clean-up.
        KeyLock(true);
        emit progress_bar(0);
        break;
    case cSensorBoard::READ_SH_QUERY_LIVE:
        ShowNag(Tr("Reading from Smart Head"), NAG_BUSY);
        break;
    case cSensorBoard::READ_SH_QUERY_BACKUP:
        ShowNag(Tr("Reading Smart Head Backup"), NAG_BUSY);
        break;
    case cSensorBoard::READ_SH_QUERY_VERIFY:
        ShowNag(Tr("Verifying Smart Head"), NAG_BUSY);
        break;
    case cSensorBoard::READ_SH_RECEIVE:
    case cSensorBoard::READ_SH_PARSE:
    case cSensorBoard::READ_SH_CATCH_UP:
        // The cast drops any fraction: 99.9 percent would be sent as 99.
        emit progress_bar(static_cast<int>(board.getTransferPercent()));
        break;
    case cSensorBoard::READ_SH_TIMEOUT:
        // Sends the percentage reached instead of -1, so the bar stays visible beside the timeout
        // text.
        emit progress_bar(static_cast<int>(board.getTransferPercent()));
        ShowNag(Tr("Timeout while reading from Smart Head"), NAG_PROGRESS_OK);
        break;
    case cSensorBoard::READ_SH_CLEANUP:
        KeyLock(false);
        break;
    case cSensorBoard::READ_SH_COMPLETE:
        emit progress_bar(-1);
        // The outcome is judged by the data the board now holds. Only valid data remove the
        // disconnected error; after a failed read it is left as it stands.
        if (board.hasValidSmartHeadData())
        {
            ShowNag(Tr(verifying ? "Finished verifying Smart Head" : "Finished reading from Smart Head"), NAG_OK);
            cError::PopSpecific(ERR_SMART_HEAD_DISCONNECTED);
        }
        else
            ShowNag(Tr(verifying ? "Verifying from Smart Head Failed" : "Reading from Smart Head Failed"), NAG_OK);
        break;
    default: // waiting for the motor, the checksum test, idle
        break;
    }
}

void cSmartHeadPrompts::WriteStep(cSensorBoard& board)
{
    switch (board.writeSmartHeadState)
    {
    case cSensorBoard::WRITE_SH_INIT:
    case cSensorBoard::WRITE_SH_WAIT_READY:
        // A write after a failed one puts the last good data back.
        ShowNag(Tr(board.getFailedWriteToSH()
                       ? "Restoring last good data to Smart Head.\n\nDo not disconnect Smart Head or disconnect power."
                       : "Writing to Smart Head.\n\nDo not disconnect Smart Head or disconnect power."),
                NAG_BUSY);
        emit progress_bar(0);
        KeyLock(true);
        break;
    case cSensorBoard::WRITE_SH_SEND_LINES:
    case cSensorBoard::WRITE_SH_TERMINATE:
        emit progress_bar(static_cast<int>(board.getTransferPercent()));
        break;
    case cSensorBoard::WRITE_SH_COMPLETE:
        emit progress_bar(-1);
        // Unlocks the keys whichever result is shown, so the operator can use them again after a
        // failed write too.
        KeyLock(false);
        ShowNag(Tr(board.getFailedWriteToSH()
                       ? "Error while writing to Smart Head. Plug smart head back in and press OK."
                       : "Writing to Smart Head complete"),
                NAG_OK);
        break;
    default: // time-out or error, clean-up, idle
        break;
    }
}
