/*
 * Builds one of three video offers according to the type in its parameters and ends in accept or
 * decline. Each type's init method sets offer_, which the log entries and the video request use,
 * so initUI has to run before the offer is logged. The coin and hint offers share a layout and
 * differ in text, scale and picture, while the revive offer has a layout of its own.
 */
#include "app/module/shop/InspiringADBonusWnd.h"

#include <fmt/core.h>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/SharedAssets.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/utils/Analytics.h"
#include "app/utils/RewardedVideo.h"
#include "app/utils/UiHelpers.h"

namespace app {
namespace {

using Type = AdBonusParams::Type;

constexpr float kCoinsLeadScale = 0.95F;
// The hint's lead is the longer line, 33 characters against 26, and is drawn smaller.
constexpr float kHintLeadScale = 0.8F;
constexpr float kCoinsPictureScale = 0.8F;

}  // namespace

InspiringADBonusWnd::InspiringADBonusWnd(AdBonusParams params) : params_(std::move(params)) {
    // An empty callback is replaced by one that does nothing, so decline can call it without a
    // test.
    if (!params_.callback) params_.callback = [](bool) {};
    initUI();
    registHandle();
    logVideoOffered(offer_, Global.role->getLevel());
}

void InspiringADBonusWnd::initUI() {
    switch (params_.type) {
        case Type::InspiringAdRetrieve:
            initRetrieveWnd();
            break;
        case Type::InspiringAd2Coins:
            initGetCoinsWnd();
            break;
        case Type::InspiringAd2Items:
            initGetItemsWnd();
            break;
    }
}

void InspiringADBonusWnd::commonInitUI(const std::string& layout) {
    buildPopup(layout, widthScale());
}

void InspiringADBonusWnd::initRetrieveWnd() {
    offer_ = VideoOffer::Revive;
    commonInitUI("ui/Bonus/inspiringAdRetrieve");
}

void InspiringADBonusWnd::initGetCoinsWnd() {
    offer_ = VideoOffer::CloseShop;
    initBonusWnd("Watch a quick video to get", kCoinsLeadScale, "COINS");
    // The shared layout's own picture serves the hint, so only the coin offer swaps it.
    auto& picture = need<Image>(*this, "Image_6");
    picture.setFrame(SimpleSpriteFrame("commo_reward.png", kBonusSheet));
    picture.setScale(kCoinsPictureScale);
}

void InspiringADBonusWnd::initGetItemsWnd() {
    offer_ = VideoOffer::FreeHint;
    initBonusWnd("Stuck? Watch a quick video to get", kHintLeadScale, "HINT");
}

void InspiringADBonusWnd::initBonusWnd(const std::string& lead, float leadScale,
                                       std::string_view rewardName) {
    commonInitUI("ui/Bonus/inspiringAdBonus");
    auto& leadText = need<Label>(*this, "Text_1");
    leadText.setText(lead);
    leadText.setScale(leadScale);
    // A reward of 20 with "COINS" reads "20 FREE COINS".
    need<Label>(*this, "Text_2").setText(fmt::format("{} FREE {}", params_.reward, rewardName));
    initAni();
}

void InspiringADBonusWnd::initAni() {
    addLoop(need(*this, "Node_reward"), Anim::Shine, "shine1", {.at = {}, .z = -1});
}

void InspiringADBonusWnd::registHandle() {
    SimpleClicked(need<Widget>(*this, "Button_ok"), [this] { accept(); });
    SimpleClicked(need<Widget>(*this, "Button_close"), [this] { decline(); });
}

void InspiringADBonusWnd::accept() {
    // Disabled before anything else, so that a second tap cannot ask for a second video.
    need<Widget>(*this, "Button_ok").setEnabled(false);
    if (params_.type == Type::InspiringAd2Coins) {
        // Only this video counts against the class's allowance, which may refuse it.
        UserStrategy::popCloseShopEncourageAd(params_.callback, offer_);
    } else {
        OpenInspringAD(params_.callback, {offer_, std::nullopt});
    }
    logVideoClicked(offer_, Global.role->getLevel());
    onCloseWnd();
}

// No video will run to give an answer, so the opener gets its false from here.
void InspiringADBonusWnd::decline() {
    params_.callback(false);
    onCloseWnd();
}

}  // namespace app
