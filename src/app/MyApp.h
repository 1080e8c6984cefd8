// The application object: one run of it takes the game from nothing to its loading scene.
#pragma once

#include <string>
#include <vector>

#include "app/ConfigLoader.h"

namespace app {

class MyApp {
public:
    // The NAME=VALUE overrides, which hold over every configuration module.
    explicit MyApp(std::vector<std::string> overrides) : overrides_(std::move(overrides)) {}

    // Throws platform::StartError for a broken package.
    void run();

private:
    void loadcfg();
    static void savePackageInfo();

    std::vector<std::string> overrides_;
    ConfigLoader modules_{Global};
};

// The store key of the game's page in the Android store, as the package reported it.
inline constexpr std::string_view kAndroidPackageUrlKey = "android_package_url";

}  // namespace app
