/*
 * Translates serial port settings to their names and back, using one table per setting for both
 * directions. NameIn takes the value as an index, while FindIn searches a text for any of the
 * names. The public overloads just choose the table and the search direction, so the order of the
 * rows matters to both.
 */
#include "instrument/communications/port-settings.h"

#include <cstddef>

// Keep the rows in value order and the speeds rising. "57600" and "9600" both contain "600", so
// the search has to meet the longer names first.
const sSettingName<eBaud> baudNames[BAUD_COUNT] = {
    {BAUD_300, "300"},   {BAUD_600, "600"},     {BAUD_1200, "1200"},   {BAUD_2400, "2400"},   {BAUD_4800, "4800"},
    {BAUD_9600, "9600"}, {BAUD_19200, "19200"}, {BAUD_38400, "38400"}, {BAUD_57600, "57600"}, {BAUD_115200, "115200"}};
const sSettingName<eData> dataBitsNames[DATA_COUNT] = {{DATA_7, "7"}, {DATA_8, "8"}};
const sSettingName<eStop> stopBitsNames[STOP_COUNT] = {{STOP_1, "1"}, {STOP_2, "2"}};
const sSettingName<eParity> parityNames[PARITY_COUNT] = {
    {PARITY_NONE, "NONE"}, {PARITY_ODD, "ODD"}, {PARITY_EVEN, "EVEN"}};

namespace
{
// Tables are in value order, so a value is its own index.
template <class E, size_t N>
const char* NameIn(const sSettingName<E> (&table)[N], E value)
{
    // A number outside the enumeration can arrive by a cast, so both ends are checked before
    // indexing.
    return value >= 0 && static_cast<size_t>(value) < N ? table[value].text : "?";
}

template <class E, size_t N>
bool FindIn(const sSettingName<E> (&table)[N], const std::string& text, bool lastFirst, E& value)
{
    for (size_t i = 0; i < N; ++i)
    {
        const sSettingName<E>& entry = table[lastFirst ? N - 1 - i : i];
        // The name may stand anywhere in the text, and case counts: "odd" is not found.
        if (text.find(entry.text) != std::string::npos)
        {
            value = entry.value;
            return true;
        }
    }
    return false;
}
} // namespace

const char* SettingName(eBaud value)
{
    return NameIn(baudNames, value);
}

const char* SettingName(eData value)
{
    return NameIn(dataBitsNames, value);
}

const char* SettingName(eStop value)
{
    return NameIn(stopBitsNames, value);
}

const char* SettingName(eParity value)
{
    return NameIn(parityNames, value);
}

bool FindSettingIn(const std::string& text, eBaud& value)
{
    return FindIn(baudNames, text, true, value);
}

bool FindSettingIn(const std::string& text, eData& value)
{
    // Pass only the parameter itself: a text such as "57600 8" would give DATA_7, because "7" is
    // tried first and occurs in the speed.
    return FindIn(dataBitsNames, text, false, value);
}

bool FindSettingIn(const std::string& text, eStop& value)
{
    return FindIn(stopBitsNames, text, false, value);
}

bool FindSettingIn(const std::string& text, eParity& value)
{
    return FindIn(parityNames, text, false, value);
}
