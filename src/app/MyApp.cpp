/*
 * Prepares what the managers rely on before they are made: the patch folder, then the search
 * paths, the configuration and the Android package's details. All of it runs anew on each restart,
 * with the same overrides.
 */
#include "app/MyApp.h"

#include <array>

#include "app/GameStart.h"
#include "app/bridge/android/KelvoryUtils.h"
#include "app/update/PatchFolder.h"
#include "app/utils/string_util.h"
#include "app/utils/userdata_util.h"
#include "engine/scene/Director.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app {
namespace {

// Each goes to the front, so the last is searched first.
void addSearchPaths() {
    platform::Files& files = platform::System::get().files();
    const std::string patches = files.writablePath() + kHotPatchFolder;
    // The order of search becomes the patch folder, its res, src and src/app, and then the
    // packaged res, src and src/app, so a patched file hides the packaged one.
    for (const std::string& root : {std::string(), patches}) {
        for (const char* folder : {"src/app", "src", "res"}) files.addSearchPath(root + folder);
    }
    files.addSearchPath(patches);
}

}  // namespace

void MyApp::run() {
    // A kill may have cut the installing of a patch short, whether or not updates are on now.
    PatchFolder::folder().settle();
    // Before anything is read through the search paths, a patched configuration included.
    PatchFolder::setAsideIfForAnotherPackage();
    addSearchPaths();
    modules_.require("config");
    // After the general module, so that the platform's values overwrite it.
    loadcfg();
    PatchFolder::storeNumber();
    savePackageInfo();

    engine::Director& director = engine::Director::get();
    director.setFrameInterval(1.0 / 60);
    director.setContentScaleFactor(1);
    GameStart::startup();
}

void MyApp::loadcfg() {
    const platform::Target target = platform::System::get().target();
    modules_.require(target == platform::Target::Mac
                         ? "config_common"
                         : fmt::format("config_{}", platform::targetName(target)));
    // Applied last, since a later assignment overwrites an earlier one.
    for (const std::string& assignment : overrides_) modules_.set(assignment);
}

void MyApp::savePackageInfo() {
    if (platform::System::get().target() != platform::Target::Android) return;

    if (const auto info = android::KelvoryUtils::get_package_name()) {
        platform::log("MyApp: package {}", *info);
        static constexpr std::array<std::string_view, 4> kKeys{"android_package_name", kAndroidPackageUrlKey,
                                                               "android_decive_name", "android_game_host"};
        // Fields go to keys by position: `a@@@b` fills the first two keys and leaves the others as
        // the store has them, and a fifth field is dropped.
        const std::vector<std::string> fields = string_util::split(*info, "@@@");
        for (std::size_t i = 0; i < fields.size() && i < kKeys.size(); ++i) {
            userdata_util::save_str(kKeys[i], fields[i]);
        }
    }

    const std::string folder = android::KelvoryUtils::getExternalFilesDir();
    const std::string plugin = android::KelvoryUtils::getOpenPluginName();
    // Without a plugin the key keeps its earlier value.
    if (!plugin.empty()) userdata_util::save_str("android_default_plugin", folder + "/" + plugin);
}

}  // namespace app
