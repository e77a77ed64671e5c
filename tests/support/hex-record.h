#pragma once
// Intel HEX records written for tests, with their checksum, independently of the instrument's
// reader and of the simulated bootloader.
#include <cstdint>
#include <string>
#include <vector>

// ":llaaaatt<data>cc" without a line end.
std::string HexRecord(unsigned count, unsigned offset, unsigned type, const std::vector<uint8_t>& data);
