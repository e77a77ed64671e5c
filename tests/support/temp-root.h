#pragma once
// A fresh path root for one test or benchmark: a temporary folder that stands for "/" and is
// removed (with everything in it) when it ends. Its "/proc/mounts" has the SD card mounted at
// "/media/sdcard1". No GoogleTest, so the benchmarks can link it.
#include <string>

class cTempRoot
{
public:
    cTempRoot();
    ~cTempRoot();
    cTempRoot(const cTempRoot&) = delete;
    cTempRoot& operator=(const cTempRoot&) = delete;

    const std::string& Path() const { return path; }

    // Writes a file at an instrument path ("/proc/mounts"), creating its folders.
    bool WriteFile(const std::string& instrumentPath, const std::string& content) const;
    // Reads a file at an instrument path; "" when it does not exist.
    std::string ReadFile(const std::string& instrumentPath) const;

private:
    std::string path;
};

// Number of open descriptors of this process (for leak checks).
int CountOpenDescriptors();
