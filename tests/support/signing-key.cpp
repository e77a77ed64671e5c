/*
 * Makes an Ed25519 key pair in memory with OpenSSL and signs test data with it. Sign puts a
 * purpose line ahead of the data and hands both to SignRaw; SignFile and Trust store a signature
 * or the public key under the temporary root. The object owns the key from construction to
 * destruction.
 */
#include "tests/support/signing-key.h"

#include "tests/support/temp-root.h"

#include "instrument/install/signature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <stdexcept>

namespace
{
std::string BioText(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // data points into the BIO's own buffer, so the text is copied before the BIO is freed here on
    // the caller's behalf.
    std::string text(data, static_cast<size_t>(size));
    BIO_free(bio);
    return text;
}
} // namespace

cTestSigningKey::cTestSigningKey() : key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"))
{
    if (key == nullptr)
        throw std::runtime_error("cannot make an Ed25519 key");
}

cTestSigningKey::~cTestSigningKey()
{
    EVP_PKEY_free(key);
}

std::string cTestSigningKey::PublicPem() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    return BioText(bio);
}

std::string cTestSigningKey::PrivatePem() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    // No cipher and no passphrase: the PEM text is unencrypted.
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    return BioText(bio);
}

std::string cTestSigningKey::Sign(const std::string& purpose, const std::string& data) const
{
    // The purpose is part of the signed bytes, so a signature made for one purpose does not verify
    // for another.
    return SignRaw("HVX7300 signed " + purpose + "\n" + data);
}

std::string cTestSigningKey::SignRaw(const std::string& data) const
{
    std::string signature(64, '\0');
    size_t size = signature.size();
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Ed25519 does its own hashing, so no digest is named and the data is signed in one call. The
    // context is freed before a failure throws.
    const bool ok = EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key) == 1 &&
                    EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size,
                                   reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    EVP_MD_CTX_free(context);
    if (!ok)
        throw std::runtime_error("cannot sign");
    signature.resize(size);
    return signature;
}

bool cTestSigningKey::Trust(const cTempRoot& root, const std::string& fileName) const
{
    return root.WriteFile(std::string(cSignature::TRUSTED_KEYS_FOLDER) + "/" + fileName, PublicPem());
}

bool cTestSigningKey::SignFile(const cTempRoot& root, const std::string& instrumentPath,
                               const std::string& purpose) const
{
    // The file must be written first: a missing one reads as "" and the signature then covers
    // empty content.
    return root.WriteFile(instrumentPath + cSignature::SUFFIX, Sign(purpose, root.ReadFile(instrumentPath)));
}
