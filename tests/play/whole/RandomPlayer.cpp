/*
 * Makes one weighted random move at a time and reports how many inputs it took. The moves look up
 * what is on the screen when they need it and act through a few shared helpers, which log what
 * they do so that a failure can be retraced. Between them they share inputs_, which the helpers
 * raise and move() hands over and resets. Many inputs can end the game, so the helpers that touch
 * or wait ask for that first.
 */
#include "play/whole/RandomPlayer.h"

#include <algorithm>
#include <array>

#include <fmt/ranges.h>

#include "app/Global.h"
#include "app/define/WndName.h"
#include "app/manager/DataManager.h"
#include "app/manager/UIManager.h"
#include "app/module/main/ThemeWnd.h"
#include "app/ui/WordCard.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/TimeTool.h"
#include "phone/Methods.h"
#include "play/whole/Pathfinder.h"
#include "play/whole/Reach.h"

namespace {

using app::Global;
using engine::Node;
using engine::Vec2;
using phone::Switches;
using Phase = engine::Touch::Phase;

constexpr int kMinute = 60;
constexpr int kDay = 86'400;
// From a word's last letter until the input row is free again.
constexpr double kJudgingTime = 0.55;

// The windows that no button reaches, and some that are seldom reached.
constexpr std::array kHiddenWindows{app::WND_NAME::DAILYBONUS_WND,
                                    app::WND_NAME::CHALLENGE_START_WND,
                                    app::WND_NAME::GAME_CHALLENGE_UNLOCK_WND,
                                    app::WND_NAME::CHALLENGE_WORM_WND,
                                    app::WND_NAME::SUPERSALE_WND,
                                    app::WND_NAME::RATE_WND,
                                    app::WND_NAME::FAQ_WND,
                                    std::string_view("ThemeWnd")};

// A name that occurs twice is listed twice, which raises its odds of being broken in changePhone()
// from 1 in 5 to 9 in 25.
template <class Method>
void listNames(const phone::Classes<Method>& classes, std::vector<std::string>& names) {
    for (const auto& [name, methods] : classes) {
        for (const Method& method : methods) names.push_back(method.name);
    }
}

// Letter cards and masks would otherwise get nearly all the taps.
bool isButton(const Node& node) {
    return node.name() != "Mask" && dynamic_cast<const app::WordCard*>(node.parent()) == nullptr;
}

}  // namespace

// Returns the inputs made, which may be 0, as when the player only looks on. The caller must not
// take a call for an input.
int RandomPlayer::move() {
    struct Move {
        int weight;
        void (RandomPlayer::*make)();
    };
    static constexpr std::array<Move, 16> kMoves{{{400, &RandomPlayer::tapSomething},
                                                  {120, &RandomPlayer::tapTwice},
                                                  {60, &RandomPlayer::tapAnywhere},
                                                  {40, &RandomPlayer::drag},
                                                  {30, &RandomPlayer::holdDown},
                                                  {50, &RandomPlayer::pressBack},
                                                  {90, &RandomPlayer::typeAnswer},
                                                  {60, &RandomPlayer::typeWord},
                                                  {15, &RandomPlayer::typeUntilOutOfGuesses},
                                                  {50, &RandomPlayer::typeNonsense},
                                                  {15, &RandomPlayer::leaveBriefly},
                                                  {1, &RandomPlayer::leaveForLong},
                                                  {2, &RandomPlayer::leaveUntilMidnight},
                                                  {12, &RandomPlayer::openHiddenWindow},
                                                  {4, &RandomPlayer::lookOn},
                                                  {15, &RandomPlayer::changePhone}}};
    int total = 0;
    for (const Move& each : kMoves) total += each.weight;
    // The weights add up to 964, and the lot is worn down by each in turn until it is used up. A
    // lot of 530 leaves 130 after the first move and 10 after the second, and the third brings it
    // to -50, so tapAnywhere is made. As the lot never exceeds the total, the search always finds
    // a move.
    int lot = random_.between(1, total);
    const Move& chosen =
        *std::ranges::find_if(kMoves, [&](const Move& each) { return (lot -= each.weight) <= 0; });

    (this->*chosen.make)();
    // Gives the game some time before the caller checks it, often too little for it to settle.
    pause();
    return std::exchange(inputs_, 0);
}

void RandomPlayer::changePhone() {
    // Starts from the defaults, so whatever is not drawn below goes back to normal and does not
    // linger from the last change.
    Switches switches;
    if (oneIn(2)) switches.video = pick(std::array{Switches::Video::Abandoned, Switches::Video::None});
    switches.interstitial = !oneIn(3);
    // The game asks for the banner's height only now and then, so that changes only between two runs.
    switches.banner =
        driver_.game().hasStarted() ? driver_.phone().banner : pick(std::array{0, 50, 100, 100, 180});
    // A purchase ends adverts for good, so most must fail.
    if (!oneIn(8)) {
        using enum Switches::Store;
        // Values named twice weigh double: Cancels and Fails each come up in two draws of seven.
        switches.store = pick(std::array{Cancels, Cancels, Fails, Fails, Forges, Down, Silent});
    }
    switches.login = oneIn(2);
    // Nothing, JSON that breaks off, and a whole answer that names the low spenders' campaign.
    switches.attribution = pick(std::array<std::string, 3>{
        "", "{", fmt::format(R"({{"campaign":"{}"}})", app::PlatformTool::kLowSpenderCampaign)});
    // Three phones in four have no broken method.
    if (oneIn(4)) {
        std::vector<std::string> methods;
        listNames(phone::androidClasses(), methods);
        listNames(phone::iosClasses(), methods);
        for (const std::string& method : methods) {
            // No game can keep clear of a banner that will neither say how high it is nor go away.
            if (switches.banner > 0 && (method == "getADBarSize" || method == "hideADBar")) continue;
            if (oneIn(5)) switches.broken.push_back(method);
        }
    }
    // Logged before the switches are moved away, which may leave the list empty.
    platform::log("RandomPlayer: video {}, store {}, broken {}", static_cast<int>(switches.video),
                  static_cast<int>(switches.store), switches.broken);
    driver_.phone() = std::move(switches);
}

void RandomPlayer::tapSomething() {
    tap(somethingTouchable());
}

// Within one frame or a few, and on the same place or on another that the first tap may not have covered yet.
void RandomPlayer::tapTwice() {
    const Vec2 first = somethingTouchable();
    // Both places are chosen before the first touch, so the second may aim at something that the
    // first tap is about to remove.
    const Vec2 second = oneIn(2) ? first : somethingTouchable();
    touch(Phase::Began, first);
    touch(Phase::Ended, first);
    // Zero is drawn in two cases of six, and then both taps fall within the same frame.
    for (int frames = pick(std::array{0, 0, 1, 2, 6, 13}); frames > 0; --frames) driver_.frame();
    touch(Phase::Began, second);
    touch(Phase::Ended, second);
}

void RandomPlayer::drag() {
    const Vec2 from = oneIn(2) ? somethingTouchable() : anywhere();
    const Vec2 to = anywhere();
    platform::log("RandomPlayer: drag to {:.0f}, {:.0f}", to.x, to.y);
    // A drag does not pass through touch(), so it is counted here, as one input.
    ++inputs_;
    driver_.drag(from, to, random_.fraction() / 4);
}

// The screen may change under the finger.
void RandomPlayer::holdDown() {
    const Vec2 at = somethingTouchable();
    touch(Phase::Began, at);
    // Going back or leaving with the finger still down counts as an input of its own.
    if (oneIn(3)) pressBack();
    if (oneIn(5)) leaveBriefly();
    // Going back may have ended the game, and then there is nothing to wait for. The touch below
    // makes the same check itself.
    if (!driver_.game().hasEnded()) driver_.wait(random_.fraction());
    touch(oneIn(5) ? Phase::Cancelled : Phase::Ended, at);
}

void RandomPlayer::pressBack() {
    platform::log("RandomPlayer: back");
    ++inputs_;
    driver_.back();
}

void RandomPlayer::typeAnswer() {
    // Without an answer no letter is typed, but type() may still tap the first slot of a begun
    // word.
    type(Pathfinder(driver_).answer());
}

void RandomPlayer::typeWord() {
    const std::string answer = Pathfinder(driver_).answer();
    std::vector<std::string> words = Global.dataMgr->_dictionary.wordsFrom(answer.size(), letters());
    // The answer is taken out, so this move is a wrong guess and not a win by chance. If no other
    // word can be spelled from the keys, nothing is typed.
    std::erase(words, answer);
    if (!words.empty()) type(pick(words));
}

void RandomPlayer::typeUntilOutOfGuesses() {
    constexpr int kMostWords = 20;
    // Ends as soon as the keyboard is covered or gone, as letters() is empty then. The limit
    // serves for a board that goes on taking words.
    for (int words = 0; words < kMostWords && !letters().empty(); ++words) {
        typeWord();
        // Without this wait the next word would fall into the judging of the last one.
        driver_.wait(kJudgingTime);
    }
}

void RandomPlayer::typeNonsense() {
    const std::string keys = letters();
    std::string row = Pathfinder(driver_).answer();
    // Has to come before the loop, which picks from these keys.
    if (keys.empty()) return;
    // Only the answer's length is kept. Letters may repeat, and the row may happen to be a word.
    for (char& letter : row) letter = pick(keys);
    type(row);
}

void RandomPlayer::leaveBriefly() {
    leave(random_.between(0, 15 * kMinute));
}

// Long enough for the game to start anew, and at times for the player's class to change.
void RandomPlayer::leaveForLong() {
    leave(pick(std::array{30 * kMinute, kDay, 8 * kDay}));
}

// The game is not told, as if it had been left lying open, so the date changes in the middle of something.
void RandomPlayer::leaveUntilMidnight() {
    const std::int64_t now = app::TimeTool::now();
    const std::int64_t seconds =
        std::max<std::int64_t>(0, app::TimeTool::tm_next(now) - now - random_.between(0, 5));
    platform::log("RandomPlayer: idle until midnight");
    ++inputs_;
    driver_.game().system().clock().advance(static_cast<double>(seconds));
}

// Only from where a button could be: a lobby or a level that takes taps.
void RandomPlayer::openHiddenWindow() {
    const bool hasPlace = driver_.find("MainWnd") != nullptr || driver_.find("GameWnd") != nullptr;
    // On a board takesTaps() types a letter to find out, so the window may open over a begun word.
    if (!hasPlace || !Pathfinder(driver_).takesTaps()) return;
    const std::string name(pick(kHiddenWindows));
    platform::log("RandomPlayer: open {}", name);
    // These two are not opened through the driver: one is put straight onto the layer of messages,
    // and the other takes the place of the main screen.
    if (name == "ThemeWnd") {
        Global.uiMgr->msgLayer().add<app::ThemeWnd>();
    } else if (name == app::WND_NAME::CHALLENGE_WORM_WND) {
        Global.uiMgr->switchTo(name);
    } else {
        driver_.open(name);
    }
}

void RandomPlayer::lookOn() {
    driver_.wait(random_.between(2, 15));
}

// Mostly too short for an animation to end.
void RandomPlayer::pause() {
    const double longest = pick(std::array{0.0, 0.0, 0.1, 0.1, 0.3, 0.3, 0.7, 1.5});
    if (!driver_.game().hasEnded()) driver_.wait(longest * random_.fraction());
}

void RandomPlayer::tap(Vec2 at) {
    touch(Phase::Began, at);
    // The finger stays down for one frame, unlike in tapTwice(), where it is lifted within the
    // same one.
    driver_.frame();
    touch(Phase::Ended, at);
}

void RandomPlayer::touch(Phase phase, Vec2 at) {
    // Covers a game that ended between the two halves of a tap; the second half is then dropped.
    if (driver_.game().hasEnded()) return;
    engine::Director& director = driver_.game().director();
    if (phase == Phase::Began) {
        // Looked up before the touch is sent, as the touch may change what lies there.
        const Node* target = director.touchTarget(at);
        platform::log("RandomPlayer: touch {} at {:.0f}, {:.0f}", target ? describe(*target) : "nothing",
                      at.x, at.y);
        // Only the start of a touch counts, so a tap is one input.
        ++inputs_;
    }
    director.touch(phase, at);
}

void RandomPlayer::type(std::string_view letters) {
    // The places are looked up once and serve for the whole word, even if something covers the
    // keyboard on the way.
    const std::map<char, Vec2> keys = Pathfinder(driver_).keys();
    if (keys.empty()) return;
    platform::log("RandomPlayer: type {}", letters);
    const Node* typed = driver_.find("Panel_Map1/Input1");
    // A begun word gets a tap on its first slot before the new letters follow.
    if (typed != nullptr) tap(typed->worldBox().center());
    for (const char letter : letters) {
        // Letters without a key are left out. The game is asked about each time, because the frame
        // after the last letter may have ended it.
        if (!keys.contains(letter) || driver_.game().hasEnded()) continue;
        ++inputs_;
        // Goes past touch(), so that the log has one line for the word and not one for each
        // letter. That is why the input is counted here.
        driver_.game().director().touch(Phase::Began, keys.at(letter));
        driver_.game().director().touch(Phase::Ended, keys.at(letter));
        driver_.frame();
    }
}

void RandomPlayer::leave(double seconds) {
    platform::log("RandomPlayer: away for {} s", seconds);
    ++inputs_;
    driver_.away(seconds);
    driver_.frame();
}

Vec2 RandomPlayer::anywhere() {
    const engine::Size screen = driver_.game().director().screenSize();
    return {static_cast<float>(random_.fraction()) * screen.width,
            static_cast<float>(random_.fraction()) * screen.height};
}

Vec2 RandomPlayer::somethingTouchable() {
    std::vector<const Node*> nodes = touchables(driver_.scene());
    random_.shuffle(nodes);
    // In three cases of four the buttons move to the front. The partition is stable, so the
    // shuffled order holds within both groups.
    if (!oneIn(4)) std::ranges::stable_partition(nodes, [](const Node* node) { return isButton(*node); });
    for (const Node* node : nodes) {
        if (const auto spot = spotOn(*node)) return *spot;
    }
    // With nothing within reach, any place will do, so callers always get a point to touch.
    return anywhere();
}

// Each letter once and in alphabetical order, since it comes from the keys of a map. Empty while
// the keyboard is covered, which callers take as a sign to stop.
std::string RandomPlayer::letters() const {
    std::string letters;
    for (const auto& [letter, spot] : Pathfinder(driver_).keys()) letters += letter;
    return letters;
}
