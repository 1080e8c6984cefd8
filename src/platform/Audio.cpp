#include "platform/Audio.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {
namespace {

// The rate of the packaged sounds, so that loading one resamples nothing.
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// 23 ms: short enough for a click to feel immediate, long enough not to run dry on a busy machine.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a page of complaints, which would bury the one line that matters. Whether
// ALSA is there at all is up to the build of SDL.
void silenceAlsa() {
    using Handler = decltype(&ignoreComplaint);
    const auto setHandler =
        reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreComplaint);
}

// Effects are decoded whole, once: a few seconds of one take up to 5 ms. Those said to be due are decoded on
// a thread of their own, so that their first play need not take that time out of a frame.
class Effects {
public:
    ~Effects() { stop(); }

    // In that order, those that nobody has decoded yet.
    void prepare(const std::vector<std::string>& files) {
        const std::lock_guard lock(mutex_);
        due_.insert(due_.end(), files.begin(), files.end());
        if (!worker_.joinable()) worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
        changed_.notify_all();
    }

    // Null when it cannot be decoded. Waits while the thread is decoding it.
    Mix_Chunk* get(const std::string& file) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !decoding_.contains(file); });
        if (const auto known = decoded_.find(file); known != decoded_.end()) return known->second.get();
        std::erase(due_, file);
        decoding_.insert(file);
        lock.unlock();
        Effect effect = decode(file);
        lock.lock();
        decoding_.erase(file);
        changed_.notify_all();
        return effect ? decoded_.emplace(file, std::move(effect)).first->second.get() : nullptr;
    }

    // Freeing an effect also stops it.
    void clear() {
        std::unique_lock lock(mutex_);
        due_.clear();
        changed_.wait(lock, [&] { return decoding_.empty(); });
        decoded_.clear();
    }

    void stop() {
        if (worker_.joinable()) {
            worker_.request_stop();
            worker_.join();
        }
        clear();
    }

private:
    static Effect decode(const std::string& file) {
        // The mixer says nothing of decoding two at once.
        static std::mutex oneAtATime;
        const std::lock_guard turn(oneAtATime);
        // Left to close the file itself, the mixer forgets to when it does not know the format.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromFile(file.c_str(), "rb"),
                                                                        SDL_RWclose);
        return {Mix_LoadWAV_RW(source.get(), 0), Mix_FreeChunk};
    }

    // One that fails here is tried again when it plays, where its failure is told.
    void work(const std::stop_token& stop) {
        // SDL keeps its messages of failure for each thread, and frees them only for threads of its own.
        struct ForgetMessages {
            ~ForgetMessages() { SDL_TLSCleanup(); }
        } const forget;
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, stop, [&] { return !due_.empty(); }) && !stop.stop_requested()) {
            const std::string file = due_.front();
            due_.pop_front();
            if (decoded_.contains(file) || decoding_.contains(file)) continue;
            decoding_.insert(file);
            lock.unlock();
            Effect effect = decode(file);
            lock.lock();
            decoding_.erase(file);
            if (effect) decoded_.emplace(file, std::move(effect));
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::string> due_;
    std::set<std::string> decoding_;
    std::map<std::string, Effect> decoded_;
    std::jthread worker_;
};

// An open audio device with what plays on it.
class Mixer {
public:
    // Null when there is no device.
    static std::unique_ptr<Mixer> open(std::string& failure) {
        silenceAlsa();
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // The mixer stamps a pause with SDL's clock and takes a stamp of 0 for no pause at all, so a pause in
        // the clock's first millisecond would let the sound play on in the background. Waiting that one
        // millisecond out here, before anything can play, makes every pause hold.
        while (started && SDL_GetTicks() == 0) SDL_Delay(1);
        if (started &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0) {
            Mix_AllocateChannels(kChannels);
            return std::make_unique<Mixer>();
        }
        failure = SDL_GetError();
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    ~Mixer() {
        purge();
        effects_.stop();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& file, bool loop) {
        music_.reset(Mix_LoadMUS(file.c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), loop ? kForever : 1) != 0) return false;
        if (paused_) Mix_PauseMusic();
        return true;
    }

    void stopMusic() { music_.reset(); }

    void prepareEffects(const std::vector<std::string>& files) { effects_.prepare(files); }

    bool playEffect(const std::string& file, bool loop, Audio::Handle handle) {
        Mix_Chunk* const effect = effects_.get(file);
        if (!effect) return false;
        const int channel = channelForNewEffect();
        handles_[channel] = handle;
        Mix_PlayChannel(channel, effect, loop ? kForever : 0);
        if (paused_) Mix_Pause(channel);
        return true;
    }

    void stopEffect(Audio::Handle handle) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (handles_[channel] == handle) Mix_HaltChannel(channel);
        }
    }

    void setPaused(bool paused) {
        paused_ = paused;
        if (paused) {
            Mix_PauseMusic();
            Mix_Pause(kAllChannels);
        } else {
            Mix_ResumeMusic();
            Mix_Resume(kAllChannels);
        }
    }

    // Freeing a sound also stops it.
    void purge() {
        music_.reset();
        effects_.clear();
    }

private:
    // A free channel, or else the one that has played longest.
    int channelForNewEffect() const {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_Playing(channel) == 0) return channel;
        }
        return static_cast<int>(std::min_element(handles_.begin(), handles_.end()) - handles_.begin());
    }

    Music music_{nullptr, Mix_FreeMusic};
    Effects effects_;
    // The play that each channel was given last.
    std::array<Audio::Handle, kChannels> handles_{};
    bool paused_ = false;
};

}  // namespace

struct Audio::Impl {
    const Files& files;
    // Null when silent.
    std::unique_ptr<Mixer> mixer;
    std::function<void(const std::string&)> observer;
    Handle lastHandle = 0;
    // Logged when the first sound goes unheard, so that a start that fails says only why it did.
    std::string deviceFailure;

    template <class PlayFile>
    void start(const std::string& path, PlayFile playFile) {
        if (!deviceFailure.empty()) {
            log("No audio device ({}); the game plays in silence", std::exchange(deviceFailure, {}));
        }
        const std::optional<std::string> file = files.find(path);
        if (!file) return fault("Cannot find the sound {}", path);
        if (mixer && !playFile(*file)) return fault("Cannot play the sound {}: {}", path, Mix_GetError());
        if (observer) observer(path);
    }
};

Audio::Audio(const Files& files, Output output) : impl_(std::make_unique<Impl>(Impl{files})) {
    if (output == Output::Device) impl_->mixer = Mixer::open(impl_->deviceFailure);
}

Audio::~Audio() = default;

void Audio::playMusic(const std::string& path, bool loop) {
    stopMusic();
    impl_->start(path, [&](const std::string& file) { return impl_->mixer->playMusic(file, loop); });
}

void Audio::stopMusic() {
    if (impl_->mixer) impl_->mixer->stopMusic();
}

Audio::Handle Audio::playEffect(const std::string& path, bool loop) {
    const Handle handle = ++impl_->lastHandle;
    impl_->start(path, [&](const std::string& file) { return impl_->mixer->playEffect(file, loop, handle); });
    return handle;
}

void Audio::prepareEffects(const std::vector<std::string>& paths) {
    if (!impl_->mixer) return;
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        if (const std::optional<std::string> file = impl_->files.find(path)) files.push_back(*file);
    }
    impl_->mixer->prepareEffects(files);
}

void Audio::stopEffect(Handle handle) {
    if (impl_->mixer) impl_->mixer->stopEffect(handle);
}

void Audio::setPaused(bool paused) {
    if (impl_->mixer) impl_->mixer->setPaused(paused);
}

void Audio::purge() {
    if (impl_->mixer) impl_->mixer->purge();
}

void Audio::setObserver(std::function<void(const std::string& path)> observer) {
    impl_->observer = std::move(observer);
}

}  // namespace platform
