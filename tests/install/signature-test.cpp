/*
 * Checks signature verification from two sides: signatures made in-process by cTestSigningKey, and
 * signatures made by the tools/sign-image tool run as a separate process. Each test starts with a
 * temporary root that trusts no key, so a public key has to go into /tovrak/keys before anything
 * can be accepted. The purpose text given at signing must be given again at verification, because
 * the signature covers it together with the image bytes. Many refusals are compared by their exact
 * reason text, so rewording a reason in cSignature makes these tests fail.
 */
#include "instrument/utility/path-root.h"
#include "instrument/install/signature.h"
#include "instrument/utility/program-runner.h"
#include "tests/support/signing-key.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
// The literal is split because a hex escape takes in all the hex digits that follow it: in one
// piece, the E of ELF would become part of the escape.
const std::string kImage = "\x7f" "ELF image bytes of a program";
const std::string kProgram = "program hvx7300";

class SignatureTest : public ::testing::Test
{
protected:
    cTempRoot root;
    cTestSigningKey maker;

    // Folds the result and the reason into one string that a table can compare. A refusal that
    // left the reason empty would return "", which matches none of the expected texts.
    std::string Refusal(const std::string& image, const std::string& signature, const std::string& purpose = kProgram)
    {
        std::string reason;
        return cSignature::Verify(image, purpose, signature, reason) ? "accepted" : reason;
    }
};
} // namespace

TEST_F(SignatureTest, AcceptsOnlyTheSignedBytesUnderATrustedKey)
{
    ASSERT_TRUE(maker.Trust(root));
    cTestSigningKey stranger;
    std::string changed = kImage;
    // Flips the lowest bit of byte 5, turning the i of "image" into h. The length stays at 29
    // bytes, so the content is the one thing that differs.
    changed[5] ^= 0x01;
    const std::string signature = maker.Sign(kProgram, kImage);
    const std::string refused = "not signed for program hvx7300 by a trusted key";

    struct
    {
        const char* what;
        std::string image;
        std::string signature;
        std::string purpose;
        // The exact text Refusal() returns. A refusal quotes the purpose asked for, not the one
        // signed: signed for 18280_2.14 and checked for 19316_2.14, it names 19316_2.14.
        std::string result;
    } const cases[] = {
        {"signed image", kImage, signature, kProgram, "accepted"},
        {"one byte changed", changed, signature, kProgram, refused},
        {"one byte appended", kImage + "x", signature, kProgram, refused},
        {"signed by a foreign key", kImage, stranger.Sign(kProgram, kImage), kProgram, refused},
        {"signature cut short", kImage, signature.substr(0, 63), kProgram, "signature is 63 bytes, not 64"},
        {"empty signature", kImage, "", kProgram, "signature is 0 bytes, not 64"},
        // What it is for belongs to what is signed.
        {"signed as firmware, checked as the program", kImage, maker.Sign("firmware 18280_2.14", kImage), kProgram,
         refused},
        {"signed for another module", kImage, maker.Sign("firmware 18280_2.14", kImage), "firmware 19316_2.14",
         "not signed for firmware 19316_2.14 by a trusted key"},
        {"signed for another version", kImage, maker.Sign("firmware 18280_2.14", kImage), "firmware 18280_2.15",
         "not signed for firmware 18280_2.15 by a trusted key"},
        {"the bare bytes signed", kImage, maker.SignRaw(kImage), kProgram, refused},
        // The purpose ends at the first line end: one that holds one could pass off bytes of
        // the image as part of it.
        {"purpose with a line end", "x" + kImage, maker.Sign(kProgram + "\nx", kImage), kProgram + "\nx",
         "no purpose to verify the signature for"},
        {"no purpose", kImage, maker.Sign("", kImage), "", "no purpose to verify the signature for"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.image, c.signature, c.purpose), c.result) << c.what;
}

TEST_F(SignatureTest, AnyUsableKeyOfTheFolderWillDoAndOthersAreIgnored)
{
    // The signature is well formed, but with no key installed the reason names the empty folder
    // instead of calling the signature wrong.
    EXPECT_EQ(Refusal(kImage, maker.Sign(kProgram, kImage)), "no trusted keys in /tovrak/keys");

    // Has the right file ending and the first line of a key, but no key inside. It must not be
    // counted, nor keep the other files from being used.
    ASSERT_TRUE(root.WriteFile("/tovrak/keys/broken.pem", "-----BEGIN PUBLIC KEY-----\nnot a key\n"));
    ASSERT_TRUE(root.WriteFile("/tovrak/keys/notes.txt", maker.PublicPem())); // not a ".pem" file
    cTestSigningKey other;
    ASSERT_TRUE(other.Trust(root, "a-other.pem"));
    EXPECT_EQ(cSignature::TrustedKeyCount(), 1);
    // If notes.txt were read in spite of its name, the maker's key in it would make this signature
    // acceptable.
    EXPECT_EQ(Refusal(kImage, maker.Sign(kProgram, kImage)), "not signed for program hvx7300 by a trusted key");

    // The name sorts behind a-other.pem, so a search in name order meets a key that does not match
    // before it reaches this one and has to go on.
    ASSERT_TRUE(maker.Trust(root, "z-maker.pem"));
    EXPECT_EQ(cSignature::TrustedKeyCount(), 2);
    EXPECT_EQ(Refusal(kImage, maker.Sign(kProgram, kImage)), "accepted");
}

TEST_F(SignatureTest, VerifiesAFileWithTheSignatureBesideIt)
{
    ASSERT_TRUE(maker.Trust(root));
    ASSERT_TRUE(root.WriteFile("/media/sda1/fw.hex", kImage));
    const std::string path = cPathRoot::Resolve("/media/sda1/fw.hex");
    std::string image;
    std::string reason;

    // The limit of 1 << 20 is 1048576 bytes, far above the 29 of the image, so size plays no part
    // in this refusal.
    EXPECT_FALSE(cSignature::VerifyFile(path, kProgram, 1 << 20, image, reason));
    EXPECT_EQ(reason.rfind("no signature: cannot open", 0), 0u) << reason;

    ASSERT_TRUE(maker.SignFile(root, "/media/sda1/fw.hex", kProgram));
    ASSERT_TRUE(cSignature::VerifyFile(path, kProgram, 1 << 20, image, reason)) << reason;
    EXPECT_EQ(image, kImage);

    // image still holds the 29 bytes from the successful call above. Finding it empty afterwards
    // shows that a refusal clears the output instead of leaving old bytes to the caller.
    EXPECT_FALSE(cSignature::VerifyFile(path, kProgram, 8, image, reason));
    EXPECT_EQ(reason, path + " is larger than 8 bytes");
    EXPECT_TRUE(image.empty());

    // A link is not followed, even to a correctly signed file.
    const std::string link = cPathRoot::Resolve("/media/sda1/link.hex");
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    // With a signature beside the link as well, a missing signature cannot be the cause of the
    // refusal.
    ASSERT_TRUE(maker.SignFile(root, "/media/sda1/link.hex", kProgram));
    EXPECT_FALSE(cSignature::VerifyFile(link, kProgram, 1 << 20, image, reason));
    EXPECT_EQ(reason, link + " is a link");
}

TEST_F(SignatureTest, TheMakersSigningToolWritesSignaturesTheInstrumentAccepts)
{
    const std::string top = HVX_SOURCE_DIR;
    cPosixProgramRunner runner;
    // The tool needs the openssl command line (tools/packages); without it the test fails.
    ASSERT_TRUE(runner.Run("openssl", {"version"}, 5000).Succeeded()) << "no openssl command: run tools/install-packages";

    const std::string keys = root.Path() + "/maker";
    ASSERT_TRUE(runner.Run(top + "/tools/sign-image", {"--new-key", keys}, 20000).Succeeded());
    ASSERT_TRUE(root.WriteFile("/media/sda1/hvx7300_1.8.0", kImage));
    const std::string program = cPathRoot::Resolve("/media/sda1/hvx7300_1.8.0");
    // gzip -c writes to standard output and keeps its input file, so the packed bytes arrive in
    // packed.output.
    const sProgramResult packed = runner.Run("gzip", {"-c", program}, 5000);
    ASSERT_TRUE(packed.Succeeded());
    ASSERT_TRUE(root.WriteFile("/media/sda1/hvx7300_1.8.0.gz", packed.output));
    ASSERT_TRUE(root.WriteFile("/media/sda1/gpib-18280_2.14.hex", ":00000001FF\r\n"));
    ASSERT_TRUE(root.WriteFile("/media/sda1/bare/hvx7300", kImage));
    ASSERT_TRUE(root.WriteFile("/media/sda1/18327_1.0.hex", ":00000001FF\r\n"));
    const std::string archive = program + ".gz";
    const std::string firmware = cPathRoot::Resolve("/media/sda1/gpib-18280_2.14.hex");
    const std::string bare = cPathRoot::Resolve("/media/sda1/bare/hvx7300");
    ::unlink(program.c_str());
    // One run signs three files. The unpacked program has just been deleted, so the
    // hvx7300_1.8.0.sig checked below must come from what the tool finds inside the archive.
    const sProgramResult signing =
        runner.Run(top + "/tools/sign-image", {keys + "/signing-key.pem", archive, firmware, bare}, 20000);
    ASSERT_TRUE(signing.Succeeded()) << signing.errors;
    ASSERT_TRUE(root.WriteFile("/tovrak/keys/maker.pem", root.ReadFile("/maker/signing-key.pub.pem")));

    std::string verified;
    std::string reason;
    // The purpose follows from the file name: hvx7300_1.8.0.gz is signed as "archive hvx7300.gz",
    // without its version, while gpib-18280_2.14.hex keeps it in "firmware 18280_2.14".
    EXPECT_TRUE(cSignature::VerifyFile(archive, "archive hvx7300.gz", 1 << 20, verified, reason)) << reason;
    EXPECT_TRUE(cSignature::VerifyFile(firmware, "firmware 18280_2.14", 1 << 20, verified, reason)) << reason;
    EXPECT_TRUE(cSignature::VerifyFile(bare, kProgram, 1 << 20, verified, reason)) << reason;
    // Software also gets the signature of the program inside the archive.
    EXPECT_TRUE(cSignature::Verify(kImage, kProgram, root.ReadFile("/media/sda1/hvx7300_1.8.0.sig"), reason)) << reason;
    // Each signature holds for its own use only.
    EXPECT_FALSE(cSignature::VerifyFile(archive, kProgram, 1 << 20, verified, reason));
    EXPECT_FALSE(cSignature::VerifyFile(firmware, "firmware 19316_2.14", 1 << 20, verified, reason));
    EXPECT_EQ(::access((keys + "/signing-key.pem").c_str(), R_OK), 0);

    // Firmware of a module the instrument does not upgrade gets no signature.
    const sProgramResult other = runner.Run(
        top + "/tools/sign-image", {keys + "/signing-key.pem", cPathRoot::Resolve("/media/sda1/18327_1.0.hex")}, 20000);
    EXPECT_FALSE(other.Succeeded());
    EXPECT_NE(other.errors.find("not firmware of a module the instrument upgrades"), std::string::npos) << other.errors;
    EXPECT_NE(::access(cPathRoot::Resolve("/media/sda1/18327_1.0.hex.sig").c_str(), F_OK), 0);
}
