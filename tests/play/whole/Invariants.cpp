/*
 * Judges one still moment of the game from the raw values in the store, the list of pending jobs
 * and the live tree of nodes. The rules run from the general to the particular: first those for
 * any scene, then those for the game scene, and last those for a main screen with no pop-up over
 * it. Each early return therefore skips checks whose ground is missing. Nearly all are EXPECTs, so
 * one call can report several broken rules.
 */
#include "play/whole/Invariants.h"

#include <gmock/gmock.h>

#include "app/Global.h"
#include "app/base/GameScene.h"
#include "app/base/Role.h"
#include "app/define/Layers.h"
#include "app/define/WndName.h"
#include "app/manager/SchedulerManager.h"
#include "app/ui/ChallengeKeys.h"
#include "app/ui/LevelKeys.h"
#include "app/utils/string_util.h"
#include "engine/scene/Label.h"

namespace {

using app::Global;
using driver::Driver;
using engine::Node;
using namespace app::ITEM_TYPE;
using namespace app::WND_NAME;

// Twice what the busiest screen needs, so only jobs that are left behind get there.
constexpr std::size_t kMostJobs = 10;

// Straight from the store, since the game's own readers may hide a value that makes no sense.
std::int64_t stored(Driver& driver, std::string_view key) {
    // A key that was never written counts as 0. A value of another type makes std::get throw
    // instead of passing for a number.
    return std::get<std::int64_t>(driver.store().get(key).value_or(std::int64_t{0}));
}

std::int64_t stockOf(Driver& driver, int item) {
    return stored(driver, fmt::format("item_{}", item));
}

// A missing node and one that is no label both read as "nothing", so the comparison fails with a
// readable text and no null pointer is followed.
std::string shownAt(const Driver& driver, const std::string& path) {
    const auto* label = dynamic_cast<const engine::Label*>(driver.find(path));
    return label != nullptr ? label->text() : "nothing";
}

void checkSaves(Driver& driver) {
    for (const auto key : {app::profile_key::kCoin, app::level_key::kGuess, app::challenge_key::kGuess}) {
        EXPECT_GE(stored(driver, key), 0) << key;
    }
    for (const int item : {HINT, FILL, BRUSH}) EXPECT_GE(stockOf(driver, item), 0) << "item " << item;
}

// While the scene or the blur has an action, the blur is about to change or is fading.
void checkBlurIsGone(const Node& scene) {
    if (scene.actionCount() > 0) return;
    for (const Node* blur : scene.childByTag(app::MAINUI_LAYER_UP)->children()) {
        EXPECT_GT(blur->actionCount(), 0U) << "the blur has outlived its pop-ups";
    }
}

void checkCounters(Driver& driver, const std::string& screen) {
    EXPECT_EQ(shownAt(driver, screen + "/Text_Coin"),
              app::string_util::numToStr(stored(driver, app::profile_key::kCoin)));
    // The lobby is held to its coins alone; the labels below belong to the boards.
    if (screen == MAIN_WND) return;

    const auto guesses = screen == CHALLENGE_WND ? app::challenge_key::kGuess : app::level_key::kGuess;
    EXPECT_EQ(shownAt(driver, screen + "/Center/Text_Num"),
              fmt::format("GUESSES:{}", stored(driver, guesses)));
    for (const auto& [item, name] : {std::pair(HINT, "Hint"), {FILL, "Fill"}, {BRUSH, "Brush"}}) {
        const std::string button = fmt::format("{}/Button_{}", screen, name);
        // An absent button and an empty stock are passed over. With 3 hints left, the label must
        // read exactly "3".
        if (driver.find(button) == nullptr || stockOf(driver, item) == 0) continue;
        EXPECT_EQ(shownAt(driver, button + "/Text_Num"), std::to_string(stockOf(driver, item))) << button;
    }
}

}  // namespace

void checkInvariants(Driver& driver) {
    EXPECT_THAT(driver.takeFaults(), testing::IsEmpty());
    checkSaves(driver);
    EXPECT_LE(Global.schedulerMgr->jobCount(), kMostJobs);

    const Node& scene = driver.scene();
    // The layers looked up below are dereferenced at once, so other scenes have to leave here.
    if (scene.name() != app::GameScene::kName) return;
    const std::vector<Node*> screens = scene.childByTag(app::MAINUI_LAYER)->children();
    // An ASSERT, because it returns from this function and so keeps front() away from an empty
    // list.
    ASSERT_EQ(screens.size(), 1U) << "there must be one main screen";
    const std::string& screen = screens.front()->name();
    // This holds both ways: the flag must be set on the challenge's screen and clear on the
    // others.
    EXPECT_EQ(Global.role->isChallenge, screen == CHALLENGE_WND);
    if (screen == MAIN_WND) {
        EXPECT_FALSE(driver.game().director().overlay().hasChildren())
            << "a banner covers the lobby's buttons";
    }

    if (scene.childByTag(app::MSG_LAYER)->hasChildren()) return;
    EXPECT_THAT(driver.windows(), testing::ElementsAre(screen));
    checkBlurIsGone(scene);
    if (screen != CHALLENGE_WORM_WND) checkCounters(driver, screen);
}
