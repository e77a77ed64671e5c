#pragma once
// A parser whose HVX7000 table holds handlers that answer at once, beside the real command-set
// handlers: the busy rule shows on keywords with and without "CMD", and on a row not built.
#include "instrument/main/parser.h"

#include <cstddef>
#include <string>

class cBusyParser : public cParser
{
public:
    cBusyParser() : cParser(nullptr, 0, TABLE, TABLE_SIZE) { SetCommandSet(CMDSET_HVX7000); }

    std::string Echo(std::string parameter) { return "ECHO " + parameter; }

    static inline const sCommand TABLE[] = {
        {"PUN", "echo", static_cast<cParser::tHandler>(&cBusyParser::Echo)},
        {"PUN=", "echo", static_cast<cParser::tHandler>(&cBusyParser::Echo)},
        {"XCMDX", "echo", static_cast<cParser::tHandler>(&cBusyParser::Echo)},
        {"RNG", "notBuilt", nullptr},
        {"CMD", "getCommandSet", &cParser::getCommandSet},
        {"CMD=", "setCommandSet", &cParser::setCommandSet},
    };
    static constexpr size_t TABLE_SIZE = sizeof(TABLE) / sizeof(TABLE[0]);
};
