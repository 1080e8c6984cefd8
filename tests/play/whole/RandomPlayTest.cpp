// Random play, on every platform and from every kind of save, with the game's promises checked as it goes.
#include "app/rules/Reward.h"
#include "app/ui/ChallengeKeys.h"
#include "app/ui/LevelKeys.h"
#include "play/whole/Invariants.h"
#include "play/whole/Pathfinder.h"
#include "play/whole/RandomPlayer.h"
#include "play/whole/WholeGameTest.h"

namespace {

using app::ITEM_TYPE::BRUSH;
using app::ITEM_TYPE::FILL;

struct Profile {
    const char* name;
    // 0 is a first start.
    int level;
    int coins;
    // The lessons of the items, the challenge and the worm are still to come.
    bool untaught;
};

// The levels stand just short of something: 10 before the brush lesson at 11, 20 before the fill
// lesson at 21, and 999 before the last level, 1000.
constexpr std::array<Profile, 6> kProfiles{{{"NewPlayer", 0, 0, true},
                                            {"BeforeTheBrushLesson", 10, 100, true},
                                            {"PennilessBeforeTheFillLesson", 20, 0, true},
                                            {"Poor", 29, 45, false},
                                            {"Rich", 498, 100'000, false},
                                            {"NearTheEnd", 999, 500, false}}};

// Counts inputs, not moves: one move may make several or none. QUEMBRY_INPUTS overrides it.
constexpr int kInputs = 500;
// How many moves lie between two of each, on average.
constexpr int kMovesPerWayOn = 80;
constexpr int kMovesPerKill = 500;
constexpr int kMovesPerRecording = 10;
constexpr int kMovesPerDrawing = 1000;

class RandomPlay : public WholeGameTest,
                   public testing::WithParamInterface<std::tuple<std::size_t, std::size_t>> {
public:
    static std::string nameOf(const testing::TestParamInfo<ParamType>& info) {
        return fmt::format("{}_{}", platform::targetName(kPlatforms.at(std::get<0>(info.param))),
                           kProfiles.at(std::get<1>(info.param)).name);
    }

protected:
    // Has to run before launch(), so that the game starts from these values. A first start leaves
    // the store as it is.
    void install(const Profile& profile) {
        if (profile.level == 0) return;
        seedPlayer(profile.level, profile.coins);
        store("WheelCollectDayNum", random.between(1, 7));
        store("WheelCollectRewardStatus", oneIn(2));
        if (!profile.untaught) return;
        // The hint's lesson is not reset, as it comes at level 3 and these saves are past it.
        for (const int item : {BRUSH, FILL}) store(app::level_key::itemTutorial(item), false);
        store(app::challenge_key::kTutorial, false);
        store("tutorial_snake", false);
    }

    // It does not wait for the lobby: the loading screen gets its share of the inputs.
    void launch() {
        // The phone is changed before the start because changePhone() draws a new banner height
        // only while the game is not running.
        RandomPlayer(drive(), random).changePhone();
        drive().start();
    }

    void step(int& inputs) {
        inputs += RandomPlayer(drive(), random).move();
        // A game that has ended is always started again, since the next move needs a running one.
        // Other kills strike at random. One absence in four lasts a day, the others a second.
        if (drive().game().hasEnded() || oneIn(kMovesPerKill)) {
            platform::log("RandomPlay: relaunch");
            kill(oneIn(4) ? kDay : 1);
            launch();
        }
        // Comes after the relaunch, so a fresh start is held to the same rules as a move.
        check();
        if (oneIn(kMovesPerRecording)) drive().stats();
        if (oneIn(kMovesPerDrawing)) drive().game().director().draw();
        // The way on plays the game further, and its taps are not counted as inputs. After a
        // failure it is skipped, so that the first fault stays the one reported.
        if (oneIn(kMovesPerWayOn) && !HasFailure()) checkWayOn();
    }

    void check() {
        checkInvariants(drive());
        EXPECT_GE(storedInt("level"), level_) << "a level was lost";
        // Follows the store even after a loss: a fall from 12 to 11 fails once, and 11 is the mark
        // from then on.
        level_ = storedInt("level");
    }

    void checkWayOn() {
        Pathfinder(drive()).getOn();
        check();
    }

private:
    std::int64_t level_ = 0;
};

TEST_P(RandomPlay, NothingBreaksAndThereIsAlwaysAWayOn) {
    const auto [platform, profile] = GetParam();
    const int wanted = setting("QUEMBRY_INPUTS", kInputs);
    // The number is different for each pair, since the platform stays below the step from one
    // profile to the next.
    prepare(kPlatforms.at(platform), static_cast<int>(platform + kPlatforms.size() * profile + profile));
    install(kProfiles.at(profile));
    launch();

    int inputs = 0;
    while (inputs < wanted && !HasFailure()) step(inputs);
    // However the run went, it must end in a state that can be played on from.
    if (!HasFailure()) checkWayOn();
    std::cout << "Inputs: " << inputs << '\n';
}

// Three platforms with six profiles make 18 tests.
INSTANTIATE_TEST_SUITE_P(, RandomPlay,
                         testing::Combine(testing::Range<std::size_t>(0, 3),
                                          testing::Range<std::size_t>(0, kProfiles.size())),
                         RandomPlay::nameOf);

}  // namespace
