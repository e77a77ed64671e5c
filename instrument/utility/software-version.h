#pragma once
// The version of this program, written once: the identity replies, the version query and the
// installer's VERSION answer are all made from these three numbers.
#include <string>

struct sSoftwareVersion
{
    static constexpr unsigned MAJOR = 1;
    static constexpr unsigned MINOR = 8;
    static constexpr unsigned PATCH = 0;

    // "1.8.0"
    static std::string Text() { return Short() + "." + std::to_string(PATCH); }
    // "1.8": the form of the identity that leaves the third number out.
    static std::string Short() { return std::to_string(MAJOR) + "." + std::to_string(MINOR); }
};
