#pragma once
// Switches the C library to a locale whose decimal point is a comma, to prove that number
// texts do not follow the program's locale. Without one installed it builds de_DE in the
// scratch folder (about a second). Returns the locale's name, or nullptr when none can be had;
// the caller restores "C" with std::setlocale(LC_ALL, "C").
class cTempRoot;

const char* UseDecimalCommaLocale(const cTempRoot& scratch);
