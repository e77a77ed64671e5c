#pragma once
// A keypad entry read as a number: the keypad hands its text over with '.' as the radix whatever
// the language, and an empty or partial entry must never read as 0.
#include <string>

// True when the whole text is one finite number in the C locale's form; value is then set.
bool ReadKeypadNumber(const std::string& text, double& value);
