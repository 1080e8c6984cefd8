// The daily challenge: five stages a day, each a column of hidden words that are solved from the top down
// with one keyboard and one pool of guesses. A row plays like a level. The screen never looks at the date;
// the profile starts a new day when the lobby opens.
//
// Each group of operations below has a source file of its own.
#pragma once

#include "app/rules/ChallengeColumn.h"
#include "app/rules/ChallengeStage.h"
#include "app/rules/Reward.h"
#include "app/ui/GameWnd.h"

namespace app {

class ChallengeWnd : public GameWnd {
public:
    void ctor() override;
    void toDestory() override;
    void levelFailed() override;
    void nextLevel() override;

private:
    // ChallengeWnd.cpp: set-up and resume.
    void initUI() override;
    void initSaveKey() override;
    void initData() override;
    void updateLevel() override;
    void clickPause() override;
    ReviveOffer getReviveData() override;
    // False when no stage is in progress, or what is stored of it does not fit together.
    bool resumeStage();
    void startStage();
    const ChallengeInfo& stageInfo() const;
    static std::vector<std::string> getChallengeResultWords(const std::vector<int>& lengths);
    static std::string getRandomChars(int size, const std::vector<std::string>& answers);
    void setRowAnswer();
    void replayLog();
    void calcHistoryScore();
    void printAnswer() const;

    // ChallengeWndColumn.cpp: the rows and their locks.
    void initLogMap() override;
    Vec2 getLogMapPos(int x, int y) const override;
    float getLogMapScale(int y) const override;
    void addRowLock(Node& locks, int row);
    void showUnlockTip(const Node& cell, int tag);
    void setLogUnlockAnim(int row);

    // ChallengeWndGuess.cpp: logging a guess, and moving down the column.
    void turnIsWord() override;
    void turnRight() override;
    void logWord() override;
    void nextRow();
    void saveHistory() const;
    void setRecordData(int row);
    rules::RecordedGuess getLogWord(int row) const;
    void setRecordParticle();

    // ChallengeWndSuccess.cpp: the win.
    void levelSuccess() override;
    void setChallengeResultWords() const;
    void showSuccessWnd(const RewardList& rewards);

    // ChallengeWndTutorial.cpp: which items show, and the first visit.
    std::set<int> getTutorialItemStatus() const override;
    void checkTutorial() override;
    void resizeCards() override;

    // ChallengeWndEvents.cpp: analytics. None of a level's own events is sent.
    void logEnterLevel() override;
    void onChangeDict() override {}
    void onRightWord() override {}
    void onlegalWord() override {}
    void onillegalWord() override;
    void onShowReviveWnd() override;
    void onLevelRevive(int cost) override;
    void onLogUseItem(int cost) override;
    void logStageWon() const;

    int rowCount() const { return static_cast<int>(wordResultArr.size()); }

    // Top row first.
    std::vector<std::string> wordResultArr;
    // From 1 to rowCount(). The board's logged words are those of the rows down to this one.
    int wordRow = 1;
    rules::ChallengeGuessRecord wordRecord;
    rules::ChallengeHistory wordHistory;
    // The guesses used in this stage.
    int alreadyGuessNum = 0;
    rules::ChallengeColumn logBoundData;
    std::string keyboard_;

    Widget* bt_record = nullptr;
    Skeleton* recordAnim_ = nullptr;
    // While the first visit's overlay shows.
    Ref<Node> startPrompt_;
};

}  // namespace app
