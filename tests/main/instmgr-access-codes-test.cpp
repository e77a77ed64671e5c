// The service screen's access codes in the settings store: none until provisioned, each matched
// only by its own digits of its own length, kept as salted hashes, and a doctored store cannot
// make a check derive for long.
#include "tests/main/headmgr-fixture.h"

#include "instrument/utility/hex-text.h"
#include "instrument/utility/power-on-keys.h"

#include <openssl/evp.h>

#include <string>
#include <vector>

namespace
{
using eCode = cInstrumentMgr::eAccessCode;

struct sCode
{
    eCode code;
    ePowerOn key;
    std::string digits; // provisioned
    std::string other;  // of the same length, not the code
};
const sCode CODES[] = {
    {cInstrumentMgr::ACCESS_SCREENSHOTS, ePowerOn::SCREENSHOT_CODE, "7130592", "7130593"},
    {cInstrumentMgr::ACCESS_REMOTE_VIEW, ePowerOn::REMOTE_VIEW_CODE, "8046213579", "8046213570"},
    {cInstrumentMgr::ACCESS_SERVICE, ePowerOn::SERVICE_ACCESS_CODE, "4711", "4712"},
    {cInstrumentMgr::ACCESS_CALIBRATION, ePowerOn::CAL_ACCESS_CODE, "0815", "0816"},
    {cInstrumentMgr::ACCESS_FACTORY_CALIBRATION, ePowerOn::FACTORY_CAL_ACCESS_CODE, "55021", "55012"},
};

// The stored form of a genuine derivation with any iteration count.
std::string HashWithIterations(const std::string& text, unsigned long iterations)
{
    const unsigned char salt[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    unsigned char hash[32] = {};
    EXPECT_EQ(PKCS5_PBKDF2_HMAC(text.data(), static_cast<int>(text.size()), salt, sizeof salt,
                                static_cast<int>(iterations), EVP_sha256(), sizeof hash, hash),
              1);
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" + HexText(salt, sizeof salt, eHexCase::LOWER) + "$" +
           HexText(hash, sizeof hash, eHexCase::LOWER);
}

class AccessCodes : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        StartWithOneHead();
    }
    cPowerOn store;
};

TEST_F(AccessCodes, NoneMatchesUntilProvisionedThenEachOnlyItsOwnDigits)
{
    for (const sCode& c : CODES)
    {
        EXPECT_FALSE(cInstrumentMgr::CheckAccessCode(c.code, c.digits)) << c.digits;
        EXPECT_FALSE(cInstrumentMgr::CheckAccessCode(c.code, "")) << c.digits;
    }
    for (const sCode& c : CODES)
        ASSERT_TRUE(cInstrumentMgr::StoreAccessCode(c.code, c.digits));
    for (const sCode& c : CODES)
    {
        EXPECT_TRUE(cInstrumentMgr::CheckAccessCode(c.code, c.digits)) << c.digits;
        EXPECT_FALSE(cInstrumentMgr::CheckAccessCode(c.code, c.other)) << c.digits;
        const std::string stored = StoredText(c.key);
        EXPECT_TRUE(cInstrumentMgr::IsPasswordHash(stored)) << stored;
        // Another code's digits never open this one.
        for (const sCode& d : CODES)
        {
            if (d.code != c.code)
            {
                EXPECT_FALSE(cInstrumentMgr::CheckAccessCode(c.code, d.digits)) << c.digits << " by " << d.digits;
            }
        }
    }
    // A restart reads them from the store.
    CloseStore();
    StartInstrument();
    EXPECT_TRUE(cInstrumentMgr::CheckAccessCode(cInstrumentMgr::ACCESS_SERVICE, "4711"));
    // The instrument-wide row: a stored configuration loaded does not take them away.
    ASSERT_TRUE(instrument->LoadConfiguration(CONFIGURATION_2));
    EXPECT_TRUE(cInstrumentMgr::CheckAccessCode(cInstrumentMgr::ACCESS_FACTORY_CALIBRATION, "55021"));
    // Nothing of the long codes in the store's bytes (shorter runs of digits occur in any hex).
    CloseStore();
    const std::string bytes =
        root.ReadFile("/media/sdcard1/nvmem/poweron.db") + root.ReadFile("/media/sdcard1/nvmem/poweron.db-wal");
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find("7130592"), std::string::npos);
    EXPECT_EQ(bytes.find("8046213579"), std::string::npos);
}

TEST_F(AccessCodes, OnlyDigitsOfTheCodesLengthAreTakenOrDerived)
{
    struct
    {
        eCode code;
        std::string text;
    } const refused[] = {
        {cInstrumentMgr::ACCESS_SCREENSHOTS, "713059"},
        {cInstrumentMgr::ACCESS_SCREENSHOTS, "71305920"},
        {cInstrumentMgr::ACCESS_REMOTE_VIEW, "804621357"},
        {cInstrumentMgr::ACCESS_REMOTE_VIEW, "80462135790"},
        {cInstrumentMgr::ACCESS_SERVICE, "471"},
        {cInstrumentMgr::ACCESS_SERVICE, "47110"},
        {cInstrumentMgr::ACCESS_CALIBRATION, "081"},
        {cInstrumentMgr::ACCESS_CALIBRATION, "08 5"},
        {cInstrumentMgr::ACCESS_FACTORY_CALIBRATION, "5502"},
        {cInstrumentMgr::ACCESS_FACTORY_CALIBRATION, "5502a"},
        {cInstrumentMgr::ACCESS_FACTORY_CALIBRATION, "-5502"},
        {cInstrumentMgr::ACCESS_SERVICE, ""},
        {static_cast<eCode>(5), "1234"},
    };
    for (const sCode& c : CODES)
        ASSERT_TRUE(cInstrumentMgr::StoreAccessCode(c.code, c.digits));
    for (const auto& r : refused)
    {
        const unsigned long before = cInstrumentMgr::PasswordDerivations();
        EXPECT_FALSE(cInstrumentMgr::StoreAccessCode(r.code, r.text)) << r.text;
        EXPECT_FALSE(cInstrumentMgr::CheckAccessCode(r.code, r.text)) << r.text;
        EXPECT_EQ(cInstrumentMgr::PasswordDerivations(), before) << r.text;
    }
    EXPECT_EQ(cInstrumentMgr::AccessCodeDigits(static_cast<eCode>(5)), 0u);
    // The refusals left the codes as they were.
    for (const sCode& c : CODES)
        EXPECT_TRUE(cInstrumentMgr::CheckAccessCode(c.code, c.digits)) << c.digits;
}

TEST_F(AccessCodes, AStoredTextThatIsNoHashMatchesNothing)
{
    ASSERT_TRUE(store.Store(ePowerOn::SERVICE_ACCESS_CODE, std::string("4711")));
    EXPECT_FALSE(cInstrumentMgr::CheckAccessCode(cInstrumentMgr::ACCESS_SERVICE, "4711"));
    ASSERT_TRUE(store.Store(ePowerOn::SERVICE_ACCESS_CODE, std::string("")));
    EXPECT_FALSE(cInstrumentMgr::CheckAccessCode(cInstrumentMgr::ACCESS_SERVICE, ""));
}

TEST_F(AccessCodes, AHashNamingMoreThanTenTimesTheIterationsIsNotDerived)
{
    // Genuine derivations, so only the count can refuse them.
    const unsigned long written = cInstrumentMgr::PASSWORD_ITERATIONS;
    const std::string withinBound = HashWithIterations("4711", 2 * written);
    const std::string beyondBound = HashWithIterations("4711", 10 * written + 1);

    ASSERT_TRUE(store.Store(ePowerOn::SERVICE_ACCESS_CODE, withinBound));
    EXPECT_TRUE(cInstrumentMgr::CheckAccessCode(cInstrumentMgr::ACCESS_SERVICE, "4711"));

    ASSERT_TRUE(store.Store(ePowerOn::SERVICE_ACCESS_CODE, beyondBound));
    ASSERT_TRUE(store.Store(ePowerOn::CAL_PASSWORD, beyondBound));
    const unsigned long before = cInstrumentMgr::PasswordDerivations();
    EXPECT_FALSE(cInstrumentMgr::CheckAccessCode(cInstrumentMgr::ACCESS_SERVICE, "4711"));
    // The same for the passwords, also after a start, which hashes only what is kept in clear:
    // the unusable hash stays as it is and matches nothing, not even itself.
    CloseStore();
    StartInstrument();
    EXPECT_FALSE(instrument->checkCalPassword("4711"));
    EXPECT_FALSE(instrument->checkCalPassword(beyondBound));
    EXPECT_EQ(StoredText(ePowerOn::CAL_PASSWORD), beyondBound);
    const std::string tenMillion = "pbkdf2-sha256$10000000$" + std::string(32, 'a') + "$" + std::string(64, 'b');
    EXPECT_FALSE(cInstrumentMgr::CheckPassword(tenMillion, "4711"));
    EXPECT_EQ(cInstrumentMgr::PasswordDerivations(), before) << "no derivation was made";
}
} // namespace
