/*
 * Looks up a source's name by its number; the table's own size sets the bound, so 9 gives
 * "UNKNOWN".
 */
#include "instrument/utility/source.h"

const char* GetSourceString(int source)
{
    static const char* const names[] = {"SYSTEM", "LOCAL", "GPIB", "GPIB2", "RS232", "USB", "TCP/IP", "WIFI", "BT"};
    if (source < 0 || source >= static_cast<int>(sizeof names / sizeof names[0]))
        return "UNKNOWN";
    return names[source];
}
