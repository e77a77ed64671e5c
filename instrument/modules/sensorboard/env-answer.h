#pragma once
// The sensor board's answer to "ENV?" as a pure function over its text, so that it is tested
// from tables and fuzzed apart from any port. The reply holds "ENV", one separator, then the
// fields separated by commas: humidity (%), ambient temperature, ambient pressure, head
// temperature (each in its sensor's calibration unit), the status byte and, from firmware 1.09,
// the motor current in converter counts. Fields after the last one used are not looked at.
//
// Every field used must be a number as a whole (blanks and line ends around it allowed): a
// field that is not is never read as 0, the whole answer is refused.
#include <cstddef>
#include <string>

struct sEnvAnswer
{
    double humidity = 0.0;
    double ambientTemperature = 0.0;
    double ambientPressure = 0.0;
    double headTemperature = 0.0;
    unsigned status = 0;
    unsigned motorCounts = 0; // only with the counts field
};

enum eEnvParse
{
    ENV_PARSED = 0,
    ENV_WRONG = 1,        // no "ENV" in the reply
    ENV_BAD = 2,          // nothing after "ENV" and its separator
    ENV_NOT_A_NUMBER = 3, // a field is missing or not a number
};

// The fields alone (the text after "ENV" and its separator). withCounts: the counts field is
// read too. badField, when given, is set to the first field that is not a number.
eEnvParse ParseEnvFields(const std::string& fields, bool withCounts, sEnvAnswer& answer, unsigned* badField = nullptr);

// A whole reply ("1 ENV 45.2,22.1,...\r\n"). The answer is changed only when it is parsed.
eEnvParse ParseEnvAnswer(const std::string& reply, bool withCounts, sEnvAnswer& answer, unsigned* badField = nullptr);
