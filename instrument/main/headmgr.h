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
#include "instrument/main/headmgr-sensor-view.h"
#include "instrument/modules/head/head.h"
#include "instrument/modules/sensorboard/board-links.h"
#include "instrument/utility/error.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/option.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/string-cvt.h"

#include <array>
#include <functional>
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
    PType GetCurrentPressureType() override { return GetCurrentPressureType(Current()); }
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
    // A text value as the head data file gives it back: blanks at both ends dropped. False
    // when a line end is left inside, which the file would split.
    static bool TakeHeadFileText(const std::string& text, std::string& kept);
    std::string getFilenameFromHeadEnum(eHead head);
    // The first slot 0..27 whose file name contains the name; NO_HEAD when none.
    eHead getHeadEnumFromFilename(const std::string& fileName);
    unsigned GetNumberHeadFiles() const;

    // ==== Parameters with limits (headmgr-limits.cpp) ===========================================
    // Setters refuse (false, nothing changed) an invalid slot or type and a value outside its
    // limits; getters of an invalid slot answer the family's fallback, text getters "".
    std::string GetShortHeadString(eHead head);
    std::string GetShortHeadString() { return GetShortHeadString(Current()); }
    // Differing records raise and push "File transfer error - incomplete save".
    bool isIdenticalHead(const cHead& a, const cHead& b);
    PressureUnits GetCalUnits(eHead head) { return getHead(head).getKnUnits(); }
    PressureUnits GetCalUnits() { return GetCalUnits(Current()); }

    bool SetNameString(eHead head, const std::string& name);
    bool SetNameString(const std::string& name) { return SetNameString(Current(), name); }
    std::string GetNameString(eHead head);
    std::string GetNameString() { return GetNameString(Current()); }
    bool SetFileVersionValue(eHead head, double version);
    bool SetFileVersionValue(double version) { return SetFileVersionValue(Current(), version); }
    double GetFileVersionValue(eHead head);
    double GetFileVersionValue() { return GetFileVersionValue(Current()); }
    std::string GetFileVersionString(eHead head);
    std::string GetFileVersionString() { return GetFileVersionString(Current()); }

    // Kn: 0 to twice the nominal Kn (range in the Kn unit per kilogram of the load cell's range).
    bool SetKn(eHead head, PType type, double kn);
    bool SetKn(PType type, double kn) { return SetKn(Current(), type, kn); }
    bool SetKn(eHead head, double kn) { return SetKn(head, GetCurrentPressureType(head), kn); }
    bool SetKn(double kn) { return SetKn(Current(), kn); }
    double GetKn(eHead head, PType type) { return getHead(head).getKn(type); }
    double GetKn(PType type) { return GetKn(Current(), type); }
    double GetKn(eHead head) { return GetKn(head, GetCurrentPressureType(head)); }
    double GetKn() { return GetKn(Current()); }
    // newHead: range and Kn unit of the edit slot, whatever slot is given.
    bool CheckKnLimits(eHead head, double kn, bool newHead = false);
    bool CheckKnLimits(double kn) { return CheckKnLimits(Current(), kn); }
    // A record in no slot (a head data file being read).
    static bool CheckKnLimits(const cHead& head, double kn);
    static double GetKnLowerLimit() { return 0.0; }
    double GetKnUpperLimit(eHead head, bool newHead = false);
    double GetKnUpperLimit() { return GetKnUpperLimit(Current()); }
    double GetNominalKn(eHead head);
    double GetNominalKn() { return GetNominalKn(Current()); }
    // A value per kilogram of the load cell's range.
    static double GetNominalKn(double value);
    // The active load cell's maximum; 10 kg, every load cell's, before one is there.
    static double LoadCellRangeKg();
    std::string GetKnString(eSource source, eHead head, PType type);
    std::string GetKnString(eSource source, PType type) { return GetKnString(source, Current(), type); }
    std::string GetKnString(eSource source, eHead head) { return GetKnString(source, head, GetCurrentPressureType(head)); }
    std::string GetKnString(eSource source) { return GetKnString(source, Current()); }
    std::string GetKnString() { return GetKnString(SOURCE_LOCAL); }

    bool SetKnUnits(eHead head, PressureUnits units);
    bool SetKnUnits(PressureUnits units) { return SetKnUnits(Current(), units); }
    PressureUnits GetKnUnits(eHead head) { return isValidHead(head) ? getHead(head).getKnUnits() : INVALID; }
    PressureUnits GetKnUnits() { return GetKnUnits(Current()); }
    static bool CheckKnUnits(PressureUnits units) { return units == PSI || units == BAR; }
    std::string GetKnUnitsString(eHead head);
    std::string GetKnUnitsString() { return GetKnUnitsString(Current()); }
    // After the slot's Kn unit changed from previous: the six linearity tables converted.
    bool updateLinearityValuesForNewKnUnit(eHead head, PressureUnits previous);

    bool SetLambda(eHead head, double lambda);
    bool SetLambda(double lambda) { return SetLambda(Current(), lambda); }
    double GetLambda(eHead head) { return isValidHead(head) ? getHead(head).getLambda() : 0.0; }
    double GetLambda() { return GetLambda(Current()); }
    static bool CheckLambdaLimits(double lambda);
    static double GetLambdaLowerLimit() { return 0.0; }
    static double GetLambdaUpperLimit() { return 1.0; }
    std::string GetLambdaString(eSource source, eHead head);
    std::string GetLambdaString(eSource source) { return GetLambdaString(source, Current()); }
    std::string GetLambdaString() { return GetLambdaString(SOURCE_LOCAL); }

    bool SetPistonMassDensity(eHead head, double density);
    bool SetPistonMassDensity(double density) { return SetPistonMassDensity(Current(), density); }
    double GetPistonMassDensity(eHead head) { return isValidHead(head) ? getHead(head).getPistonMassDensity() : 0.0; }
    double GetPistonMassDensity() { return GetPistonMassDensity(Current()); }
    static bool CheckPistonMassDensityLimits(double density);
    static double GetPistonMassDensityLowerLimit() { return 0.0; }
    static double GetPistonMassDensityUpperLimit() { return 100000.0; }
    std::string GetPistonMassDensityString(eSource source, eHead head);
    std::string GetPistonMassDensityString(eSource source) { return GetPistonMassDensityString(source, Current()); }
    std::string GetPistonMassDensityString() { return GetPistonMassDensityString(SOURCE_LOCAL); }

    bool SetPistonTC(eHead head, double tc);
    bool SetPistonTC(double tc) { return SetPistonTC(Current(), tc); }
    double GetPistonTC(eHead head) { return isValidHead(head) ? getHead(head).getPistonTC() : 1.0; }
    double GetPistonTC() { return GetPistonTC(Current()); }
    static bool CheckPistonTCLimits(double tc);
    static double GetPistonTCLowerLimit() { return 0.0; }
    static double GetPistonTCUpperLimit() { return 1.0; }
    std::string GetPistonTCString(eSource source, eHead head);
    std::string GetPistonTCString(eSource source) { return GetPistonTCString(source, Current()); }
    std::string GetPistonTCString() { return GetPistonTCString(SOURCE_LOCAL); }

    // Instrument-wide: stored under REFERENCE_LEVEL_LOCAL_GRAVITY and given to all 29 slots.
    bool SetLocalGravity(const Acceleration& gravity);
    // The stored value, not a record's.
    Acceleration GetLocalGravity();
    static bool CheckLocalGravityLimits(const Acceleration& gravity);
    static Acceleration GetLocalGravityLowerLimit();
    static Acceleration GetLocalGravityUpperLimit();

    bool SetModelType(eHead head, Ui::eModelType model);
    bool SetModelType(Ui::eModelType model) { return SetModelType(Current(), model); }
    // A text that names no model is refused.
    bool SetModelType(eHead head, const std::string& model);
    bool SetModelType(const std::string& model) { return SetModelType(Current(), model); }
    Ui::eModelType GetModelType(eHead head) { return isValidHead(head) ? getHead(head).getModelType() : Ui::MODEL_NONE; }
    Ui::eModelType GetModelType() { return GetModelType(Current()); }
    std::string GetModelTypeString(eHead head);
    std::string GetModelTypeString() { return GetModelTypeString(Current()); }
    static std::string GetModelTypeString(Ui::eModelType model) { return cHead::getModelTypeString(model); }
    // The first model whose pattern the text holds (case-sensitive); MODEL_NONE when none.
    static Ui::eModelType GetModelTypeEnum(const std::string& text);

    std::string GetSerialNumberString(eHead head);
    std::string GetSerialNumberString() { return GetSerialNumberString(Current()); }
    bool SetPistonCylinderSerialNumberString(eHead head, const std::string& serial);
    bool SetPistonCylinderSerialNumberString(const std::string& serial)
    {
        return SetPistonCylinderSerialNumberString(Current(), serial);
    }
    std::string GetPistonCylinderSerialNumberString(eHead head);
    std::string GetPistonCylinderSerialNumberString() { return GetPistonCylinderSerialNumberString(Current()); }
    static bool CheckPistonCylinderSerialNumberString(const std::string& serial);
    // Cut at the first line end: empty, or 1 to 8 letters and digits.
    static bool CheckBaseSerialNumberString(const std::string& serial);
    bool SetBaseSerialNumberString(eHead head, const std::string& serial);
    bool SetBaseSerialNumberString(const std::string& serial) { return SetBaseSerialNumberString(Current(), serial); }
    std::string GetBaseSerialNumberString(eHead head);
    std::string GetBaseSerialNumberString() { return GetBaseSerialNumberString(Current()); }
    bool isMatchedBase(eHead head, PType type);
    bool isMatchedBase(PType type) { return isMatchedBase(Current(), type); }
    bool isMatchedBase(eHead head) { return isMatchedBase(head, GetCurrentPressureType(head)); }
    bool isMatchedBase() { return isMatchedBase(Current()); }

    // Range: 0 to 500 bar, in the Kn unit asked for (bar for any other unit).
    Pressure GetRange(eHead head) { return isValidHead(head) ? getHead(head).getRange() : Pressure(0.0, BAR, DIFFERENTIAL); }
    Pressure GetRange() { return GetRange(Current()); }
    static double GetRangeLowerLimit(PressureUnits units);
    static double GetRangeUpperLimit(PressureUnits units);
    static bool CheckRangeLimits(double value, PressureUnits units);
    std::string GetRangeString(eHead head);
    std::string GetRangeString() { return GetRangeString(Current()); }
    std::string GetNativeRangeString(eSource source, eHead head);
    std::string GetNativeRangeString(eSource source) { return GetNativeRangeString(source, Current()); }
    std::string GetNativeRangeString() { return GetNativeRangeString(SOURCE_LOCAL); }
    std::string GetShortNativeRangeString(eHead head);
    std::string GetShortNativeRangeString() { return GetShortNativeRangeString(Current()); }
    bool SetNativePressureType(eHead head, PType type);
    bool SetNativePressureType(PType type) { return SetNativePressureType(Current(), type); }
    PType GetNativePressureType(eHead head) { return getHead(head).getNativePressureType(); }
    PType GetNativePressureType() override { return GetNativePressureType(Current()); }

    // Nominal uncertainty (ppm, 10 to 50) and cut-off (0 to 1); their setters save the head.
    double GetNominalUncertainty(eHead head, PType type, bool requireMatched);
    double GetNominalUncertainty(PType type, bool requireMatched) { return GetNominalUncertainty(Current(), type, requireMatched); }
    double GetNominalUncertainty(eHead head, bool requireMatched)
    {
        return GetNominalUncertainty(head, GetCurrentPressureType(head), requireMatched);
    }
    double GetNominalUncertainty(bool requireMatched) { return GetNominalUncertainty(Current(), requireMatched); }
    static bool CheckNominalUncertaintyLimits(double ppm);
    static double GetNominalUncertaintyLowerLimit() { return 10.0; }
    static double GetNominalUncertaintyUpperLimit() { return 50.0; }
    std::string GetNominalUncertaintyString(eSource source, eHead head, PType type, bool requireMatched);
    std::string GetNominalUncertaintyString(eSource source, bool requireMatched)
    {
        return GetNominalUncertaintyString(source, Current(), GetCurrentPressureType(), requireMatched);
    }
    double GetUncertaintyCutoff(eHead head, PType type);
    double GetUncertaintyCutoff(PType type) { return GetUncertaintyCutoff(Current(), type); }
    double GetUncertaintyCutoff(eHead head) { return GetUncertaintyCutoff(head, GetCurrentPressureType(head)); }
    double GetUncertaintyCutoff() { return GetUncertaintyCutoff(Current()); }
    static bool CheckUncertaintyCutoffLimits(double fraction);

    // Edits that save the head data file. The uncertainty setters leave the smart head's file
    // alone (its memory is written only when it is re-read); the per-type nominal setter also
    // waits while a bulk update runs.
    bool SetNominalUncertainty(eHead head, PType type, double ppm);
    bool SetNominalUncertainty(PType type, double ppm) { return SetNominalUncertainty(Current(), type, ppm); }
    // All three types, saved once.
    bool SetNominalUncertainty(eHead head, double ppm);
    bool SetNominalUncertainty(double ppm) { return SetNominalUncertainty(Current(), ppm); }
    bool SetUncertaintyCutoff(eHead head, PType type, double fraction);
    bool SetUncertaintyCutoff(double fraction)
    {
        return SetUncertaintyCutoff(Current(), GetCurrentPressureType(), fraction);
    }
    bool SetUncertaintyCutoff(PType type, double fraction) { return SetUncertaintyCutoff(Current(), type, fraction); }
    bool SetUncertaintyCutoff(eHead head, double fraction)
    {
        return SetUncertaintyCutoff(head, GetCurrentPressureType(), fraction);
    }
    bool SaveLinearity(eHead head) { return saveHeadData(head) != 0; }
    bool SaveLinearity() { return SaveLinearity(Current()); }
    bool RestoreFactoryLinearity(PType type, eHead head);
    bool RestoreFactoryLinearity(PType type) { return RestoreFactoryLinearity(type, Current()); }
    bool RestoreFactoryLinearity(eHead head) { return RestoreFactoryLinearity(GetCurrentPressureType(head), head); }
    bool RestoreFactoryLinearity() { return RestoreFactoryLinearity(Current()); }
    // Sets the record only: the file takes the new name at its next save.
    bool SetSerialNumberString(eHead head, const std::string& serial);
    bool SetSerialNumberString(const std::string& serial) { return SetSerialNumberString(Current(), serial); }

    // Certificate: at most 16 characters and no "@".
    bool SetCertificateString(eHead head, PType type, const std::string& text);
    bool SetCertificateString(PType type, const std::string& text) { return SetCertificateString(Current(), type, text); }
    bool SetCertificateString(eHead head, const std::string& text)
    {
        return SetCertificateString(head, GetCurrentPressureType(head), text);
    }
    bool SetCertificateString(const std::string& text) { return SetCertificateString(Current(), text); }
    std::string GetCertificateString(eHead head, PType type);
    std::string GetCertificateString(PType type) { return GetCertificateString(Current(), type); }
    std::string GetCertificateString(eHead head) { return GetCertificateString(head, GetCurrentPressureType(head)); }
    std::string GetCertificateString() { return GetCertificateString(Current()); }
    static bool CheckCertificateString(const std::string& text);
    bool SetDateOfCalString(eHead head, PType type, const std::string& text);
    bool SetDateOfCalString(PType type, const std::string& text) { return SetDateOfCalString(Current(), type, text); }
    bool SetDateOfCalString(eHead head, const std::string& text)
    {
        return SetDateOfCalString(head, GetCurrentPressureType(head), text);
    }
    bool SetDateOfCalString(const std::string& text) { return SetDateOfCalString(Current(), text); }
    std::string GetDateOfCalString(eHead head, PType type);
    std::string GetDateOfCalString(PType type) { return GetDateOfCalString(Current(), type); }
    std::string GetDateOfCalString(eHead head) { return GetDateOfCalString(head, GetCurrentPressureType(head)); }
    std::string GetDateOfCalString() { return GetDateOfCalString(Current()); }

    // Motor: with apply the slot's limit and speed go to the board for the current slot.
    bool SetMotorType(eHead head, Ui::eMotorType type, bool apply);
    // A text that names no type is refused.
    bool SetMotorType(eHead head, const std::string& type, bool apply);
    bool SetMotorType(const std::string& type, bool apply) { return SetMotorType(Current(), type, apply); }
    Ui::eMotorType GetMotorType(eHead head) { return isValidHead(head) ? getHead(head).getMotorType() : Ui::MOTOR_BRUSHLESS; }
    std::string GetMotorTypeString(eHead head);
    std::string GetMotorTypeString() { return GetMotorTypeString(Current()); }
    // (type, recognised); one shared answer that the next call overwrites.
    static const std::pair<Ui::eMotorType, bool>& GetMotorTypeEnum(const std::string& text);
    // 10 to 500 mA and 0 to 100 %: the board takes the value first, the record only after it.
    bool SetMotorLimit(eHead head, unsigned mA);
    bool SetMotorLimit(unsigned mA) { return SetMotorLimit(Current(), mA); }
    unsigned GetMotorLimit(eHead head) { return isValidHead(head) ? getHead(head).getMotorLimit() : 10u; }
    unsigned GetMotorLimit() { return GetMotorLimit(Current()); }
    static bool CheckMotorLimitLimits(unsigned mA) { return mA >= 10u && mA <= 500u; }
    static unsigned GetMotorLimitLowerLimit() { return 10u; }
    static unsigned GetMotorLimitUpperLimit() { return 500u; }
    std::string GetMotorLimitString(eHead head);
    std::string GetMotorLimitString() { return GetMotorLimitString(Current()); }
    std::string GetMotorLimitShortString(eHead head);
    std::string GetMotorLimitShortString() { return GetMotorLimitShortString(Current()); }
    bool SetMotorSpeed(eHead head, unsigned percent);
    bool SetMotorSpeed(unsigned percent) { return SetMotorSpeed(Current(), percent); }
    unsigned GetMotorSpeed(eHead head) { return isValidHead(head) ? getHead(head).getMotorSpeed() : 0u; }
    unsigned GetMotorSpeed() { return GetMotorSpeed(Current()); }
    static bool CheckMotorSpeedLimits(unsigned percent) { return percent <= 100u; }
    static unsigned GetMotorSpeedLowerLimit() { return 0u; }
    static unsigned GetMotorSpeedUpperLimit() { return 100u; }
    std::string GetMotorSpeedString(eHead head);
    std::string GetMotorSpeedString() { return GetMotorSpeedString(Current()); }
    std::string GetMotorSpeedShortString(eHead head);
    std::string GetMotorSpeedShortString() { return GetMotorSpeedShortString(Current()); }

    // The three uncertainty objects of the current head; the AND of their answers.
    bool SetUncertaintyUseBaro(bool use);
    bool SetUncertaintyBaroDquartz(bool dquartz);
    bool SetUncertaintyBaroReading(const Pressure& reading);
    // The current head's calculated uncertainty in its display unit.
    std::string GetUncertaintyString();

    // ==== Stability limit sets (headmgr-stability-sets.cpp) =====================================
    enum eDefaultParameters : unsigned
    {
        DEFAULT_PARAM_AMBIENT_PRESSURE = 0,
        DEFAULT_PARAM_AMBIENT_TEMPERATURE = 1,
        DEFAULT_PARAM_HUMIDITY = 2,
        DEFAULT_PARAM_HEAD_TEMPERATURE = 3,
        DEFAULT_PARAM_PRESSURE_WINDOW = 4,
        DEFAULT_PARAM_PRESSURE_DELAY = 5,
        DEFAULT_PARAM_VACUUM = 6
    };
    static constexpr unsigned DEFAULT_PARAMETER_COUNT = 7;
    // One parameter of a set as the sets hold it (ambient pressure in Pa, vacuum in bar).
    double GetDefaultValue(eDefaultLimits set, eDefaultParameters parameter);
    // Applies the active set; true when all seven limits were taken.
    bool SetDefaults();
    bool SetPrecisionDefault() { return SetDefaultSet(DEFAULT_LIMITS_PRECISION); }
    bool SetIndustrialDefault() { return SetDefaultSet(DEFAULT_LIMITS_INDUSTRIAL); }
    bool SetCustomDefault() { return SetDefaultSet(DEFAULT_LIMITS_CUSTOM); }
    bool SetNoneDefault() { return SetDefaultSet(DEFAULT_LIMITS_NONE); }
    // The stored set applied, as at start.
    void ApplyStoredDefaultLimits();
    bool setAmbientPressStableLimit(const Pressure& limit);
    bool setAmbientTempStableLimit(const Temperature& limit);
    bool setRelativeHumidityStableLimit(double limit);
    bool setHeadTemperatureStableLimit(const Temperature& limit);
    bool setVacuumStableLimit(const Pressure& limit);
    Pressure getAmbientPressStableLimit();
    Temperature getAmbientTempStableLimit();
    double getRelativeHumidityStableLimit();
    Temperature getHeadTemperatureStableLimit();
    Pressure getVacuumStableLimit();
    bool isParametersMatchDefault(eDefaultLimits set);
    bool isParametersMatchPrecisionDefault() { return isParametersMatchDefault(DEFAULT_LIMITS_PRECISION); }
    bool isParametersMatchIndustrialDefault() { return isParametersMatchDefault(DEFAULT_LIMITS_INDUSTRIAL); }
    // After one limit changed: a fixed set that no longer matches becomes none.
    void updateDefaultLimitOnParameterChange();

    // ==== Bidirectional process and range (headmgr-bidirectional.cpp) ==========================
    // One step; 1.
    int UpdateBiDiProcess();
    // States 9 to 11 end at the next step; false when idle.
    bool FinalizeBiDiProcess();
    // The text the home screen shows for a state; "" for idle.
    static const char* GetBiDiStateString(eBiDiState state);
    bool RestoreBootPressureType() { return SetCurrentPressureType(bootPressureType); }
    bool SetRange(eHead head, const Pressure& range);
    // A unit that is not a Kn unit reads the number as bar.
    bool SetRange(eHead head, double value, PressureUnits units);
    bool SetRange(double value, PressureUnits units) { return SetRange(Current(), value, units); }
    bool SetRange(const Pressure& range) { return SetRange(Current(), range); }

    // ==== Readings, tare, emulated zero, peaks (headmgr-access.cpp) ============================
    double GetPressure(eHead head, PressureUnits units) { return getHead(head).getPressure(units); }
    double GetPressure(PressureUnits units) { return GetPressure(Current(), units); }
    double GetPressure() { return GetPressure(Current(), GetUnits()); }
    double GetUnfilteredPressure(eHead head, PressureUnits units) { return getHead(head).getUnfilteredPressure(units); }
    double GetUnfilteredPressure(PressureUnits units) { return GetUnfilteredPressure(Current(), units); }
    double GetUnfilteredPressure(eHead head) { return GetUnfilteredPressure(head, GetUnits()); }
    double GetUnfilteredPressure() { return GetUnfilteredPressure(Current(), GetUnits()); }
    std::string GetPressureDisplayedString(eHead head);
    std::string GetPressureDisplayedString() { return GetPressureDisplayedString(Current()); }
    std::string GetPressureString();
    PType GetPressureType(eHead head) { return getHead(head).getPressureType(); }
    double GetSecondaryPressure(eHead head, Ui::eAuxiliaryField field) { return getHead(head).getSecondaryPressure(field); }
    double GetSecondaryPressure(Ui::eAuxiliaryField field) { return GetSecondaryPressure(Current(), field); }
    std::string GetSecondaryPressureString(eHead head, Ui::eAuxiliaryField field);
    std::string GetSecondaryPressureString(Ui::eAuxiliaryField field) { return GetSecondaryPressureString(Current(), field); }
    double GetPressureRate(eHead head, PressureUnits units) { return getHead(head).getPressureRate(units); }
    double GetPressureRate(PressureUnits units) { return GetPressureRate(Current(), units); }
    double GetPressureRate(eHead head) { return GetPressureRate(head, GetUnits()); }
    double GetPressureRate() { return GetPressureRate(Current()); }
    std::string GetPressureRateString(eHead head);
    std::string GetPressureRateString() { return GetPressureRateString(Current()); }
    double GetSecondaryPressureRate(eHead head, Ui::eAuxiliaryField field) { return getHead(head).getSecondaryPressureRate(field); }
    double GetSecondaryPressureRate(Ui::eAuxiliaryField field) { return GetSecondaryPressureRate(Current(), field); }
    std::string GetSecondaryPressureRateString(eHead head, Ui::eAuxiliaryField field);
    std::string GetSecondaryPressureRateString(Ui::eAuxiliaryField field)
    {
        return GetSecondaryPressureRateString(Current(), field);
    }
    std::string GetGasDensityString(eHead head);
    std::string GetGasDensityString() { return GetGasDensityString(Current()); }
    std::string GetTemperatureCorrectionString(eHead head);
    std::string GetTemperatureCorrectionString() { return GetTemperatureCorrectionString(Current()); }
    std::string GetDistortionCorrectionString(eHead head);
    std::string GetDistortionCorrectionString() { return GetDistortionCorrectionString(Current()); }
    std::string GetGravityCorrectionString(eHead head);
    std::string GetGravityCorrectionString() { return GetGravityCorrectionString(Current()); }
    std::string GetDensityCorrectionString(eHead head);
    std::string GetDensityCorrectionString() { return GetDensityCorrectionString(Current()); }
    std::string GetPistonCylinderString(eHead head);
    std::string GetPistonCylinderString() { return GetPistonCylinderString(Current()); }
    // 1.0 bar with the metric option, else 1.01325 bar.
    static const double& GetStandardAtmosphere();
    bool hasBaroAdded() { return getCurrentHead().hasBaroAdded(); }
    bool hasEmulZeroAllowed() { return getCurrentHead().hasEmulZeroAllowed(); }
    Pressure GetMaxAbsZeroPressure() { return getCurrentHead().getMaxAbsZeroPressure(); }
    bool GetTare(eHead head) { return isValidHead(head) && getHead(head).getTareEnabled(); }
    double GetTareValue(eHead head) { return isValidHead(head) ? getHead(head).getTareValue(GetUnits()) : 0.0; }
    double GetTareValue() { return GetTareValue(Current()); }
    void ClearEmulatedZero() { getCurrentHead().clearEmulatedZero(); }
    double GetEmulatedZero() { return getCurrentHead().getEmulatedZero().get_double(GetUnits(), DIFFERENTIAL); }
    // The displayed pressure -/+ 5 % of the head's range.
    double GetMinEmulatedZeroLimit(PressureUnits units);
    double GetMinEmulatedZeroLimit() { return GetMinEmulatedZeroLimit(GetUnits()); }
    double GetMaxEmulatedZeroLimit(PressureUnits units);
    double GetMaxEmulatedZeroLimit() { return GetMaxEmulatedZeroLimit(GetUnits()); }
    // The displayed reading becomes the target; refused outside the two limits.
    bool SetEmulatedZero(double target, PressureUnits units);
    bool SetEmulatedZero(double target) { return SetEmulatedZero(target, GetUnits()); }
    std::string GetPeakMin(eHead head);
    std::string GetPeakMin() { return GetPeakMin(Current()); }
    std::string GetPeakMax(eHead head);
    std::string GetPeakMax() { return GetPeakMax(Current()); }
    std::string GetPeakString(eHead head);
    std::string GetPeakString() { return GetPeakString(Current()); }
    bool ResetPeak(eHead head);
    bool ResetPeak() { return ResetPeak(Current()); }

    // ==== Reference level (headmgr-reference-level.cpp) =========================================
    // Each setter stores its key and gives the value to all 29 records.
    bool SetReferenceLevelHeight(const Length& height);
    Length GetReferenceLevelHeight();
    bool SetReferenceLevelGasType(Ui::eReferenceLevelGasType gas);
    Ui::eReferenceLevelGasType GetReferenceLevelGasType();
    Density GetReferenceLevelGasDensity() const { return referenceGasDensity; }
    bool SetReferenceLevelGasTemperature(const Temperature& temperature);
    Temperature GetReferenceLevelGasTemperature();
    // true: cm, kg/m³, °C, m/s²; false: inches, lb/ft³, °F, ft/s².
    void SetReferenceLevelUnits(bool metric);
    bool SetLocalGravityUnits(AccelerationUnits units);
    bool GetReferenceLevelUnits() const { return referenceLevelUnits; }
    AccelerationUnits GetLocalGravityUnits() const { return referenceLevelUnits ? M_PER_S2 : FT_PER_S2; }
    LengthUnits GetReferenceLevelHeightUnits() const { return referenceLevelUnits ? CM : INCHES; }
    DensityUnits GetReferenceLevelGasDensityUnits() const { return referenceLevelUnits ? KG_PER_M3 : LB_PER_FT3; }
    TemperatureUnits GetReferenceLevelGasTemperatureUnits() const { return referenceLevelUnits ? DEG_C : DEG_F; }
    std::string GetLocalGravityString();
    std::string GetReferenceLevelHeightString();
    std::string GetReferenceLevelGasDensityString();
    std::string GetReferenceLevelGasTemperatureString();
    bool SetReferenceLevelEnable(bool enable);
    bool GetReferenceLevelEnable() const { return referenceLevelEnable; }
    bool GetReferenceLevelChange() { return TakeFlag(referenceLevelChanged); }
    // The stored settings applied again (every selection); the last gas-type answer.
    bool loadReferenceLevelData();

    // ==== Display and filter settings (headmgr-display.cpp) =====================================
    std::string GetFilterString(eHead head);
    std::string GetFilterString() { return GetFilterString(Current()); }
    // Stored under FILTER_LEN / FILTER_PERCENT / FILTER_WINDOW when taken.
    bool SetFilterLength(eHead head, unsigned length);
    bool SetFilterLength(unsigned length) { return SetFilterLength(Current(), length); }
    unsigned GetFilterLength(eHead head) { return isValidHead(head) ? getHead(head).getFilterLength() : 1u; }
    unsigned GetFilterLength() { return GetFilterLength(Current()); }
    bool SetFilterPercent(eHead head, double percent);
    bool SetFilterPercent(double percent) { return SetFilterPercent(Current(), percent); }
    double GetFilterPercent(eHead head) { return isValidHead(head) ? getHead(head).getFilterPercent() : 0.0; }
    double GetFilterPercent() { return GetFilterPercent(Current()); }
    bool SetFilterWindow(eHead head, double window);
    bool SetFilterWindow(double window) { return SetFilterWindow(Current(), window); }
    double GetFilterWindow(eHead head) { return isValidHead(head) ? getHead(head).getFilterWindow() : 0.0; }
    double GetFilterWindow() { return GetFilterWindow(Current()); }
    unsigned GetResolution() { return GetResolution(Current()); }
    std::string GetResolutionString(eHead head);
    std::string GetResolutionString() { return GetResolutionString(Current()); }
    bool SetFractionalDigits(eHead head, unsigned digits);
    bool SetFractionalDigits(unsigned digits) { return SetFractionalDigits(Current(), digits); }
    unsigned GetFractionalDigits(eHead head) { return isValidHead(head) ? getHead(head).getFractionalDigits() : 0u; }
    unsigned GetFractionalDigits() { return GetFractionalDigits(Current()); }
    unsigned GetFractionalDigits(PressureUnits units);
    std::string GetFractionalDigitsString(eHead head);
    std::string GetFractionalDigitsString() { return GetFractionalDigitsString(Current()); }
    // An invalid slot answers the window last given for a valid one (NaN psi before any).
    Pressure GetPressureStableLimit(eHead head);
    Pressure GetPressureStableLimit() { return GetPressureStableLimit(Current()); }
    std::string GetPressureStableLimitString(eHead head);
    std::string GetPressureStableLimitString() { return GetPressureStableLimitString(Current()); }
    double GetPressureStableDelay(eHead head) { return isValidHead(head) ? getHead(head).getPressureStableDelay() : 0.0; }
    double GetPressureStableDelay() { return GetPressureStableDelay(Current()); }
    std::string GetPressureStableDelayString(eHead head);
    std::string GetPressureStableDelayString() { return GetPressureStableDelayString(Current()); }
    // The precision set, the default resolution, filter type and level, the peak reset.
    bool LoadDefault();


    // ==== Head data files (head-data-file.cpp) ==================================================
    // One data line split at its first colon: the key and the raw value.
    struct stLineStrings
    {
        std::string key;
        std::string value;
    };
    // What reading a head data text gave: the record, whether it may go into a slot, and else
    // why not (16 checksum, 17 version, 25 incomplete or out of limits).
    struct stParseHead
    {
        cHead head;
        bool isValid = true;
        eErrorCode errorCode = ERR_NONE;
    };
    // The 215 data lines, upper-cased, without the checksum line. Sets the record's file version
    // to 1; leaves its non-native linearity access off.
    static std::string GetHeadData(cHead& head);
    // The first line is FILE_VERSION:1.0 (or 1,0).
    static bool isHeadFileRecognizedVersion(const std::string& text);
    // The shared result, overwritten by the next call. smartHead: the text came from a smart
    // head's memory; the file name only names it in diagnostics.
    const stParseHead& parseHeadDataFile(const std::string& text, bool smartHead, const std::string& fileName);
    // One linearity line into the record (or the slot's head); nonzero when its table took it.
    static int UpdateHeadDataFileLinearityCoefficient(cHead& head, const std::string& prefix, const stLineStrings& line);
    int UpdateHeadDataFileLinearityCoefficient(eHead head, const std::string& prefix, const stLineStrings& line);


    // ==== Creating and deleting heads (headmgr-create.cpp) =======================================
    // The edit slot's head into the first free slot from 1, saved; selected (with defaults when
    // it is the first head). False when no slot is free or the save fails.
    bool createNewHeadData();
    // The edit slot's head into the slot and saved; a failed save leaves the slot empty again.
    int transferPendingHeadParametersToActual(eHead head);
    // Removes the slot's file; a current slot hands over to the next usable head.
    bool deleteHeadData(eHead head);
    bool deleteHeadData() { return deleteHeadData(Current()); }

    // ==== Smart-head cycle (headmgr-smart-cycle.cpp) ============================================
    // At start: a smart head whose connection changed is read now, waiting for its data.
    void ReadSmartHeadAtStart();
    // The update cycle's smart-head steps: connection change, backup, live data, read-back.
    void UpdateSmartHead();
    // Asks the board for the smart head's backup copy; false without a smart head.
    bool RestoreBackupSmartHeadFile();

    // ==== Head file store (headmgr-store.cpp) ===================================================
    static constexpr const char* HEAD_DATA_DIRECTORY = "/media/sdcard1/heads/";
    using stHeadToSync = std::pair<eHead, cHead>;
    using stHeadToDelete = std::pair<std::string, eErrorCode>;
    // The text is read back as the next start would read it before anything is written; then
    // the file is written whole under a temporary name, checked and renamed over the old one
    // (the smart head's memory is written only after the check). 1 when it holds; 0 for a
    // blank or malformed serial number, and 0 with error 24 when the read-back, the folder or
    // the write fails: the old file stays and the slot keeps its file name. A head without a
    // motor type is saved with the brushless motor's defaults. Saving the current head under
    // a new serial number moves the stored choice of head to the new name. Slot 29 saves
    // without touching a slot.
    int saveHeadData(cHead record, eHead head);
    int saveHeadData(eHead head);
    int saveHeadData() { return saveHeadData(Current()); }
    // A change of the current head read from a file (or of the smart head), kept only when it
    // is accepted and, with save, its head data file took it; otherwise the head is put back
    // as it was. False without such a head.
    bool ChangeCurrentHead(const std::function<bool()>& change, bool save);
    bool CheckFilenameAlreadyExistsInHeadDirectory(const std::string& fileName);
    // The stored bytes of a head file as they are; "" when it cannot be read.
    std::string getFileContents(const std::string& fileName);
    std::string getFileContents(const cHead& record) { return getFileContents(getFilenameFromSN(record.getSerialNumber())); }
    // Only names of head files are removed.
    bool DeleteHeadFile(const std::string& fileName);
    // 0 placed or identical (a duplicate file removed), 1 queued for syncing, 2 no free slot.
    int addHeadToVector(const cHead& record);
    bool hasHeadsToSync() const { return !headsToSync.empty(); }
    stHeadToSync getHeadsToSync();
    // keep: the slot's head stays and the entry's file goes; else the entry's record replaces it.
    int syncHeads(const stHeadToSync& entry, bool keep);
    void clearHeadsToSyncList() { headsToSync.clear(); }
    std::vector<cHead::sDifference> GetDifferences(eHead head, cHead& record);
    bool hasHeadsToDelete() const { return !headsToDelete.empty(); }
    stHeadToDelete getHeadToDelete() const;
    void DeleteHeadToDelete(const stHeadToDelete& entry, bool remove);
    void EnableWriteToBackup(bool enable) { writeToBackup = enable; }
    void EnableCorruptSmartHead(bool enable) { corruptSmartHead = enable; }
    void SetBackupRestored() override { backupRestored = true; }
    std::vector<eHead> getValidHeads() const;
    std::vector<eHead> getValidHeadsByPtype();
    bool CheckSNAlreadyExists(const std::string& serialNumber) const;
    bool isExistingSN(const std::string& serialNumber) const;
    static std::string GetMotorLimitLimitString();
    static std::string GetMotorSpeedLimitString();
    // Sends the slot's stored file line by line to the client of the last command, then
    // "Transfer complete\r"; 27 no text, 26 no line, 23 a line not sent (raised once). 0.
    int CopyHeadFileRemotely(eHead head);
    int CopyHeadFileRemotely() { return CopyHeadFileRemotely(Current()); }
    // The current head into the smart head's backup copy; the save's result, else 0.
    int OverwriteBackupSmartHeadFile();

    // ==== Head linearity (headmgr-linearity.cpp) =================================================
    // The customer or factory table of a slot and pressure type; no table for an invalid slot
    // or type. Without a slot, the current slot's table of its current type.
    cLinearityTarget Linearity(eHead head, PType type, Ui::eLinearityTable table = Ui::LINEARITY_CUSTOMER);
    cLinearityTarget Linearity(Ui::eLinearityTable table = Ui::LINEARITY_CUSTOMER)
    {
        return Linearity(Current(), GetCurrentPressureType(), table);
    }
    // The other table of the slot and type copied over the one named; false for an invalid slot
    // or type.
    bool TransferLinearity(eHead head, PType type, Ui::eLinearityTable to);
    std::string GetActiveLinearityString();
    // The current slot's table of its current type, kept with its slot, type and serial number;
    // the revert goes back only into that same table.
    bool SavePendingLinearity();
    bool RevertToPendingLinearity();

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
    // Saves the slot; when the save fails the slot's head is put back to before.
    bool KeepIfSaved(eHead head, const cHead& before);
    // The serial number of the head in use, empty when none is.
    std::string CurrentSerialNumber();
    // After a reload: the head of that serial number is selected again, or slot 0 when it
    // holds the smart head and `smartFirst` is set; false when none was selected.
    bool SelectAfterReload(const std::string& serial, bool smartFirst);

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

    // ---- Services' state (headmgr-stability-sets.cpp, headmgr-reference-level.cpp) --------------
    bool SetDefaultSet(eDefaultLimits set);
    // The active key, the custom key while custom is in force, else the set re-evaluated.
    void StoreLimit(eDefaultParameters parameter, double value);
    // The fixed sets, copied from the program's table at construction.
    std::array<std::array<double, DEFAULT_PARAMETER_COUNT>, 2> defaultLimitTable = FixedDefaultLimits();
    static std::array<std::array<double, DEFAULT_PARAMETER_COUNT>, 2> FixedDefaultLimits();
    bool referenceLevelUnits = false;
    bool referenceLevelEnable = false;
    bool referenceLevelChanged = false;
    Density referenceGasDensity{1.2506, KG_PER_M3};

    // ---- Head data files' state (head-data-file.cpp) ---------------------------------------------
    stParseHead parseResult;

    // ---- Head file store's state (headmgr-store.cpp) ---------------------------------------------
    // The texts of the reload: the seam's records, then every head file of the folder.
    void ReadHeadFiles(std::vector<cHead>& records);
    std::vector<stHeadToSync> headsToSync;
    std::vector<stHeadToDelete> headsToDelete;
    bool writeToBackup = false;
    bool backupRestored = false;
    bool firstLoad = true;
    cHead smartHeadCopy;

    // ---- Linearity editing's state (headmgr-linearity.cpp) -------------------------------------------
    cLinearity pendingLinearity;
    bool pendingSaved = false;
    eHead pendingHead = NO_HEAD;
    PType pendingType = GAUGE;
    std::string pendingSerialNumber;

    // ---- The current head as the sensor manager's device 0; installed by ConstructData --------
    cHeadMgrSensorView sensorMgrView{*this};
    bool installedForSensorMgr = false;
};
