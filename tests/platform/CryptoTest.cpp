/*
 * Tests signatures, Base64 and MD5 digests against fixed values, and the making of RSA keys by a
 * round trip. The verifiers take the public key as Base64 text but the signature as raw bytes, so
 * the fixed signatures are decoded first.
 */
#include <gtest/gtest.h>

#include "platform/Crypto.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using namespace std::string_literals;

// Signed with the openssl command, by keys whose private halves were thrown away.
constexpr std::string_view kMessage = R"({"productId":"coins"})";
constexpr std::string_view kRsaKey =
    "MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQCWcsyBptEZLUGJrMf6YUagOODdQuvF3JFdPKQQuU5EA8PK+UH/4JjTVB2I"
    "PFZ65Bf+NlqFgHSIoHDb7H/mpnTSAXmO+99Z4STMYsR5z3x0fmCvseVEZaBIL8Xv6DAGPXgQo+sbBoRI/Dk2WEEKj3JS2AbM"
    "DAK/dFz+3uDsA1WfiQIDAQAB";
constexpr std::string_view kRsaSignature =
    "K465KTneeAAniFmStJ8CCfV+TMEdJfr6ip861DDiFuCIOvz7hj9No5MUwpHJZ8Bs5XMgplO++O3lUzfbALgtylsJqBhCwcwW"
    "o4n37UasP+RafKHoROQcCm1XPgwZL6Ouq1qERqSLeujDnYnsdaljXg289R93fk3qiScvNbhWH7c=";
constexpr std::string_view kEd25519Key = "MCowBQYDK2VwAyEAMa+/kJMR6Z19+vzPG9cETbkp5ydPwzaGmINbMC+wIJE=";
constexpr std::string_view kEd25519Signature =
    "QTqFtu656i4fMGvN+Maj2xHIohkEUe9jTXtj7aM9s1MG2zHw9wTVsFMT7Twd/7bX/ygznXYaTZHHKUhSN4yADw==";

TEST(Crypto, OnlyTheSignedMessageUnderItsOwnKeyIsAccepted) {
    // Both verifiers have the same function type, so one table can run the same checks on each.
    // Every scheme also carries the key and signature of the other.
    const struct {
        decltype(&verifyRsaSha1) verify;
        std::string_view key, signature, otherKey, otherSignature;
    } schemes[] = {
        {verifyRsaSha1, kRsaKey, kRsaSignature, kEd25519Key, kEd25519Signature},
        {verifyEd25519, kEd25519Key, kEd25519Signature, kRsaKey, kRsaSignature},
    };
    for (const auto& scheme : schemes) {
        SCOPED_TRACE(scheme.key);
        const std::string signature = decodeBase64(scheme.signature).value();
        EXPECT_TRUE(scheme.verify(scheme.key, kMessage, signature));

        EXPECT_FALSE(scheme.verify(scheme.key, R"({"productId":"chest"})", signature));
        EXPECT_FALSE(scheme.verify(scheme.key, kMessage, signature.substr(1)));
        EXPECT_FALSE(scheme.verify(scheme.key, kMessage, ""));
        EXPECT_FALSE(scheme.verify("", kMessage, signature));
        // Forty characters are ten whole Base64 groups, so the text still decodes and the key
        // itself must be found too short.
        EXPECT_FALSE(scheme.verify(scheme.key.substr(0, 40), kMessage, signature));
        // This pair is genuine for the same message, as the other turn of the loop shows, but
        // under the other scheme.
        EXPECT_FALSE(scheme.verify(scheme.otherKey, kMessage, decodeBase64(scheme.otherSignature).value()));
    }
}

TEST(Crypto, AKeyThatWasSavedStillSignsForItsPublicHalf) {
    const RsaSigner made = RsaSigner::generate();
    // Signs with a signer restored from the saved text, and the check below uses the public half
    // of the first one, so the key must survive the round trip.
    const std::string signature = RsaSigner::fromPrivateKey(made.privateKey()).value().sign(kMessage);
    EXPECT_TRUE(verifyRsaSha1(made.publicKey(), kMessage, signature));
    EXPECT_FALSE(verifyRsaSha1(kRsaKey, kMessage, signature));
    EXPECT_FALSE(RsaSigner::fromPrivateKey(made.privateKey().substr(0, 400)));
}

TEST(Crypto, Base64KeepsEveryByteAndRefusesWhatIsNotBase64) {
    // The lengths cover each case of padding: three bytes need none, two need one sign and one
    // needs two. The s suffix keeps the null bytes, which would otherwise end the text.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xff\0\0\0"s, "/wAAAA=="}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    // Line breaks are skipped wherever they stand: "Zm9v" gives "foo" and "Yg==" gives "b".
    EXPECT_EQ(decodeBase64("Zm9v\r\nYg==\n"), "foob");
    // In turn: missing padding, a letter after padding, padding alone, more text after the end,
    // and characters outside the alphabet.
    for (const char* text : {"Zg", "Zg=a", "====", "Zg==Zg==", "Z!8=", "Zm9v----", "\xff\xff\xff\xff"}) {
        EXPECT_EQ(decodeBase64(text), std::nullopt) << text;
    }
}

TEST(Crypto, DigestsMatchThoseThatAServerComputes) {
    const TempFolder folder;
    LogCapture log;
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5OfFile(folder.write("video", "abc")), "900150983cd24fb0d6963f7d28e17f72");
    // A file that cannot be read gives no digest, and not the digest of empty text.
    EXPECT_EQ(md5OfFile(folder.path() + "missing"), std::nullopt);
}

}  // namespace
}  // namespace platform
