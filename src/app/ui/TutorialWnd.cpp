/*
 * Runs the early levels from a fixed list of steps on top of the normal game window. `initData`
 * builds the list and `setStep` starts one step at a time: a key to tap, the guess counter or a
 * tip on the log. Each step ends by calling `setStep` again, from the key's callback or through
 * `onContinue_`, until the list runs out. Levels past the last lesson have an empty list. Skip
 * leaves the script and goes straight to `levelSuccess`.
 */
#include "app/ui/TutorialWnd.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/SharedAssets.h"
#include "app/manager/UIManager.h"
#include "app/ui/LevelKeys.h"
#include "app/ui/Spotlight.h"
#include "app/ui/WordCard.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"

namespace app {
namespace {

constexpr int kGuessLessonZ = 9;
constexpr int kLayoutZ = 10;
constexpr int kMaskZ = 1;
constexpr int kCenterZ = 2;

// The hand's clips point at keys this far apart.
constexpr float kKeySpacing = 155;
constexpr double kTipPause = 1.8;
constexpr Vec2 kTipOffset{0, 50};
constexpr Vec2 kCounterGlowOffset{0, 1};
constexpr Vec2 kCounterTipOffset{0, -40};
constexpr float kContinueDrop = 100;

}  // namespace

// The flag is cleared as the window is built, not when the lessons end, so leaving halfway does
// not set it again.
void TutorialWnd::ctor() {
    userdata_util::save_bool(profile_key::kShowStartTutorial, false);
    GameWnd::ctor();
}

void TutorialWnd::initUI() {
    GameWnd::initUI();
    Node& layout = addLayout("ui/game/Tutorial", 1, kLayoutZ);
    tap_ = &need(layout, "Tap");
    keys_ = &need(*tap_, "Node_Cards");
    hand_ = &need(*tap_, "Node_Anim").addChild(SimpleCreateSpineFix(Anim::Hand));
    hand_->setName("Hand");
    skip_ = &need<Widget>(*tap_, "Button_Skip");
    setClickZoom(
        *skip_, [this] { clickSkip(); }, kPressZoom);

    center_ = &need(layout, "Center");
    center_->setZOrder(kCenterZ);
    tip_ = &need<Sprite>(*center_, "Sprite_Tip");
    continue_ = &need<Widget>(*center_, "Button_Continue");
    // The handler is swapped for an empty one before it runs. A second tap then does nothing, and
    // the running handler can lead to a step that installs the next one.
    SimpleClicked(
        *continue_, [this] { std::exchange(onContinue_, [] {})(); }, kPressZoom);
    // Shifted by half a screen, so that its children can use screen coordinates while the layout's
    // origin is in the middle. It lies below the tip and Continue.
    maskHolder_ = &addAt(layout, std::make_unique<Node>(), {-screenCenter(), 1, kMaskZ});

    need(*ui, "Button_Shuffle").setVisible(false);
    // On a level that has no lesson, the pause is the only way out.
    if (Global.role->getLevel() > kLastLesson) return;
    for (Widget* button : {bt_coin, &need<Widget>(*ui, "Button_Pause")}) {
        button->setEnabled(false);
        button->setBright(false);
    }
}

// The stored keyboard is emptied before the base class sets up the level, so that a lesson does
// not pick up a saved one. The steps and both counters start afresh with it.
void TutorialWnd::initData() {
    userdata_util::save_str(level_key::kCards, "");
    GameWnd::initData();
    steps_ = getStepInfo();
    step_ = 0;
    taps_ = 0;
    setStep();
}

// Gives the lessons a fixed keyboard that holds the letters their steps ask for; an empty string
// stands for no scripted keys.
std::string TutorialWnd::getCardsData(int /*keyboardSize*/, const std::string& /*answer*/) {
    if (levelNum > kLastLesson) return "";
    return levelNum == 1 ? "TACR" : "UODG";
}

// Level 1 types CAT, then CAR: the green tip stands on slot 2, the A that both words share in
// place. Level 2 types DUO, then DOG: the orange tip stands on slot 3, the O that belongs
// elsewhere. The letters must all be on the keyboard of `getCardsData`, or no key would answer and
// the lesson would stall.
std::vector<TutorialWnd::Step> TutorialWnd::getStepInfo() const {
    const auto tap = [](char letter) { return Step{.kind = Step::Kind::Tap, .letter = letter}; };
    const auto tip = [](const char* picture, int slot) {
        return Step{.kind = Step::Kind::Tip, .picture = picture, .slot = slot};
    };
    const Step counter{.kind = Step::Kind::GuessCounter};
    const Step green = tip("tutorial_Tips_Green_Guide.png", 2);
    const Step orange = tip("tutorial_Tips_Orange_Guide.png", 3);
    if (levelNum == 1) return {counter, tap('C'), tap('A'), tap('T'), green, tap('C'), tap('A'), tap('R')};
    if (levelNum == 2) return {tap('D'), tap('U'), tap('O'), orange, tap('D'), tap('O'), tap('G')};
    return {};
}

void TutorialWnd::initCards(const std::string& letters) {
    keys_->removeAllChildren();
    // Centres the row: four keys start at -232.5 and end at 232.5. The size becomes a float before
    // 1 is taken off, so an empty string does not wrap around.
    float x = -kKeySpacing * (static_cast<float>(letters.size()) - 1) / 2;
    for (const char letter : letters) {
        keys_->add<WordCard>(letter).setX(x);
        x += kKeySpacing;
    }
}

void TutorialWnd::resizeCards() {
    GameWnd::resizeCards();
    // The scripted keys take the place of the normal panel, so they are placed after the base
    // class has laid it out.
    tap_->setPosition(tap_->parent()->toLocal(panel_cards->worldPosition()));
    tap_->setScale(Global.uiScale);
}

void TutorialWnd::putChar(char letter) {
    GameWnd::putChar(letter);
    // Takes the tap off the letter just typed, so that the player cannot act on it and fall out of
    // step with the script.
    if (WordCard* card = typedCard(static_cast<int>(wordInput.size()))) card->removeClickEvent();
}

// Clears the previous step first, so no key can be tapped while a tip is pending or once the list
// has run out.
void TutorialWnd::setStep() {
    clearTap();
    center_->setVisible(false);
    if (step_ == steps_.size()) return;
    const Step step = steps_[step_++];
    switch (step.kind) {
        case Step::Kind::GuessCounter:
            setGuess();
            break;
        case Step::Kind::Tap:
            setTap(step.letter);
            break;
        case Step::Kind::Tip:
            // The step is captured by value, because the local copy is gone when the pause ends.
            afterOnBoard(kTipPause, [this, step] { setCenter(step.picture, step.slot); });
            break;
    }
}

void TutorialWnd::clearTap() {
    hand_->setVisible(false);
    skip_->setVisible(false);
    for (WordCard* key : cardsOf(*keys_)) key->removeClickEvent();
}

void TutorialWnd::setTap(char letter) {
    tap_->setVisible(true);
    hand_->setVisible(true);
    skip_->setVisible(true);
    // Clips are numbered by taps, not by steps: on level 1 the first tap is the second step but
    // plays `Lv_1_1`, and the tap after the green tip plays `Lv_1_4`.
    hand_->play(fmt::format("Lv_{}_{}", levelNum, ++taps_), Skeleton::Mode::Loop);
    for (WordCard* key : cardsOf(*keys_)) {
        // Both sides are capitals, as a WordCard raises its letter, so the script must use
        // capitals too.
        if (key->letter() != letter) continue;
        key->setClickEvent([this](const WordCard& tapped) {
            PlaySound(Sound::PutLetter);
            putChar(tapped.letter());
            setStep();
        });
    }
}

// Points out the guess counter with a glow and a picture, and leaves Continue as the way on. The
// tip sprite is hidden, but its position still serves to place the button.
void TutorialWnd::setGuess() {
    tap_->setVisible(false);
    center_->setVisible(true);
    tip_->setVisible(false);

    Node& lesson = addChild(std::make_unique<Node>(), kGuessLessonZ);
    lesson.setName("TutorialGuess");
    const Vec2 counter = text_guess->worldPosition();
    addLoop(lesson, Anim::Glow, "glow_bg", {counter + kCounterGlowOffset, text_guess->parent()->scale()});
    auto picture =
        std::make_unique<Sprite>(SimpleSpriteFrame("tutorial_Tips_Green_You_havel.png", Sheet::Tutorial));
    picture->setAnchor({0.5F, 1});
    addAt(lesson, std::move(picture), {counter + kCounterTipOffset, std::min(1.0F, widthScale())});

    // The button's place is captured here, before it is moved below, so that later tips find it
    // where the layout put it.
    onContinue_ = [this, &lesson, home = continue_->position()] {
        lesson.removeFromParent();
        continue_->setPosition(home);
        setStep();
    };
    continue_->setY(tip_->position().y - kContinueDrop - screenCenter().y);
}

void TutorialWnd::setCenter(const char* picture, int slot) {
    center_->setVisible(true);
    setLogMask();
    tip_->setVisible(true);
    tip_->setFrame(SimpleSpriteFrame(picture, Sheet::Tutorial));
    // Goes from the log's space to the world, where the offset is added, and then into the space
    // of `center_`.
    tip_->setPosition(center_->toLocal(panel_log->toWorld(getLogMapPos(slot, 1)) + kTipOffset));
    onContinue_ = [this] {
        maskHolder_->removeAllChildren();
        setStep();
    };
}

// Cuts one square per letter, side by side from the log's left edge and all at the same height, so
// a single row stays lit.
void TutorialWnd::setLogMask() {
    auto& spotlight = maskHolder_->add<Spotlight>();
    const Rect log = panel_log->worldBox();
    for (int cell = 0; cell < wordSize; ++cell) {
        spotlight.addHole({log.x + static_cast<float>(cell) * boundLog, log.y, boundLog, boundLog});
    }
}

void TutorialWnd::clickSkip() {
    // Until the next level is up, a second tap would win and pay again.
    isLock = true;
    clearTap();
    // Skipping on either level counts as having reached the last lesson, so level 2 is not played
    // as a lesson afterwards.
    levelNum = kLastLesson;
    userdata_util::save_int(profile_key::kLevel, levelNum);
    levelSuccess();
}

// Below the last lesson this window is reset and used again. After it, all windows are closed and
// the manager opens the game window anew.
void TutorialWnd::nextLevel() {
    afterInterstitial([this] {
        if (levelNum < kLastLesson) {
            resetLevel();
            return;
        }
        Global.uiMgr->closeAllWnd();
        Global.uiMgr->openGameWnd();
    });
}

}  // namespace app
