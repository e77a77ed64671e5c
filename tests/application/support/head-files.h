#pragma once
// Head data files for the screen tests, written by the instrument's own writer (the head's data
// text and its checksum line) into the head folder under the path root.
#include "instrument/main/headmgr.h"

#include <string>
#include <vector>

struct sHeadFileSpec
{
    std::string serial;
    bool absolute = false;      // the absolute model, else the gauge one
    double uncertaintyPpm = 0;  // 0: none written
    bool matched = false;       // its base serial number is the instrument's
    unsigned motorLimit = 200;
};

class cHeadFiles
{
public:
    // The folder as the instrument resolves it, ending in '/'.
    static std::string Folder();
    static bool Write(const sHeadFileSpec& spec);
    // count gauge heads "G01", "G02", ...
    static std::vector<sHeadFileSpec> Gauge(unsigned count);
    // Every head file replaced by these, the head manager's slots loaded again from the folder and
    // the first loaded head current (without the selection's settling time).
    static bool Replace(const std::vector<sHeadFileSpec>& heads);
    // The slot that holds this serial number; NO_HEAD for none.
    static cHeadMgr::eHead Slot(const std::string& serial);
    // The stored file of that serial number; "" for none.
    static std::string Text(const std::string& serial);
    // What a smart head's memory holds for a head of its own (model KLT2600A, 50 bar, Kn 5),
    // checksum line included.
    static std::string SmartHeadMemory(const std::string& serial, const std::string& name);
};

// While it lives, no file can be written into the head folder (a plain file stands in its place,
// which stops even the superuser).
class cUnwritableHeadFolder
{
public:
    cUnwritableHeadFolder();
    ~cUnwritableHeadFolder();
    cUnwritableHeadFolder(const cUnwritableHeadFolder&) = delete;
    cUnwritableHeadFolder& operator=(const cUnwritableHeadFolder&) = delete;
};
