/*
 * Tests the audio through the real SDL_mixer, whose own counters show what is playing or paused.
 * The open() helper starts a System under a chosen SDL driver, and an observer notes each sound
 * that the audio reports as played. Log lines and faults are captured, so the tests can also tell
 * silence from failure.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/Audio.h"
#include "platform/System.h"
#include "support/LogCapture.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kEffect = "res/music/Tova_hit.mp3";
constexpr const char* kMusic = "res/music/Tova_bgm.mp3";

int effectsPlaying() {
    // Channel -1 makes SDL_mixer count over all channels, and paused ones count as playing.
    return Mix_Playing(-1);
}

class Sound : public testing::Test {
protected:
    Audio& open(const char* driver, Audio::Output output = Audio::Output::Device) {
        // Set only until open() returns, so the driver is chosen while the System is being built.
        const ScopedVariable variable("SDL_AUDIODRIVER", driver);
        Audio& audio = system_.emplace(SystemOptions{.writablePath = data_.path(), .audio = output}).audio();
        audio.setObserver([this](const std::string& path) { played_.push_back(path); });
        return audio;
    }

    LogCapture log_;
    const TempFolder data_;
    std::vector<std::string> played_;
    // Declared last and so destroyed first: the observer writes to played_, which must outlive the
    // audio.
    std::optional<System> system_;
};

TEST_F(Sound, WithoutADeviceTheGamePlaysOnInSilence) {
    Audio& audio = open("absent");
    audio.playMusic(kMusic, true);
    audio.stopEffect(audio.playEffect(kEffect, false));
    audio.setPaused(true);
    audio.purge();
    // Sounds are reported as played even without a device, so whatever follows them goes on as
    // usual.
    EXPECT_THAT(played_, ElementsAre(kMusic, kEffect));
    EXPECT_THAT(log_.lines, ElementsAre(HasSubstr("silence")));
    EXPECT_THAT(log_.faults, ElementsAre());
}

TEST_F(Sound, AMissingOrBrokenFileIsAFaultThatNamesIt) {
    // Even silent output notices a missing file. The next open() replaces this System, while the
    // log keeps its fault.
    open("dummy", Audio::Output::Silent).playEffect("missing.mp3", false);
    Audio& audio = open("dummy");
    const std::string broken = data_.write("broken.wav", "no sound");
    audio.playEffect(broken, false);
    audio.playMusic(broken, true);
    EXPECT_THAT(log_.faults, ElementsAre(HasSubstr("missing.mp3"), HasSubstr(broken), HasSubstr(broken)));
    EXPECT_THAT(played_, ElementsAre());
}

// They are decoded on the side; a play, a purge or the end of the audio may come at any point of it.
TEST_F(Sound, EffectsDecodedOnTheSidePlayAsAnyOtherAndABrokenOneIsStillTold) {
    Audio& audio = open("dummy");
    const std::string broken = data_.write("broken.wav", "no sound");
    audio.prepareEffects({kEffect, broken, "missing.mp3"});
    audio.purge();
    audio.prepareEffects({broken, kEffect});
    audio.playEffect(kEffect, true);
    EXPECT_EQ(effectsPlaying(), 1);
    audio.playEffect(broken, false);
    // The broken file was prepared twice and played once, and just one fault is told. The missing
    // file, prepared but never played, gives none.
    EXPECT_THAT(log_.faults, ElementsAre(HasSubstr(broken)));
    EXPECT_THAT(played_, ElementsAre(kEffect));
    audio.prepareEffects({kMusic});
    // Ends the audio right after a file was handed over, when its decoding may still be going on.
    system_.reset();
}

TEST_F(Sound, AnOldHandleDoesNotCutANewerEffectShort) {
    Audio& audio = open("dummy");
    const Audio::Handle old = audio.playEffect(kEffect, true);
    audio.stopEffect(old);
    EXPECT_EQ(effectsPlaying(), 0);
    audio.playEffect(kEffect, true);
    // The stopped effect left its channel free for the second one, so a handle that named no more
    // than a channel could stop the wrong effect.
    audio.stopEffect(old);
    EXPECT_EQ(effectsPlaying(), 1);
}

TEST_F(Sound, TheNewestEffectIsHeardWhenEveryChannelIsTaken) {
    Audio& audio = open("dummy");
    for (int count = 0; count < 100; ++count) audio.playEffect(kEffect, true);
    const int all = effectsPlaying();
    audio.stopEffect(audio.playEffect(kEffect, true));
    // Had the newest effect been dropped, stopping it would change nothing and the count would
    // stay at its full value.
    EXPECT_EQ(effectsPlaying(), all - 1);
}

// On a quick machine the first pause here comes within the millisecond after the device opens.
TEST_F(Sound, NothingIsHeardInTheBackgroundOrLeftOverFromARestart) {
    Audio& audio = open("dummy");
    audio.playEffect(kEffect, true);
    audio.setPaused(true);
    audio.playMusic(kMusic, true);
    audio.playEffect(kEffect, true);
    EXPECT_TRUE(Mix_PausedMusic());
    // One effect began before the pause and one during it, and both must be held. The music above
    // was also started during the pause.
    EXPECT_EQ(Mix_Paused(-1), 2);

    audio.setPaused(false);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    EXPECT_EQ(Mix_Paused(-1), 0);

    audio.purge();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(effectsPlaying(), 0);
}

}  // namespace
}  // namespace platform
