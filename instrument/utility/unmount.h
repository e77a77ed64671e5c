#pragma once
// Detaching a mounted file system (the USB stick before it is pulled). The real form calls
// umount2 with MNT_DETACH, which needs privileges a desktop or test run lacks; tests install a
// recording stand-in.
#include "instrument/utility/seam.h"

#include <string>
#include <vector>

class cUnmounter : public cSeam<cUnmounter, eSeamEmpty::DEFAULT>
{
public:
    virtual ~cUnmounter() = default;

    // Lazily unmounts the file system at path; 0 on success, else the errno value.
    virtual int Detach(const std::string& path) = 0;

private:
    friend class cSeam<cUnmounter, eSeamEmpty::DEFAULT>;
    // Get() while nothing is installed: the real unmounter.
    static cUnmounter& Default();
};

// On a desktop root it answers EPERM without asking the system: a path under the root may
// still lead (through a link) to a mount of the host.
class cLinuxUnmounter : public cUnmounter
{
public:
    int Detach(const std::string& path) override;
};

class cRecordingUnmounter : public cUnmounter
{
public:
    int Detach(const std::string& path) override
    {
        calls.push_back(path);
        return result;
    }

    std::vector<std::string> calls;
    int result = 0;
};

using cScopedUnmounter = cScopedSeam<cUnmounter>;
