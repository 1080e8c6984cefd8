/*
 * Signs archives with an Ed25519 key made anew for each server, and serves them beside the small
 * JSON files that name them. The public half of the key reaches the game through the settings, so
 * what is signed here verifies there. Publishing serves a patch's files first and announces it
 * last, so that a client never hears of a patch whose files are not yet there.
 */
#include "support/game/PatchServer.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "platform/Crypto.h"

namespace {

constexpr std::size_t kSignatureSize = 64;

std::string publicKeyOf(const EVP_PKEY* key) {
    // The first call only measures the key. The second writes it and moves the cursor past its
    // end, hence a pointer apart from the string's own.
    std::string der(i2d_PUBKEY(key, nullptr), '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(der.data());
    i2d_PUBKEY(key, &cursor);
    return platform::encodeBase64(der);
}

}  // namespace

PatchServer::PatchServer() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free) {
    announce(0);
    serve("/video/video.info", "{}");
}

std::vector<std::string> PatchServer::settings() const {
    return {"NEED_UPDATE=true",
            "CONFIG_VERSION_URL=" + url() + "/versions/",
            "CONFIG_PATCHES_URL=" + url() + "/patches/",
            "CONFIG_THEME_VERSION_URL=" + url() + "/themes/",
            "CONFIG_VIDEO_URL=" + url() + "/video/",
            "patchPublicKey=" + publicKeyOf(key_.get())};
}

void PatchServer::announce(int patch, const std::string& version) {
    serve(fmt::format("/themes/{}.themes", patch), "[]");
    const std::string section = fmt::format(R"({{"version": "{}", "patch": {}}})", version, patch);
    serve(kVersionCtrl, fmt::format(R"({{"android": {0}, "ios": {0}}})", section));
}

void PatchServer::publish(int patch, const std::string& archive) {
    publish(patch, archive, signAs(patch, archive));
}

void PatchServer::publish(int patch, const std::string& archive, const std::string& signature) {
    serve(archivePath(patch), archive);
    serve(archivePath(patch) + ".sig", signature);
    serve(fmt::format("/patches/{}.info", patch), fmt::format(R"({{"patch": {}}})", patch));
    announce(patch);
}

std::string PatchServer::sign(std::string_view bytes) const {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(kSignatureSize, '\0');
    std::size_t size = signature.size();
    // Ed25519 does its own hashing, so no digest is named, and the message must be signed in one
    // call.
    EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get());
    EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return signature;
}

std::string PatchServer::signAs(int patch, std::string_view archive, std::string_view version) const {
    // The number and version are signed too, so an archive signed as patch 2 does not verify as
    // patch 3.
    return sign(fmt::format("quembry patch {} for {}\n{}", patch, version, archive));
}
