/*
 * Turns words into taps on the keyboard's cards, then polls the node tree until the screen shows
 * the outcome. The methods that play words build on type, which looks the cards up afresh for each
 * letter. Waits for an outcome go through await, which throws a DriverError with the given text
 * once kPatience runs out. win needs its three steps in order, as each leaves the screen the next
 * one starts from.
 */
#include "driver/Player.h"

#include <algorithm>
#include <array>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/DataManager.h"
#include "app/manager/UIManager.h"
#include "app/rules/ChallengeStage.h"
#include "app/ui/ChallengeKeys.h"
#include "app/ui/LevelKeys.h"
#include "app/ui/WordCard.h"
#include "app/utils/userdata_util.h"

namespace driver {
namespace {

using app::Global;

constexpr double kPatience = 60;
constexpr double kOpenEffectTime = 0.6;
// An item's flight or brush stroke.
constexpr double kItemTime = 1.1;
constexpr std::array kWaysOn{"ItemTutorial/Button_Hint",  "ItemTutorial/Button_Brush",
                             "ItemTutorial/Button_Fill",  "FillMask/Hand",
                             "SuperSaleWnd/Button_close", "FateWnd/Button_Later"};

bool isTouchable(const engine::Node& card) {
    engine::NodeFacts facts;
    card.describe(facts);
    return facts.touchable.value_or(false);
}

}  // namespace

int Player::level() const {
    return Global.role->getLevel();
}

std::string Player::answer() const {
    const app::LevelInfo* info = Global.dataMgr->getLevelInfo(level());
    if (info == nullptr) throw DriverError("there is no level " + std::to_string(level()));
    // The saved index counts from 1, so a missing one reads words.at(0). An index of 0 would turn
    // into a huge std::size_t, and at would throw.
    return info->words.at(
        static_cast<std::size_t>(app::userdata_util::get_int(app::level_key::kAnswerIndex, 1) - 1));
}

std::string Player::keys() const {
    std::string letters;
    for (const app::WordCard* key : app::cardsOf(keyboard())) letters += key->letter();
    return letters;
}

std::string Player::wrongWord(const std::vector<std::string>& avoid, std::string answer) const {
    if (answer.empty()) answer = this->answer();
    const std::string letters = keys();
    for (const std::string& word : Global.dataMgr->_dictionary.wordsFrom(answer.size(), letters)) {
        if (word != answer && std::ranges::count(avoid, word) == 0) return word;
    }
    throw DriverError("the keys " + letters + " spell no wrong word for " + answer);
}

std::string Player::nonWord(std::string answer) const {
    if (answer.empty()) answer = this->answer();
    // Tries one repeated letter per key: for a five-letter answer and the key b that is bbbbb,
    // returned if checkWord rejects it.
    for (const char letter : keys()) {
        std::string row(answer.size(), letter);
        if (!Global.dataMgr->checkWord(row)) return row;
    }
    throw DriverError("there is no keyboard");
}

void Player::type(std::string_view letters) {
    for (const char letter : letters) {
        const std::vector<app::WordCard*> cards = app::cardsOf(keyboard());
        const auto key = std::ranges::find(cards, letter, &app::WordCard::letter);
        if (key == cards.end()) throw DriverError(std::string("there is no key ") + letter);
        driver_.tap(**key);
    }
}

void Player::guess(std::string_view word) {
    type(word);
    // An empty row satisfies the wait below at once, so without this check a word that never
    // reached the row would count as judged.
    if (!shows("Panel_Map1/Input1")) throw DriverError("the keyboard took no taps");
    await([&] { return !shows("Panel_Map1/Input1"); }, "the input row was not cleared");
}

void Player::runOutOfGuesses() {
    // One wrong word serves for every round; the loop ends by the saved guess count, which is read
    // again after each guess.
    const std::string word = wrongWord();
    while (app::userdata_util::get_int(app::level_key::kGuess) > 0) guess(word);
    await([&] { return shows("GameReviveWnd"); }, "no revive was offered");
    driver_.wait(kOpenEffectTime);
}

void Player::solve() {
    type(answer());
    await([&] { return shows("SuccessPanel"); }, "the answer did not win level " + std::to_string(level()));
}

void Player::closeSuccessPanel() {
    // The taps go to a position taken once, so nothing is read from the panel's nodes while it
    // closes. The wait ends when this Ref tests empty.
    const engine::Ref<engine::Node> panel = driver_.node("SuccessPanel");
    // Where a video is offered this is "NO THANKS"; elsewhere any place will do.
    const engine::Vec2 wayOn = panel->find("Text_Continue")->worldPosition();
    await(
        [&] {
            driver_.tap(wayOn);
            return !panel;
        },
        "the success panel did not close");
    await([&] { return !shows("GetCoin"); }, "the coins did not land");
}

void Player::clearTheWay() {
    const auto isClear = [&] {
        if (shows("GameAllCompleteWnd") || shows("TutorialWnd/Button_Skip")) return true;
        if (!Global.uiMgr->haveMsg()) return shows("GameWnd/Selector") && !shows("GameWnd/Mask");
        driver_.wait(kOpenEffectTime);
        for (const char* wayOn : kWaysOn) {
            if (!shows(wayOn)) continue;
            driver_.tap(wayOn);
            // Lets the tap take effect before the next path is looked up, so one pass can tap
            // Button_Fill and then FillMask/Hand.
            driver_.wait(kItemTime);
        }
        // Reports false even after a tap, so that the next poll judges the screen anew.
        return false;
    };
    await(isClear, "level " + std::to_string(level()) + " never took taps");
}

void Player::win() {
    solve();
    closeSuccessPanel();
    clearTheWay();
}

void Player::solveStage() {
    using namespace app::userdata_util;
    await([&] { return shows("ChallengeWnd/Selector"); }, "the challenge took no taps");
    const auto stage = app::rules::ChallengeStageInfo::parse(get_str(app::challenge_key::kInfo));
    if (!stage) throw DriverError("no stage is in progress");
    // Rows count from 1. With three words and row 2 saved, the loop guesses words.at(1) and stops
    // before the last, which is typed apart because guess waits for a cleared row and not for the
    // success panel.
    for (auto row = get_int(app::challenge_key::kRow, 1); row < std::ssize(stage->words); ++row) {
        guess(stage->words.at(row - 1));
        driver_.wait(kItemTime);
    }
    type(stage->words.back());
    await([&] { return shows("SuccessPanel"); }, "the answers did not win the stage");
}

void Player::followLesson() {
    const auto step = [&] {
        if (shows("SuccessPanel")) return true;
        if (shows("TutorialWnd/Button_Continue")) driver_.tap("TutorialWnd/Button_Continue");
        for (const app::WordCard* key : app::cardsOf(keyboard())) {
            if (isTouchable(*key)) driver_.tap(*key);
        }
        return false;
    };
    await(step, "the lesson did not end");
}

void Player::await(const std::function<bool()>& condition, const std::string& what) {
    if (!driver_.waitUntil(condition, kPatience)) throw DriverError(what);
}

engine::Node& Player::keyboard() const {
    const engine::Node* lesson = driver_.find("TutorialWnd");
    // While TutorialWnd exists its cards are the keyboard, so keys, type and followLesson need no
    // case of their own for a lesson.
    return lesson != nullptr ? *lesson->find("Node_Cards") : driver_.node("Panel_Cards");
}

}  // namespace driver
