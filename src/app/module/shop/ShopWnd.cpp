/*
 * Fills a scrolling list with one row for each shop pack and sells them through the inherited
 * buyOnClick. The layout is built first, since the list and the close button are looked up in it.
 * The constructor hides the ad bar, and toDestory has the game screen check its ad state again.
 * Leaving by the close button may also bring up a video offer for coins.
 */
#include "app/module/shop/ShopWnd.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/AdType.h"
#include "app/define/WndParams.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/UIManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/module/charge/ChargeManager.h"
#include "app/module/shop/ShopManager.h"
#include "app/ui/GameWnd.h"
#include "app/utils/Analytics.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/UiHelpers.h"
#include "engine/widget/LayoutLoader.h"
#include "engine/widget/ScrollView.h"

namespace app {
namespace {

// On screens of this layout class the shop would be too tall if it followed the width.
constexpr int kWideLayout = 1024;
constexpr float kRowX = -5;
constexpr float kRowStep = 178;
constexpr int kIconCount = 6;
// The bytes of a price that fit its button at full size.
constexpr std::size_t kPriceLength = 9;

// A bonus of 0 hides both the figure and its caption.
void fillBonus(const Node& item, double percent) {
    auto& figure = need<Label>(item, "Text_2");
    figure.setText(string_util::decimal(percent) + "%");
    figure.setVisible(percent > 0);
    need(item, "Text_3").setVisible(percent > 0);
}

void fillBadges(const Node& item, const GoodsInfo& goods) {
    // Players on the paying level do not see the no-ads badge, even on packs that carry it.
    need(item, "Image_6").setVisible(goods.show_no_ads && UserStrategy::level() != UserStrategy::USER_PAY_ID);

    auto& corner = need<Image>(item, "Image_7");
    const bool best = goods.special_illustration == "BEST";
    // The frame falls back to the "hot" icon, but the badge stays hidden unless the goods say
    // "BEST" or "HOT".
    corner.setFrame(SimpleSpriteFrame(best ? "Icon_Best.png" : "Icon_Hot.png", ShopWnd::kSheet));
    corner.setVisible(best || goods.special_illustration == "HOT");
}

void fillPrice(Label& label, const GoodsInfo& goods) {
    std::string price = Global.chargeMgr->get_price_str(goods.sku());
    // The store's own price string comes first, and the table's dollar price stands in when there
    // is none.
    if (price.empty()) price = goods.dollarPrice();
    // Up to 9 bytes keep full size, and 12 bytes give 9 / 12 = 0.75. The length is in bytes, so a
    // currency sign of several bytes counts as more than one. It must be read before the string is
    // moved away.
    label.setScale(static_cast<float>(kPriceLength) /
                   static_cast<float>(std::max(price.size(), kPriceLength)));
    label.setText(std::move(price));
}

}  // namespace

ShopWnd::ShopWnd() {
    initUI();
    initScrollView();
    registHandle();
    UserStrategy::hideAdBar();
}

void ShopWnd::toDestory() {
    // There may be no game screen, as when the shop was opened from the lobby.
    if (GameWnd* screen = GetGameWnd()) screen->checkADState();
    SellingWnd::toDestory();
}

void ShopWnd::updateCoins() {
    // Looked up with seek and tested, so a layout without a balance label is left as it is.
    if (auto* balance = seek<Label>(*this, "Text_Coin"))
        balance->setText(string_util::numToStr(Global.role->getCoin()));
}

void ShopWnd::initUI() {
    const Node& ui =
        buildPopup("ui/shop/shop_v3", UIManager::getUIConfig().height == kWideLayout ? 1 : widthScale());
    Node& tips = need(ui, "Node_buyTips");
    tips.setVisible(false);
    tips.setScale(tips.scale() * widthScale());
}

void ShopWnd::initScrollView() {
    auto& list = need<ScrollView>(*this, "ScrollView_1");
    int position = 0;
    float height = 0;
    // Rows go to y 0, 178, 356 and so on, and the height left after the loop is the inner size:
    // three packs give 534.
    for (const GoodsInfo& goods : Global.shopMgr->getGoodsByType(GoodsInfo::kShopPack)) {
        list.inner().addChild(createShopItem(goods, ++position)).setPosition({kRowX, height});
        height += kRowStep;
    }
    // The view holds the packaged packs; a patched table may bring more.
    list.setInnerSize({list.size().width, height});
}

std::unique_ptr<Node> ShopWnd::createShopItem(const GoodsInfo& goods, int position) {
    auto item = engine::loadLayout("ui/shop/shopItem4");
    item->setName(fmt::format("Item_{}", position));
    need<Label>(*item, "Text_1").setText(string_util::numToStr(goods.gold));
    // Icons are numbered from 1 to 6, and later rows reuse the last: row 8 is named "Item_8" but
    // shows icon 6.
    need<Image>(*item, "Image_4")
        .setFrame(
            SimpleSpriteFrame(fmt::format("Icon_Goods_{}.png", std::min(position, kIconCount)), kSheet));
    fillBonus(*item, goods.addition_percent);
    fillBadges(*item, goods);

    auto& button = need<Widget>(*item, "Button_buy");
    fillPrice(need<Label>(button, "Text_1"), goods);
    buyOnClick(button, goods, kPressZoom);
    return item;
}

void ShopWnd::registHandle() {
    SimpleClicked(need<Widget>(*this, "Button_close"), [this] {
        // Only this button leads to the video offer. After a purchase the window closes through
        // onCloseWnd alone.
        popInspringAd();
        onCloseWnd();
    });
}

void ShopWnd::popInspringAd() {
    const bool ready = PlatformTool::isRewardedADReady(AD_TYPE::INSPIRING_AD);
    if (GetGameWnd() == nullptr || !UserStrategy::canShowCloseShopEncourageAd()) return;
    // A missing video is logged only when the offer would otherwise have been made, not on every
    // close.
    if (!ready) {
        logVideoMissing(VideoOffer::CloseShop);
        return;
    }
    const int coins = UserStrategy::getCurLevelEncourageAdReward();
    // The shop closes before the video is over, so this captures the amount and not the window.
    // The amount is fixed here, which keeps the payout equal to the offer. The coins are added
    // before the prize window opens, because showCoinsReceived only displays coins and does not
    // grant them.
    const auto payOut = [coins](bool watched) {
        if (!watched) return;
        Global.role->plusCoin(coins);
        showCoinsReceived(coins);
    };
    Global.popwndMgr->open(WND_NAME::INSPIRING_AD_BONUS_WND,
                           AdBonusParams{AdBonusParams::Type::InspiringAd2Coins, coins, payOut});
}

}  // namespace app
