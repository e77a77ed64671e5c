#pragma once
// Bytes written out by hand in hex, as the tests' tables hold them, and bytes shown the same way
// in a failure message.
#include <string>
#include <vector>

// "04 01 09 01 0F" or "0401090f" as bytes: pairs of hex digits, white space between them allowed
// (a lone digit between spaces is one byte).
std::string Bytes(const char* hex);

// "04 01 09 01 0F": upper case, one space between bytes.
std::string Hex(const std::string& bytes);
std::string Hex(const std::vector<unsigned char>& bytes);
