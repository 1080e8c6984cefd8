// Setting a stage up, afresh or from the store.
#include "app/ui/ChallengeWnd.h"

#include <algorithm>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/WndParams.h"
#include "app/manager/DataManager.h"
#include "app/manager/PopWindowManager.h"
#include "app/ui/ChallengeKeys.h"
#include "app/ui/GameWndParts.h"
#include "app/ui/msgwnd/GameFailedWnd.h"
#include "app/utils/Analytics.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"
#include "platform/Log.h"

namespace app {
namespace {

using namespace userdata_util;

constexpr Vec2 kRecordAnimOffset{0, 7};
// The upper bound given when the stored count of used guesses is read back.
constexpr int kMostGuessesUsed = 1'000'000;

// Chosen by the player's level, not by the stage of the day. The caller checks for null.
const ChapterInfo* chapterOfPlayer() {
    return Global.dataMgr->chapterOfLevel(Global.role->getLevel());
}

// An absent letter scores 0.
double glowScoreOf(rules::GuessDigit digit) {
    if (digit == rules::GuessDigit::Right) return rules::GlowScore::kKnown;
    return digit == rules::GuessDigit::Contained ? rules::GlowScore::kClose : 0;
}

}  // namespace

void ChallengeWnd::ctor() {
    GameWnd::ctor();
    // The flag stays set until toDestory clears it, so the two must remain a pair.
    Global.role->setChallenge(true);
}

void ChallengeWnd::toDestory() {
    Global.role->setChallenge(false);
    GameWnd::toDestory();
}

void ChallengeWnd::initUI() {
    GameWnd::initUI();
    // Without a chapter, whatever the base class set up is left as it is.
    if (const ChapterInfo* chapter = chapterOfPlayer())
        initBackgrounAndMusic(chapter->background, chapter->music);

    bt_record = &need<Widget>(*ui, "Button_Record");
    bt_record->setVisible(true);
    setClick(*bt_record, [this] {
        Global.popwndMgr->open(WND_NAME::CHALLENGE_RECORD_WND);
        logChallengeHit("Record", levelNum);
    });
    // The video button comes and goes, so it takes the outer place and leaves no gap.
    const Vec2 outerPlace = bt_record->position();
    // The record button's own place was read first, since this move overwrites it.
    bt_record->setPosition(bt_ad->position());
    bt_ad->setPosition(outerPlace);
    // Kept for setRecordParticle, which plays it without a null check.
    recordAnim_ = &addButtonAnim(*bt_record, kRecordAnimOffset);
}

void ChallengeWnd::initSaveKey() {
    // resumeStage and startStage use the stored guesses and board through these two, so they must
    // be set before initData runs.
    key_guess = challenge_key::kGuess;
    key_cache = challenge_key::kCache;
}

void ChallengeWnd::initData() {
    // Once all stages are won, the stored number is one past the last, for which stageInfo would
    // have nothing to return.
    levelNum = std::min(Global.role->getChallengeLevel(), Role::kChallengeStages);
    beginSetUp();
    if (!resumeStage()) startStage();
    // Needs the words, the keyboard and the row, which either branch above has filled in.
    setRowAnswer();

    loadCacheData();
    // Unlike replayLog below, which fills rows with words, initLogMap empties the log panel first.
    // Swapping them would wipe the replayed rows.
    initInputMap();
    initLogMap();
    initCards(keyboard_);
    replayLog();
    calcHistoryScore();
    showSetUp();
    printAnswer();
}

// Members are filled in while the checks are still going on, so a false result can leave them half
// restored. That does no harm as long as startStage follows, since it sets every one of them
// again.
bool ChallengeWnd::resumeStage() {
    const auto stage = rules::ChallengeStageInfo::parse(get_str(challenge_key::kInfo));
    guessNum = get_int_within(key_guess, 1, game_wnd::kMostGuesses, 0);
    // Both the stage's content and a remaining guess are needed. A count of 0 means that there is
    // no stage to go on with.
    if (!stage || guessNum == 0) return false;

    wordResultArr = stage->words;
    keyboard_ = stage->cards;
    const std::int64_t row = get_int(challenge_key::kRow, 1);
    // Checked in 64 bits, before the narrowing below could turn a wild number into a plausible
    // row.
    if (row < 1 || row > rowCount()) return false;

    wordRow = static_cast<int>(row);
    wordRecord = rules::ChallengeGuessRecord::parse(get_str(challenge_key::kRecord));
    wordHistory = rules::parseHistory(get_str(challenge_key::kHistory));
    alreadyGuessNum = get_int_within(challenge_key::kAlreadyGuess, 0, kMostGuessesUsed, 0);
    // Decoded here just to be checked against the stage; initData loads the board itself
    // afterwards.
    const auto saved = rules::decodeBoard(get_str(key_cache));
    return saved && stage->fits(wordRow, *saved) && stage->fits(wordRow, wordRecord) &&
           stage->fits(wordRow, wordHistory);
}

void ChallengeWnd::startStage() {
    const ChallengeInfo& info = stageInfo();
    guessNum = info.guesses;
    wordResultArr = getChallengeResultWords(info.size_arr);
    // The answers come first, because the keyboard is built from their letters.
    keyboard_ = getRandomChars(info.num, wordResultArr);
    wordRow = 1;
    wordRecord = {};
    wordHistory.clear();
    alreadyGuessNum = 0;

    // Everything is stored at once, so that leaving before the first guess brings back the same
    // words and keyboard.
    save_int(key_guess, guessNum);
    save_int(challenge_key::kRow, wordRow);
    save_str(challenge_key::kInfo, rules::ChallengeStageInfo{wordResultArr, keyboard_}.text());
    save_str(challenge_key::kRecord, "");
    saveHistory();
    // The board of the previous stage must not be taken for this one's.
    clearCacheData();
    save_int(challenge_key::kAlreadyGuess, alreadyGuessNum);
}

// The game does not start with a table that lacks a stage.
const ChallengeInfo& ChallengeWnd::stageInfo() const {
    // Relies on levelNum having been limited in initData.
    return *Global.dataMgr->getDailyChallengeInfo(levelNum);
}

std::vector<std::string> ChallengeWnd::getChallengeResultWords(const std::vector<int>& lengths) {
    return Global.dataMgr->getChallengeResultWords(lengths,
                                                   rules::parseWonWords(get_str(challenge_key::kResult)));
}

std::string ChallengeWnd::getRandomChars(int size, const std::vector<std::string>& answers) {
    std::string letters;
    // Letters of all rows go in, repeats included, because one keyboard serves the whole column:
    // "CAT" and "TEA" give "CATTEA".
    for (const std::string& answer : answers) letters += answer;
    return Global.dataMgr->getRandomChars(size, letters);
}

void ChallengeWnd::setRowAnswer() {
    // Rows count from 1 and the vector from 0, so row 1 reads index 0.
    setAnswer(wordResultArr.at(static_cast<std::size_t>(wordRow - 1)), static_cast<int>(keyboard_.size()));
}

void ChallengeWnd::replayLog() {
    // The solved rows show their answers even when the stored board was lost.
    const auto solved = static_cast<std::size_t>(wordRow - 1);
    // The larger size keeps a logged guess of the current row, if there is one. In row 3, solved
    // is 2 and that guess sits at index 2.
    board.wordLogged.resize(std::max(board.wordLogged.size(), solved));
    std::copy_n(wordResultArr.begin(), solved, board.wordLogged.begin());

    for (std::size_t i = 0; i < board.wordLogged.size(); ++i) {
        // The score flag is set for the current row alone, since the solved rows no longer matter
        // to the keyboard in play.
        setWordToLogMap(static_cast<int>(i) + 1,
                        {.input = board.wordLogged[i], .result = wordResultArr[i], .score = i == solved});
    }
}

void ChallengeWnd::calcHistoryScore() {
    // Guesses on earlier rows were made against other answers, so they are left out.
    for (const rules::RecordedGuess& guess : wordRecord.guessesOf(wordRow)) {
        // Slots start again at 1 with each guess, so scores from several guesses meet on the same
        // slot.
        int slot = 0;
        for (const rules::GuessDigit digit : guess.digits()) setScore(glowScoreOf(digit), ++slot);
    }
}

void ChallengeWnd::printAnswer() const {
    if (!Global.DEBUG) return;
    platform::log("ChallengeWnd: the answer of row {} is {}", wordRow, wordResult);
    Global.dataMgr->listWord(wordSize, keyboard_);
}

void ChallengeWnd::updateLevel() {
    // Shows the limited number, so it stays at the last stage after all are won.
    text_level->setText(fmt::format("STAGE:{}/{}", levelNum, Role::kChallengeStages));
}

void ChallengeWnd::clickPause() {
    Global.popwndMgr->open(WND_NAME::SETTING_WND, SettingParams{WND_NAME::CHALLENGE_WND});
}

ReviveOffer ChallengeWnd::getReviveData() {
    const GameSettings& settings = Global.dataMgr->getConfig();
    // Guesses and price both come from the settings made for the challenge.
    return {.info = {.guesses = settings.challenge_revive_guesses, .coin = settings.challenge_revive_coin}};
}

void ChallengeWnd::levelFailed() {
    Global.popwndMgr->open(WND_NAME::GAME_FAILED_WND, GameFailedWnd::Params{this, true});
}

}  // namespace app
