/*
 * Gates music and effects by two switches that are saved in the user data. The constructor goes
 * through the setters, so it also writes the settings back and, with sound on, prepares the
 * effects before the first one plays.
 */
#include "app/utils/music_util.h"

#include <vector>

#include "app/define/Sound.h"
#include "app/utils/userdata_util.h"
#include "platform/System.h"

namespace app {
namespace {

constexpr std::string_view kSoundKey = "Sounds_ON_OFF";
constexpr std::string_view kMusicKey = "Music_ON_OFF";

}  // namespace

music_util::music_util() {
    setSound(userdata_util::get_bool(kSoundKey, true));
    setMusic(userdata_util::get_bool(kMusicKey, true));
}

void music_util::playMusic(std::string_view path, bool loop) {
    // A request made while music is off is not kept, so switching it on later starts nothing.
    if (musicOn_) platform::System::get().audio().playMusic(std::string(path), loop);
}

std::optional<int> music_util::playSound(std::string_view path, bool loop) {
    if (!soundOn_ || path.empty()) return std::nullopt;
    platform::System& system = platform::System::get();
    const std::string file(path);

    const auto earlier = soundHandles.find(file);
    // On Android a repeated effect cuts off its earlier run instead of overlapping it.
    if (system.target() == platform::Target::Android && earlier != soundHandles.end()) {
        system.audio().stopEffect(earlier->second);
    }
    const int handle = system.audio().playEffect(file, loop);
    // Loops are left out, so a later play does not stop them; that takes the returned handle.
    if (!loop) soundHandles[file] = handle;
    return handle;
}

void music_util::setMusic(bool on) {
    musicOn_ = on;
    userdata_util::save_bool(kMusicKey, on);
    if (!on) platform::System::get().audio().stopMusic();
}

void music_util::setSound(bool on) {
    soundOn_ = on;
    userdata_util::save_bool(kSoundKey, on);
    if (on) {
        const std::vector<std::string> effects(Sound::All.begin(), Sound::All.end());
        platform::System::get().audio().prepareEffects(effects);
    }
}

}  // namespace app
