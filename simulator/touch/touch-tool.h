#pragma once
// What the stand-ins for the touch-screen tools share. They run only under a desktop path root
// (HVX7300_ROOT), so that a calibration file named as on the instrument lands under the root
// and never on the host.
#include <string>

namespace TouchTool
{
// The root, or "" (after a message on standard error) when none is set.
std::string Root(const char* tool);
// The whole file; false when it cannot be read.
bool Read(const std::string& path, std::string& content);
// Through a temporary file in the same folder renamed into place, so that no reader meets half
// a file.
bool WriteReplacing(const std::string& path, const std::string& content);
} // namespace TouchTool
