#pragma once
// What the head manager and the instrument manager reach beside and below them: the sensor board
// with its environmental monitor and vacuum sensor, the sensor manager, and the head data files.
// Each has a built-in form: the board's forwards to cObjects::sensorBoard and answers as a base
// without a board while there is none; the sensor manager's answers as an instrument without
// barometers and keeps the head's filter itself; the files' loads nothing. The program installs
// other forms at start-up, tests install their own.
#include "instrument/modules/head/head.h"
#include "instrument/modules/loadcell/load-cell-cal-type.h"
#include "instrument/modules/sensorboard/motor-types.h"
#include "instrument/utility/device.h"
#include "instrument/utility/filter.h"
#include "instrument/utility/seam.h"
#include "instrument/utility/units/pressure.h"

#include <string>
#include <vector>

class cHeadMgrBoard : public cSeam<cHeadMgrBoard, eSeamEmpty::DEFAULT>
{
public:
    virtual ~cHeadMgrBoard() = default;

    virtual bool isInitialized();
    virtual bool getSmartHeadConnected();
    virtual bool hasAbsoluteBase();
    virtual int getHardwareVersion();
    virtual Ui::eMotorState getMotorState();
    virtual void setMotorDirection(bool clockwise);
    virtual void setPressureType(PType type);
    virtual bool setMotorType(Ui::eMotorType type);
    virtual bool setMotorLimit(unsigned mA);
    virtual bool setMotorSpeed(unsigned percent);
    virtual bool LoadDefault();
    // The vacuum sensor's last reading (NaN without one).
    virtual Pressure getVacuumPressure();

    // The environmental monitor.
    virtual void setCalRequired();
    virtual void SetFirstCalibrationPerformed(bool performed);
    virtual bool isZeroCalibrationNecessary();
    virtual bool isSpanCalibrationNecessary();
    // Head temperature, ambient pressure, humidity and ambient temperature reasonable, and the
    // last three within their compensated ranges.
    virtual bool isEnvironmentUsable();
    virtual void setCalibrationValues(eLoadCellCalType type);
    virtual void setGasDensityCalibrated(double density);

    // ---- The smart head's memory (headmgr-smart-head.cpp) ---------------------------------------
    // file: 0 the live copy, 1 the backup copy, 2 the read-back of a write.
    virtual bool hasValidSmartHeadData(int file);
    virtual std::string getSmartHeadFile(int file);
    // Starts writing the text (with its checksum line); false when the board refuses (busy).
    virtual bool writeToLiveSmartHead(const std::string& text);
    virtual bool writeToBackupSmartHead(const std::string& text);
    // The connection and the transfers the update cycle drives (headmgr-smart-head.cpp).
    // Reading the connection-changed flag clears it.
    virtual bool getSmartHeadConnectedChanged();
    virtual bool hasValidSmartHeadDataWaiting(int file);
    virtual bool isSmartHeadBusy();
    virtual bool getFailedWriteToSH();
    virtual bool isSmartHeadWriteIdle();
    virtual bool readFromLiveSmartHead();
    virtual bool readFromBackupSmartHead();
    virtual bool blockingReadFromLiveSmartHead();
    virtual bool resumeUnfinishedWriteToSmartHead(const std::string& text);
    virtual bool transferBackupToLive();
    virtual void setMotorOn(bool on);

private:
    friend class cSeam<cHeadMgrBoard, eSeamEmpty::DEFAULT>;
    // Get() while nothing is installed: the built-in access.
    static cHeadMgrBoard& Default();
};

class cHeadMgrSensors : public cSeam<cHeadMgrSensors, eSeamEmpty::DEFAULT>
{
public:
    virtual ~cHeadMgrSensors() = default;

    // The barometric pressure handed to the current head before every computation.
    virtual Pressure GetBaroPressure();
    virtual bool GetBaroPresent() { return false; }
    virtual bool IsInitialized(Ui::eDevice) { return false; }
    // The head's filter (device 0), stored under FILTER_TYPE / FILTER_LEVEL and given to the
    // head manager.
    virtual bool SetFilterType(eFilterType type);
    virtual bool SetFilterLevel(eFilterLevel level);
    // The head reading in the compatible command set's unit, as the delayed reply sends it.
    virtual std::string GetQxHeadReadingStringInQxUnits();
    virtual bool LoadDefault() { return true; }

private:
    friend class cSeam<cHeadMgrSensors, eSeamEmpty::DEFAULT>;
    // Get() while nothing is installed: the built-in form.
    static cHeadMgrSensors& Default();
};

class cHeadFileSource : public cSeam<cHeadFileSource, eSeamEmpty::DEFAULT>
{
public:
    virtual ~cHeadFileSource() = default;

    // Appends the records of every readable head data file, the smart head's (flagged as the
    // smart head) first. Each record carries the file name it was read from.
    virtual void LoadRecords(std::vector<cHead>& records) { (void)records; }

private:
    friend class cSeam<cHeadFileSource, eSeamEmpty::DEFAULT>;
    // Get() while nothing is installed: the built-in form, which loads nothing.
    static cHeadFileSource& Default();
};
