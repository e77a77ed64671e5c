#pragma once
// Whether a text from outside (a barometer's answer, a value typed or sent remotely) holds a
// number where one is read: cStringCvt reads a text without one as 0, which must not pass for
// a reading or a setting.
#include <string>

// Blanks, an optional sign, then a digit or a point and a digit.
bool StartsWithNumber(const std::string& text);
