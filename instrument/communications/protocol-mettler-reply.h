#pragma once
// The replies of the Mettler text command set (and of the Ohaus module, which speaks it in
// grams), as the load cell's driver reads them: pure functions over text, so that they are
// tested from tables and fuzzed apart from any port.
//
// A reply line is the command's echo, a blank, a status character and optional data, ended by
// CR LF. Every function takes one line (or, for the temperature, the two lines joined) already
// cut to MAX_LINE_BYTES.
#include "instrument/utility/units/unit-enums.h"

#include <cstddef>
#include <regex>
#include <string>

namespace mettler
{
// A reply line longer than this (its CR LF included) is cut here and matches nothing.
constexpr std::size_t MAX_LINE_BYTES = 96;

// The status characters.
constexpr char STATUS_ACCEPTED = 'A';
constexpr char STATUS_STARTED = 'B'; // a further reply follows
constexpr char STATUS_REFUSED = 'I';
constexpr char STATUS_BAD = 'L';
constexpr char STATUS_ABOVE = '+';
constexpr char STATUS_BELOW = '-';
constexpr char STATUS_STABLE = 'S';
constexpr char STATUS_DYNAMIC = 'D';

// The unit a module writes after a mass: "kg" or "g"; "" for the other units.
const char* UnitText(MassUnits unit);

// The weight reply pattern for a reading unit: status exactly one of + - S D I, the value
// optional, in that unit.
std::string WeightPatternText(MassUnits unit);
extern const char* const TEMPERATURE_PATTERN;
extern const char* const TEMPERATURE_LINE_PATTERN;

// The echo a command's reply carries: its first word ("S" for the weight query "SI").
std::string EchoOf(const std::string& command);

// Whether the line is a reply to the command of this echo: the echo, then a blank.
bool HasEcho(const std::string& line, const std::string& echo);

// The status character of a reply to the command of this echo; 0 when the line does not
// carry that echo or ends before its status.
char Status(const std::string& line, const std::string& echo);

// The serial number of a start-up line: the text between its first two double quotes, cut at
// a line end, trimmed and upper-cased. False when the line has no pair of quotes.
bool SerialNumber(const std::string& line, std::string& serial);

struct sWeight
{
    char status = 0;
    bool hasValue = false;
    double value = 0.0; // in the reading unit
};
// A weight reply matched against the pattern of the reading unit.
bool Weight(const std::regex& pattern, const std::string& line, sWeight& weight);

// Both temperatures of the two joined temperature lines, in degrees Celsius.
bool Temperatures(const std::regex& pattern, const std::string& text, double& first, double& second);

// The first mass in the text written as optional sign, digits, point, digits, blanks and the
// unit of the reading unit (double quotes around it are allowed). False when there is none.
bool MassValue(const std::string& text, MassUnits unit, double& value);

// The mass an external-weight span asks for ("C2 B <mass>"): the text after the status with
// its quotes and line end removed, right-aligned in 10 characters filled with "*". False when
// the line carries no mass.
bool RequestedMass(const std::string& line, std::string& text);
} // namespace mettler
