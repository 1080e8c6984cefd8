// One sitting, by taps alone, from a first start to the window after the last level.
#include <algorithm>
#include <map>

#include <malloc.h>

#include "app/rules/Reward.h"
#include "app/utils/string_util.h"
#include "engine/render/Painter.h"
#include "play/whole/Ledger.h"
#include "play/whole/WholeGameTest.h"

namespace {

using app::ITEM_TYPE::BRUSH;
using app::ITEM_TYPE::FILL;
using app::ITEM_TYPE::HINT;

constexpr int kLastLevel = 1000;
// An unoptimised or a sanitized build goes only a little past the last lesson and the first adverts.
#ifdef NDEBUG
constexpr int kLevels = kLastLevel;
#else
constexpr int kLevels = 60;
#endif

struct Item {
    int id;
    const char* button;
    int lessonLevel;
};
constexpr std::array<Item, 3> kItems{{{HINT, "GameWnd/Button_Hint", 3},
                                      {BRUSH, "GameWnd/Button_Brush", 11},
                                      {FILL, "GameWnd/Button_Fill", 21}}};

// Long enough for an item to act, a pop-up to open or close, and a video to be judged.
constexpr double kMoment = 1.1;
// Long enough for every toast, tip and spark to have gone.
constexpr double kCalm = 4;

// What the game holds while a fresh board waits for its first tap.
struct Footprint {
    // Allocated and not freed, by the game and its libraries. Unlike the resident size, this does not depend
    // on what the allocator has handed back or on what else the machine is doing.
    std::size_t heapBytes = 0;
    // Of every texture that is held, also those that no frame of the test happened to draw.
    std::size_t textureBytes = 0;
    // Without the board's own, which go by the length of the word.
    std::size_t nodes = 0;
    std::size_t actions = 0;
    std::size_t jobs = 0;
};

std::size_t countNodes(const engine::Node& node) {
    if (node.name() == "Panel_Map1" || node.name() == "Panel_Map2" || node.name() == "Panel_Cards") return 0;
    std::size_t count = 1;
    for (const engine::Node* child : node.children()) count += countNodes(*child);
    return count;
}

class Playthrough : public WholeGameTest, public testing::WithParamInterface<std::size_t> {
public:
    static std::string nameOf(const testing::TestParamInfo<ParamType>& info) {
        return std::string(platform::targetName(kPlatforms.at(info.param)));
    }

protected:
    Player player() { return Player(drive()); }

    void playTutorial(Ledger& ledger) {
        ASSERT_TRUE(drive().waitUntil([&] { return shows("StartHand"); }, 10));
        drive().tap("StartHand/Button_Level");
        for (int level = 1; level <= 2; ++level) {
            player().followLesson();
            ledger.collectReward(level);
            player().closeSuccessPanel();
            player().clearTheWay();
        }
    }

    void playLevel(int level, Ledger& ledger) {
        for (const Item& item : kItems) {
            // The way to this level led through the lesson.
            if (level == item.lessonLevel) ledger.payForItem(item.id);
            if (level > item.lessonLevel && oneIn(15)) useItem(item, ledger);
        }
        if (oneIn(10)) player().guess(player().nonWord());
        if (oneIn(5)) player().guess(player().wrongWord());
        if (oneIn(25)) runOutOfGuesses(ledger);
        checkBooks(ledger);

        player().solve();
        ledger.collectReward(level);
        if (shows("SuccessPanel/Button_watch") && oneIn(3)) {
            drive().tap("SuccessPanel/Button_watch");
            ledger.collectReward(level);
            drive().wait(kMoment);
        } else {
            player().closeSuccessPanel();
        }
        player().clearTheWay();
    }

    void useItem(const Item& item, Ledger& ledger) {
        if (!drive().node(item.button).takesTouches() || !ledger.payForItem(item.id)) return;
        drive().tap(item.button);
        for (std::size_t slot = 1; shows("FillMask") && slot <= player().answer().size(); ++slot) {
            const std::string box = fmt::format("FillMask/Box{}", slot);
            if (shows(box)) drive().tap(box);
        }
        drive().wait(kMoment);
    }

    // Buys some revives, and may in the end give up and try the next answer.
    void runOutOfGuesses(Ledger& ledger) {
        for (int number = 1;; ++number) {
            player().runOutOfGuesses();
            if (oneIn(4) || !ledger.payForRevive(number)) break;
            tapAndWait("GameReviveWnd/Button_Continue");
            if (oneIn(3)) return;
        }
        tapAndWait("GameReviveWnd/Button_Close");
        if (isOpen("InspiringADBonusWnd")) tapAndWait("InspiringADBonusWnd/Button_close");
        tapAndWait("GameFailedWnd/Button_Retry");
    }

    void checkBooks(const Ledger& ledger) {
        EXPECT_THAT(drive().takeFaults(), testing::IsEmpty());
        EXPECT_EQ(coins(), ledger.coins());
        EXPECT_EQ(textOf("GameWnd/Text_Coin"), app::string_util::numToStr(ledger.coins()));
        for (const auto& [id, count] : ledger.stock())
            EXPECT_EQ(storedInt(fmt::format("item_{}", id)), count) << id;
    }

    // Otherwise the test's own records would be what grows.
    void forgetThePast() {
        drive().takeCalls();
        drive().takeSounds();
        trimLog();
    }

    Footprint measure() {
        drive().wait(kCalm);
        // Reading the picture makes the graphics driver finish, and let go of the textures of earlier ones.
        drive().game().director().draw();
        drive().game().director().painter().readPixels();
        forgetThePast();
        const driver::Stats stats = drive().stats();
        const auto heap = mallinfo2();
        const Footprint now{heap.uordblks + heap.hblkhd, stats.textureBytes, countNodes(drive().scene()),
                            stats.actions, stats.jobs};
        std::cout << fmt::format("Level {}: {} KB, textures {} KB, {} nodes, {} actions, {} jobs, {} coins\n",
                                 player().level(), now.heapBytes / 1024, now.textureBytes / 1024, now.nodes,
                                 now.actions, now.jobs, coins());
        return now;
    }

private:
    void tapAndWait(const std::string& path) {
        drive().tap(path);
        drive().wait(kMoment);
    }
};

TEST_P(Playthrough, EveryLevelCanBeWonAndNoCoinOrMemoryIsLost) {
    const int levels = std::min(setting("QUEMBRY_LEVELS", kLevels), kLastLevel);
    prepare(kPlatforms.at(GetParam()), static_cast<int>(GetParam()));
    boot();
    Ledger ledger(drive().game().system().files());
    playTutorial(ledger);

    std::map<int, Footprint> footprints;
    for (int level = 3; level <= levels && !HasFailure(); ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        ASSERT_EQ(player().level(), level);
        // Recording a frame makes its glyphs, which a player's game would hold as well.
        drive().stats();
        if (level % 100 == 0) footprints[level] = measure();
        playLevel(level, ledger);
        forgetThePast();
    }
    if (levels < kLastLevel || HasFailure()) return;

    awaitWindow("GameAllCompleteWnd");
    checkBooks(ledger);
    const Footprint& early = footprints.at(100);
    const Footprint& late = footprints.at(kLastLevel);
    EXPECT_LE(late.heapBytes, early.heapBytes + early.heapBytes / 10);
    EXPECT_LE(late.textureBytes, early.textureBytes + early.textureBytes / 10);
    EXPECT_LE(late.nodes, early.nodes);
    EXPECT_LE(late.actions, early.actions);
    EXPECT_LE(late.jobs, early.jobs);
}

INSTANTIATE_TEST_SUITE_P(, Playthrough, testing::Range<std::size_t>(0, 3), Playthrough::nameOf);

}  // namespace
