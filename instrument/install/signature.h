#pragma once
// Detached Ed25519 signatures for everything that will run on the instrument or on a module:
// an image "name" comes with "name.sig" beside it, the 64 raw signature bytes (tools/sign-image
// makes them). A signature says what the image is for: it covers the text
//
//   "HVX7300 signed " + purpose + "\n" + the image's bytes
//
// where the purpose names the use and the name the image is installed under ("program
// hvx7300", "archive hvx7300.gz", "firmware 18280_2.14"). An image signed for one use is
// refused for every other: firmware renamed for another module, or a signed file of another
// kind sent as the program. The image is accepted when any public key of the trusted-keys
// folder verifies it.
//
// Trusted keys: every regular file ending in ".pem" in "/tovrak/keys" (under the path root),
// each an Ed25519 public key in PEM form. Keys of other kinds and unreadable files are ignored.
#include <string>

class cSignature
{
public:
    static constexpr const char* TRUSTED_KEYS_FOLDER = "/tovrak/keys";
    static constexpr const char* SUFFIX = ".sig";
    static constexpr size_t SIGNATURE_BYTES = 64;

    // The text that is signed for an image of that purpose; "" when the purpose cannot be
    // one (empty, or holding a line end or NUL).
    static std::string SignedText(const std::string& purpose, const std::string& image);

    // Verifies image for purpose against a detached signature with the trusted keys. False
    // with a reason.
    static bool Verify(const std::string& image, const std::string& purpose, const std::string& signature,
                       std::string& reason);

    // Reads the regular file path (at most maxBytes) and path + ".sig", and verifies them for
    // purpose. On success image holds exactly the bytes that were verified: use those, never
    // read the file again; signature (when given) the signature bytes. False with a reason,
    // image empty.
    static bool VerifyFile(const std::string& path, const std::string& purpose, size_t maxBytes, std::string& image,
                           std::string& reason, std::string* signature = nullptr);

    // Number of usable trusted keys (for diagnostics).
    static int TrustedKeyCount();
};
