// Logging and recording a guess, and moving on to the next row.
#include "app/ui/ChallengeKeys.h"
#include "app/ui/ChallengeWnd.h"
#include "app/ui/GameWndParts.h"
#include "app/ui/WordCard.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"
#include "engine/animation/Particles.h"

namespace app {
namespace {

using namespace userdata_util;
using rules::GuessDigit;

constexpr double kRecordFlight = 0.4;
constexpr double kRecordSparksLinger = 1;

// Any status other than Normal and Contain counts as Right, including one added later.
GuessDigit digitOf(const WordCard& card) {
    if (card.status() == WordCard::Status::Normal) return GuessDigit::Absent;
    return card.status() == WordCard::Status::Contain ? GuessDigit::Contained : GuessDigit::Right;
}

}  // namespace

void ChallengeWnd::turnIsWord() {
    // The set refuses a word already tried in this row. Such a repeat is neither recorded nor
    // counted, and the input is unlocked again.
    if (!wordHistory.insert(wordInput).second) {
        showToast("Repeated spelling!");
        dropWord(1);
        PlaySound(Sound::NotWord);
        isLock = false;
        return;
    }
    saveHistory();
    GameWnd::turnIsWord();
    // Reads the cards in the log row, so it has to come after the base call has dealt with the
    // guess.
    setRecordData(wordRow);
    setRecordParticle();
    save_int(challenge_key::kAlreadyGuess, ++alreadyGuessNum);
}

void ChallengeWnd::turnRight() {
    afterOnBoard(game_wnd::kJudgePause, [this] {
        if (wordRow < rowCount()) {
            turnOver(Outcome::Word);
            // Must come before nextRow, which raises wordRow; otherwise the wrong row would
            // sparkle and the wrong lock would open.
            setLogUnlockAnim(wordRow);
            nextRow();
        } else {
            logWord();
            PlaySound(Sound::IsWord);
            setLogUnlockAnim(wordRow);
            GameWnd::turnRight();
        }
    });
}

void ChallengeWnd::logWord() {
    // A row keeps one logged word, its latest: in row 2, a second guess replaces the first at
    // index 1.
    board.wordLogged.resize(static_cast<std::size_t>(wordRow));
    board.wordLogged.back() = wordInput;
    // The old line goes before the new one is laid in the same place.
    if (Node* previous = logRow(wordRow)) previous->removeFromParent();
    setWordToLogMap(wordRow, {.input = wordInput, .result = wordResult, .anim = true, .hint = true});
    updateCache();
}

void ChallengeWnd::nextRow() {
    save_int(challenge_key::kRow, ++wordRow);
    // Repeats are judged row by row, so a word tried above may be tried again here. The record and
    // the count of guesses carry on.
    wordHistory.clear();
    saveHistory();
    setRowAnswer();
    // Hints and brushed cards belonged to the answer just solved. They are cleared before
    // updateCache stores the board.
    board.wordHinted.clear();
    board.wordBrushed.clear();

    initInputMap();
    updateCache();
    setSelectAnim();
    setItemWaitAnim();
    // Were the deal to unlock the input, the player could type on with no guess left.
    shuffleCards(true);
    printAnswer();
}

void ChallengeWnd::saveHistory() const {
    save_str(challenge_key::kHistory, rules::historyText(wordHistory));
}

void ChallengeWnd::setRecordData(int row) {
    // The whole record is stored again, with the new guess added under its row.
    wordRecord.add(row, getLogWord(row));
    save_str(challenge_key::kRecord, wordRecord.text());
}

rules::RecordedGuess ChallengeWnd::getLogWord(int row) const {
    rules::RecordedGuess guess;
    // Without a line in the log the guess comes back empty.
    if (const Node* line = logRow(row)) {
        for (const WordCard* card : cardsOf(*line)) guess.addLetter(card->letter(), digitOf(*card));
    }
    return guess;
}

void ChallengeWnd::setRecordParticle() {
    recordAnim_->play("Props");
    Particles& sparks = addAt(*this, std::make_unique<Particles>("particle/ExtraWord"),
                              {panel_input->worldBox().center(), 1, game_wnd::kFlightZ});
    // Emission stops on arrival, but the node stays for another second so that sparks in the air
    // can fade. Removal comes last, which keeps the captured reference valid.
    sparks.runAction(act::sequence(act::moveTo(kRecordFlight, bt_record->worldPosition()),
                                   act::call([&sparks] { sparks.stopEmitting(); }),
                                   act::delay(kRecordSparksLinger), act::removeSelf()));
}

}  // namespace app
