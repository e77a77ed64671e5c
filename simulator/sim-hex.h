#pragma once
// Bytes as hexadecimal digits, as the simulated modules send (upper case) and take them. The
// simulator's own, apart from the instrument's, like every other piece of its protocols.
#include <cstddef>
#include <string>

std::string SimHexText(const void* bytes, size_t size);
std::string SimHexText(const std::string& bytes);

// The bytes of whole pairs of hexadecimal digits of either case; false (bytes untouched) for an
// odd count or any other character.
bool SimHexBytes(const std::string& hex, std::string& bytes);
