// The software options with their side effects, by number and by name, and their list.
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"

namespace
{
// The position of a name is its option number: OptionAdd and OptionRemove cast the index straight
// to eOption. A new name must therefore stand where its enumerator does. A name left out would
// leave a null pointer at the end, which the searches below would pass on.
const char* const OPTION_NAMES[OPTION_COUNT] = {"METRIC",
                                                "BETA",
                                                "ALWAYS_KEYLOCK",
                                                "SEPARATE_PARSER",
                                                "LINEARITY_DEBUG",
                                                "DISABLE_HEAD_LINEARITY",
                                                "DISABLE_MOTOR_UNPLUGGED_DETECTION",
                                                "DISABLE_MOTOR_RUNNING_FOR_CAL",
                                                "ZUNO",
                                                "PYX",
                                                "BOOT_LAST_PRESSURE_TYPE",
                                                "ZERO_TIMER",
                                                "EMM_TOLERANCE_ERROR",
                                                "DISABLE_DENSITY_CORRECTION",
                                                "AUTOZERO",
                                                "REMOTE_INTERPRET_GAU_BIDI",
                                                "QX_COMPATIBILITY1"};

// Compares first, so enableAutoZero is called only when the setting really changes. Without a load
// cell nothing happens here and the option alone carries the choice.
void SetLoadCellAutoZero(bool on)
{
    cLoadCell* cell = cObjects::loadCell;
    if (cell != nullptr && cell->isEnAutoZero() != on)
        cell->enableAutoZero(on);
}
} // namespace

const char* cInstrumentMgr::OptionName(eOption o)
{
    // The unsigned cast turns a negative number into a huge one, so a single comparison covers
    // both ends of the table.
    const unsigned index = static_cast<unsigned>(o);
    return index < OPTION_COUNT ? OPTION_NAMES[index] : "";
}

bool cInstrumentMgr::OptionAddEnum(eOption o)
{
    if (static_cast<unsigned>(o) >= OPTION_COUNT)
        return false;
    // ZUNO and PYX exclude each other, so adding one takes the other out first. Both calls run
    // even if the removal fails; the results are joined only afterwards.
    if (o == eOption::ZUNO || o == eOption::PYX)
    {
        const eOption other = o == eOption::ZUNO ? eOption::PYX : eOption::ZUNO;
        const bool removed = option.Remove(other);
        const bool added = option.Add(o);
        return removed && added;
    }
    if (!option.Add(o))
        return false;
    if (o == eOption::LOADCELL_AUTOZERO)
        SetLoadCellAutoZero(true);
    return true;
}

bool cInstrumentMgr::OptionRemoveEnum(eOption o)
{
    // The range test comes first, so Remove never sees a number outside the table. If Remove
    // fails, the side effects below are skipped.
    if (static_cast<unsigned>(o) >= OPTION_COUNT || !option.Remove(o))
        return false;
    // An auxiliary field may still show the value that belongs to the option, so those fields are
    // emptied together with it.
    if (o == eOption::LINEARITY_DEBUG)
        DisableAuxiliaryDisplay(Ui::AUX_DISPLAY_LINEARITY_DEBUG);
    else if (o == eOption::ZERO_TIMER)
        DisableAuxiliaryDisplay(Ui::AUX_DISPLAY_TIME_SINCE_ZERO);
    else if (o == eOption::LOADCELL_AUTOZERO)
        SetLoadCellAutoZero(false);
    return true;
}

bool cInstrumentMgr::OptionAdd(const cStringCvt& text)
{
    // The first name in table order found anywhere in the text wins and ends the search:
    // "METRIC,BETA" adds METRIC only.
    for (unsigned i = 0; i < OPTION_COUNT; ++i)
        if (text.Contains(OPTION_NAMES[i]))
            return OptionAddEnum(static_cast<eOption>(i));
    return false;
}

bool cInstrumentMgr::OptionRemove(const cStringCvt& text)
{
    for (unsigned i = 0; i < OPTION_COUNT; ++i)
        if (text.Contains(OPTION_NAMES[i]))
            return OptionRemoveEnum(static_cast<eOption>(i));
    return false;
}

cStringCvt cInstrumentMgr::GetOptionsString()
{
    std::string list;
    // Each name brings its own comma and the last one is cut off below: METRIC and BETA give
    // "METRIC,BETA," and then "METRIC,BETA". The empty list is handled apart because pop_back
    // needs at least one character.
    for (unsigned i = 0; i < OPTION_COUNT; ++i)
        if (cOption::bOptions[i])
            list += std::string(OPTION_NAMES[i]) + ",";
    if (list.empty())
        list = "NO OPTIONS";
    else
        list.pop_back();
    scratch = list;
    return scratch;
}
