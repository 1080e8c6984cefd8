/*
 * Translates between Base64 text, raw bytes and OpenSSL's key objects, and builds signing and
 * verifying on that. A key comes in as Base64, is decoded to DER and parsed into an owned
 * EVP_PKEY, and goes out by the same steps reversed. Bad input yields false or nothing, whereas a
 * failed step of OpenSSL's own throws. Reading a key and verifying both leave the thread's OpenSSL
 * error queue empty.
 */
#include "platform/Crypto.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "platform/Files.h"

namespace platform {
namespace {

constexpr int kRsaBits = 2048;
// Three smaller primes are found many times faster than two, and the public key has the same form.
constexpr int kRsaPrimes = 3;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// For steps that no input can make fail.
void require(bool done, const char* step) {
    if (!done) throw std::runtime_error(fmt::format("OpenSSL could not {}", step));
}

// Null unless the text holds a key of that type.
template <class ReadDer>
Key decodeKey(std::string_view text, int type, ReadDer readDer) {
    const std::string der = decodeBase64(text).value_or("");
    // The reader moves the pointer it is given past what it has parsed, so it gets a separate
    // cursor.
    const unsigned char* cursor = bytesOf(der);
    Key key(readDer(nullptr, &cursor, static_cast<long>(der.size())), EVP_PKEY_free);
    // A well-formed key of another algorithm is dropped here, so callers see the same null as for
    // a malformed one.
    if (key && EVP_PKEY_get_base_id(key.get()) != type) key.reset();
    ERR_clear_error();
    return key;
}

template <class WriteDer>
std::string encodeKey(const EVP_PKEY* key, WriteDer writeDer) {
    // With no buffer the writer only returns the length. The second call fills the string and
    // moves the cursor to its end, which is why the string's own pointer is not handed over.
    const int size = writeDer(key, nullptr);
    require(size > 0, "write a key");
    std::string der(size, '\0');
    unsigned char* cursor = bufferOf(der);
    writeDer(key, &cursor);
    return encodeBase64(der);
}

bool verify(const Key& key, const EVP_MD* digest, std::string_view message, std::string_view signature) {
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The chain stops at the first failure, so a null key never reaches OpenSSL. Only 1 means
    // success: a mismatch gives 0, and errors may be negative, which a plain truth test would
    // accept.
    const bool valid = key && context &&
                       EVP_DigestVerifyInit(context.get(), nullptr, digest, nullptr, key.get()) == 1 &&
                       EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(), bytesOf(message),
                                        message.size()) == 1;
    // An error left in the thread's queue would be blamed on the next TLS connection.
    ERR_clear_error();
    return valid;
}

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one more for the NUL that EVP_EncodeBlock
    // writes. Four bytes need 9, and the resize then leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char letter) { return std::isspace(letter) != 0; });
    // OpenSSL decodes padding, wherever it stands, as zeros.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // The padding counts everything from the first '=' on. "QQ==" has 2 and passes, "Q=Q=" has 3
    // and is refused, and "QQ=Q" has 2 but does not end in "==".
    if (padding > 2 || !digits.ends_with(std::string(padding, '=')) || digits.size() % 4 != 0)
        return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(bufferOf(bytes), bytesOf(digits), static_cast<int>(digits.size()));
    // A character outside the alphabet makes the call return -1. The sizes differ in signedness,
    // hence the comparison by value.
    if (std::cmp_not_equal(size, bytes.size())) return std::nullopt;
    // "QQ==" has decoded to three bytes, the last two of them from padding, so only the "A" stays.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) == 1,
            "take an MD5 digest");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::string> md5OfFile(const std::string& path) {
    const std::optional<std::string> bytes = Files::readFile(path);
    if (!bytes) return std::nullopt;
    return md5(*bytes);
}

bool verifyRsaSha1(std::string_view publicKey, std::string_view message, std::string_view signature) {
    return verify(decodeKey(publicKey, EVP_PKEY_RSA, d2i_PUBKEY), EVP_sha1(), message, signature);
}

bool verifyEd25519(std::string_view publicKey, std::string_view message, std::string_view signature) {
    // Ed25519 hashes the message as part of its own scheme, so OpenSSL requires the digest to be
    // null here.
    return verify(decodeKey(publicKey, EVP_PKEY_ED25519, d2i_PUBKEY), nullptr, message, signature);
}

RsaSigner::RsaSigner(std::shared_ptr<EVP_PKEY> key) : key_(std::move(key)) {}

RsaSigner RsaSigner::generate() {
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    require(context && EVP_PKEY_keygen_init(context.get()) > 0 &&
                EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), kRsaBits) > 0 &&
                EVP_PKEY_CTX_set_rsa_keygen_primes(context.get(), kRsaPrimes) > 0 &&
                EVP_PKEY_generate(context.get(), &key) > 0,
            "make a key");
    // The shared pointer takes over the deleter too, so copies of a signer share one key, which is
    // freed with the last of them.
    return RsaSigner(Key(key, EVP_PKEY_free));
}

std::optional<RsaSigner> RsaSigner::fromPrivateKey(std::string_view text) {
    Key key = decodeKey(text, EVP_PKEY_RSA, d2i_AutoPrivateKey);
    if (!key) return std::nullopt;
    return RsaSigner(std::move(key));
}

std::string RsaSigner::privateKey() const {
    return encodeKey(key_.get(), i2d_PrivateKey);
}

std::string RsaSigner::publicKey() const {
    return encodeKey(key_.get(), i2d_PUBKEY);
}

std::string RsaSigner::sign(std::string_view message) const {
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // This is the most a signature can take, 256 bytes for a 2048-bit key. The call reads the size
    // as the room available and overwrites it with the length used.
    std::string signature(EVP_PKEY_get_size(key_.get()), '\0');
    std::size_t size = signature.size();
    require(
        context && EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, key_.get()) == 1 &&
            EVP_DigestSign(context.get(), bufferOf(signature), &size, bytesOf(message), message.size()) == 1,
        "sign");
    signature.resize(size);
    return signature;
}

}  // namespace platform
