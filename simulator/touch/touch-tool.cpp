/*
 * Gives the touch tools their path root and whole-file reading and writing, reporting failure by
 * an empty string or false.
 */
#include "simulator/touch/touch-tool.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace TouchTool
{
std::string Root(const char* tool)
{
    const char* root = std::getenv("HVX7300_ROOT");
    // Unset, empty, relative and "/" are all refused, as none of them keeps files apart from the
    // host's own.
    if (root == nullptr || root[0] != '/' || std::string(root) == "/")
    {
        std::fprintf(stderr, "%s: HVX7300_ROOT must name the desktop root\n", tool);
        return "";
    }
    return root;
}

bool Read(const std::string& path, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    content = text.str();
    return true;
}

bool WriteReplacing(const std::string& path, const std::string& content)
{
    // The process id keeps two tools running at once from sharing a temporary file.
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Flushing here brings out a late write error before the rename replaces the old file.
        if (!out || !(out << content) || !out.flush())
        {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
} // namespace TouchTool
