#pragma once
// The head manager: the 29 head slots (0 the smart head, 1..27 heads from their data files, 28
// the edit copy), which one is current, and the instrument prepared for it: stability window
// and delay, units, pressure type, resolution and filter, the sensor board's pressure type and
// motor. On every new load-cell reading Update() has the current head compute its pressure.
//
// Operations come with a slot and without one (the current slot, cObjects::currentHead); an
// invalid slot answers a fixed fallback and changes nothing. Everything runs on the event-loop
// thread; selecting a head blocks for 2.5 s of update cycles, restarting the load cell for 1 s,
// both sleeping on the program clock.
#include "instrument/main/headmgr-links.h"
#include "instrument/modules/head/head.h"
#include "instrument/modules/sensorboard/board-links.h"
#include "instrument/utility/error.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/option.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/string-cvt.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class cHeadMgr : public cBoardHeadLink
{
public:
    enum eHead : unsigned
    {
        SMART_HEAD = 0,
        LAST_HEAD = 27, // the last slot that can be current
        EDIT_HEAD = 28,
        NO_HEAD = 29 // no slot; getHead answers the shared default record
    };
    static constexpr unsigned HEAD_SLOTS = 29;

    // The named sets of stability limits, stored under DEFAULT_LIMITS.
    enum eDefaultLimits : unsigned
    {
        DEFAULT_LIMITS_PRECISION = 0,
        DEFAULT_LIMITS_INDUSTRIAL = 1,
        DEFAULT_LIMITS_CUSTOM = 2,
        DEFAULT_LIMITS_NONE = 3
    };

    // The bidirectional process; 12 idle.
    enum eBiDiState : unsigned
    {
        BIDI_START = 0,
        BIDI_CHECK = 1,
        BIDI_WAIT_RESIDUAL = 2,
        BIDI_WAIT_SPAN_START = 3,
        BIDI_WAIT_SPAN_DONE = 4,
        BIDI_WAIT_ZERO_START = 5,
        BIDI_WAIT_ZERO_DONE = 6,
        BIDI_WAIT_NEAR_ZERO = 7,
        BIDI_WAIT_EMULATED_ZERO = 8,
        BIDI_SUCCESS = 9,
        BIDI_FAILED = 10,
        BIDI_ABORTED = 11,
        BIDI_IDLE = 12
    };

    // How long a selection keeps computing so that the new head has a reading when it returns,
    // and the pause between two of those cycles (one load-cell reading).
    static constexpr int64_t SELECT_SETTLE_US = 2500000;
    static constexpr int64_t SELECT_CYCLE_US = 50000;
    static constexpr int64_t LOAD_CELL_OFF_US = 1000000;

    // The monitor the head records read their environment from.
    explicit cHeadMgr(cEnvironmentalMonitor& monitor);
    cHeadMgr();
    ~cHeadMgr() override;
    cHeadMgr(const cHeadMgr&) = delete;
    cHeadMgr& operator=(const cHeadMgr&) = delete;

    // ---- Start (headmgr.cpp) --------------------------------------------------------------------
    // LoadNvMem(true); installs the manager as the board's head. 1.
    int ConstructData();
    // Restores the settings, reloads every head and selects the current one. 1.
    int LoadNvMem(bool initialise);
    // Every head again: records reset, found flags cleared, the files' records placed (the smart
    // head in slot 0, the others from slot 1 on). Selects nothing.
    void loadHeadData();

    // ---- Slots ----------------------------------------------------------------------------------
    bool isFound(eHead head) const;
    bool isValidHead(eHead head) const { return isFound(head); }
    bool isValidHead(eHead head, PType type) const;
    // The first slot that is not valid, from slot 0 (true) or 1 (false) up to 27; (false, 1)
    // when all are taken.
    std::pair<bool, eHead> findNextAvailableHeadEnum(bool fromSmartHead) const;
    cHead& getHead(eHead head);
    cHead& getCurrentHead() { return getHead(Current()); }
    bool isValidHeadSelected();
    std::string GetFullHeadString(eHead head);
    std::string GetFullHeadString() { return GetFullHeadString(Current()); }
    bool isPressureStable() { return getCurrentHead().isPressureStable(); }
    bool isSmartHead(eHead head) { return getHead(head).isSmartHead(); }
    bool isSmartHead() { return isSmartHead(Current()); }
    // The unit goes to the slot and then to every slot 0..27 (28 only when it is the slot given).
    bool SetUnits(eHead head, PressureUnits units);
    bool SetUnits(PressureUnits units) { return SetUnits(Current(), units); }
    PressureUnits GetUnits() { return getCurrentHead().getUnits(); }

    // ---- Selection ------------------------------------------------------------------------------
    // True when the slot is (already) current, false when refused.
    bool setCurrentHead(eHead head, bool force, bool useDefaults);
    bool setCurrentHead(const std::string& fileName, bool force, bool useDefaults);
    // Selects the first slot 0..27 valid for its pressure type (or, ptypeOnly false, merely valid).
    bool findNextAvailableValidHeadDataFile(bool ptypeOnly);
    bool RestoreLastValidPTypeHead();
    eHead getLastValidPTypeHead() const { return lastValidPTypeHead; }
    // One-shot flags: each answers and clears.
    bool getHeadsReloaded() { return TakeFlag(headsReloaded); }
    bool getSmartHeadConnectChanged() { return TakeFlag(smartHeadConnectChanged); }
    bool getPromptForLoadCellReinit() { return TakeFlag(promptForLoadCellReinit); }
    // The load cell off, a second, on again. Nothing without a load cell.
    void RebootLoadCell();
    bool isBulkUpdate() const { return bulkUpdate; }

    // ---- Update ---------------------------------------------------------------------------------
    // The current head's computation with the barometric pressure, when the slot is valid and a
    // load cell is there and not busy; its result, else 1.
    int Update();

    // ---- Edit slot ------------------------------------------------------------------------------
    bool CopyLiveHeadToTemp(eHead head);
    bool CopyTempToLiveHead(eHead head);
    bool getNewHeadEditMode() const { return newHeadEditMode; }
    void setNewHeadEditMode(bool on);

    // ---- Stability window and delay (headmgr-settings.cpp) --------------------------------------
    // To the current head; the accepted value is stored under STABLE_LIMIT / STABLE_DELAY (and the
    // custom key while the custom set is active).
    bool setPressureStableLimit(const Pressure& limit);
    bool setPressureStableDelay(double seconds);
    eDefaultLimits GetDefaultLimitsEnum() const { return defaultLimits; }
    bool isApplyingDefaults() const { return applyingDefaults; }

    // ---- Pressure type (headmgr-ptype.cpp) ------------------------------------------------------
    bool SetAbsoluteBase(eHead head, bool absolute);
    void SetAbsoluteBase(bool absolute) override { SetAbsoluteBase(Current(), absolute); }
    bool HasAbsoluteBase(eHead head) { return getHead(head).hasAbsoluteBase(); }
    bool HasAbsoluteBase() { return HasAbsoluteBase(Current()); }
    // Whether the current head may use the type (withBaro: a present barometer counts).
    bool isValidPressureType(PType type, bool withBaro);
    // Whether the slot may be made current outside the head screen.
    bool isValidHeadAndPType(eHead head);
    PType GetAppropriatePressureType();
    bool SetCurrentPressureType(eHead head, PType type);
    bool SetCurrentPressureType(PType type) { return SetCurrentPressureType(Current(), type); }
    bool SetPressureTypeToAppropriate() { return SetCurrentPressureType(GetAppropriatePressureType()); }
    PType GetCurrentPressureType(eHead head) { return getHead(head).getCurrentPressureType(); }
    PType GetCurrentPressureType() { return GetCurrentPressureType(Current()); }
    PType GetPressureType() { return getCurrentHead().getPressureType(); }
    // The type stored when the settings were restored; valid only when hasBootPressureType.
    PType GetBootPressureType() const { return bootPressureType; }
    bool hasBootPressureType() const { return bootPressureTypeKnown; }
    void UpdatePFSParam();
    bool StartBiDiProcess();
    bool AbortBiDiProcess();
    eBiDiState getBiDiState() const { return biDiState; }

    // ---- Readings and zero permission (headmgr-settings.cpp) ------------------------------------
    // 0 when a load-cell zero / span may start, else the reason (Ui::eZeroOkState / eSpanOkState).
    int isOkToZero();
    int isOkToSpan();
    int isOkToExercise() { return getCurrentHead().okToExercise(); }
    bool isResidualPressureOk();
    void SetBaroPresent(bool present) { getCurrentHead().setBaroPresent(present); }
    void SetBaroPressure(const Pressure& p) { getCurrentHead().setBaroPressure(p); }
    Pressure GetBaroPressure() { return getCurrentHead().getBaroPressure(); }
    void SetResidualPressure(const Pressure& p) { getCurrentHead().setResidualPressure(p); }
    Pressure GetResidualPressure() { return getCurrentHead().getResidualPressure(); }
    double GetGasDensity(eHead head) { return getHead(head).getGasDensity(); }
    double GetGasDensity() { return GetGasDensity(Current()); }
    // In the current slot's display unit unless a unit is given.
    double GetPressureDisplayed(eHead head, PressureUnits units) { return getHead(head).getPressureDisplayed(units); }
    double GetPressureDisplayed(PressureUnits units) { return GetPressureDisplayed(Current(), units); }
    double GetPressureDisplayed(eHead head) { return GetPressureDisplayed(head, GetUnits()); }
    double GetPressureDisplayed() { return GetPressureDisplayed(Current(), GetUnits()); }
    bool SetTare(eHead head, bool take);
    bool SetTare(bool take);
    bool GetTare() { return isValidHead(Current()) && getCurrentHead().getTareEnabled(); }

    // ---- Display and filter (headmgr-settings.cpp) ----------------------------------------------
    // Accepted on the slot, then given to every slot 0..27 as well.
    bool SetSecondaryUnits(eHead head, Ui::eAuxiliaryField field, PressureUnits units);
    bool SetSecondaryUnits(Ui::eAuxiliaryField field, PressureUnits units)
    {
        return SetSecondaryUnits(Current(), field, units);
    }
    PressureUnits GetSecondaryUnits(eHead head, Ui::eAuxiliaryField field);
    // Stores RATE_UNITS when accepted.
    bool SetRateUnits(eHead head, TimeUnits units);
    bool SetRateUnits(TimeUnits units) { return SetRateUnits(Current(), units); }
    TimeUnits GetRateUnits(eHead head) { return isValidHead(head) ? getHead(head).getRateUnits() : TIME_INVALID; }
    bool SetResolution(eHead head, unsigned resolution);
    bool SetResolution(unsigned resolution) { return SetResolution(Current(), resolution); }
    unsigned GetResolution(eHead head) { return getHead(head).getResolution(); }
    bool SetFilterType(eHead head, eFilterType type) { return getHead(head).setFilterType(type) != 0; }
    bool SetFilterType(eFilterType type) { return SetFilterType(Current(), type); }
    eFilterType GetFilterType(eHead head) { return getHead(head).getFilterType(); }
    bool SetFilterLevel(eHead head, eFilterLevel level) { return getHead(head).setFilterLevel(level) != 0; }
    bool SetFilterLevel(eFilterLevel level) { return SetFilterLevel(Current(), level); }
    eFilterLevel GetFilterLevel(eHead head) { return getHead(head).getFilterLevel(); }
    bool SetDefault_Resolution();
    bool SetDefault_FilterType();
    bool SetDefault_FilterLevel();
    // The defaults the three setters above apply, from a key table's default (found, value).
    static unsigned DefaultResolution(bool found, unsigned value);
    static eFilterType DefaultFilterType(bool found, unsigned value);
    static eFilterLevel DefaultFilterLevel(bool found, unsigned value);

    // ---- Motor, as the sensor board reaches the current head -----------------------------------
    Ui::eMotorType GetMotorType() override { return getCurrentHead().getMotorType(); }
    // With apply the head's limit and speed go to the board; each is kept only when accepted.
    bool SetMotorType(Ui::eMotorType type, bool apply) override;

    // ---- File names (headmgr-files.cpp) ---------------------------------------------------------
    // "head" + the serial number without characters outside A-Z, a-z, 0-9, "-" and "." + ".hdf".
    static std::string getFilenameFromSN(const std::string& serialNumber);
    // "head", 1 to 8 of A-Z and 0-9, ".hdf".
    static bool isValidHeadDataFileName(const std::string& fileName);
    // The text up to its first line end is 1 to 8 of A-Z and 0-9.
    static bool isValidSerialNumberString(const std::string& serialNumber);
    std::string getFilenameFromHeadEnum(eHead head);
    // The first slot 0..27 whose file name contains the name; NO_HEAD when none.
    eHead getHeadEnumFromFilename(const std::string& fileName);
    unsigned GetNumberHeadFiles() const;

private:
    static eHead Current();
    static bool TakeFlag(bool& flag)
    {
        const bool value = flag;
        flag = false;
        return value;
    }
    // Restores MEASURE_TYPE; false when it holds no pressure type number.
    bool RestoreMeasureType(unsigned& type);
    void Refresh();
    void RaiseError(eErrorCode code);

    std::vector<cHead> heads;
    std::array<bool, HEAD_SLOTS> found{};
    bool corruptSmartHead = false;
    bool bulkUpdate = false;
    bool smartHeadConnectChanged = false;
    bool headsReloaded = false;
    bool promptForLoadCellReinit = false;
    bool newHeadEditMode = false;
    bool applyingDefaults = false;
    std::string lastSelectedSerialNumber;
    eHead lastValidPTypeHead = static_cast<eHead>(1);
    PType bootPressureType = GAUGE;
    bool bootPressureTypeKnown = false;
    eDefaultLimits defaultLimits = DEFAULT_LIMITS_PRECISION;
    eBiDiState biDiState = BIDI_IDLE;
    cMicroSecondTimer biDiTimer;
    double biDiTimeout = 60.0;
    bool installedAsBoardHead = false;
    cError error;
    cPowerOn powerOn;
    cStringCvt cvt;
    cOption option;
};
