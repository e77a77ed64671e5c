/*
 * Turns a driver's readings into the mass, texts and fault reports that callers read, and decides
 * when an activity may start. A reading enters through SetLoadCellMass, is kept both as given and
 * passed through the user table, and is handed out by the getters until the age tracked by
 * ReadingRequested and ReadingAnswered exceeds its limit. Begin admits an activity from the
 * reading loop only; the driver then steps the sub-state, and the sub-state getter that finds the
 * done value puts the state back to the reading loop. Tables, counts and the unit are kept in the
 * settings store, and a new value takes effect in memory even when storing it fails.
 */
#include "instrument/modules/loadcell/load-cell.h"

#include "instrument/modules/loadcell/display-update.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/log.h"
#include "instrument/utility/power-on-keys.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace
{
constexpr unsigned POINTS = cLinearity::MAX_POINTS;
constexpr unsigned SEGMENTS = cLinearity::MAX_SEGMENTS;

// By initialisation step, INIT_START .. INIT_COMPLETE.
const char* const INITIALIZE_TEXTS[] = {
    "Sending load cell initial query",
    "Sending load cell initial query",
    "Sending load cell initial query",
    "Sending load cell initial query",
    "Sending load cell initial query",
    "Waiting for load cell response",
    "Waiting for load cell response",
    "Sending id query",
    "Waiting for id response",
    "Load cell not found",
    "Setting mode",
    "Reading mode",
    "Setting zero",
    "Waiting zero response",
    "Writing parameters",
    "Setting units",
    "Reading units response",
    "Configuring internal calibration",
    "Waiting internal calibration response",
    "Waiting internal calibration response",
    "Complete",
};

// By error code, ERR_LC_NONE .. ERR_LC_EXERCISE_FAILED; the unused codes have no text.
const char* const ERROR_TEXTS[] = {
    "",
    "Zero not performed.",
    "Zero upper limit exceeded.",
    "Zero lower limit exceeded.",
    "Zero process timeout.",
    "Zero failed. Loadcell error.",
    "Span process not started.",
    "Span process error.",
    "Span process aborted.",
    "Span process timeout.",
    "Span failed. Loadcell error.",
    "Tare not performed.",
    "Tare upper limit exceeded.",
    "Tare lower limit exceeded.",
    "Tare process timeout.",
    "Tare failed. Loadcell error.",
    "Cal Test not performed.",
    "Cal Test not possible.",
    "Cal Test aborted.",
    "Cal Test process timeout.",
    "Cal Test failed. Loadcell error.",
    "",
    "Exercise process not started.",
    "",
    "Exercise process timeout.",
    "Exercise process error.",
    "Exercise failed. Loadcell error.",
};

// The array length N is deduced from the table, so the bound follows when a text is added or
// removed. An index outside the table gives an empty string instead of a stray pointer:
// INITIALIZE_TEXTS has entries 0 to 20, so INIT_DONE (21) has no text.
template <typename T, std::size_t N>
const char* TextAt(const T (&texts)[N], int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? texts[index] : "";
}

// Takes the unit unsigned so that a raw stored number can be tested before it is cast to the
// enumeration; a negative value arrives as a very large one and fails the upper bound.
bool IsDisplayUnit(unsigned unit)
{
    return unit >= KILOGRAMS && unit <= COUNTS;
}
} // namespace

// The tables get their range and point count before loadLinearity fills them from the store. A
// stored unit that passes the check goes through setUnits, which also sets the decimals and writes
// the same value back.
cLoadCell::cLoadCell()
{
    SetLoadCellState(LOADCELL_INITIALIZE);
    SetLoadCellState(INIT_START);

    ConfigureLinearity(linearity);
    ConfigureLinearity(factoryLinearity);
    loadLinearity();

    // A failed read leaves this false, and CheckLoadCellOverrange then counts in memory only until
    // a later read succeeds.
    countsRead = RestoreCounts();

    unsigned storedUnit = 0;
    powerOn.Restore(ePowerOn::LOAD_CELL_MASS_UNITS, &storedUnit);
    if (IsDisplayUnit(storedUnit))
        setUnits(static_cast<MassUnits>(storedUnit));
    else
    {
        // The texts need a unit; kilograms until one is chosen, and the stored value is left for
        // whoever looks at the store.
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Stored mass unit %u unusable, showing kg",
                    storedUnit);
        // Assigned directly because setUnits would store the kilograms; the decimals then have to
        // be updated by hand.
        units = KILOGRAMS;
        updateMassDecpt();
    }
}

// The flag changes even when the option cannot be stored; the result speaks only of the storing.
bool cLoadCell::enableAutoZero(bool enable)
{
    enAutoZero = enable;
    const bool stored = enable ? option.Add(eOption::LOADCELL_AUTOZERO) : option.Remove(eOption::LOADCELL_AUTOZERO);
    log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "autozero in inst mem set:%d", enable ? 1 : 0);
    return stored;
}

bool cLoadCell::isEnAutoZero()
{
    return enAutoZero;
}

bool cLoadCell::isStable()
{
    return stable == STABILITY_STABLE;
}

bool cLoadCell::isBusy()
{
    return BusyState();
}

// The argument names the table written to, so this copies factory over user. The copy is in force
// at once, and false means that at least one value did not reach the store.
bool cLoadCell::RestoreFactoryLinearity()
{
    TransferLinearity(Ui::LINEARITY_CUSTOMER);
    return SaveLinearity(Ui::LINEARITY_CUSTOMER);
}

const char* cLoadCell::getTypeString() const
{
    if (!found)
        return "NOT PRESENT";
    switch (loadCellType)
    {
    case LOADCELL_METTLER:
        return "METTLER";
    case LOADCELL_SARTORIUS:
        return "SARTORIUS";
    default:
        return "NOT PRESENT";
    }
}

const char* cLoadCell::getInitializeStateString() const
{
    return TextAt(INITIALIZE_TEXTS, initializeState);
}

// Takes at most one step per call, so UPDATE_STABLE lasts from one call to the next and can be
// seen by code that runs in between. A reading that turns unstable again after that does not bring
// back the wait.
void cLoadCell::CheckUpdateState()
{
    if (updateState == UPDATE_WAIT_STABLE)
    {
        if (isStable())
            SetLoadCellState(UPDATE_STABLE);
    }
    else if (updateState == UPDATE_STABLE)
        SetLoadCellState(UPDATE_READING);
}

// Reading clears the one shared mark, so with two callers each would miss the changes the other
// had already collected. The mark is also set when a state is assigned the value it already had.
bool cLoadCell::getStateChange()
{
    const bool changed = stateChanged;
    stateChanged = false;
    return changed;
}

// The overloads are told apart by the enumeration type alone, so the argument decides whether the
// activity, the initialisation step or a sub-state is set. None of them touches the others:
// starting an activity takes one call for its sub-state and one for the state.
void cLoadCell::SetLoadCellState(eLoadCellState s)
{
    Change(state, s);
}

void cLoadCell::SetLoadCellState(eInitializeState s)
{
    Change(initializeState, s);
}

void cLoadCell::SetLoadCellState(eLoadCellUpdateState s)
{
    Change(updateState, s);
}

void cLoadCell::SetLoadCellState(eLoadCellZeroState s)
{
    Change(zeroState, s);
}

void cLoadCell::SetLoadCellState(eLoadCellSpanState s)
{
    Change(spanState, s);
}

void cLoadCell::SetLoadCellState(eLoadCellExerciseState s)
{
    Change(exerciseState, s);
}

void cLoadCell::SetLoadCellState(eLoadCellTareState s)
{
    Change(tareState, s);
}

void cLoadCell::SetLoadCellState(eLoadCellCalTestState s)
{
    Change(calTestState, s);
}

// Reading is not passive here or in the four getters below. Once the driver has set the done
// value, the state stays at the activity, and the cell busy, until this call returns it to the
// reading loop. The done value is also the rest value, so the state is compared too; otherwise
// asking about an idle zero would end another activity.
cLoadCell::eLoadCellZeroState cLoadCell::getZeroState()
{
    return EndWhenDone(zeroState, ZERO_DONE, LOADCELL_ZERO);
}

cLoadCell::eLoadCellSpanState cLoadCell::getSpanState()
{
    return EndWhenDone(spanState, SPAN_DONE, LOADCELL_SPAN);
}

cLoadCell::eLoadCellExerciseState cLoadCell::getExerciseState()
{
    return EndWhenDone(exerciseState, EXERCISE_DONE, LOADCELL_EXERCISE);
}

cLoadCell::eLoadCellTareState cLoadCell::getTareState()
{
    return EndWhenDone(tareState, TARE_DONE, LOADCELL_TARE);
}

cLoadCell::eLoadCellCalTestState cLoadCell::getCalTestState()
{
    return EndWhenDone(calTestState, CALTEST_DONE, LOADCELL_CAL_TEST);
}

// Works on a copy separate from zeroState, so a slow client still finds the outcome after the
// local sub-state has gone to done. If the copy holds ZERO_SUCCESS, the first call returns that
// and the second ZERO_DONE. The activity itself is not ended from here.
cLoadCell::eLoadCellZeroState cLoadCell::getRemoteZeroState()
{
    return ReportOnce(remoteZeroState, ZERO_SUCCESS, ZERO_FAIL, ZERO_DONE);
}

cLoadCell::eLoadCellSpanState cLoadCell::getRemoteSpanState()
{
    return ReportOnce(remoteSpanState, SPAN_SUCCESS, SPAN_FAIL, SPAN_DONE);
}

cLoadCell::eLoadCellExerciseState cLoadCell::getRemoteExerciseState()
{
    return ReportOnce(remoteExerciseState, EXERCISE_SUCCESS, EXERCISE_FAIL, EXERCISE_DONE);
}

// Goes through getSpanState, so asking for the text can itself end a finished span. The text is
// kept in a member because the states without their own wording return the previous one.
const std::string& cLoadCell::getSpanStateString()
{
    switch (getSpanState())
    {
    case SPAN_START:
    case SPAN_SEND:
    case SPAN_WAIT_START:
    case SPAN_IN_PROGRESS:
        spanText = "Span process started.";
        break;
    case SPAN_STACK_WEIGHT:
        spanText = "Please stack weight :\n" + requestedMass;
        break;
    case SPAN_SUCCESS:
        spanText = "Span process successful.";
        break;
    case SPAN_FAIL:
        spanText = "Span process failed.";
        break;
    default:
        break; // checking the status or done: the last text stays
    }
    return spanText;
}

const char* cLoadCell::getErrorString() const
{
    return GetErrorText(error);
}

const char* cLoadCell::GetErrorText(int code)
{
    return TextAt(ERROR_TEXTS, code);
}

// Duplicates are accepted and run one after the other. With five entries waiting, a sixth is
// refused and the queue stays as it was.
bool cLoadCell::insertQueuedState(eLoadCellState s)
{
    // Only an activity that the queue can start or drop; anything else would stay at the front
    // and hold up every entry behind it.
    if (s < LOADCELL_INITIALIZE || s > LOADCELL_OFFLINE)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Not a load cell state, can't add : %d\r\n",
                    static_cast<int>(s));
        return false;
    }
    if (queuedStates.size() >= MAX_QUEUED_STATES)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Max queued states reached, can't add : %u\r\n",
                    static_cast<unsigned>(s));
        return false;
    }
    queuedStates.push_back(s);
    return true;
}

// The front entry is removed only after its activity has accepted the start, which keeps a refused
// one in its place and the order intact. A queued tare always sets the tare, as the entry has no
// room for the clearing variant.
bool cLoadCell::nextQueuedState()
{
    if (queuedStates.empty())
        return false;
    bool started = false;
    switch (queuedStates.front())
    {
    case LOADCELL_INITIALIZE:
    case LOADCELL_UPDATE:
    case LOADCELL_OFFLINE:
        started = true; // nothing to start
        break;
    case LOADCELL_ZERO:
        started = zero();
        break;
    case LOADCELL_SPAN:
        started = span();
        break;
    case LOADCELL_EXERCISE:
        started = exercise();
        break;
    case LOADCELL_TARE:
        started = tare(true);
        break;
    case LOADCELL_CAL_TEST:
        started = cal_test();
        break;
    }
    if (!started)
        return false;
    // The activity may have emptied the queue itself (going offline does).
    if (!queuedStates.empty())
        queuedStates.pop_front();
    return true;
}

// The raw mass keeps the module's reading unit, while the table is entered in kilograms, the unit
// its range is configured in. With grams as the reading unit, 2500 is looked up as 2.5 and the
// adjusted result is stored as kilograms. Both values are replaced together, so they belong to the
// same reading.
void cLoadCell::SetLoadCellMass(double value)
{
    massWithoutLinearity = Mass(value, readingUnit);
    mass = Mass(linearity.adjust(massWithoutLinearity.get_double(KILOGRAMS)), KILOGRAMS);
}

// Not-a-number carries through later arithmetic, so a silent module cannot pass off its last
// weight as a present one. Callers must be ready for it, since every ordered comparison with it is
// false.
Mass cLoadCell::getMass() const
{
    return hasCurrentReading() ? mass : Mass(std::numeric_limits<double>::quiet_NaN(), KILOGRAMS);
}

Mass cLoadCell::getMassWithoutLinearity() const
{
    return hasCurrentReading() ? massWithoutLinearity : Mass(std::numeric_limits<double>::quiet_NaN(), readingUnit);
}

// With the default period of 50000 us, three periods are 150000 us and the minimum of one second
// applies. A period of 500000 us gives 1.5 s.
double cLoadCell::getReadingAgeLimitUs() const
{
    return std::max(MIN_READING_AGE_US, READING_AGE_PERIODS * readingPeriodUs);
}

// Without an outstanding request the last mass counts as current however old it is, because a
// module that was not asked has not failed to answer. This also holds before the first request,
// when the mass is still the initial zero.
bool cLoadCell::hasCurrentReading() const
{
    return !readingAwaited || !(readingAgeTimer.GetMicroseconds() > getReadingAgeLimitUs());
}

// A repeated request while one is unanswered returns at once, so retries cannot restart the age
// and hide a silence. At the default period, a first request more than 100000 us after the last
// start of the timer restarts it; a sooner one lets the age run on from the last answer.
void cLoadCell::ReadingRequested()
{
    if (readingAwaited)
        return;
    readingAwaited = true;
    // The age counts from the last answer while the module is polled; after a pause in the
    // polling (an activity, a start) from this request, so that the pause is no silence.
    if (readingAgeTimer.GetMicroseconds() > 2.0 * readingPeriodUs)
        readingAgeTimer.Start();
}

// Clearing staleReported arms WatchReadingAge for the next silence, so each episode is reported
// once and its end is logged once.
void cLoadCell::ReadingAnswered()
{
    readingAwaited = false;
    readingAgeTimer.Start();
    if (staleReported)
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "load cell reading again");
    staleReported = false;
}

void cLoadCell::ReadingRequestDropped()
{
    readingAwaited = false;
}

// The mark is set before the error is raised, and later steps of the same silence return 0 at the
// first test. Without it the error would be pushed on every step.
int cLoadCell::WatchReadingAge()
{
    if (staleReported || hasCurrentReading())
        return 0;
    staleReported = true;
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "load cell unanswered for %.0f ms: no mass",
                readingAgeTimer.GetMilliseconds());
    err.SetError(ERR_LC_OFFLINE, "no reading", true);
    err.Push();
    return 1;
}

// Converts through the shared member cvt, which is overwritten on each call; the text is returned
// by value and so outlives the next one.
std::string cLoadCell::MassText(const Mass& value, MassUnits unit, unsigned width, unsigned decimals)
{
    cvt = value.get_double(unit);
    return cvt.GetFixedPointString(width, decimals, SOURCE_LOCAL);
}

std::string cLoadCell::getMassString()
{
    return MassText(getMass(), units, 10, massDecpt);
}

std::string cLoadCell::getMassWithoutLinearityString()
{
    return MassText(getMassWithoutLinearity(), units, 10, massDecpt);
}

std::string cLoadCell::getTareMassString()
{
    return MassText(tareMass, units, 10, massDecpt);
}

std::string cLoadCell::getCalTestMassString()
{
    return MassText(calTestMass, GRAMS, 8, 0);
}

// Kilograms and grams resolve the same step of 0.01 g: 1.23456 kg reads 1234.56 g. An unsupported
// unit leaves the previous decimals in place.
void cLoadCell::updateMassDecpt()
{
    switch (units)
    {
    case KILOGRAMS:
        massDecpt = 5;
        break;
    case GRAMS:
        massDecpt = 2;
        break;
    case POUNDS:
        massDecpt = 5;
        break;
    case OUNCES:
        massDecpt = 3;
        break;
    case COUNTS:
        massDecpt = 0;
        break;
    default:
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Unsupported mass unit : %d\n",
                    static_cast<int>(units));
        break;
    }
}

// False has two meanings: the unit was refused and nothing changed, or it is in use but was not
// stored. The unit is assigned before updateMassDecpt, which reads it from the member.
bool cLoadCell::setUnits(MassUnits unit)
{
    if (!IsDisplayUnit(static_cast<unsigned>(unit)))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Unsupported mass unit : %d\n",
                    static_cast<int>(unit));
        return false;
    }
    units = unit;
    const bool stored = powerOn.Store(ePowerOn::LOAD_CELL_MASS_UNITS, static_cast<unsigned>(unit));
    updateMassDecpt();
    return stored;
}

// Looks at the last mass itself and not at getMass, whose not-a-number for a stale reading would
// compare as not above the limit.
bool cLoadCell::isAboveCalZeroLimit() const
{
    return mass.get_double(KILOGRAMS) > CAL_ZERO_LIMIT_KG;
}

// Reads rangeMax, which therefore has to hold the module's capacity before this is called.
// Everything in the table is reset, so stored values must be loaded afterwards.
void cLoadCell::ConfigureLinearity(cLinearity& table)
{
    table.setRangeMin(0.0);
    table.setRangeMax(rangeMax.get_double(KILOGRAMS));
    table.setNumPoints(POINTS);
    table.setReferenceBothDirection(false);
    table.setReadingBothDirection(true);
    table.setDefaultAll();
    table.setResetOnNewTrueValues(false);
}

// The range is assigned first because ConfigureLinearity takes it from the member. Until the
// driver calls loadLinearity, both tables work with defaults and any calibration loaded earlier is
// gone from memory.
void cLoadCell::SetRangeMax(const Mass& range)
{
    rangeMax = range;
    // Fresh tables: the reference masses read with the stored ones belong to the other range.
    linearity = cLinearity();
    factoryLinearity = cLinearity();
    ConfigureLinearity(linearity);
    ConfigureLinearity(factoryLinearity);
}

// Fills the table in place, so after a false result it may hold a mixture and the caller has to
// reset it. The reference masses have one set of keys for both tables and do not count towards
// usability: a missing one just leaves the default.
bool cLoadCell::LoadTable(cLinearity& table, ePowerOn trueKey, ePowerOn slopeKey, ePowerOn interceptKey,
                          bool& unreadable)
{
    // A value that cannot be read or is refused by the table makes the whole table unusable:
    // a mix of stored and default values is no calibration. A store that did not open says
    // nothing about what it holds.
    unreadable = false;
    // Tells a missing value from a store that is not open; only the latter sets unreadable, and
    // once set it stays set for the whole table.
    const auto read = [this, &unreadable](ePowerOn key, double* value) {
        if (powerOn.Restore(key, value))
            return true;
        unreadable = unreadable || !cPowerOn::IsOpen();
        return false;
    };
    bool usable = true;
    for (unsigned i = 0; i < POINTS; ++i)
    {
        double value = 0.0;
        // The earlier result stands last in the chain, so one bad value does not stop the
        // remaining ones from being read and tried.
        usable = read(trueKey + i, &value) && table.setTrueValue(i, value) && usable;
        double nominal = 0.0;
        if (powerOn.Restore(ePowerOn::LOAD_CELL_REF_0 + i, &nominal))
            table.setNewTrueNominalValue(i, nominal);
    }
    for (unsigned j = 0; j < SEGMENTS; ++j)
    {
        double slope = 1.0;
        double intercept = 0.0;
        usable = read(slopeKey + j, &slope) && table.setSlope(j, slope) && usable;
        usable = read(interceptKey + j, &intercept) && table.setIntercept(j, intercept) && usable;
    }
    // The table's own consistency check runs only when every single value was read and accepted.
    return usable && table.checkExistingData();
}

// The two tables are judged separately, and an unusable user table falls back to defaults, not to
// the factory table. The result is true when nothing had to be written or everything written was
// stored; a usable table is not written again.
bool cLoadCell::loadLinearity()
{
    bool factoryUnreadable = false;
    bool userUnreadable = false;
    const bool factoryUsable =
        LoadTable(factoryLinearity, ePowerOn::LOAD_CELL_FACTORY_LIN_SEG_1, ePowerOn::LOAD_CELL_FACTORY_LIN_SLP_1,
                  ePowerOn::LOAD_CELL_FACTORY_LIN_INT_1, factoryUnreadable);
    const bool userUsable = LoadTable(linearity, ePowerOn::LOAD_CELL_LIN_SEG_1, ePowerOn::LOAD_CELL_LIN_SLP_1,
                                      ePowerOn::LOAD_CELL_LIN_INT_1, userUnreadable);
    bool written = true;
    // A table the store could not read is used as the default until the next load, never
    // written over the one the store may still hold.
    if (!factoryUsable)
    {
        factoryLinearity.setDefaultAll();
        // The test for an unreadable store comes first and short-circuits the save, which gives
        // false without touching the stored table.
        written = !factoryUnreadable && SaveLinearity(Ui::LINEARITY_FACTORY) && written;
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Warning: default load cell factory linearity\r\n");
    }
    if (!userUsable)
    {
        linearity.setDefaultAll();
        written = !userUnreadable && SaveLinearity(Ui::LINEARITY_CUSTOMER) && written;
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Warning: default load cell linearity\r\n");
    }
    return written;
}

// Each Store call stands before the && so that it runs even after an earlier failure; as much as
// possible is stored and the result still tells of the gap. All points and segments are written,
// whatever number the table has in use.
bool cLoadCell::StoreTable(const cLinearity& table, ePowerOn trueKey, ePowerOn slopeKey, ePowerOn interceptKey)
{
    bool stored = true;
    for (unsigned i = 0; i < POINTS; ++i)
    {
        stored = powerOn.Store(trueKey + i, table.getTrueValue(i)) && stored;
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "point %u: %.9g", i, table.getTrueValue(i));
    }
    for (unsigned j = 0; j < SEGMENTS; ++j)
    {
        stored = powerOn.Store(slopeKey + j, table.getSlope(j)) && stored;
        stored = powerOn.Store(interceptKey + j, table.getIntercept(j)) && stored;
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "segment %u: slope %.9g intercept %.9g", j,
                    table.getSlope(j), table.getIntercept(j));
    }
    return stored;
}

// Only the user table carries reference masses to the store; the factory branch returns before
// that part.
bool cLoadCell::SaveLinearity(Ui::eLinearityTable table)
{
    if (table == Ui::LINEARITY_FACTORY)
    {
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Saving Factory");
        return StoreTable(factoryLinearity, ePowerOn::LOAD_CELL_FACTORY_LIN_SEG_1,
                          ePowerOn::LOAD_CELL_FACTORY_LIN_SLP_1, ePowerOn::LOAD_CELL_FACTORY_LIN_INT_1);
    }
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Saving Linearity");
    bool stored = StoreTable(linearity, ePowerOn::LOAD_CELL_LIN_SEG_1, ePowerOn::LOAD_CELL_LIN_SLP_1,
                             ePowerOn::LOAD_CELL_LIN_INT_1);
    // The reference masses of the last calibration are offered again the next time. Points the
    // calibration did not use keep the reference they had.
    for (unsigned i = 0; i < POINTS; ++i)
    {
        // With three points in use, entries 0 to 2 take the true values just entered and the later
        // ones keep their former nominal values.
        const double reference =
            i < linearity.getNumPoints() ? linearity.getNewTrueValue(i) : linearity.getNewTrueNominalValue(i);
        stored = powerOn.Store(ePowerOn::LOAD_CELL_REF_0 + i, reference) && stored;
        // Both tables get the same references because they share the stored keys; a calibration of
        // either then starts from the same masses.
        linearity.setNewTrueNominalValue(i, reference);
        factoryLinearity.setNewTrueNominalValue(i, reference);
    }
    return stored;
}

// The restore stands before the && so that the user table is replaced even when the factory table
// could not be stored. If the defaults are refused, neither table is stored or copied.
bool cLoadCell::ResetFactoryLinearity()
{
    if (!factoryLinearity.setDefaultAll())
        return false;
    const bool factoryStored = SaveLinearity(Ui::LINEARITY_FACTORY);
    return RestoreFactoryLinearity() && factoryStored;
}

// The count is zeroed again after a failed read, so the caller gets 0 whatever the attempt left in
// it. A failure to write back a zero does not change the result, since the count itself was read.
bool cLoadCell::RestoreCount(ePowerOn key, unsigned& count)
{
    count = 0;
    if (!powerOn.Restore(key, &count))
    {
        count = 0;
        return false;
    }
    if (count == 0)
        powerOn.Store(key, 0u);
    return true;
}

// Both reads are made before they are combined; a direct && would skip the second count when the
// first fails.
bool cLoadCell::RestoreCounts()
{
    const bool over = RestoreCount(ePowerOn::LOAD_CELL_OVERRANGE, loadCellOverranges);
    const bool under = RestoreCount(ePowerOn::LOAD_CELL_UNDERRANGE, loadCellUnderranges);
    return over && under;
}

// Counts on the change into overload or underload, not for each reading spent there. The first
// call after initialisation or offline only records a starting point, and a count is followed by a
// hold-off.
void cLoadCell::CheckLoadCellOverrange()
{
    if (state == LOADCELL_INITIALIZE || state == LOADCELL_OFFLINE)
    {
        firstTimeCheckingStable = true;
        return;
    }
    // What the module reports when the reading loop starts is where it stands, not a change.
    if (firstTimeCheckingStable)
    {
        firstTimeCheckingStable = false;
        overrangeTimer.Start();
        previousStableState = stable;
        waitingOverrangeTimer = false;
        return;
    }
    // The remembered stability is not updated during the hold-off. An overload that clears after 1
    // s and is back when the hold-off ends equals the remembered one and is not counted again,
    // whereas an underload present by then is. The call that finds the time elapsed only lifts the
    // hold-off; comparing resumes with the next.
    if (waitingOverrangeTimer)
    {
        if (overrangeTimer.GetSeconds() > OVERRANGE_HOLD_OFF_S)
            waitingOverrangeTimer = false;
        return;
    }
    if (stable == previousStableState)
        return;
    previousStableState = stable;
    // Counts the store could not give at start are read now, so that a lifetime count is never
    // restarted from zero over the stored one.
    if ((stable == STABILITY_OVERLOAD || stable == STABILITY_UNDERLOAD) && !countsRead)
    {
        // RestoreCounts overwrites both members, so the counts made since the start are set aside
        // first. With 2 in memory and 40 in the store the sum is 42, and an overload then makes it
        // 43. If the read fails again, the counts in memory are put back.
        const unsigned over = loadCellOverranges;
        const unsigned under = loadCellUnderranges;
        countsRead = RestoreCounts();
        if (countsRead)
        {
            loadCellOverranges += over;
            loadCellUnderranges += under;
        }
        else
        {
            loadCellOverranges = over;
            loadCellUnderranges = under;
        }
    }
    if (stable == STABILITY_OVERLOAD)
    {
        ++loadCellOverranges;
        if (countsRead)
            powerOn.Store(ePowerOn::LOAD_CELL_OVERRANGE, loadCellOverranges);
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Overranged! %u", loadCellOverranges);
    }
    else if (stable == STABILITY_UNDERLOAD)
    {
        ++loadCellUnderranges;
        if (countsRead)
            powerOn.Store(ePowerOn::LOAD_CELL_UNDERRANGE, loadCellUnderranges);
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Underranged! %u", loadCellUnderranges);
    }
    else
        return;
    // Reached only after a count, because a change to stable or dynamic has already returned; such
    // a change starts no hold-off.
    waitingOverrangeTimer = true;
    overrangeTimer.Start();
    cDisplayUpdate::Request(true);
}

// A reset replaces whatever the store held, so the counts are marked as read even if they never
// were: later counts go to the store without adding the old ones.
bool cLoadCell::resetOverranges()
{
    loadCellOverranges = 0;
    loadCellUnderranges = 0;
    countsRead = true;
    const bool over = powerOn.Store(ePowerOn::LOAD_CELL_OVERRANGE, 0u);
    const bool under = powerOn.Store(ePowerOn::LOAD_CELL_UNDERRANGE, 0u);
    return over && under;
}

// Zero, negative and not-a-number are caught by the negated test, and long times by the limit,
// before the conversion to unsigned, which is undefined for values out of range. With 120 s set,
// 45.9 s gives 45 and 130 s gives 120.
unsigned cLoadCell::getExerciseDwellCount() const
{
    const double seconds = exerciseTimer.GetSeconds();
    if (!(seconds > 0.0))
        return 0;
    if (seconds >= static_cast<double>(exerciseSeconds))
        return exerciseSeconds;
    return static_cast<unsigned>(seconds);
}

// Cannot wrap below zero because the count is capped at the duration: 45 s elapsed of 120 leaves
// 75, and any longer time leaves 0.
unsigned cLoadCell::getExerciseDwellRemaining() const
{
    return exerciseSeconds - getExerciseDwellCount();
}

bool cLoadCell::setIsInternalCalSpan(bool internal)
{
    if (isBusy())
        return false;
    isInternalCalSpan = internal;
    return true;
}

bool cLoadCell::wait_next_stable()
{
    if (isBusy())
        return false;
    updateNextStable = true;
    return true;
}

// Each round sleeps only for what is left: if a 500 ms sleep ends after 200 ms, the next one asks
// for 300 ms. The event loop stands still meanwhile. The limit is computed as a double so that a
// large argument cannot overflow in the multiplication.
void cLoadCell::Delay(unsigned long milliseconds)
{
    const double limitUs = static_cast<double>(milliseconds) * 1000.0;
    const cMicroSecondTimer timer;
    // A sleep may end early (a signal); a clock that never moves must not hold the loop for ever.
    for (int round = 0; round < 100; ++round)
    {
        const double elapsed = timer.GetMicroseconds();
        if (elapsed >= limitUs)
            return;
        cClock::Get().SleepMicroseconds(static_cast<int64_t>(limitUs - elapsed));
    }
}

// Offline does not count as busy, so the state is tested as well. The old error is cleared only
// once the start is admitted, which leaves a refused request's caller with the previous error. The
// sub-state is set before the state, so the activity is never entered with the done value of its
// last run, which a sub-state getter would take as its end. Activities other than tare ignore
// tareSet.
bool cLoadCell::Begin(eLoadCellState activity, bool tareSet)
{
    if (isBusy() || state != LOADCELL_UPDATE)
        return false;
    error = ERR_LC_NONE;
    switch (activity)
    {
    case LOADCELL_ZERO:
        SetLoadCellState(ZERO_START);
        break;
    case LOADCELL_SPAN:
        SetLoadCellState(SPAN_START);
        break;
    case LOADCELL_EXERCISE:
        SetLoadCellState(EXERCISE_START);
        break;
    case LOADCELL_TARE:
        SetLoadCellState(tareSet ? TARE_START_ON : TARE_START_OFF);
        break;
    case LOADCELL_CAL_TEST:
        SetLoadCellState(CALTEST_START);
        break;
    default:
        return false;
    }
    SetLoadCellState(activity);
    return true;
}

// Initialisation counts as busy, so a start in progress cannot be interrupted from here, while an
// offline cell can be brought back. Pending activities are dropped, as they were meant for the
// session now ending. The step returns to INIT_START in both directions, so a later start does not
// resume halfway.
bool cLoadCell::SwitchOnline(bool online)
{
    if (isBusy())
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Load Cell Busy\n");
        return false;
    }
    clearQueuedStates();
    SetLoadCellState(online ? LOADCELL_INITIALIZE : LOADCELL_OFFLINE);
    SetLoadCellState(INIT_START);
    // Switched on purpose: the request outstanding is not waited for, and a silence before
    // is no longer the reading's.
    ReadingRequestDropped();
    staleReported = false;
    return true;
}

// The length is checked before the assignment, so a refusal leaves the earlier number whole: 63
// bytes are taken, 64 are not. No text is cut short, since a shortened serial number could pass
// for another one.
bool cLoadCell::SetSerialNumberText(const std::string& text)
{
    if (text.size() > MAX_TEXT_BYTES)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "load cell serial number of %zu bytes refused",
                    text.size());
        return false;
    }
    serialNumber = text;
    return true;
}

bool cLoadCell::SetRequestedMassText(const std::string& text)
{
    if (text.size() > MAX_TEXT_BYTES)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "load cell requested mass of %zu bytes refused",
                    text.size());
        return false;
    }
    requestedMass = text;
    return true;
}

// Looks the cell up on each call and keeps no pointer, so a newly chosen driver is seen at once;
// callers have to test for null.
cLoadCell* cActiveLoadCell::Current()
{
    cActiveLoadCell* active = Get();
    return active != nullptr ? active->GetLoadCell() : nullptr;
}

int cSensorBoardLoadCellPower::setLoadCellOn(bool on)
{
    return board.setLoadCellOn(on);
}
