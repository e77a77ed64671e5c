#pragma once
// The names of a serial port's settings: as the ports show them, as remote commands answer and
// read them, and for the settings dialogs to list. One table per setting, in the order of its
// values, so that a name cannot be spelled two ways.
#include "instrument/communications/comm.h"

#include <string>

template <class E>
struct sSettingName
{
    E value;
    const char* text;
};

extern const sSettingName<eBaud> baudNames[BAUD_COUNT];       // "300" ... "115200"
extern const sSettingName<eData> dataBitsNames[DATA_COUNT];   // "7", "8"
extern const sSettingName<eStop> stopBitsNames[STOP_COUNT];   // "1", "2"
extern const sSettingName<eParity> parityNames[PARITY_COUNT]; // "NONE", "ODD", "EVEN"

// The name of a value; "?" for one out of range.
const char* SettingName(eBaud value);
const char* SettingName(eData value);
const char* SettingName(eStop value);
const char* SettingName(eParity value);

// The value whose name the text contains (a remote parameter such as "19200" or "EVEN"): data
// bits, stop bits and parity in table order, speeds fastest first since "115200" also contains
// "1200". False (value untouched) when the text holds no name.
bool FindSettingIn(const std::string& text, eBaud& value);
bool FindSettingIn(const std::string& text, eData& value);
bool FindSettingIn(const std::string& text, eStop& value);
bool FindSettingIn(const std::string& text, eParity& value);
