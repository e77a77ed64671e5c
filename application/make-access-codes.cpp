// Provisions the service screen's access codes of one instrument in its settings store under the
// path root (HVX7300_ROOT), as salted hashes. The digits come on standard input, one line per
// code named, so they appear in no process list or shell history; nothing of them is printed.
// Every code is checked before any is stored. The instrument program must not run meanwhile:
// the store serves one program at a time.
//
//   hvx7300-access-codes NAME...   (NAME: screenshots 7 digits, remote-view 10, service 4,
//                                   calibration 4, factory-calibration 5)
#include "instrument/main/instmgr.h"
#include "instrument/utility/power-on.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
const struct
{
    const char* name;
    cInstrumentMgr::eAccessCode code;
} NAMES[] = {
    {"screenshots", cInstrumentMgr::ACCESS_SCREENSHOTS},
    {"remote-view", cInstrumentMgr::ACCESS_REMOTE_VIEW},
    {"service", cInstrumentMgr::ACCESS_SERVICE},
    {"calibration", cInstrumentMgr::ACCESS_CALIBRATION},
    {"factory-calibration", cInstrumentMgr::ACCESS_FACTORY_CALIBRATION},
};

bool Named(const std::string& name, cInstrumentMgr::eAccessCode& code)
{
    for (const auto& entry : NAMES)
        if (name == entry.name)
        {
            code = entry.code;
            return true;
        }
    return false;
}

int Usage()
{
    std::fprintf(stderr, "usage: hvx7300-access-codes NAME... (the digits on standard input, one line each; NAME: "
                         "screenshots 7 digits, remote-view 10, service 4, calibration 4, factory-calibration 5)\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    std::vector<std::pair<cInstrumentMgr::eAccessCode, std::string>> codes;
    for (int i = 1; i < argc; ++i)
    {
        cInstrumentMgr::eAccessCode code = cInstrumentMgr::ACCESS_SCREENSHOTS;
        if (!Named(argv[i], code))
            return Usage();
        std::string digits;
        if (!std::getline(std::cin, digits))
        {
            std::fprintf(stderr, "hvx7300-access-codes: no line for %s on standard input\n", argv[i]);
            return 2;
        }
        if (!digits.empty() && digits.back() == '\r')
            digits.pop_back();
        if (!cInstrumentMgr::IsAccessCodeText(code, digits))
        {
            std::fprintf(stderr, "hvx7300-access-codes: %s takes exactly %u digits\n", argv[i],
                         cInstrumentMgr::AccessCodeDigits(code));
            return 2;
        }
        codes.emplace_back(code, digits);
    }
    int result = 0;
    for (std::size_t i = 0; i < codes.size() && result == 0; ++i)
        if (!cInstrumentMgr::StoreAccessCode(codes[i].first, codes[i].second))
        {
            std::fprintf(stderr, "hvx7300-access-codes: %s not stored in %s (card not mounted, or the store in use)\n",
                         argv[i + 1], cPowerOn::GetDbFilePath().c_str());
            result = 1;
        }
    cPowerOn::CloseDatabase();
    return result;
}
