// Base64, digests and signatures. A public key is given as Base64 of its X.509 (DER) form; messages and
// signatures are raw bytes. A key that is empty, malformed or of the wrong kind verifies nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace platform {

std::string encodeBase64(std::string_view bytes);
// White space is skipped. Nothing for any other text that is not Base64.
std::optional<std::string> decodeBase64(std::string_view text);

// The digest in lower-case hexadecimal.
std::string md5(std::string_view bytes);
// Takes a full path. Nothing when the file cannot be read.
std::optional<std::string> md5OfFile(const std::string& path);

// PKCS #1 version 1.5 with SHA-1, the scheme of the store's purchase signatures.
bool verifyRsaSha1(std::string_view publicKey, std::string_view message, std::string_view signature);
bool verifyEd25519(std::string_view publicKey, std::string_view message, std::string_view signature);

// An RSA key pair, whose signatures `verifyRsaSha1` accepts.
class RsaSigner {
public:
    static RsaSigner generate();
    // Reads what `privateKey` gave. Nothing when that is damaged.
    static std::optional<RsaSigner> fromPrivateKey(std::string_view text);

    // As Base64 text.
    std::string privateKey() const;
    std::string publicKey() const;

    std::string sign(std::string_view message) const;

private:
    explicit RsaSigner(std::shared_ptr<evp_pkey_st> key);

    std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace platform
