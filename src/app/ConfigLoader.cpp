/*
 * Turns configuration text into typed values in a GlobalTable. `require` finds the files that a
 * module name can stand for and uses the first that loads, while `set` takes a single NAME=VALUE.
 * Both end in `assign`, which looks the name up in one table of pointers and lets the pointer's
 * type decide which JSON value suits. Later assignments overwrite earlier ones, so the order of
 * calls decides which value stands.
 */
#include "app/ConfigLoader.h"

#include <algorithm>
#include <array>
#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/utils/string_util.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app {
namespace {

using nlohmann::json;
using platform::StartError;
using Setting = std::variant<bool*, int*, std::string*>;

constexpr const char* kRequire = "require";
// JSON, compression and sockets are compiled in, so these need no file.
constexpr std::array kBuiltInModules{"cjson", "zlib", "socket", "socket.core"};

// The variant's type is the setting's type, and its pointer leads into `global`, so it is valid
// only as long as that table lives. A new setting needs an entry here before a module can name it.
// The prefix tells equal names apart: DEBUG is the number in Config, Global.DEBUG the flag in
// GlobalTable.
Setting settingNamed(GlobalTable& global, const std::string& name) {
    Config& config = global.config;
    const std::map<std::string_view, Setting> settings{
        {"DEBUG", &config.DEBUG},
        {"DEBUG_FPS", &config.DEBUG_FPS},
        {"DEBUG_MEM", &config.DEBUG_MEM},
        {"LOAD_DEPRECATED_API", &config.LOAD_DEPRECATED_API},
        {"LOAD_SHORTCODES_API", &config.LOAD_SHORTCODES_API},
        {"CONFIG_SCREEN_ORIENTATION", &config.CONFIG_SCREEN_ORIENTATION},
        {"CONFIG_SCREEN_WIDTH", &config.CONFIG_SCREEN_WIDTH},
        {"CONFIG_SCREEN_HEIGHT", &config.CONFIG_SCREEN_HEIGHT},
        {"CONFIG_SCREEN_AUTOSCALE", &config.CONFIG_SCREEN_AUTOSCALE},
        {"CONST_CONFIG_SCREEN_WIDTH", &config.CONST_CONFIG_SCREEN_WIDTH},
        {"CONST_CONFIG_SCREEN_HEIGHT", &config.CONST_CONFIG_SCREEN_HEIGHT},
        {"CONSTSCALEBGWIDTH", &config.CONSTSCALEBGWIDTH},
        {"CONSTSCALEBGHEIGHT", &config.CONSTSCALEBGHEIGHT},
        {"TOP_COIN_X", &config.TOP_COIN_X},
        {"TOP_COIN_Y", &config.TOP_COIN_Y},
        {"TOP_COIN_WIDTH", &config.TOP_COIN_WIDTH},
        {"TOP_COIN_HEIGHT", &config.TOP_COIN_HEIGHT},
        {"USERDATA_KEY_STR_LOCAL_BIG_VERSION", &config.USERDATA_KEY_STR_LOCAL_BIG_VERSION},
        {"USERDATA_KEY_STR_LOCAL_SMALL_VERSION", &config.USERDATA_KEY_STR_LOCAL_SMALL_VERSION},
        {"NEED_UPDATE", &config.NEED_UPDATE},
        {"CONFIG_VERSION_TEST_URL", &config.CONFIG_VERSION_TEST_URL},
        {"CONFIG_VERSION_URL", &config.CONFIG_VERSION_URL},
        {"CONFIG_PATCHES_URL", &config.CONFIG_PATCHES_URL},
        {"CONFIG_THEME_VERSION_URL", &config.CONFIG_THEME_VERSION_URL},
        {"CONFIG_VIDEO_URL", &config.CONFIG_VIDEO_URL},
        {"CONFIG_PHOTO_URL", &config.CONFIG_PHOTO_URL},
        {"CONFIG_NOTICE_URL", &config.CONFIG_NOTICE_URL},
        {"CONFIG_APPSTORE_URL", &config.CONFIG_APPSTORE_URL},
        {"androidStoreUrl", &config.androidStoreUrl},
        {"rateUrl", &config.rateUrl},
        {"supportEmail", &config.supportEmail},
        {"publicKey", &config.publicKey},
        {"patchPublicKey", &config.patchPublicKey},
        {"Global.DEBUG", &global.DEBUG},
        {"Global.SERVER_TEST", &global.SERVER_TEST},
        {"Global.SHOW_USERSTRATEGY_DEBUG", &global.SHOW_USERSTRATEGY_DEBUG},
        {"Global.LEVEL_DEBUG", &global.LEVEL_DEBUG},
        {"Global.TEST_CAMPAIGN", &global.TEST_CAMPAIGN},
    };
    const auto found = settings.find(name);
    if (found == settings.end()) throw StartError(fmt::format("there is no setting named {}", name));
    return found->second;
}

// Converts nothing: 1 does not suit a flag, nor 800.0 a whole number, since the JSON library holds
// it as floating point. A value of the wrong type leaves the setting as it was.
void assign(GlobalTable& global, const std::string& name, const json& value) {
    const Setting setting = settingNamed(global, name);
    if (auto* const* flag = std::get_if<bool*>(&setting)) {
        if (!value.is_boolean()) throw StartError(fmt::format("{} must be true or false", name));
        **flag = value.get<bool>();
    } else if (auto* const* number = std::get_if<int*>(&setting)) {
        if (!value.is_number_integer()) throw StartError(fmt::format("{} must be a whole number", name));
        **number = value.get<int>();
    } else {
        if (!value.is_string()) throw StartError(fmt::format("{} must be a text", name));
        *std::get<std::string*>(setting) = value.get<std::string>();
    }
}

// Every copy of a module's file, the one that takes precedence first.
std::vector<std::string> copiesOf(const std::string& module) {
    const platform::Files& files = platform::System::get().files();
    const std::string patches = files.writablePath() + kHotPatchFolder;
    const std::string file = string_util::replaceAll(module, ".", "/") + ".json";
    const std::array<std::string, 6> prefixes{"",      "src/",           "src/app/",
                                              patches, patches + "src/", patches + "src/app/"};
    // The first prefix under which the file exists decides. The module `a.b` is looked for as
    // a/b.json, then as src/a/b.json, and so on.
    for (const std::string& prefix : prefixes) {
        if (files.exists(prefix + file)) return files.findAll(prefix + file);
    }
    return {};
}

}  // namespace

bool ConfigLoader::require(const std::string& module) {
    if (loaded_.contains(module) || std::ranges::count(kBuiltInModules, module) > 0) return true;
    const std::vector<std::string> copies = copiesOf(module);
    if (copies.empty()) {
        platform::log("[ERROR] Can't load '{}'", module);
        return false;
    }

    // Noted before loading, so that modules which require each other come to an end: the inner
    // call finds the name and returns true.
    loaded_.insert(module);
    std::string problem;
    for (const std::string& path : copies) {
        try {
            loadFile(path);
            return true;
        } catch (const StartError& error) {
            problem = fmt::format("{}: {}", path, error.what());
            platform::log("[ERROR] {}", problem);
        }
    }
    // Reached only when no copy loaded; the text names the last one tried.
    throw StartError(problem + ". Install the game again.");
}

void ConfigLoader::loadFile(const std::string& path) {
    // With exceptions turned off, malformed text yields a discarded value, which is no object. A
    // file that can't be read counts as empty text and ends in the same error.
    json values = json::parse(platform::System::get().files().read(path).value_or(""), nullptr, false);
    if (!values.is_object()) throw StartError("it is not a JSON object");
    const json first = values.value(kRequire, json());
    // Taken out, or the loops below would look for a setting of that name.
    values.erase(kRequire);

    // A module counts whole or not at all.
    GlobalTable trial;
    // A wrong name or type throws here, before the required module is loaded or `global_` is
    // touched.
    for (const auto& entry : values.items()) assign(trial, entry.key(), entry.value());

    // Comes before the real assignment, so this module's values win: if the required one sets
    // DEBUG to 1 and this one to 2, 2 stands.
    if (first.is_string()) require(first.get<std::string>());
    for (const auto& entry : values.items()) assign(global_, entry.key(), entry.value());
}

void ConfigLoader::set(const std::string& assignment) {
    // Only the first sign divides, so a value may contain more of them: `publicKey=AB==` gives the
    // text `AB==`.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) throw StartError("write it as NAME=VALUE");
    const std::string name = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);
    const bool isText = std::holds_alternative<std::string*>(settingNamed(global_, name));
    // Texts are taken as they are, without quotes. The rest is read as JSON: `DEBUG=2` gives a
    // number, `DEBUG=abc` a discarded value that `assign` rejects.
    assign(global_, name, isText ? json(value) : json::parse(value, nullptr, false));
}

}  // namespace app
