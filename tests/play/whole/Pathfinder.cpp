/*
 * Plays towards the next board by looking at the screen afresh on each turn. If the whole keyboard
 * is within reach it types, otherwise it taps the first known button that is uncovered, and then
 * it lets a little game time pass. It remembers nothing between turns except whether a win has
 * been seen, which is why it can start from any screen. Wins are read from Global.role, while the
 * places to tap come from the node tree. A deadline turns a dead end into an error that lists what
 * was within reach.
 */
#include "play/whole/Pathfinder.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/ranges.h>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/rules/ChallengeStage.h"
#include "app/ui/ChallengeKeys.h"
#include "app/ui/WordCard.h"
#include "app/utils/userdata_util.h"
#include "driver/Player.h"
#include "play/whole/Reach.h"

namespace {

using app::Global;
using engine::Node;

// In game time. The longest honest way, a spinning wheel and then a stage of many rows, takes half of it.
constexpr double kPatience = 90;
// The wait after each turn. With the patience above, that makes about 300 turns at most.
constexpr double kGlance = 0.3;
// The first slot of the input row. That it exists is what tells a begun word from an empty row.
constexpr const char* kFirstTyped = "Panel_Map1/Input1";

// Whatever begins like one of these leads away from a pop-up or towards a board. The first within reach is
// taken.
constexpr std::array kWaysOn{"MainWnd/Button_Level",
                             "TutorialWnd/Button_Continue",
                             "ItemTutorial/Button_",
                             "FillMask/Box",
                             "ChallengeTutorial/Mask",
                             "SuccessPanel/Panel_click",
                             "SuccessPanel/Mask",
                             "GameReviveWnd/Button_Close",
                             "GameFailedWnd/Button_Retry",
                             "GameAllCompleteWnd/Button_Ok",
                             "GameChallengeUnlockWnd/Button_Later",
                             "ChallengeAllCompleteWnd/Button_Ok",
                             "ChallengeRecordWnd/Button_Close",
                             "ChallengeStartWnd/Button_Close",
                             "WormTutorial/Mask",
                             "ChallengeWormWnd/Button_Pause",
                             "ChallengeWormWnd/Button_Collect",
                             "ChallengeWormWnd/Panel_Back",
                             "SettingWnd/Close_Btn",
                             "HowToPlayWnd/Button_Close",
                             "FaqWnd/Button_Close",
                             "QuitWnd/Button_no",
                             "FateWnd/Button_Later",
                             "CommonDialogWnd/Button_ok",
                             "DailyLuckyWheelWnd/close_Btn",
                             "DailyBonusWnd/Close_Btn",
                             "ThemeWnd/Button_close",
                             "ThemeWnd/Button_no",
                             "ShopWnd/Button_close",
                             "SuperSaleWnd/Button_close",
                             "InspiringADBonusWnd/Button_close"};

// Letter cards also lie outside the keyboard, so the card's own parent must be one of the two
// holders. Anything else gives null.
const app::WordCard* keyOf(const Node& touchable) {
    const auto* card = dynamic_cast<const app::WordCard*>(touchable.parent());
    if (card == nullptr) return nullptr;
    const std::string& holder = card->parent()->name();
    return holder == "Panel_Cards" || holder == "Node_Cards" ? card : nullptr;
}

}  // namespace

void Pathfinder::getOn() {
    const platform::Clock& clock = driver_.game().system().clock();
    const double deadline = clock.now() + kPatience;
    // Read once, so a level won several turns ago still counts.
    const int level = Global.role->getLevel();
    bool won = false;
    // The order matters: on a board takesTaps() types a letter, so it is asked only once the win
    // is in or no level is left to win.
    while (!((won || !Global.role->canOpenGame()) && takesTaps())) {
        if (clock.now() > deadline) giveUp();
        // The stage falls back on a new day, so it is compared step by step.
        const int stage = Global.role->getChallengeLevel();
        if (!typeAnswer()) tapWayOn();
        driver_.wait(kGlance);
        // Once set, this stays set. A stage that goes from 5 to 6 counts as a win, and a later
        // fall from 6 to 1 does not take it back.
        won = won || Global.role->getLevel() > level || Global.role->getChallengeLevel() > stage;
    }
}

std::string Pathfinder::answer() const {
    using namespace app::userdata_util;
    if (!Global.role->isChallenge) return Global.role->canOpenGame() ? driver::Player(driver_).answer() : "";
    const auto stage = app::rules::ChallengeStageInfo::parse(get_str(app::challenge_key::kInfo));
    // Rows count from 1 and words from 0, so row 1 reads the first word. A stage that cannot be
    // parsed gives an empty answer.
    return stage ? stage->words.at(static_cast<std::size_t>(get_int(app::challenge_key::kRow) - 1)) : "";
}

std::map<char, engine::Vec2> Pathfinder::keys() const {
    std::map<char, engine::Vec2> keys;
    for (const Node* node : touchables(driver_.scene())) {
        const app::WordCard* key = keyOf(*node);
        if (key == nullptr) continue;
        const auto spot = spotOn(*node);
        // One covered key empties the whole map, so that no word is begun on half a keyboard.
        if (!spot) return {};
        keys[key->letter()] = *spot;
    }
    return keys;
}

bool Pathfinder::takesTaps() {
    // In the lobby the button alone decides, and nothing is tapped.
    if (const Node* play = driver_.find("MainWnd/Button_Level")) return spotOn(*play).has_value();
    const std::map<char, engine::Vec2> spots = keys();
    if (spots.empty() || driver_.find(kFirstTyped) != nullptr) return false;
    // The only sure proof is to try a key. When the answer is true, that letter is left in the
    // row, and whoever types next has to deal with it.
    driver_.tap(spots.begin()->second);
    return driver_.find(kFirstTyped) != nullptr;
}

// Tells whether a keyboard was there, not whether a letter went in. With an empty answer it still
// returns true, and getOn() merely waits for the next turn.
bool Pathfinder::typeAnswer() {
    const std::map<char, engine::Vec2> spots = keys();
    if (spots.empty()) return false;
    if (driver_.find("TutorialWnd") != nullptr) {
        // A lesson has one live key at a time.
        driver_.tap(spots.begin()->second);
    } else if (const Node* typed = driver_.find(kFirstTyped)) {
        // A begun word gets one tap on its first slot and nothing else. The answer is typed on a
        // later turn, when that slot is gone.
        driver_.tap(*typed);
    } else {
        // After a win, the old keyboard stays for a moment.
        for (const char letter : answer()) {
            if (spots.contains(letter)) driver_.tap(spots.at(letter));
        }
    }
    return true;
}

void Pathfinder::tapWayOn() {
    std::vector<std::pair<std::string, const Node*>> named;
    for (const Node* node : touchables(driver_.scene())) named.emplace_back(describe(*node), node);
    // The ways are the outer loop, so their order in the list decides, not that of the nodes. A
    // covered match is passed over for the next one. The search ends with the first tap, since the
    // gathered nodes may not outlive it.
    for (const char* way : kWaysOn) {
        for (const auto& [name, node] : named) {
            const auto spot = name.starts_with(way) ? spotOn(*node) : std::nullopt;
            if (!spot) continue;
            platform::log("Pathfinder: tap {}", name);
            driver_.tap(*spot);
            return;
        }
    }
}

void Pathfinder::giveUp() const {
    // A set, so that nodes with the same description are listed once and in a steady order.
    std::set<std::string> reachable;
    for (const Node* node : touchables(driver_.scene())) {
        if (spotOn(*node)) reachable.insert(describe(*node));
    }
    throw driver::DriverError(
        fmt::format("there is no way on from {}; within reach: {}", driver_.windows(), reachable));
}
