/*
 * Keeps the heads in a fixed set of slots, one for the smart head, the ordinary ones and one for
 * editing, and decides which is current. At start the stored settings are read, the slots are
 * filled from the head files, and a head is selected: the smart head, else the stored choice, else
 * the first usable one. Selecting a head passes its units, pressure type, filter and motor values
 * to the board and the display. Update must then be called again and again to keep the readings
 * and the smart head going. The found flags tell which slots hold a head, and bulkUpdate marks a
 * load or selection in progress.
 */
#include "instrument/main/headmgr.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/loadcell/display-update.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/log.h"
#include "instrument/utility/power-on-keys.h"

namespace
{
// Picks the stored pressure type if the head can take it, else the head's native one.
// BI_DIRECTIONAL is accepted only for a head that is natively ABSOLUTE: a stored BI_DIRECTIONAL
// gives a GAUGE head GAUGE, while the ABSOLUTE head keeps it.
PType NativeOrStored(const cHead& head, bool known, unsigned stored)
{
    const PType type = static_cast<PType>(stored);
    if (known && cHead::isValidPressureType(type) &&
        (head.getNativePressureType() == ABSOLUTE || type != BI_DIRECTIONAL))
        return type;
    return head.getNativePressureType();
}
} // namespace

cHeadMgr::cHeadMgr(cEnvironmentalMonitor& monitor) : heads(HEAD_SLOTS, cHead(monitor))
{
    error.SetOwner("headmgr");
}

cHeadMgr::cHeadMgr() : cHeadMgr(cHead::dummyEnvironmentalMonitor())
{
}

// A link is taken down only if it still points to this object, so a manager installed later keeps
// its own.
cHeadMgr::~cHeadMgr()
{
    if (installedAsBoardHead && cBoardHeadLink::Get() == this)
        cBoardHeadLink::Install(nullptr);
    if (installedForSensorMgr && &cHeadMgrLink::Get() == &sensorMgrView)
        cHeadMgrLink::Install(nullptr);
}

cHeadMgr::eHead cHeadMgr::Current()
{
    return static_cast<eHead>(cObjects::currentHead);
}

void cHeadMgr::Refresh()
{
    cDisplayUpdate::Request(true);
}

void cHeadMgr::RaiseError(eErrorCode code)
{
    error.SetError(code);
    error.Push();
}

// True when the stored number is a valid pressure type. That test decides, not the result of
// Restore, and type is set in either case.
bool cHeadMgr::RestoreMeasureType(unsigned& type)
{
    // The key's default is "UNDEFINED", which converts to no number: the variable then keeps
    // this value and reads as no pressure type.
    type = static_cast<unsigned>(DIFFERENTIAL);
    powerOn.Restore(ePowerOn::MEASURE_TYPE, &type);
    return cHead::isValidPressureType(static_cast<PType>(type));
}

// ---- Start -------------------------------------------------------------------------------------------

int cHeadMgr::ConstructData()
{
    // Each install is noted in a flag, which the destructor needs to know what it has to undo.
    cBoardHeadLink::Install(this);
    installedAsBoardHead = true;
    cHeadMgrLink::Install(&sensorMgrView);
    installedForSensorMgr = true;
    return LoadNvMem(true);
}

// Order matters here: loadHeadData initialises and refills the slots, so the per-head settings are
// applied after it, and the selection comes last because it works on finished heads.
int cHeadMgr::LoadNvMem(bool initialise)
{
    cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING);

    unsigned base = PSI;
    double slope = 1.0;
    powerOn.Restore(ePowerOn::USER_UNITS_BASE_1, &base);
    Pressure::set_user_base1(static_cast<PressureUnits>(base), DIFFERENTIAL);
    powerOn.Restore(ePowerOn::USER_UNITS_SLOPE_1, &slope);
    Pressure::set_user_multiplier1(slope);
    // Set back to the defaults, so that a missing second key does not take over the first user
    // unit's values.
    base = PSI;
    slope = 1.0;
    powerOn.Restore(ePowerOn::USER_UNITS_BASE_2, &base);
    Pressure::set_user_base2(static_cast<PressureUnits>(base), DIFFERENTIAL);
    powerOn.Restore(ePowerOn::USER_UNITS_SLOPE_2, &slope);
    Pressure::set_user_multiplier2(slope);

    if (initialise)
        for (cHead& head : heads)
            head.initialize();

    // Read before any selection, because setCurrentHead overwrites this key with the head it
    // selects.
    std::string currentName;
    powerOn.Restore(ePowerOn::CURRENT_HEAD, &currentName);
    unsigned measureType = 0;
    bootPressureTypeKnown = RestoreMeasureType(measureType);
    bootPressureType = bootPressureTypeKnown ? static_cast<PType>(measureType) : GAUGE;
    double stableLimit = 0.005;
    double stableDelay = 2.0;
    double gravity = 9.80665;
    powerOn.Restore(ePowerOn::STABLE_LIMIT, &stableLimit);
    powerOn.Restore(ePowerOn::STABLE_DELAY, &stableDelay);
    powerOn.Restore(ePowerOn::REFERENCE_LEVEL_LOCAL_GRAVITY, &gravity);
    ReadSmartHeadAtStart();

    loadHeadData();

    for (cHead& head : heads)
    {
        head.setCurrentPressureType(NativeOrStored(head, bootPressureTypeKnown, measureType));
        head.setPressureStableLimit(Pressure(stableLimit, PFS, DIFFERENTIAL));
        head.setPressureStableDelay(stableDelay);
        // A gravity the head refuses is replaced by standard gravity.
        if (!head.setLocalGravity(Acceleration(gravity, M_PER_S2)))
            head.setLocalGravity(Acceleration(9.80665, M_PER_S2));
    }

    // The selection is forced because the current index may already equal this slot; without force
    // the method would return at once and apply nothing.
    bool selected = isValidHead(SMART_HEAD) && setCurrentHead(SMART_HEAD, true, false);
    if (!selected)
    {
        const eHead stored = getHeadEnumFromFilename(currentName);
        if (stored != NO_HEAD && isValidHeadAndPType(stored))
            selected = setCurrentHead(currentName, true, false);
    }
    // The search also selects the head it finds, so an instrument with any usable head still
    // starts with one. An error is raised either way, telling whether another head stands in or
    // there is none.
    if (!selected)
        RaiseError(findNextAvailableValidHeadDataFile(true) ? ERR_HDF_SAVED_NOT_FOUND : ERR_HDF_NONE_FOUND);
    ApplyStoredDefaultLimits();

    unsigned rate = SECONDS;
    powerOn.Restore(ePowerOn::RATE_UNITS, &rate);
    // The stored number is checked before use, and an unknown unit falls back to seconds.
    SetRateUnits(Time::isValidUnit(static_cast<TimeUnits>(rate)) ? static_cast<TimeUnits>(rate) : SECONDS);

    bulkUpdate = false;
    return 1;
}

// Empties the slots and fills them again from the files. While bulkUpdate is set, saves made on
// the way do not touch the stored head choice.
void cHeadMgr::loadHeadData()
{
    bulkUpdate = true;
    for (cHead& head : heads)
        head.initialize();
    found.fill(false);

    // The reload finds the open pairs anew, so keeping the old ones would list them twice.
    headsToSync.clear();
    std::vector<cHead> records;
    ReadHeadFiles(records);

    // The edit slot always counts as found and is never filled from a file, as addHeadToVector
    // stops at LAST_HEAD.
    found[EDIT_HEAD] = true;
    heads[SMART_HEAD].setSmartHead(true);

    // Earlier records win a slot; a later one with the same serial number is compared with it. A
    // record that finds no free slot is left out.
    for (const cHead& record : records)
        addHeadToVector(record);

    bulkUpdate = false;
    headsReloaded = true;
    Refresh();
}

// ---- Slots -------------------------------------------------------------------------------------------

bool cHeadMgr::isFound(eHead head) const
{
    if (head > EDIT_HEAD)
        return false;
    // A corrupt smart head still counts as found while it is connected, although no record filled
    // its slot. This also stops the slot from being given away as free.
    if (head == SMART_HEAD && corruptSmartHead && cHeadMgrBoard::Get().getSmartHeadConnected())
        return true;
    return found[head];
}

bool cHeadMgr::isValidHead(eHead head, PType type) const
{
    return isFound(head) && cHead::isValidPressureType(type);
}

// Ordinary heads start at slot 1, which leaves the smart head's slot alone. When first is false,
// second is only a filler and must not be used.
std::pair<bool, cHeadMgr::eHead> cHeadMgr::findNextAvailableHeadEnum(bool fromSmartHead) const
{
    for (unsigned slot = fromSmartHead ? SMART_HEAD : 1u; slot <= LAST_HEAD; ++slot)
        if (!isValidHead(static_cast<eHead>(slot)))
            return {true, static_cast<eHead>(slot)};
    return {false, static_cast<eHead>(1)};
}

// A number outside the slots gives one shared blank head instead of reading past the vector.
// Changes made to it reach no slot.
cHead& cHeadMgr::getHead(eHead head)
{
    if (head > EDIT_HEAD)
    {
        static cHead noHead;
        return noHead;
    }
    return heads[head];
}

bool cHeadMgr::isValidHeadSelected()
{
    return isValidHead(Current()) && !GetFullHeadString().empty();
}

std::string cHeadMgr::GetFullHeadString(eHead head)
{
    return isValidHead(head) ? getHead(head).getFullHeadString() : std::string();
}

// The given head decides: if it refuses the unit, nothing changes. Otherwise the smart and
// ordinary slots all get the unit, so that it stays the same when another head is selected.
bool cHeadMgr::SetUnits(eHead head, PressureUnits units)
{
    if (!Pressure::isValidUnit(units) || head > EDIT_HEAD || !getHead(head).setUnits(units))
        return false;
    for (unsigned slot = SMART_HEAD; slot <= LAST_HEAD; ++slot)
        heads[slot].setUnits(units);
    return true;
}

// ---- Selection ---------------------------------------------------------------------------------------

bool cHeadMgr::setCurrentHead(eHead head, bool force, bool useDefaults)
{
    if (head == Current() && !force)
        return true;
    if (head > LAST_HEAD || !isValidHead(head))
        return false;
    // In the head app a head may be selected even if it does not suit the present pressure type;
    // elsewhere it is refused.
    if (cObjects::currentApp != Ui::APP_HEAD && !isValidHeadAndPType(head))
        return false;

    cHead& record = heads[head];
    // Compared by serial number and not by slot, since a reload can put another head in the same
    // slot. It must be worked out before lastSelectedSerialNumber is updated below.
    promptForLoadCellReinit = record.getSerialNumber() != lastSelectedSerialNumber;
    unsigned measureType = 0;
    const bool measureTypeKnown = RestoreMeasureType(measureType);
    bulkUpdate = true;

    // Current() reads this index, so it is switched before the calls below that name no head.
    cObjects::currentHead = head;
    powerOn.Store(ePowerOn::CURRENT_HEAD, getFilenameFromHeadEnum(head));
    if (isValidHeadAndPType(head))
        lastValidPTypeHead = head;

    cHeadMgrBoard& board = cHeadMgrBoard::Get();
    if (promptForLoadCellReinit)
    {
        board.setCalRequired();
        board.SetFirstCalibrationPerformed(false);
    }
    lastSelectedSerialNumber = record.getSerialNumber();
    log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "Set Current Head:%u file:%s\r\n",
                static_cast<unsigned>(head), record.getFileName().c_str());

    UpdatePFSParam();

    applyingDefaults = true;
    double stableLimit = 0.0;
    double stableDelay = 0.0;
    // A value is applied only if it was restored; otherwise the head keeps its own rather than
    // getting the 0.0 set above.
    if (powerOn.Restore(ePowerOn::STABLE_LIMIT, &stableLimit))
        setPressureStableLimit(Pressure(stableLimit, PFS, DIFFERENTIAL));
    if (powerOn.Restore(ePowerOn::STABLE_DELAY, &stableDelay))
        setPressureStableDelay(stableDelay);
    applyingDefaults = false;

    SetUnits(record.getUnits());
    for (const Ui::eAuxiliaryField field : {Ui::AUX_FIELD_1, Ui::AUX_FIELD_2, Ui::AUX_FIELD_3})
        SetSecondaryUnits(field, record.getSecondaryUnits(field));

    SetAbsoluteBase(board.hasAbsoluteBase());

    // The stored type is used if it suits this head; otherwise a fitting one is chosen.
    if (measureTypeKnown && isValidPressureType(static_cast<PType>(measureType), false))
        SetCurrentPressureType(static_cast<PType>(measureType));
    else
        SetPressureTypeToAppropriate();

    if (useDefaults)
    {
        SetDefault_Resolution();
        SetDefault_FilterType();
        SetDefault_FilterLevel();
    }
    else
    {
        unsigned resolution = 0;
        if (powerOn.Restore(ePowerOn::DISPLAYED_RESOLUTION, &resolution))
            SetResolution(resolution);
        unsigned filterType = 3;
        powerOn.Restore(ePowerOn::FILTER_TYPE, &filterType, Ui::DEVICE_HEAD);
        // The range is checked before the cast, so a damaged stored number leads to the default
        // and not to an undefined filter. The level below is treated the same way.
        if (filterType <= FILTER_BOXCAR)
            SetFilterType(static_cast<eFilterType>(filterType));
        else
            SetDefault_FilterType();
        unsigned filterLevel = 4;
        powerOn.Restore(ePowerOn::FILTER_LEVEL, &filterLevel, Ui::DEVICE_HEAD);
        if (filterLevel <= FILTER_HIGH)
            SetFilterLevel(static_cast<eFilterLevel>(filterLevel));
        else
            SetDefault_FilterLevel();
    }

    // Sent only now, as the pressure type was settled in the steps above.
    board.setPressureType(record.getCurrentPressureType());
    board.setMotorType(record.getMotorType());
    board.setMotorLimit(record.getMotorLimit());
    board.setMotorSpeed(record.getMotorSpeed());
    loadReferenceLevelData();

    bulkUpdate = false;
    Refresh();
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
    // A process begun with the previous head must not go on with this one; it is ended before the
    // Update calls below, which would otherwise advance it.
    if (biDiState != BIDI_IDLE)
        AbortBiDiProcess();

    log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__,
                "Updating Headmgr so loadcell / head has correct reading\r\n");
    // The cycles recompute from the last reading; between two the thread sleeps for one reading.
    cMicroSecondTimer settle;
    // This holds up the caller for at least SELECT_SETTLE_US.
    while (settle.GetMicroseconds() < static_cast<double>(SELECT_SETTLE_US))
    {
        Update();
        cClock::Get().SleepMicroseconds(SELECT_CYCLE_US);
    }
    return true;
}

bool cHeadMgr::setCurrentHead(const std::string& fileName, bool force, bool useDefaults)
{
    return setCurrentHead(getHeadEnumFromFilename(fileName), force, useDefaults);
}

// Tries the slots in order, smart head first, and stops at the first one that can be selected. A
// usable head whose selection fails does not end the search.
bool cHeadMgr::findNextAvailableValidHeadDataFile(bool ptypeOnly)
{
    for (unsigned slot = SMART_HEAD; slot <= LAST_HEAD; ++slot)
    {
        const eHead head = static_cast<eHead>(slot);
        const bool usable = ptypeOnly ? isValidHeadAndPType(head) : isValidHead(head);
        if (usable && setCurrentHead(head, true, false))
            return true;
    }
    return false;
}

// Not forced, so nothing is redone if that head is still current.
bool cHeadMgr::RestoreLastValidPTypeHead()
{
    if (!isValidHeadAndPType(lastValidPTypeHead))
        return false;
    return setCurrentHead(lastValidPTypeHead, false, false);
}

void cHeadMgr::RebootLoadCell()
{
    cLoadCell* cell = cObjects::loadCell;
    if (cell == nullptr)
        return;
    // The wait and the switching on follow only if the cell was really turned off.
    if (!cell->setOnline(false))
    {
        log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "Failed to turn off load cell\n");
        return;
    }
    log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "Turning off/on load cell\n");
    cClock::Get().SleepMicroseconds(LOAD_CELL_OFF_US);
    cell->setOnline(true);
}

// ---- Update ------------------------------------------------------------------------------------------

int cHeadMgr::Update()
{
    cLoadCell* cell = cObjects::loadCell;
    int result = 1;
    // A busy load cell is left alone for this cycle and the result stays 1. The air pressure is
    // set first so that the head computes with the present value.
    if (cell != nullptr && isValidHead(Current()) && !cell->isBusy())
    {
        SetBaroPressure(cHeadMgrSensors::Get().GetBaroPressure());
        result = getCurrentHead().Update();
    }
    // Both run even without a load cell or valid head, so a smart head's writing and checking can
    // go on.
    UpdateSmartHead();
    UpdateBiDiProcess();
    return result;
}

// ---- Edit slot ---------------------------------------------------------------------------------------

bool cHeadMgr::CopyLiveHeadToTemp(eHead head)
{
    if (!isValidHead(head))
        return false;
    if (head != EDIT_HEAD)
        heads[EDIT_HEAD] = heads[head];
    return true;
}

// Copies the edited head back to its slot. The full scale may have changed with it, so
// UpdatePFSParam follows.
bool cHeadMgr::CopyTempToLiveHead(eHead head)
{
    if (!isValidHead(head))
        return false;
    if (head != EDIT_HEAD)
        heads[head] = heads[EDIT_HEAD];
    UpdatePFSParam();
    return true;
}

void cHeadMgr::setNewHeadEditMode(bool on)
{
    newHeadEditMode = on;
    // With the smart slot current but empty, the new head is meant for it, so the edit copy is
    // marked as a smart head.
    if (Current() == SMART_HEAD && !found[SMART_HEAD])
        heads[EDIT_HEAD].setSmartHead(true);
}

// ---- Motor -------------------------------------------------------------------------------------------

bool cHeadMgr::SetMotorType(Ui::eMotorType type, bool apply)
{
    if (!isValidHead(Current()))
        return false;
    cHead& head = getCurrentHead();
    head.setMotorType(type);
    if (!apply)
        return true;
    cHeadMgrBoard& board = cHeadMgrBoard::Get();
    const unsigned limit = head.getMotorLimit();
    const unsigned speed = head.getMotorSpeed();
    // The head takes the limit only after the board has accepted it, so the two stay alike. The
    // speed is tried even if the limit was refused, and true needs both.
    const bool limitTaken = board.setMotorLimit(limit) && head.setMotorLimit(limit);
    const bool speedTaken = board.setMotorSpeed(speed) && head.setMotorSpeed(speed);
    return limitTaken && speedTaken;
}
