#pragma once
// Every absolute path of the instrument ("/dev/ttyUSB0", "/media/sdcard1", "/proc/mounts", ...)
// goes through this root. On the instrument the root is "/"; on a desktop or in a test it is
// a folder named by the environment variable HVX7300_ROOT (or set by the test itself), so the
// code keeps writing the paths as the instrument knows them.
#include <string>

class cPathRoot
{
public:
    // The root prefix without a trailing slash; "" stands for "/".
    static std::string Root();

    // Overrides the environment (tests). An empty text returns to HVX7300_ROOT.
    static void Set(const std::string& root);

    // True on the instrument itself (root "/"). On a desktop root nothing may act on the machine
    // as a whole: no unmount, no whole-system flush, no program that ends or remounts anything.
    static bool IsInstrument() { return Root().empty(); }

    // "/dev/ttyS0" -> "<root>/dev/ttyS0". A relative path is returned unchanged.
    static std::string Resolve(const std::string& absolutePath);

    // A single file name: not empty, no "/", not "." or "..", no NUL, no control bytes.
    static bool IsPlainFileName(const std::string& name);

    // dir + "/" + name when name is a plain file name; false (out untouched) otherwise.
    static bool Join(const std::string& dir, const std::string& name, std::string& out);

    // Where the settings store and the network settings files live ("/media/sdcard1/nvmem").
    static std::string SettingsDirectory();

    // Creates a directory and its parents (an already existing one is fine).
    static bool MakeDirectories(const std::string& path);
};
