/*
 * Tries the installed candidates in order, taking one only if its decimal point really is a comma,
 * and otherwise has localedef compile de_DE and loads that through LOCPATH.
 */
#include "tests/support/comma-locale.h"

#include "instrument/utility/program-runner.h"
#include "tests/support/temp-root.h"

#include <clocale>
#include <cstdlib>

const char* UseDecimalCommaLocale(const cTempRoot& scratch)
{
    const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"};
    for (const char* name : names)
        if (std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',')
            return name;
    cPosixProgramRunner runner;
    runner.Run("localedef", {"-i", "de_DE", "-f", "UTF-8", scratch.Path() + "/de_DE.UTF-8"}, 20000);
    ::setenv("LOCPATH", scratch.Path().c_str(), 1);
    // Whether localedef succeeded is judged only here, by loading its result while LOCPATH points
    // at the scratch folder.
    const bool built = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    ::unsetenv("LOCPATH");
    if (built && *std::localeconv()->decimal_point == ',')
        return "de_DE.UTF-8 (built)";
    // A locale without a comma may have been set on the way, so failure goes back to "C".
    std::setlocale(LC_ALL, "C");
    return nullptr;
}
