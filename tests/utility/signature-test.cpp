/*
 * Checks that an image is accepted only with a 64-byte signature made by a key in the trusted
 * folder. Each test gets its own temporary root and its own key pair, and a key counts only once
 * Trust() or a file write has put its public half under /tovrak/keys. The tests go from signatures
 * held in memory, through files with a signature beside them, to files signed by the command-line
 * tool.
 */
#include "instrument/utility/path-root.h"
#include "instrument/utility/program-runner.h"
#include "instrument/utility/signature.h"
#include "tests/support/signing-key.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
// The literal is split because a hex escape takes every hex digit that follows: in one piece, the
// E of ELF would become part of the escape.
const std::string kImage = "\x7f" "ELF image bytes of a program";

class SignatureTest : public ::testing::Test
{
protected:
    cTempRoot root;
    cTestSigningKey maker;

    // Folds the verdict and the reason into one string, so a table row can expect either
    // "accepted" or the exact refusal text.
    std::string Refusal(const std::string& image, const std::string& signature)
    {
        std::string reason;
        return cSignature::Verify(image, signature, reason) ? "accepted" : reason;
    }
};
} // namespace

TEST_F(SignatureTest, AcceptsOnlyTheSignedBytesUnderATrustedKey)
{
    ASSERT_TRUE(maker.Trust(root));
    cTestSigningKey stranger;
    std::string changed = kImage;
    // Flips the lowest bit of one byte. The length stays the same, so only a check of the content
    // can notice it.
    changed[5] ^= 0x01;
    const std::string signature = maker.Sign(kImage);

    struct
    {
        const char* what;
        std::string image;
        std::string signature;
        std::string result;
    } const cases[] = {
        {"signed image", kImage, signature, "accepted"},
        {"one byte changed", changed, signature, "signature does not match any trusted key"},
        {"one byte appended", kImage + "x", signature, "signature does not match any trusted key"},
        {"signed by a foreign key", kImage, stranger.Sign(kImage), "signature does not match any trusted key"},
        {"signature cut short", kImage, signature.substr(0, 63), "signature is 63 bytes, not 64"},
        {"empty signature", kImage, "", "signature is 0 bytes, not 64"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.image, c.signature), c.result) << c.what;
}

TEST_F(SignatureTest, AnyUsableKeyOfTheFolderWillDoAndOthersAreIgnored)
{
    // The signature itself is good; it is refused because no key has been trusted yet.
    EXPECT_EQ(Refusal(kImage, maker.Sign(kImage)), "no trusted keys in /tovrak/keys");

    ASSERT_TRUE(root.WriteFile("/tovrak/keys/broken.pem", "-----BEGIN PUBLIC KEY-----\nnot a key\n"));
    ASSERT_TRUE(root.WriteFile("/tovrak/keys/notes.txt", maker.PublicPem())); // not a ".pem" file
    cTestSigningKey other;
    ASSERT_TRUE(other.Trust(root, "a-other.pem"));
    // Only a-other.pem counts: broken.pem has the right ending but no usable key, and notes.txt
    // holds a good key under the wrong ending.
    EXPECT_EQ(cSignature::TrustedKeyCount(), 1);
    EXPECT_EQ(Refusal(kImage, maker.Sign(kImage)), "signature does not match any trusted key");

    ASSERT_TRUE(maker.Trust(root, "z-maker.pem"));
    EXPECT_EQ(cSignature::TrustedKeyCount(), 2);
    // Two keys are now trusted and just one matches, so a key that does not match must not end the
    // search.
    EXPECT_EQ(Refusal(kImage, maker.Sign(kImage)), "accepted");
}

TEST_F(SignatureTest, VerifiesAFileWithTheSignatureBesideIt)
{
    ASSERT_TRUE(maker.Trust(root));
    ASSERT_TRUE(root.WriteFile("/media/sda1/fw.hex", kImage));
    const std::string path = cPathRoot::Resolve("/media/sda1/fw.hex");
    std::string image;
    std::string reason;

    EXPECT_FALSE(cSignature::VerifyFile(path, 1 << 20, image, reason));
    // rfind() with position 0 can match only at the start, so this compares the beginning of the
    // reason and leaves the rest of the message open.
    EXPECT_EQ(reason.rfind("no signature: cannot open", 0), 0u) << reason;

    ASSERT_TRUE(maker.SignFile(root, "/media/sda1/fw.hex"));
    ASSERT_TRUE(cSignature::VerifyFile(path, 1 << 20, image, reason)) << reason;
    EXPECT_EQ(image, kImage);

    // The image has 29 bytes, over the limit of 8. The buffer still holds the image from the
    // accepted call above, so the refusal has to clear it.
    EXPECT_FALSE(cSignature::VerifyFile(path, 8, image, reason));
    EXPECT_EQ(reason, path + " is larger than 8 bytes");
    EXPECT_TRUE(image.empty());

    // A link is not followed, even to a correctly signed file.
    const std::string link = cPathRoot::Resolve("/media/sda1/link.hex");
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    // The link gets a signature under its own name, so a missing signature cannot be what refuses
    // it.
    ASSERT_TRUE(maker.SignFile(root, "/media/sda1/link.hex"));
    EXPECT_FALSE(cSignature::VerifyFile(link, 1 << 20, image, reason));
    EXPECT_EQ(reason, link + " is a link");
}

TEST_F(SignatureTest, TheMakersSigningToolWritesSignaturesTheInstrumentAccepts)
{
    std::string top = __FILE__;
    // Cuts the source path at its last "/tests/" to find the folder that holds tools. Without that
    // part in the path, rfind() gives npos and erase() throws.
    top.erase(top.rfind("/tests/"));
    cPosixProgramRunner runner;
    // The tool needs the openssl command line (tools/packages); without it the test fails.
    ASSERT_TRUE(runner.Run("openssl", {"version"}, 5000).Succeeded()) << "no openssl command: run tools/install-packages";

    const std::string keys = root.Path() + "/maker";
    ASSERT_TRUE(runner.Run(top + "/tools/sign-image", {"--new-key", keys}, 20000).Succeeded());
    ASSERT_TRUE(root.WriteFile("/media/sda1/hvx7300_1.8.0", kImage));
    const std::string program = cPathRoot::Resolve("/media/sda1/hvx7300_1.8.0");
    const sProgramResult packed = runner.Run("gzip", {"-c", program}, 5000);
    ASSERT_TRUE(packed.Succeeded());
    ASSERT_TRUE(root.WriteFile("/media/sda1/hvx7300_1.8.0.gz", packed.output));
    ASSERT_TRUE(root.WriteFile("/media/sda1/fw.hex", ":00000001FF\r\n"));
    const std::string archive = program + ".gz";
    const std::string firmware = cPathRoot::Resolve("/media/sda1/fw.hex");
    ::unlink(program.c_str());
    // The unpacked program has been deleted by now, so the tool can get its bytes only from the
    // archive.
    const sProgramResult signing =
        runner.Run(top + "/tools/sign-image", {keys + "/signing-key.pem", archive, firmware}, 20000);
    ASSERT_TRUE(signing.Succeeded()) << signing.errors;
    ASSERT_TRUE(root.WriteFile("/tovrak/keys/maker.pem", root.ReadFile("/maker/signing-key.pub.pem")));

    std::string verified;
    std::string reason;
    EXPECT_TRUE(cSignature::VerifyFile(archive, 1 << 20, verified, reason)) << reason;
    EXPECT_TRUE(cSignature::VerifyFile(firmware, 1 << 20, verified, reason)) << reason;
    // Software also gets the signature of the program inside the archive.
    EXPECT_TRUE(cSignature::Verify(kImage, root.ReadFile("/media/sda1/hvx7300_1.8.0.sig"), reason)) << reason;
    // Dropping the four characters of ".hex" gives fw.sig, which must not exist: a firmware file
    // gets no second signature as an archive does.
    EXPECT_NE(::access((firmware.substr(0, firmware.size() - 4) + ".sig").c_str(), F_OK), 0);
    EXPECT_EQ(::access((keys + "/signing-key.pem").c_str(), R_OK), 0);
}
