// The head manager's reach into the smart head's memory through the sensor board.
#include "instrument/main/headmgr-links.h"

#include "instrument/main/objects.h"
#include "instrument/modules/sensorboard/sensor-board.h"

namespace
{
// Guards the casts from a plain number to the board's enumeration, so HDF_LIVE and HDF_READ_BUFFER
// must stay its lowest and highest usable values.
bool KnownFile(int file)
{
    return file >= cSensorBoard::HDF_LIVE && file <= cSensorBoard::HDF_READ_BUFFER;
}
} // namespace

bool cHeadMgrBoard::hasValidSmartHeadData(int file)
{
    cSensorBoard* board = cObjects::sensorBoard;
    // The order matters: the board is checked before it is used and the number before it is cast.
    return board != nullptr && KnownFile(file) &&
           board->hasValidSmartHeadData(static_cast<cSensorBoard::eHeadDataFile>(file));
}

std::string cHeadMgrBoard::getSmartHeadFile(int file)
{
    cSensorBoard* board = cObjects::sensorBoard;
    // A missing board and an unknown file number give the same empty text.
    if (board == nullptr || !KnownFile(file))
        return "";
    return board->getSmartHeadFile(static_cast<cSensorBoard::eHeadDataFile>(file));
}

bool cHeadMgrBoard::writeToLiveSmartHead(const std::string& text)
{
    // Without a board nothing is written and the answer is false; otherwise any non-zero result
    // counts as success.
    return cObjects::sensorBoard != nullptr && cObjects::sensorBoard->writeToLiveSmartHead(text) != 0;
}

bool cHeadMgrBoard::writeToBackupSmartHead(const std::string& text)
{
    return cObjects::sensorBoard != nullptr && cObjects::sensorBoard->writeToBackupSmartHead(text) != 0;
}
