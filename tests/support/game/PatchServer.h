// A download server with its publisher. It begins with nothing newer than the package.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/Archives.h"
#include "support/game/WebServer.h"

struct evp_pkey_st;

class PatchServer : public WebServer {
public:
    static constexpr const char* kPackageVersion = "1.0.0";
    static constexpr const char* kVersionCtrl = "/versions/version_ctrl";

    PatchServer();

    // The NAME=VALUE settings that turn updates on, lead them here and trust this publisher.
    std::vector<std::string> settings() const;

    // Names the newest patch of both platforms, and serves a theme list for it.
    void announce(int patch, const std::string& version = kPackageVersion);
    // Announces the patch, and serves its info, the archive and the publisher's signature for it.
    void publish(int patch, const std::string& archive);
    void publish(int patch, const std::string& archive, const std::string& signature);
    // The publisher's signature of an archive as that patch for that package.
    std::string signAs(int patch, std::string_view archive, std::string_view version = kPackageVersion) const;

    static std::string archivePath(int patch) { return "/patches/" + std::to_string(patch) + ".pch"; }

private:
    std::string sign(std::string_view bytes) const;

    std::shared_ptr<evp_pkey_st> key_;
};
