/*
 * Decides whether an image carries a valid Ed25519 signature for a stated purpose. VerifyFile
 * reads the image and its signature file and passes both to Verify, which builds the signed text
 * from purpose and image, loads the trusted keys and tries them one by one. No keys are kept
 * between calls, so a change in the key folder takes effect at the next verification.
 */
#include "instrument/install/signature.h"

#include "instrument/utility/path-root.h"
#include "instrument/utility/safe-file.h"

#include <dirent.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <vector>

namespace
{
constexpr size_t MAX_KEY_FILE_BYTES = 16384;

struct sKeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using tKey = std::unique_ptr<EVP_PKEY, sKeyFree>;

// The size test comes first because the subtraction would wrap around for a text shorter than the
// tail.
bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A missing folder gives an empty list, which Verify reports as a refusal of its own.
std::vector<tKey> LoadTrustedKeys()
{
    std::vector<tKey> keys;
    const std::string folder = cPathRoot::Resolve(cSignature::TRUSTED_KEYS_FOLDER);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return keys;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        if (EndsWith(entry->d_name, ".pem"))
            names.push_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : names)
    {
        std::string path;
        std::string pem;
        std::string ignored;
        // A file that cannot be used is passed over, so it does not keep the other keys from being
        // loaded.
        if (!cPathRoot::Join(folder, name, path) || !cSafeFile::ReadRegular(path, MAX_KEY_FILE_BYTES, pem, ignored))
            continue;
        // The BIO reads straight from pem's memory without copying it, so pem must stay unchanged
        // until BIO_free.
        BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
        if (bio == nullptr)
            continue;
        tKey key(PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr));
        BIO_free(bio);
        if (key && EVP_PKEY_get_id(key.get()) == EVP_PKEY_ED25519)
            keys.push_back(std::move(key));
    }
    return keys;
}

bool VerifyWith(EVP_PKEY* key, const std::string& image, const std::string& signature)
{
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    if (context == nullptr)
        return false;
    // Ed25519 hashes internally, so no digest is named and the whole text goes in with one call.
    // OpenSSL reports failure as 0 or a negative number, hence the comparison with 1.
    const bool ok = EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, key) == 1 &&
                    EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.data()),
                                     signature.size(), reinterpret_cast<const unsigned char*>(image.data()),
                                     image.size()) == 1;
    EVP_MD_CTX_free(context);
    return ok;
}
} // namespace

std::string cSignature::SignedText(const std::string& purpose, const std::string& image)
{
    // The explicit length 3 keeps the NUL in the search set. Without line ends in the purpose, the
    // first line end in the signed text marks where the image begins.
    if (purpose.empty() || purpose.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        return std::string();
    return "HVX7300 signed " + purpose + "\n" + image;
}

bool cSignature::Verify(const std::string& image, const std::string& purpose, const std::string& signature,
                        std::string& reason)
{
    const std::string text = SignedText(purpose, image);
    // An empty text can only mean a refused purpose, since even an empty image leaves the leading
    // line.
    if (text.empty())
        return reason = "no purpose to verify the signature for", false;
    if (signature.size() != SIGNATURE_BYTES)
        return reason = "signature is " + std::to_string(signature.size()) + " bytes, not " +
                        std::to_string(SIGNATURE_BYTES),
               false;
    const std::vector<tKey> keys = LoadTrustedKeys();
    if (keys.empty())
        return reason = std::string("no trusted keys in ") + TRUSTED_KEYS_FOLDER, false;
    for (const tKey& key : keys)
        if (VerifyWith(key.get(), text, signature))
            return true;
    reason = "not signed for " + purpose + " by a trusted key";
    return false;
}

bool cSignature::VerifyFile(const std::string& path, const std::string& purpose, size_t maxBytes,
                            std::string& image, std::string& reason, std::string* signatureOut)
{
    std::string signature;
    std::string why;
    if (!cSafeFile::ReadRegular(path, maxBytes, image, why))
        return reason = why, false;
    // The limit is well above 64 bytes, so a signature of slightly wrong length still reaches
    // Verify, which names its size in the reason.
    if (!cSafeFile::ReadRegular(path + SUFFIX, 4096, signature, why))
    {
        image.clear();
        return reason = "no signature: " + why, false;
    }
    if (!Verify(image, purpose, signature, reason))
    {
        // The image was filled before the check, so it is emptied to keep refused bytes from the
        // caller.
        image.clear();
        return false;
    }
    if (signatureOut != nullptr)
        *signatureOut = signature;
    return true;
}

int cSignature::TrustedKeyCount()
{
    return static_cast<int>(LoadTrustedKeys().size());
}
