// From the success panel to the next level: the coins fly in, an interstitial may show, and some pop-ups get
// their turn.
#include <algorithm>
#include <array>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/SharedAssets.h"
#include "app/define/WndParams.h"
#include "app/manager/DataManager.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/UIManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/module/main/RateWnd.h"
#include "app/ui/GameWnd.h"
#include "app/ui/GameWndParts.h"
#include "app/ui/Spotlight.h"
#include "app/utils/UiHelpers.h"
#include "platform/System.h"

namespace app {
namespace {

constexpr float kCoinShade = 90;
constexpr int kCountSteps = 20;
// For a screen 768 wide: from the middle of the screen and the height of the coin counter to the animation's
// origin, which is then half a screen lower; and from there down to the amount.
constexpr Vec2 kPileOffset{15, 39};
constexpr float kAmountDrop = 336;
constexpr float kLowestAmount = 200;

constexpr double kInterstitialPause = 0.5;
constexpr double kPopUpPoll = 0.2;

// Puts a clone where the original appears on the screen. The clone loses the scale of its old
// parents, so the caller passes the full scale; the layer's own coordinates are taken to match
// those of the world.
template <class T>
T& addCopyOver(Node& layer, const T& original, float scale) {
    T& copy = layer.addClone(original);
    copy.setPosition(original.worldPosition());
    copy.setScale(scale);
    return copy;
}

std::unique_ptr<Label> createAmount(std::int64_t coins) {
    engine::TextStyle style;
    style.font = "res/font/MaxxiSerifBold-export.fnt";
    auto label = std::make_unique<Label>("", style);
    setPlatedText(*label, "+" + string_util::numToStr(coins));
    label->setName("Amount");
    return label;
}

}  // namespace

// Shows coins that the role already has; nothing is credited here. Callers must add them first,
// because the count starts from the balance less this amount.
void GameWnd::showGetCoinWnd(std::int64_t coins) {
    updateUI();
    const float scale = need(*ui, "Top").scale();
    Node& layer = addOverlay("GetCoin");
    layer.addChild(createMask(kCoinShade));
    const Node& icon = addCopyOver(layer, *image_coin_, scale);
    Label& counter = addCopyOver(layer, *text_coin, scale * GetCoinTextScale());

    // At scale 1 on a screen 768 by 1366, with the icon at y 1300, the origin is (384 + 15, 1300 +
    // 39 - 683) = (399, 656). The amount then goes to y 656 - 336 = 320, and in no case below
    // kLowestAmount.
    const Vec2 origin =
        Vec2{screenCenter().x, icon.position().y} + (kPileOffset - Vec2{0, screenCenter().y}) * scale;
    Skeleton& pile = addOnce(layer, Anim::GetCoin, "get", {origin, scale});
    addAt(layer, createAmount(coins),
          {{screenCenter().x, std::max(kLowestAmount, origin.y - kAmountDrop * scale)}, scale});

    // The copies were made above, while the originals were still opaque; only now may the
    // originals be hidden.
    showCoinCounter(false);
    const std::int64_t balance = Global.role->getCoin();
    // With a balance of 1500 and 100 coins won, the copy counts from 1400 to 1500.
    SimplePlusAnim(counter, balance - coins, balance, kCountSteps);
    pile.setOnEnd([this, &layer](const std::string&) {
        // The zero delay lets the skeleton's end callback return before the layer that holds the
        // skeleton is removed.
        layer.after(0, [this, &layer] {
            layer.removeFromParent();
            showCoinCounter(true);
            checkToShowChallengUnlockWnd();
        });
    });
}

void GameWnd::checkToShowChallengUnlockWnd() {
    checkADState();
    afterInterstitial([this] { nextLevel(); });
}

// Runs next in either case: at once when popInsertAd reports false, or half a second later through
// afterOnBoard when it reports true.
void GameWnd::afterInterstitial(std::function<void()> next) {
    if (UserStrategy::popInsertAd()) {
        afterOnBoard(kInterstitialPause, std::move(next));
    } else {
        next();
    }
}

// At the last configured level, or past it, the all-complete window opens and the board stays as
// it is.
void GameWnd::nextLevel() {
    if (levelNum >= Global.dataMgr->getConfig().max_level) {
        Global.popwndMgr->open(WND_NAME::GAME_ALLCOMPLETE_WND, AllCompleteParams{.inGame = true});
        return;
    }
    // The new level's data is set up first, since the pop-up checks and the log entry both read
    // the state of the level.
    Global.uiMgr->setUpOrLeave([this] {
        initData();
        checkPopWnd();
        logEnterLevel();
    });
}

// Gives the pop-ups their turn, one after another, with touches blocked meanwhile. The first check
// runs at once, then one follows every 0.2 seconds. An open message makes the chain wait; when no
// entries are left, the chain stops and the touch mask goes.
void GameWnd::checkPopWnd() {
    const auto check = [this] {
        if (Global.uiMgr->haveMsg() || popExtWnd()) return;
        stopActions(game_wnd::kPopUpChainTag);
        setTouchMask(false);
    };
    popNum = 0;
    setTouchMask(true);
    stopActions(game_wnd::kPopUpChainTag);
    runAction(act::forever(act::sequence(act::call(check), act::delay(kPopUpPoll))),
              game_wnd::kPopUpChainTag);
}

// Tells whether entries are left to ask, not whether one opened. popNum moves on before the answer
// is known, so an entry is asked once per chain. If the first opens, popNum is 1 and the result
// true; after the second it is 2 and the result false, opened or not.
bool GameWnd::popExtWnd() {
    const std::array<std::function<bool()>, 2> popExtList{UserStrategy::popRecommonBuy,
                                                          [this] { return checkToShowRateWnd(); }};
    while (popNum < popExtList.size()) {
        if (popExtList.at(popNum++)()) break;
    }
    return popNum < popExtList.size();
}

// Repeated calls do no harm: a second mask isn't added, and without a mask there is nothing to
// remove.
void GameWnd::setTouchMask(bool on) {
    if (on && !touchMask) touchMask = addChild(createMask(0), game_wnd::kTouchMaskZ);
    if (!on && touchMask) touchMask->removeFromParent();
}

bool GameWnd::checkToShowRateWnd() const {
    if (platform::System::get().target() != platform::Target::Ios || RateWnd::hasRated()) return false;
    const int start = Global.dataMgr->getCommonConfigValueByKey(CommonKey::RateStart) + 1;
    const int period = Global.dataMgr->getCommonConfigValueByKey(CommonKey::RatePeriod);
    // A period of 0 turns the request off and must be tested before the remainder is taken. With a
    // configured start of 10 and a period of 20, the window opens at levels 11, 31, 51 and so on.
    if (period == 0 || levelNum < start || (levelNum - start) % period != 0) return false;
    Global.popwndMgr->open(WND_NAME::RATE_WND);
    return true;
}

}  // namespace app
