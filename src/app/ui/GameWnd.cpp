// Setting a level up, afresh or from the store.
#include "app/ui/GameWnd.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/SharedAssets.h"
#include "app/manager/DataManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/manager/UIManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/ui/GameWndParts.h"
#include "app/ui/LevelKeys.h"
#include "app/utils/TimeTool.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"
#include "engine/animation/Particles.h"
#include "engine/render/Assets.h"
#include "platform/Log.h"

namespace app {
namespace {

using namespace userdata_util;

constexpr const char* kBackground = "Background";
constexpr std::array kWinAnimations{Anim::Celebration, Anim::GetCoin};

std::string backgroundPath(const std::string& name) {
    return fmt::format("ui/csdResources/bg/{}.png", name);
}

}  // namespace

// The order matters: initData writes to labels that initUI finds, and reads the store through the
// keys that initSaveKey chooses.
void GameWnd::ctor() {
    setShield(Shield::Beneath);
    initUI();
    initSaveKey();
    resetStatisticsData();
    initData();
    GetUserDebug();
    onLogEnter();
}

// The overlays hang in the UI manager's message layer, not under this screen, so they have to be
// removed by hand. Zeroing the job's number while unregistering it keeps a second call from doing
// so twice.
void GameWnd::toDestory() {
    if (checkADready != 0) {
        Global.schedulerMgr->unregister(std::exchange(checkADready, 0));
        UserStrategy::hideAdBar();
    }
    removeOverlays();
    removeBackground();
    nextBackground_.forget();
    ScreenWnd::toDestory();
}

// The keys are fields so that a derived screen can keep its guesses and board under others, while
// the code that loads and saves stays the same.
void GameWnd::initSaveKey() {
    key_guess = level_key::kGuess;
    key_cache = level_key::kCache;
}

// Sets up the player's current level: picks the answer, resumes the stored board or starts a new
// one, then fills the rows, the log and the keyboard. A player beyond the last level gets the last
// one again.
void GameWnd::initData() {
    levelNum = std::min(Global.role->getLevel(), Global.dataMgr->getConfig().max_level);
    const LevelInfo* level = Global.dataMgr->getLevelInfo(levelNum);
    levelChapter = level != nullptr ? level->chapter.value_or(0) : 0;
    const ChapterInfo* chapter = Global.dataMgr->getChapterInfo(levelChapter);
    if (level == nullptr || chapter == nullptr) {
        throw std::out_of_range(fmt::format("the tables lack level {} or its chapter", levelNum));
    }
    beginSetUp();
    initBackgrounAndMusic(chapter->background, chapter->music);

    auto savedCards = rules::decodeKeyboard(get_str(level_key::kCards));
    int index = storedAnswerIndex();
    // The two differ only if the stored index was out of range. The keyboard stored with it is
    // then not to be relied on either, so the level starts afresh.
    if (index != get_int(level_key::kAnswerIndex, 1)) {
        savedCards.reset();
        save_int(level_key::kAnswerIndex, index);
    } else if (savedCards && get_int(key_guess) == 0) {
        // The player has run out of guesses, and so has learnt too much of this answer to try it again.
        index = index % LevelInfo::kAnswers + 1;
        // Moves on to the next answer and wraps round: with three answers, 1 leads to 2 and 3 back
        // to 1. As no guesses are left, resumeLevel then refuses the old keyboard and the level
        // starts afresh.
        save_int(level_key::kAnswerIndex, index);
    }
    const auto answer = static_cast<std::size_t>(index - 1);
    // Has to come before resumeLevel and startAfresh, which both work with wordResult.
    setAnswer(level->words.at(answer), level->num);
    const std::string cards =
        savedCards && resumeLevel(*level, *savedCards) ? *savedCards : startAfresh(*level);
    onChangeDict();

    // Reads the board only after startAfresh has had its chance to clear it, so an old level's
    // board does not turn up in a new one.
    loadCacheData();
    initInputMap();
    initLogMap();
    initCards(cards);
    setHintOnStart(level->hints.at(answer));
    int row = 0;
    // The entries leave `anim` at false, so words from a resumed board appear without being played
    // again.
    for (const std::string& word : board.wordLogged) setWordToLogMap(++row, {word, wordResult});
    showSetUp();
    startTick();

    if (!Global.DEBUG) return;
    platform::log("GameWnd: answer {} is {}", index, wordResult);
    Global.dataMgr->listWord(wordSize, cards);
}

int GameWnd::storedAnswerIndex() {
    return get_int_within(level_key::kAnswerIndex, 1, LevelInfo::kAnswers, 1);
}

// Resumes only if everything stored agrees: guesses are left, the keyboard has the level's size
// and holds the answer's letters, and the board can be decoded and fits the answer. guessNum is
// set even on refusal; startAfresh then overwrites it.
bool GameWnd::resumeLevel(const LevelInfo& level, std::string_view cards) {
    guessNum = get_int_within(key_guess, 1, game_wnd::kMostGuesses, 0);
    const auto saved = rules::decodeBoard(get_str(key_cache));
    return guessNum > 0 && std::ssize(cards) == level.num && checkVaildCardsData(cards, wordResult) &&
           saved && saved->fitsLevel(wordResult);
}

// Stores the keyboard and the guesses at once, so that leaving before the first guess still
// resumes this same keyboard.
std::string GameWnd::startAfresh(const LevelInfo& level) {
    std::string cards = getCardsData(level.num, wordResult);
    guessNum = level.guesses;
    save_str(level_key::kCards, rules::encodeKeyboard(cards));
    save_int(key_guess, guessNum);
    save_int(level_key::kReviveNumber, 1);
    clearCacheData();
    return cards;
}

std::string GameWnd::getCardsData(int keyboardSize, const std::string& answer) {
    return Global.dataMgr->getRandomChars(keyboardSize, answer);
}

// Looks for a letter of the answer that has no key: "BAD" can be typed on "ABCDE", "BAG" cannot.
bool GameWnd::checkVaildCardsData(std::string_view cards, std::string_view answer) {
    return answer.find_first_not_of(cards) == std::string_view::npos;
}

int GameWnd::getWordOneCharNum(std::string_view word, char letter) {
    return static_cast<int>(std::ranges::count(word, letter));
}

void GameWnd::beginSetUp() {
    // Cancels the calls queued through afterOnBoard, which would otherwise act on the new board.
    stopActions(game_wnd::kBoardTag);
    removeOverlays();
    // An overlay that is cut short cannot bring back what it has hidden.
    showCoinCounter(true);
    for (const ItemButton* item : items_) showItemBadge(*item, true);
    isLock = false;
    hintAni = false;
    isLockItem = getTutorialItemStatus();
    illegalCountBeforeAd = 0;
}

void GameWnd::setAnswer(std::string answer, int keyboardSize) {
    wordResult = std::move(answer);
    wordSize = static_cast<int>(wordResult.size());
    wordInput.clear();
    // Counts different letters, not the word's length: "LEVEL" on 12 keys has three of them and
    // leaves 9 keys that are not in the answer.
    cardInvaildNum = keyboardSize - getWordDifferentCharNum(wordResult);
    resetCheckLastWord();
}

void GameWnd::showSetUp() {
    updateCache();
    updateUI();
    updateLevel();
    setSelectAnim();
    setItemWaitAnim();
    checkTutorial();
    checkADState();
    for (const char* atTheWin : kWinAnimations) Skeleton::preload(atTheWin);
}

void GameWnd::readAhead() {
    for (const char* atTheWin : kWinAnimations) Skeleton::readAhead(atTheWin);
}

// Slots count from 1, and those beyond the word are skipped: slot 6 does nothing for a word of
// five letters.
void GameWnd::setHintOnStart(const std::vector<int>& slots) {
    for (const int slot : slots) {
        if (slot >= 1 && slot <= wordSize) board.reveal(slot);
    }
}

void GameWnd::updateLevel() {
    // The number is padded to five places, so level 12 has three spaces before it.
    text_level->setText(fmt::format("LEVEL{:>5}", levelNum));
}

void GameWnd::startTick() {
    startLevelTick = get_int(level_key::kStartTick);
    // Zero means that no start is stored. A start already there is kept, so resuming does not
    // restart the clock.
    if (startLevelTick != 0) return;
    startLevelTick = TimeTool::now();
    save_int(level_key::kStartTick, startLevelTick);
}

void GameWnd::loadCacheData() {
    // A text that cannot be decoded gives an empty board.
    board = rules::decodeBoard(get_str(key_cache)).value_or(rules::BoardCache{});
}

void GameWnd::saveCacheData() const {
    save_str(key_cache, rules::encodeBoard(board));
}

void GameWnd::clearCacheData() const {
    save_str(key_cache, "");
}

void GameWnd::initBackgrounAndMusic(int backgroundId, int musicId) {
    const DataManager::GameAssets names = Global.dataMgr->getGameAsserts(backgroundId, musicId);
    if (names.background && *names.background != backgroundName) {
        // Has to run before the name changes, as it uses the old name to drop the old picture from
        // the assets.
        removeBackground();
        backgroundName = *names.background;
        auto picture =
            std::make_unique<Sprite>(Director::get().assets().image(backgroundPath(backgroundName)));
        const Size size = picture->size();
        picture->setName(kBackground);
        picture->add<Particles>(fmt::format("particle/bg_pot_{}", backgroundId)).setPosition(size.center());
        // Scales the picture to the screen's width; the lower limit of 1 prevents a division by
        // zero for a picture without width.
        addAt(*this, std::move(picture),
              {screenCenter(), screenSize().width / std::max(1.0F, size.width), game_wnd::kBackgroundZ});
    }
    // Shown now, or of no use.
    nextBackground_.forget();
    // The same track in the next level plays on without starting again.
    if (names.music && *names.music != musicName) {
        musicName = *names.music;
        PlayMusic(getGameMusic(), true);
    }
}

// The panel stays up for over a second: time enough for the decoders, so that the next level's first frame
// does not wait for a new chapter's picture.
void GameWnd::readyNextBackground() {
    const std::optional<std::string> path = backgroundOf(Global.role->getLevel());
    if (path && *path != backgroundPath(backgroundName)) nextBackground_.expect(*path);
}

void GameWnd::onFrame(double /*seconds*/) {
    nextBackground_.keepExpecting();
    // The win's panel shows them at once, and the lobby may have let their pictures go.
    for (const char* atTheWin : kWinAnimations)
        Director::get().assets().loadSheet(Skeleton::sheetPath(atTheWin));
}

std::optional<std::string> GameWnd::backgroundOf(int level) {
    const ChapterInfo* chapter = Global.dataMgr->chapterOfLevel(level);
    if (chapter == nullptr) return std::nullopt;
    const auto name = Global.dataMgr->getGameAsserts(chapter->background, chapter->music).background;
    return name ? std::optional(backgroundPath(*name)) : std::nullopt;
}

void GameWnd::removeBackground() {
    if (Node* picture = childByName(kBackground)) {
        picture->removeFromParent();
        Director::get().assets().dropImage(backgroundPath(backgroundName));
    }
}

void GameWnd::afterOnBoard(double seconds, std::function<void()> callback) {
    after(seconds, std::move(callback), game_wnd::kBoardTag);
}

Node& GameWnd::addOverlay(std::string name) {
    Node& layer = Global.uiMgr->msgLayer().add<Layer>();
    layer.setName(std::move(name));
    // Kept as a weak entry, in effect: the layer may be removed by its own tap handler first,
    // which is why removeOverlays tests each one.
    overlays_.emplace_back(layer);
    return layer;
}

void GameWnd::removeOverlays() {
    // The list is emptied before the first layer goes, so nothing that a removal sets off finds
    // the old entries in it.
    for (const Ref<Node>& layer : std::exchange(overlays_, {})) {
        if (layer) layer->removeFromParent();
    }
}

}  // namespace app
