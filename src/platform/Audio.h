// Music and sound effects. Without an audio device everything here works, in silence.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Files;

class Audio {
public:
    enum class Output { Device, Silent };
    using Handle = int;

    Audio(const Files& files, Output output);
    ~Audio();

    // A file that cannot be found or decoded is a fault that names it.
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    Handle playEffect(const std::string& path, bool loop);
    // Decodes these effects on the side, in that order, so that their first plays start at once. Nothing is
    // told of one that cannot be found or decoded until it plays.
    void prepareEffects(const std::vector<std::string>& paths);
    // Does nothing when that play has ended already.
    void stopEffect(Handle handle);

    // Holds and releases everything that plays, while the game is in the background.
    void setPaused(bool paused);
    // Stops everything and forgets the decoded effects, which a patch may have replaced.
    void purge();

    // Told the path of every piece of music and every effect that starts.
    void setObserver(std::function<void(const std::string& path)> observer);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
