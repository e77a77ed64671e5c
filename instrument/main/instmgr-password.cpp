// The calibration and service passwords and the access codes: stored as PBKDF2-HMAC-SHA-256 of
// the text with a random salt, compared in constant time, never given back. A password key still
// on its default (the text the instrument ships with) is compared as that text until one is set.
#include "instrument/main/instmgr.h"

#include "instrument/utility/hex-text.h"
#include "instrument/utility/log.h"
#include "instrument/utility/power-on-keys.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr const char* HASH_PREFIX = "pbkdf2-sha256$";
constexpr std::size_t HASH_BYTES = 32;
// Iteration counts outside this window are not taken from a stored text: a doctored card naming
// more than ten times what this program writes would stall the event loop at every entry.
constexpr unsigned long MIN_ITERATIONS = 1000;
constexpr unsigned long MAX_ITERATIONS = 10ul * cInstrumentMgr::PASSWORD_ITERATIONS;

unsigned long derivations = 0;

struct sAccessCode
{
    ePowerOn key;
    unsigned digits;
};
// By eAccessCode.
const sAccessCode ACCESS_CODES[cInstrumentMgr::ACCESS_CODE_COUNT] = {
    {ePowerOn::SCREENSHOT_CODE, 7}, {ePowerOn::REMOTE_VIEW_CODE, 10},       {ePowerOn::SERVICE_ACCESS_CODE, 4},
    {ePowerOn::CAL_ACCESS_CODE, 4}, {ePowerOn::FACTORY_CAL_ACCESS_CODE, 5},
};

const sAccessCode* AccessCode(cInstrumentMgr::eAccessCode code)
{
    const unsigned index = static_cast<unsigned>(code);
    return index < cInstrumentMgr::ACCESS_CODE_COUNT ? &ACCESS_CODES[index] : nullptr;
}

bool FromHex(const std::string& text, std::vector<unsigned char>& bytes)
{
    if (text.empty() || text.size() % 2 != 0)
        return false;
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); i += 2)
    {
        int value = 0;
        for (std::size_t j = i; j < i + 2; ++j)
        {
            const char c = text[j];
            int digit = 0;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else
                return false;
            value = value * 16 + digit;
        }
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return true;
}

bool Derive(const std::string& password, const std::vector<unsigned char>& salt, unsigned long iterations,
            std::vector<unsigned char>& out)
{
    out.assign(HASH_BYTES, 0);
    ++derivations;
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                             static_cast<int>(out.size()), out.data()) == 1;
}

bool HasHashPrefix(const std::string& stored)
{
    return stored.compare(0, std::char_traits<char>::length(HASH_PREFIX), HASH_PREFIX) == 0;
}

// The parts of a stored hash; false when the text is not one.
bool Parse(const std::string& stored, unsigned long& iterations, std::vector<unsigned char>& salt,
           std::vector<unsigned char>& hash)
{
    if (!HasHashPrefix(stored))
        return false;
    const std::size_t a = std::char_traits<char>::length(HASH_PREFIX);
    const std::size_t b = stored.find('$', a);
    if (b == std::string::npos)
        return false;
    const std::size_t c = stored.find('$', b + 1);
    if (c == std::string::npos)
        return false;
    const std::string count = stored.substr(a, b - a);
    if (count.empty() || count.size() > 8 || count.find_first_not_of("0123456789") != std::string::npos)
        return false;
    iterations = std::strtoul(count.c_str(), nullptr, 10);
    return iterations >= MIN_ITERATIONS && iterations <= MAX_ITERATIONS &&
           FromHex(stored.substr(b + 1, c - b - 1), salt) && FromHex(stored.substr(c + 1), hash) &&
           hash.size() == HASH_BYTES;
}

bool SameBytes(const void* a, const void* b, std::size_t n)
{
    return CRYPTO_memcmp(a, b, n) == 0;
}
} // namespace

std::string cInstrumentMgr::HashPassword(const std::string& password)
{
    std::vector<unsigned char> salt(PASSWORD_SALT_BYTES);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
        return "";
    std::vector<unsigned char> hash;
    if (!Derive(password, salt, PASSWORD_ITERATIONS, hash))
        return "";
    return std::string(HASH_PREFIX) + std::to_string(PASSWORD_ITERATIONS) + "$" +
           HexText(salt.data(), salt.size(), eHexCase::LOWER) + "$" +
           HexText(hash.data(), hash.size(), eHexCase::LOWER);
}

bool cInstrumentMgr::IsPasswordHash(const std::string& stored)
{
    unsigned long iterations = 0;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> hash;
    return Parse(stored, iterations, salt, hash);
}

bool cInstrumentMgr::CheckPassword(const std::string& stored, const std::string& text)
{
    unsigned long iterations = 0;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> hash;
    if (Parse(stored, iterations, salt, hash))
    {
        std::vector<unsigned char> candidate;
        return Derive(text, salt, iterations, candidate) && SameBytes(candidate.data(), hash.data(), HASH_BYTES);
    }
    // A text that is no hash is on its default; an empty one never matches, nor does a hash this
    // program cannot use.
    return !stored.empty() && !HasHashPrefix(stored) && stored.size() == text.size() &&
           SameBytes(stored.data(), text.data(), text.size());
}

void cInstrumentMgr::HashStoredPasswords()
{
    // A password kept in clear by an earlier program is replaced by its hash, in every
    // configuration: a load would otherwise bring the clear text back into the working one.
    // A key on its default is compared as the default until a password is set; an empty
    // text matches nothing and stays so.
    const eConfiguration selected = cPowerOn::GetConfigurationIndex();
    for (unsigned configuration = 0; configuration < CONFIGURATION_COUNT; ++configuration)
    {
        cPowerOn::SetConfigurationIndex(static_cast<eConfiguration>(configuration));
        for (ePowerOn key : {ePowerOn::CAL_PASSWORD, ePowerOn::SERVICE_PASSWORD})
        {
            std::string stored;
            if (!cPowerOn::RestoreStoredText(key, &stored) || stored.empty() || HasHashPrefix(stored))
                continue;
            const std::string hash = HashPassword(stored);
            if (hash.empty() || !powerOn.Store(key, hash))
                log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__,
                            "a password kept in clear could not be replaced by its hash (configuration %u)",
                            configuration);
        }
    }
    cPowerOn::SetConfigurationIndex(selected);
}

void cInstrumentMgr::RestorePassword(ePowerOn key, std::string& member)
{
    member.clear();
    powerOn.Restore(key, &member);
}

bool cInstrumentMgr::SetPassword(ePowerOn key, std::string& member, const std::string& password)
{
    const std::string hash = HashPassword(password);
    if (hash.empty())
    {
        log_fprintf(stdout, PRINT_LOG_ERROR, __FILE__, __LINE__, "password hash could not be made");
        return false;
    }
    if (!powerOn.Store(key, hash))
        return false;
    member = hash;
    return true;
}

bool cInstrumentMgr::setCalPassword(const std::string& password)
{
    return SetPassword(ePowerOn::CAL_PASSWORD, calPassword, password);
}

bool cInstrumentMgr::setServicePassword(const std::string& password)
{
    return SetPassword(ePowerOn::SERVICE_PASSWORD, servicePassword, password);
}

bool cInstrumentMgr::checkCalPassword(const std::string& text) const
{
    return CheckPassword(calPassword, text);
}

bool cInstrumentMgr::checkServicePassword(const std::string& text) const
{
    return CheckPassword(servicePassword, text);
}

unsigned long cInstrumentMgr::PasswordDerivations()
{
    return derivations;
}

unsigned cInstrumentMgr::AccessCodeDigits(eAccessCode code)
{
    const sAccessCode* entry = AccessCode(code);
    return entry != nullptr ? entry->digits : 0;
}

bool cInstrumentMgr::IsAccessCodeText(eAccessCode code, const std::string& text)
{
    const sAccessCode* entry = AccessCode(code);
    return entry != nullptr && text.size() == entry->digits &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

bool cInstrumentMgr::CheckAccessCode(eAccessCode code, const std::string& text)
{
    if (!IsAccessCodeText(code, text))
        return false;
    std::string stored;
    return cPowerOn::RestoreStoredText(AccessCode(code)->key, &stored) && IsPasswordHash(stored) &&
           CheckPassword(stored, text);
}

bool cInstrumentMgr::StoreAccessCode(eAccessCode code, const std::string& digits)
{
    if (!IsAccessCodeText(code, digits))
        return false;
    const std::string hash = HashPassword(digits);
    cPowerOn store;
    return !hash.empty() && store.Store(AccessCode(code)->key, hash);
}
