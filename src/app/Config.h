// The configuration switches and settings. Their values come from the modules src/config*.json, and then from
// the command line's --set.
#pragma once

#include <cstdint>
#include <string>

namespace app {

struct Config {
    // How much the engine's events are logged: 2 is verbose. Not the game's own Global.DEBUG.
    int DEBUG = 0;
    bool DEBUG_FPS = false;
    bool DEBUG_MEM = false;
    bool LOAD_DEPRECATED_API = false;
    bool LOAD_SHORTCODES_API = false;

    std::string CONFIG_SCREEN_ORIENTATION;
    int CONFIG_SCREEN_WIDTH = 0;
    int CONFIG_SCREEN_HEIGHT = 0;
    std::string CONFIG_SCREEN_AUTOSCALE;
    int CONST_CONFIG_SCREEN_WIDTH = 0;
    int CONST_CONFIG_SCREEN_HEIGHT = 0;
    int CONSTSCALEBGWIDTH = 0;
    int CONSTSCALEBGHEIGHT = 0;
    int TOP_COIN_X = 0;
    int TOP_COIN_Y = 0;
    int TOP_COIN_WIDTH = 0;
    int TOP_COIN_HEIGHT = 0;

    // The store keys of the installed version and its patch number.
    std::string USERDATA_KEY_STR_LOCAL_BIG_VERSION;
    std::string USERDATA_KEY_STR_LOCAL_SMALL_VERSION;

    bool NEED_UPDATE = false;
    std::string CONFIG_VERSION_TEST_URL;
    std::string CONFIG_VERSION_URL;
    std::string CONFIG_PATCHES_URL;
    std::string CONFIG_THEME_VERSION_URL;
    std::string CONFIG_VIDEO_URL;
    std::string CONFIG_PHOTO_URL;
    std::string CONFIG_NOTICE_URL;
    std::string CONFIG_APPSTORE_URL;

    // The Android store's page of apps, for a package that has no link of its own.
    std::string androidStoreUrl;
    // The App Store's rating page; empty, the rate button only closes its window.
    std::string rateUrl;
    std::string supportEmail;
    // Base64 of the X.509 form of the store's RSA key, and of the publisher's Ed25519 key. Empty, nothing
    // verifies.
    std::string publicKey;
    std::string patchPublicKey;
};

}  // namespace app
