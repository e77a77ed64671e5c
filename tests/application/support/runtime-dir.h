#pragma once
// Qt warns "QStandardPaths: XDG_RUNTIME_DIR not set" where the environment names no runtime
// folder, as under CTest. A GUI test program (and the programs it starts, which inherit the
// variable) then uses a private folder of its own, mode 0700 as Qt demands, removed at the end.
#include <string>

class cPrivateRuntimeDir
{
public:
    cPrivateRuntimeDir();
    ~cPrivateRuntimeDir();
    cPrivateRuntimeDir(const cPrivateRuntimeDir&) = delete;
    cPrivateRuntimeDir& operator=(const cPrivateRuntimeDir&) = delete;

private:
    std::string path;
};
