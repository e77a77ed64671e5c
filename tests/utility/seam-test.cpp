/*
 * Checks both kinds of seam: one whose Get() returns a pointer, null while nothing is installed,
 * and one whose Get() returns a reference and falls back to Default().
 */
#include "instrument/utility/seam.h"

#include <gtest/gtest.h>

namespace
{
struct sBare : cSeam<sBare>
{
};

class cWithDefault : public cSeam<cWithDefault, eSeamEmpty::DEFAULT>
{
public:
    virtual ~cWithDefault() = default;
    virtual int Id() const { return 0; }

private:
    // Default() is private, so the base can call it only as a friend.
    friend class cSeam<cWithDefault, eSeamEmpty::DEFAULT>;
    static cWithDefault& Default()
    {
        static cWithDefault builtIn;
        return builtIn;
    }
};

struct sOther : cWithDefault
{
    int Id() const override { return 7; }
};
} // namespace

TEST(Seam, NothingInstalledIsNullOrTheDefaultAndAGuardUninstallsAtItsEnd)
{
    EXPECT_EQ(sBare::Get(), nullptr);
    EXPECT_EQ(cWithDefault::Get().Id(), 0);
    sBare bare;
    sOther other;
    {
        cScopedSeam<sBare> a(bare);
        cScopedSeam<cWithDefault> b(other);
        EXPECT_EQ(sBare::Get(), &bare);
        EXPECT_EQ(&cWithDefault::Get(), &other);
        EXPECT_EQ(cWithDefault::Get().Id(), 7);
    }
    EXPECT_EQ(sBare::Get(), nullptr);
    EXPECT_EQ(cWithDefault::Get().Id(), 0);
    // A derived class reaches the same object: there is one per seam, not one per class.
    sOther::Install(&other);
    EXPECT_EQ(&cWithDefault::Get(), &other);
    // Installing null brings the default back, and leaves no pointer to the local object behind
    // when this test ends.
    cWithDefault::Install(nullptr);
    EXPECT_EQ(sOther::Get().Id(), 0);
}
