#pragma once
// The numeric keypad as a screen test uses it: a shown panel whose keys are touched by their
// captions' characters, with the limit line and the error style read off it.
#include "application/panels/input-keyboard.h"

#include <string>

class cKeypadDriver
{
public:
    cKeypadDriver();

    // Touches the keys: digits, '.' the radix key, '-' the sign key; then OK unless told not to.
    void Type(const std::string& keys, bool ok = true);
    std::string Limit() const;
    bool ShowsError() const;

    InputKeyboard keypad;
};
