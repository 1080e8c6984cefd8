// The audio manager: plays music and effects as far as the two switches of the settings allow.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace app {

class music_util {
public:
    music_util();

    void playMusic(std::string_view path, bool loop);
    // The handle of the play; none while sounds are off, or for Sound::None.
    std::optional<int> playSound(std::string_view path, bool loop = false);

    bool isMusicOn() const { return musicOn_; }
    bool isSoundOn() const { return soundOn_; }
    // Switching the music on plays nothing: the caller knows which piece is due.
    void setMusic(bool on);
    void setSound(bool on);

private:
    bool soundOn_ = true;
    bool musicOn_ = true;
    // Each effect's last play, which on Android its next one cuts short.
    std::map<std::string, int> soundHandles;
};

}  // namespace app
