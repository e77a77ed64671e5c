#pragma once
// A module's firmware version text ("V2.01", "2.05", "V1") as a number; 0 when there is none.
#include <string>

double VersionNumber(const std::string& version);
