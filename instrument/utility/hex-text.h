#pragma once
// Bytes as hexadecimal text: for log lines and error texts, and for the protocols and stored
// texts that carry bytes as digits.
#include <cstddef>
#include <string>

enum class eHexCase
{
    LOWER,
    UPPER
};

// Two digits per byte; when after is not '\0' it follows every byte (a blank for a log dump).
std::string HexText(const void* bytes, size_t size, eHexCase letters, char after = '\0');
std::string HexText(const std::string& bytes, eHexCase letters, char after = '\0');

// The value of one hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c);

// The text with every byte outside printable ASCII (line ends, control bytes, non-ASCII) as
// <hh> in lower case, so that it stays one line of a log.
std::string PrintableText(const std::string& text);
