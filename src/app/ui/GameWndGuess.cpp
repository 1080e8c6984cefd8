// What follows a full input row: the judgement, the guess log, and the glow of a nearly solved word.
#include <array>

#include "app/Global.h"
#include "app/manager/DataManager.h"
#include "app/ui/GameWnd.h"
#include "app/ui/GameWndParts.h"
#include "app/ui/WordCard.h"
#include "app/utils/UiHelpers.h"

namespace app {
namespace {

using rules::Mark;

constexpr double kWinPause = 1;
// Must outlast the shake, whose steps take 0.06 + 0.09 + 0.06 + 0.03 = 0.24 s, because the
// callback after it may remove the cards.
constexpr double kShakeTime = 0.5;
constexpr int kGentlestShake = 11;
constexpr int kWildestShake = 30;

constexpr const char* kLastGuess = "The Last Guess!";
constexpr const char* kLogRow = "Log";

constexpr double kRiseTime = 0.1;
// From one card of a row to the next.
constexpr double kOldRowStagger = 0.02;
constexpr double kNewRowStagger = 0.1;

// Hides a card of the log that share of a cell below its place, and gives the way back.
Vec2 sink(WordCard& card, float share) {
    const float depth = card.scale() * NORMAL_BOUND * share;
    card.stopAllActions();
    card.setOpacity(0);
    // An absolute position, so a card stopped halfway through an earlier rise still starts at
    // -depth, and moving by the returned depth ends exactly at y 0 of its row.
    card.setY(-depth);
    return {0, depth};
}

void setCardTovaAction(WordCard& card, double delay) {
    const Vec2 rise = sink(card, 0.2F);
    card.runAction(
        act::sequence(act::delay(delay),
                      act::together(act::fadeIn(kRiseTime), act::moveBy(kRiseTime, rise, Ease::SineOut))));
}

void setCardTovaAction2(WordCard& card, double delay) {
    constexpr float kFirstOpacity = 100;
    const Vec2 rise = sink(card, 0.3F);
    // The card stays invisible through the delay, then jumps to opacity 100 and fades in from
    // there while rising.
    card.runAction(act::sequence(
        act::delay(delay), act::call([&card] { card.setOpacity(kFirstOpacity); }),
        act::together(act::fadeIn(kRiseTime, Ease::CubicIn), act::moveBy(kRiseTime, rise, Ease::SineIn))));
}

std::vector<Node*> addEdgeGlow(Node& screen) {
    const Size size = screenSize();
    const Vec2 middle = size.center();
    const std::array<Vec2, 4> clockwise{
        {{middle.x, 0}, {0, middle.y}, {middle.x, size.height}, {size.width, middle.y}}};
    std::vector<Node*> glow;
    for (const Vec2 edge : clockwise) {
        Skeleton& light = addLoop(screen, "Lastword/Lastword", "animation", {edge, 1, game_wnd::kGlowZ});
        light.setName("Lastword");
        // The number of lights added so far gives the angle: 0 at the bottom, 90 on the left, 180
        // at the top and 270 on the right. It must be read before push_back().
        light.setRotation(90 * static_cast<float>(glow.size()));
        glow.push_back(&light);
    }
    return glow;
}

}  // namespace

// Called by putChar() once the row is full. The lock goes on first, so it holds through the pause
// before the judgement. The answer is compared before the dictionary is asked, so it wins even if
// the dictionary lacks it. Analytics hears of a wrong guess at once, while its visible result
// waits for kJudgePause.
void GameWnd::checkWord() {
    isLock = true;
    if (wordInput == wordResult) {
        turnRight();
        onRightWord();
    } else if (Global.dataMgr->checkWord(wordInput)) {
        afterOnBoard(game_wnd::kJudgePause, [this] { turnOver(Outcome::Word); });
        onlegalWord();
    } else {
        afterOnBoard(game_wnd::kJudgePause, [this] { turnOver(Outcome::NotWord); });
        countNonWord();
        onillegalWord();
    }
}

void GameWnd::turnOver(Outcome outcome) {
    switch (outcome) {
        case Outcome::Word:
            turnIsWord();
            break;
        case Outcome::NotWord:
            turnNotWord();
            break;
        case Outcome::Revive:
            turnRevive();
            break;
    }
}

void GameWnd::turnRight() {
    afterOnBoard(kWinPause, [this] { levelSuccess(); });
}

void GameWnd::turnIsWord() {
    // Reads wordInput, so it must come before dropWord() empties it.
    logWord();
    dropWord(1);
    PlaySound(Sound::IsWord);
    consumeGuess();
    if (guessNum <= 0) {
        offerRevive();
        // The glow needs guessNum above 0, so it is worked out again now that none are left. The
        // input stays locked on this path; turnRevive() releases it.
        checkToShowLastWordEffect();
        return;
    }
    if (guessNum == 1) {
        showToast(kLastGuess);
        PlaySound(Sound::LastGuess);
    }
    isLock = false;
}

// Costs no guess and adds nothing to the log. The letters stay in the row until the shake is over,
// and the lock is held as long.
void GameWnd::turnNotWord() {
    showToast("Not a legal word!");
    PlaySound(Sound::NotWord);
    setInputShakeAction([this] {
        isLock = false;
        dropWord(1);
    });
}

void GameWnd::turnRevive() {
    if (guessNum == 1) showToast(kLastGuess);
    isLock = false;
    updateUI();
    dropWord(1);
    PlaySound(Sound::ChallengeIsRevive);
}

void GameWnd::setInputShakeAction(std::function<void()> callback) {
    // One reach for the whole row, so its cards move together. With a reach of 20 the offsets are
    // -20, +12, -6 and back to 0; the last step moves to the stored position, so no rounding is
    // left over.
    const auto reach = static_cast<float>(Global.random.between(kGentlestShake, kWildestShake));
    for (int slot = 1; slot <= wordSize; ++slot) {
        if (WordCard* card = typedCard(slot)) {
            card->runAction(
                act::sequence(act::moveBy(0.06, {-reach, 0}), act::moveBy(0.09, {1.6F * reach, 0}),
                              act::moveBy(0.06, {-0.9F * reach, 0}), act::moveTo(0.03, card->position())));
        }
    }
    afterOnBoard(kShakeTime, std::move(callback));
}

void GameWnd::logWord() {
    // The newest guess is at the front, matching row 1 of the panel, and the list is cut to
    // wordSize entries.
    board.wordLogged.insert(board.wordLogged.begin(), wordInput);
    if (std::ssize(board.wordLogged) > wordSize) board.wordLogged.pop_back();

    if (Node* oldest = logRow(wordSize)) oldest->removeFromParent();
    // Runs from the highest row down, so the tag row + 1 is already free when a line takes it.
    // Going up, the line moved from 1 to 2 could be found again as row 2 and moved once more.
    for (int row = wordSize - 1; row >= 1; --row) {
        Node* line = logRow(row);
        if (line == nullptr) continue;
        line->setTag(row + 1);
        line->setY(getLogMapPos(1, row + 1).y);
        for (WordCard* card : cardsOf(*line)) setCardTovaAction(*card, (card->tag() - 1) * kOldRowStagger);
    }
    setWordToLogMap(1, {.input = wordInput, .result = wordResult, .anim = true, .hint = true});
    // Comes last because setWordToLogMap() lets the board learn from the guess, and the keys,
    // hints and saved data have to reflect that.
    updateCache();
}

Node* GameWnd::logRow(int row) const {
    for (Node* child : panel_log->children()) {
        // The name is tested too, since the panel also holds the node of the empty cells.
        if (child->name() == kLogRow && child->tag() == row) return child;
    }
    return nullptr;
}

void GameWnd::setWordToLogMap(int row, const LogEntry& entry) {
    Node& line = panel_log->add();
    line.setName(kLogRow);
    line.setTag(row);
    line.setY(getLogMapPos(1, row).y);

    const std::vector<Mark> marks = rules::markGuess(entry.input, entry.result);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        WordCard& card = addAt(line, std::make_unique<WordCard>(entry.input[i]),
                               {{getLogMapPos(slot, row).x, 0}, getLogMapScale(row)});
        // The slot must be set before colourLogCard(), which reads it from the tag.
        card.setTag(slot);
        setCardClick(card, [this](const WordCard& tapped) {
            // Row and slot are read at the tap, not captured, because logWord() changes the row's
            // tag as the line moves. If kTipsPerRow were 10, slot 3 of row 2 would give 23.
            showTip(tapped, tapped.tag() + game_wnd::kTipsPerRow * tapped.parent()->tag());
        });
        colourLogCard(card, marks[i], entry.score);
        // The rise depends on the card's scale, so it is started after addAt() has set it. Slot 1
        // starts at once, slot 5 after 0.4 s.
        if (entry.anim) setCardTovaAction2(card, (slot - 1) * kNewRowStagger);
    }
    if (entry.hint) board.learnFrom(entry.input, entry.result);
}

// A mark that is neither Right nor Contain changes neither the card nor the statistics. The scores
// feed the glow, and are set just for entries that ask for it.
void GameWnd::colourLogCard(WordCard& card, Mark mark, bool scores) {
    const int slot = card.tag();
    if (mark == Mark::Right) {
        card.right();
        statistics_.greenMap.insert(slot);
        if (scores) setScore(rules::GlowScore::kKnown, slot);
    } else if (mark == Mark::Contain) {
        card.contain();
        statistics_.orangeMap.emplace(card.letter(), slot);
        if (scores) setScore(rules::GlowScore::kClose, slot);
    }
}

// Both updates must run even if nothing can be used, since they also redraw the keys and the hint
// cards. The brush is enabled while fewer than cardInvaildNum keys are grey, the other items while
// a slot is unrevealed. A locked item is hidden whether useful or not.
void GameWnd::updateCache(bool isAnim) {
    const bool canBrush = updateKeys(isAnim) < cardInvaildNum;
    const bool canReveal = updateHints(isAnim) < wordSize;
    saveCacheData();
    for (const ItemButton* item : items_) {
        const bool useful = item == &bt_brush ? canBrush : canReveal;
        item->widget->setVisible(!isLockItem.contains(item->id));
        item->widget->setEnabled(useful);
        item->widget->setBright(useful);
    }
}

void GameWnd::setScore(double score, int slot) {
    scoreArr.set(slot, score);
    checkToShowLastWordEffect();
}

void GameWnd::resetCheckLastWord() {
    scoreArr = {};
    checkToShowLastWordEffect();
}

void GameWnd::checkToShowLastWordEffect() {
    // While hintAni is set, the glow stays as it is, shown or hidden.
    if (hintAni) return;
    const bool glows = guessNum > 0 && scoreArr.isNearlySolved(wordSize);
    // The lights are built the first time they are needed and then just shown or hidden. The
    // screen owns them; lastWordAni merely points to them.
    if (glows && lastWordAni.empty()) lastWordAni = addEdgeGlow(*this);
    for (Node* light : lastWordAni) light->setVisible(glows);
}

}  // namespace app
