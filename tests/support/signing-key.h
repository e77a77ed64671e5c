#pragma once
// A throw-away Ed25519 key pair made when a test starts: it signs test images and can be
// placed among the instrument's trusted keys under a temporary path root.
#include <string>

typedef struct evp_pkey_st EVP_PKEY;
class cTempRoot;

class cTestSigningKey
{
public:
    cTestSigningKey();
    ~cTestSigningKey();
    cTestSigningKey(const cTestSigningKey&) = delete;
    cTestSigningKey& operator=(const cTestSigningKey&) = delete;

    std::string PublicPem() const;
    std::string PrivatePem() const;
    // The 64 signature bytes over exactly these bytes.
    std::string SignRaw(const std::string& data) const;
    // The signature of data for a purpose ("program hvx7300"), made as the maker's tool makes
    // it, with code of its own.
    std::string Sign(const std::string& purpose, const std::string& data) const;

    // Writes the public key into the trusted-keys folder under the root.
    bool Trust(const cTempRoot& root, const std::string& fileName = "test.pem") const;
    // Writes instrumentPath + ".sig" (under the root) for the file's content and purpose.
    bool SignFile(const cTempRoot& root, const std::string& instrumentPath, const std::string& purpose) const;

private:
    EVP_PKEY* key;
};
