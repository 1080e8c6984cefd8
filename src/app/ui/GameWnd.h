// The level screen, on which the player solves one level after another. The tutorial and the daily challenge
// derive from it and replace its virtual operations. Every change of the board is stored at once, so closing
// the screen loses nothing. Slots of a word, rows of the log and tags of the keys count from 1.
//
// Each group of operations below has a source file of its own.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/BaseWnd.h"
#include "app/rules/BoardCache.h"
#include "app/rules/ChapterProgress.h"
#include "app/rules/KeyGrid.h"
#include "app/rules/Marks.h"
#include "app/rules/Reward.h"
#include "engine/render/ExpectedImage.h"

namespace app {

class Spotlight;
class WordCard;

struct ReviveOffer {
    ReviveInfo info;
    // Which of a level's offers it is, from 1; none in the daily challenge.
    std::optional<int> number;
};

class GameWnd : public ScreenWnd {
public:
    void ctor() override;
    void toDestory() override;

    void updateUI() override;
    void onShowPrize() override;
    void onHidePrize() override;
    void onMsgLayerClose() { setItemWaitAnim(); }
    // Brings the video button and the banner up to date, and keeps the button so from then on.
    void checkADState();
    std::string getGameMusic() const { return "music/" + musicName + ".mp3"; }
    // The path of the background that the level shows, within the levels that there are; none where the
    // tables lack it.
    static std::optional<std::string> backgroundOf(int level);
    // Reads the files that a set-up reads, where there is time to spare before the first.
    static void readAhead();

    // For the screen's pop-ups.
    void showShop();
    // A cost of 0 is a revive for a video.
    virtual void levelRevive(int guesses, int cost);
    // Calls back once, with whether a video has earned the revive.
    void checkInspiringAdRevive(std::function<void(bool)> callback, std::optional<int> reviveNumber);
    virtual void levelFailed();
    void resetLevel();
    virtual void nextLevel();

    // The scale of pop-ups on this screen.
    float uiScl = 1;

protected:
    enum class Outcome { Word, NotWord, Revive };
    struct LogEntry {
        std::string input;
        std::string result;
        bool anim = false;
        // Reveals its green letters and greys out the absent ones.
        bool hint = false;
        // Counts towards the glow.
        bool score = true;
    };
    struct SuccessPanel {
        Ref<Node> layer;
        Panel& mask;
        Skeleton& anim;
        Node& node_ui;

        // It is up, and has been for long enough that a tap may close it.
        bool canClose() const;
    };

    // GameWnd.cpp: set-up and resume.
    virtual void initSaveKey();
    virtual void initData();
    virtual std::string getCardsData(int keyboardSize, const std::string& answer);
    virtual void updateLevel();
    // The start of every set-up: ends whatever the last board still had under way, and unlocks the input.
    void beginSetUp();
    // Puts an answer into play on a keyboard of that size, with nothing typed and no glow.
    void setAnswer(std::string answer, int keyboardSize);
    // The end of every set-up: shows the board as it now stands.
    void showSetUp();
    void initBackgrounAndMusic(int backgroundId, int musicId);
    // While the win's panel is up, decodes the background of the level that comes next, if it is another.
    void readyNextBackground();
    void onFrame(double seconds) override;
    void loadCacheData();
    void saveCacheData() const;
    void clearCacheData() const;
    static bool checkVaildCardsData(std::string_view cards, std::string_view answer);
    static int getWordDifferentCharNum(std::string_view word) { return rules::distinctLetters(word); }
    static int getWordOneCharNum(std::string_view word, char letter);
    // A delayed call that the next set-up cancels.
    void afterOnBoard(double seconds, std::function<void()> callback);
    // A layer among the pop-ups, which the next set-up or the screen's closing removes at the latest.
    Node& addOverlay(std::string name);

    // GameWndLayout.cpp: buttons, labels and passing notes.
    virtual void initUI();
    virtual void clickPause();
    // Taps that count only while the input is not locked.
    void setClick(Widget& widget, std::function<void()> action, std::string_view sound = Sound::Click);
    void setClickZoom(Widget& widget, std::function<void()> action, float zoom,
                      std::string_view sound = Sound::Click);
    void setCardClick(WordCard& card, std::function<void(WordCard&)> action);
    void setLockDelay(double seconds);
    void setItemWaitAnim();
    // An "Item/Item" animation over one of the side buttons.
    static Skeleton& addButtonAnim(const Node& button, Vec2 offset);
    void showToast(const std::string& text);
    void showTip(const WordCard& card, int number);
    // Stands a picture on a cell for a moment, unless the tip of that number is showing already.
    void showTipPicture(std::string_view frame, std::string_view sheet, const Node& cell, int number);

    // GameWndBoard.cpp: the input row, the log's grid and the keyboard.
    void initInputMap();
    virtual void initLogMap();
    // Gives the log another size, and its tray with it.
    void resizeLog(Size size);
    static Sprite& addEmptyCell(Node& parent, Vec2 at, float scale);
    Vec2 getInputMapPos(int x, int y = 1) const;
    float getInputMapScale() const { return boundInput / NORMAL_BOUND; }
    virtual Vec2 getLogMapPos(int x, int y) const;
    virtual float getLogMapScale(int y) const;
    virtual void initCards(const std::string& letters);
    virtual void resizeCards();
    rules::KeyGrid getCardPosArrayAndScale(int total) const;
    void shuffleCards(bool notUnlock = false);
    virtual void putChar(char letter);
    void dropWord(int slot);
    void setSelectAnim();
    // Null where no letter is typed.
    WordCard* typedCard(int slot) const;

    // GameWndGuess.cpp: judging, the guess log and the glow of a nearly solved word.
    void turnOver(Outcome outcome);
    virtual void turnRight();
    virtual void turnIsWord();
    virtual void logWord();
    void setWordToLogMap(int row, const LogEntry& entry);
    // The cards' parent; null where no word is logged.
    Node* logRow(int row) const;
    // Brings keys, revealed letters and item buttons in line with `board`, and stores it.
    void updateCache(bool isAnim = false);
    void setScore(double score, int slot);
    void resetCheckLastWord();

    // GameWndTutorials.cpp: when the items appear, and the lesson that comes with each.
    static std::map<int, int> getTutorialInfo();
    // The ids of the items whose buttons are hidden.
    virtual std::set<int> getTutorialItemStatus() const;
    virtual void checkTutorial();

    // GameWndRevive.cpp: running out of guesses.
    virtual ReviveOffer getReviveData();

    // GameWndSuccess.cpp and GameWndNext.cpp: the win, and the way to the next level.
    virtual void levelSuccess();
    SuccessPanel getSuccessWnd(const std::string& layout, const std::string& title);
    static void setSuccessWndCascadeOpacity(Node& node);
    // Lets an interstitial show if one is due, and goes on after it.
    void afterInterstitial(std::function<void()> next);

    // GameWndAdverts.cpp: the banner and the videos.
    virtual void OnshowEncourageAdFinished() {}
    void checkInspiringAd2Item();
    // The strip that the keyboard has given up to a banner.
    float bannerHeight() const { return size_cards.height - panel_cards->size().height; }

    // GameWndEvents.cpp: analytics.
    virtual void onLogEnter() { logEnterLevel(); }
    virtual void logEnterLevel();
    virtual void onChangeDict();
    virtual void onRightWord() { onlegalWord(); }
    virtual void onlegalWord();
    virtual void onillegalWord();
    virtual void onShowReviveWnd();
    virtual void onLevelRevive(int cost);
    virtual void onLogUseItem(int /*cost*/) {}

    // In the daily challenge, the stage.
    int levelNum = 0;
    int levelChapter = 0;
    // The answer, and what is typed so far.
    std::string wordResult;
    int wordSize = 0;
    std::string wordInput;
    int guessNum = 0;
    // The keys that are not in the answer.
    int cardInvaildNum = 0;
    rules::BoardCache board;
    bool isLock = false;
    std::string_view key_guess;
    std::string_view key_cache;
    // Item ids by the level from which their buttons show.
    const std::map<int, int> tutorialInfo = getTutorialInfo();

    // The nodes of the layout, which live as long as the screen.
    Node* ui = nullptr;
    Node* panel_input = nullptr;
    Node* panel_log = nullptr;
    Node* panel_cards = nullptr;
    Label* text_guess = nullptr;
    Label* text_level = nullptr;
    Widget* bt_ad = nullptr;
    Widget* bt_coin = nullptr;
    // The side of a cell.
    float boundInput = 0;
    float boundLog = 0;

private:
    struct FillChooser {
        Ref<Node> layer;
        Ref<Widget> mask;
        Ref<Label> text;
        // By slot.
        std::map<int, Widget*> boxes;
    };
    struct Statistics {
        // The non-words since each item was last used.
        int WrongTimeBetween2Hint = 0;
        int WrongTimeBetween2Brush = 0;
        int WrongTimeBetween2Fill = 0;
        std::int64_t consumeCoinOnSingleLevel = 0;
        std::set<int> greenMap;
        std::set<std::pair<char, int>> orangeMap;
    };
    struct ItemButton {
        int id;
        // As in the names of its node, its tip and its event.
        std::string name;
        bool (GameWnd::*use)();
        std::string_view clickSound;
        int Statistics::*wrongTime;
        Widget* widget = nullptr;
        Skeleton* anim = nullptr;
    };

    // GameWnd.cpp
    static int storedAnswerIndex();
    bool resumeLevel(const LevelInfo& level, std::string_view cards);
    std::string startAfresh(const LevelInfo& level);
    void setHintOnStart(const std::vector<int>& slots);
    void removeBackground();
    void removeOverlays();
    void startTick();

    // GameWndLayout.cpp
    void initItemButton(ItemButton& item);
    bool acceptTap();
    static void updateItemBadge(const ItemButton& item);
    static void showItemBadge(const ItemButton& item, bool visible);
    void showCoinCounter(bool visible);

    // GameWndBoard.cpp
    WordCard& addSlotCard(char letter, int slot, std::string name, int z);
    WordCard* hintCard(int slot) const;
    int updateKeys(bool isAnim);
    int updateHints(bool isAnim);

    // GameWndGuess.cpp
    void checkWord();
    void turnNotWord();
    void turnRevive();
    void setInputShakeAction(std::function<void()> callback);
    void colourLogCard(WordCard& card, rules::Mark mark, bool scores);
    void checkToShowLastWordEffect();

    // GameWndItems.cpp
    bool hintWord();
    bool fillWord();
    bool brushCards();
    std::vector<int> getHintPosArray() const { return board.hiddenSlots(wordSize); }
    void setFillMask();
    void addFillBox(Spotlight& spotlight, int slot);
    void fillSlot(int slot);
    void setHintParticle(const Node& button, int slot, std::string_view sound);
    void setBrushAnim(std::vector<WordCard*> candidates);

    // GameWndTutorials.cpp
    void showItemTutorial(const ItemButton& item);
    void guideFillChooser();

    // GameWndRevive.cpp
    void consumeGuess();
    void offerRevive();
    static void showReviveAd(std::function<void(bool)> callback);

    // GameWndSuccess.cpp
    void showSuccessWnd(const rules::ChapterProgress& progress);
    void moveAnswerTo(Node& map);
    bool showDoubleReward(const SuccessPanel& panel, int coins, const std::function<void(int)>& close);

    // GameWndNext.cpp
    void showGetCoinWnd(std::int64_t coins);
    void checkToShowChallengUnlockWnd();
    void checkPopWnd();
    bool popExtWnd();
    void setTouchMask(bool on);
    bool checkToShowRateWnd() const;

    // GameWndAdverts.cpp
    void updateVideoButton();
    void onBannerAD(bool enabled);
    void showAd();

    // GameWndEvents.cpp
    void resetStatisticsData() { statistics_ = {}; }
    void countNonWord();
    void logUseItem(bool fromStock, const ItemButton& item);
    void logComplete() const;

    std::string backgroundName;
    // Loaded ahead for the next level, and not shown yet.
    engine::ExpectedImage nextBackground_;
    std::string musicName;
    std::set<int> isLockItem;
    // A revealed letter is in flight. That locks the input apart from `isLock`, since the hint that a video
    // pays may fly while a non-word is still shaking, and neither must unlock the other.
    bool hintAni = false;
    rules::GlowScore scoreArr;
    std::vector<Node*> lastWordAni;

    // As laid out.
    Size size_input;
    Size size_cards;
    float rackHeight_ = 0;
    Node* image_cards = nullptr;
    Label* text_coin = nullptr;
    Node* image_coin_ = nullptr;
    Skeleton* selector_ = nullptr;
    ItemButton bt_hint{ITEM_TYPE::HINT, "Hint", &GameWnd::hintWord, Sound::Click,
                       &Statistics::WrongTimeBetween2Hint};
    ItemButton bt_brush{ITEM_TYPE::BRUSH, "Brush", &GameWnd::brushCards, Sound::None,
                        &Statistics::WrongTimeBetween2Brush};
    ItemButton bt_fill{ITEM_TYPE::FILL, "Fill", &GameWnd::fillWord, Sound::Click,
                       &Statistics::WrongTimeBetween2Fill};
    const std::array<ItemButton*, 3> items_{&bt_hint, &bt_brush, &bt_fill};
    std::vector<Ref<Node>> overlays_;
    FillChooser chooser_;

    // How many of the pop-ups that may follow a win have had their turn.
    std::size_t popNum = 0;
    Ref<Node> touchMask;
    // The job that watches for videos; 0 before the first set-up.
    int checkADready = 0;

    Statistics statistics_;
    std::int64_t startLevelTick = 0;
    // Non-words since the last offer of a free hint, and revives bought, with this answer.
    int illegalCountBeforeAd = 0;
    int continueBuyTimes = 0;
};

}  // namespace app
