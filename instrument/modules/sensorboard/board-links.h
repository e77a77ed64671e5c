#pragma once
// What the sensor board reaches above it: the two weighing-module drivers it chooses between
// from its identity, and the current head, whose motor type the board applies and which it
// tells whether the base is absolute. The program's start-up installs both before it builds the
// board; until then (Get() answers nullptr) the board chooses no load cell and knows no head.
#include "instrument/modules/sensorboard/motor-types.h"
#include "instrument/utility/seam.h"
#include "instrument/utility/units/unit-enums.h"

class cLoadCell;

class cLoadCellDrivers : public cSeam<cLoadCellDrivers>
{
public:
    virtual ~cLoadCellDrivers() = default;

    virtual cLoadCell* GetMettler() = 0;
    virtual cLoadCell* GetSartorius() = 0;
};

class cBoardHeadLink : public cSeam<cBoardHeadLink>
{
public:
    virtual ~cBoardHeadLink() = default;

    // Whether the head sits on an absolute (vacuum reference) base.
    virtual void SetAbsoluteBase(bool absolute) = 0;
    virtual Ui::eMotorType GetMotorType() = 0;
    // Sets the current head's motor type; with apply the head's own limit and speed are then
    // sent to the board. False for an invalid head.
    virtual bool SetMotorType(Ui::eMotorType type, bool apply) = 0;

    // Lubrication and head memory. Until the head manager answers them, the head counts as a
    // gauge head measuring gauge, which routes the lubrication to the head.
    virtual PType GetNativePressureType() { return GAUGE; }
    virtual PType GetCurrentPressureType() { return GAUGE; }
    // The smart head's backup file was promoted to live.
    virtual void SetBackupRestored() {}
};
