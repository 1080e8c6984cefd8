// The level screen's buttons and labels, and the notes that pass over it.
#include <algorithm>

#include <fmt/core.h>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/SharedAssets.h"
#include "app/define/WndParams.h"
#include "app/manager/DataManager.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/UIManager.h"
#include "app/module/shop/ShopManager.h"
#include "app/ui/GameWnd.h"
#include "app/ui/GameWndParts.h"
#include "app/ui/Spotlight.h"
#include "app/ui/WordCard.h"
#include "app/utils/UiHelpers.h"

namespace app {
namespace {

constexpr int kSelectorZ = 10;
// Seconds without an accepted tap before the item buttons beckon; the same pause separates the
// repeats.
constexpr double kIdleTime = 11;

constexpr Vec2 kItemAnimOffset{-1, 6};
constexpr const char* kBadge = "Sprite_Panel";
constexpr const char* kBadgeText = "Text_Num";
constexpr float kBadgeFontSize = 20;

// What an item's button shows under it. The places are shares of the button's size.
struct BadgeMode {
    int tag;
    const char* frame;
    Vec2 badgeAt;
    Vec2 textAt;
};
// The tag is stored on the button and tells updateItemBadge which of the two modes is in place, so
// the two tags must differ.
constexpr BadgeMode kStockBadge{1, "game_Items_Num.png", {0.5F, 0}, {0.5F, 0.005F}};
constexpr BadgeMode kPriceBadge{2, "game_Item_Coins.png", {0.48F, 0}, {0.55F, 0.01F}};

constexpr const char* kToast = "Toast";
constexpr float kToastFontSize = 36;
constexpr Size kSmallestToast{350, 100};
constexpr float kToastPadding = 20;
// Below the top of the screen, in heights of the toast.
constexpr float kToastDepth = 2.1F;
constexpr double kToastFadeIn = 0.1;
constexpr double kToastStay = 1.9;
constexpr double kToastRise = 0.2;
constexpr double kNoteFade = 0.2;
constexpr double kTipStay = 2;

std::unique_ptr<Label> createLabel(std::string text, float fontSize, Color color) {
    engine::TextStyle style;
    style.fontSize = fontSize;
    style.color = color;
    return std::make_unique<Label>(std::move(text), style);
}

// Fades the note in, holds it, fades it out and removes it, so callers need no cleanup. A toast
// lasts 0.1 + 1.9 + 0.2 = 2.2 seconds and a tip 0.2 + 2 + 0.2 = 2.4.
void showBriefly(Node& note, double fadeIn, double stay) {
    note.setOpacity(0);
    note.runAction(
        act::sequence(act::fadeIn(fadeIn), act::delay(stay), act::fadeOut(kNoteFade), act::removeSelf()));
}

}  // namespace

// Loads the layout and keeps pointers into it. The other methods here use these pointers without a
// null test, so this has to run before updateUI, setItemWaitAnim or a toast of prizes can touch
// them.
void GameWnd::initUI() {
    uiScl = UIManager::getUIConfig().popupScale;
    ui = &addAt(*this, UIManager::loadLevelLayout(), {screenCenter()});
    ui->setName("UI");

    panel_input = &need(*ui, "Panel_Map1");
    size_input = panel_input->size();
    panel_log = &need(*ui, "Panel_Map2");
    text_guess = &need<Label>(need(*ui, "Center"), "Text_Num");
    need(*ui, "Node_Theme").setVisible(false);

    // The layout is placed at the middle of the screen, so its origin is there too. Half a screen
    // down is the bottom edge: on a screen 1366 high, y becomes -683.
    need(*ui, "Bottom").setY(-screenCenter().y);
    panel_cards = &need(*ui, "Panel_Cards");
    size_cards = panel_cards->size();
    image_cards = &need(*ui, "Image_Cards");
    rackHeight_ = image_cards->size().height;

    bt_ad = &need<Widget>(*ui, "Button_Ad");
    setClick(*bt_ad, [this] { showAd(); });
    setClick(
        need<Widget>(*ui, "Button_Shuffle"), [this] { shuffleCards(); }, Sound::Shuffle);
    need(*ui, "Button_Record").setVisible(false);

    // The wiring needs the ui pointer set above; updateUI relies on the widget and badge parts
    // made here.
    for (ItemButton* item : items_) initItemButton(*item);

    image_coin_ = &need(*ui, "Image_Coin");
    text_coin = &need<Label>(*ui, "Text_Coin");
    text_level = &need<Label>(*ui, "Text_Level");
    bt_coin = &need<Widget>(*ui, "Button_Coin");
    setClick(
        *bt_coin, [] { Global.shopMgr->onClickShop(); }, Sound::ClickShop);
    setClick(need<Widget>(*ui, "Button_Pause"), [this] { clickPause(); });

    selector_ = &ui->addChild(SimpleCreateSpineFix(kTileAnimation), kSelectorZ);
    selector_->setName("Selector");
}

// Ties one entry of items_ to its button, found by the name "Button_" plus the item's name, and
// gives it a badge, a text and an animation. The badge parts start empty and are filled by
// updateItemBadge.
void GameWnd::initItemButton(ItemButton& item) {
    auto& button = need<Widget>(*ui, "Button_" + item.name);
    // The handler keeps a reference to the item and reads its member pointer at the tap, so the
    // item must live as long as the button.
    setClick(
        button, [this, &item] { (this->*item.use)(); }, item.clickSound);
    button.add<Image>().setName(kBadge);
    button.addChild(createLabel("", kBadgeFontSize, engine::kWhite), 1).setName(kBadgeText);
    item.widget = &button;
    item.anim = &addButtonAnim(button, kItemAnimOffset);
}

// The animation becomes a sibling of the button, not a child. That is why showItemBadge, which
// hides the children of the button, leaves it alone, and why the button's position and scale are
// passed on here.
Skeleton& GameWnd::addButtonAnim(const Node& button, Vec2 offset) {
    return addAt(*button.parent(), SimpleCreateSpineFix(Anim::Item),
                 {button.position() + offset, button.scale(), 1});
}

void GameWnd::clickPause() {
    Global.popwndMgr->open(WND_NAME::SETTING_WND, SettingParams{WND_NAME::GAME_WND});
}

void GameWnd::showShop() {
    Global.popwndMgr->open(WND_NAME::SHOP_WND);
}

// The common gate for taps on buttons and cards. It refuses them during a lock or a hint's flight,
// and an accepted tap also restarts the idle countdown. Handlers set directly with SimpleClicked
// don't pass through it.
bool GameWnd::acceptTap() {
    if (isLock || hintAni) return false;
    setItemWaitAnim();
    return true;
}

void GameWnd::setClick(Widget& widget, std::function<void()> action, std::string_view sound) {
    setClickZoom(widget, std::move(action), 0, sound);
}

// The sound is a view that is read at each tap, so it must refer to text that outlives the widget,
// such as a constant.
void GameWnd::setClickZoom(Widget& widget, std::function<void()> action, float zoom, std::string_view sound) {
    const auto onTap = [this, action = std::move(action), sound] {
        if (!acceptTap()) return;
        action();
        PlaySound(sound);
    };
    // SimpleClicked gets no sound of its own, because a refused tap has to stay silent; onTap
    // plays the sound after the action. The guard ties the handler to this screen's lifetime,
    // since it uses this.
    SimpleClicked(widget, lifetime().guard(onTap), zoom, Sound::None);
}

// The same gate as for buttons, but without a sound; the action gets the tapped card.
void GameWnd::setCardClick(WordCard& card, std::function<void(WordCard&)> action) {
    card.setClickEvent([this, action = std::move(action)](WordCard& tapped) {
        if (acceptTap()) action(tapped);
    });
}

// Locks at once and unlocks through afterOnBoard. While isLock is set, acceptTap turns taps away.
void GameWnd::setLockDelay(double seconds) {
    isLock = true;
    afterOnBoard(seconds, [this] { isLock = false; });
}

// Starts the idle countdown afresh. The old action is stopped first, or every tap would add
// another loop and the buttons would beckon out of turn.
void GameWnd::setItemWaitAnim() {
    const auto beckon = [this] {
        // With a message open this round is skipped, but the loop goes on and tries again after
        // the next pause.
        if (Global.uiMgr->haveMsg()) return;
        for (const ItemButton* item : items_) {
            if (item->widget->isVisible() && item->widget->isEnabled()) item->anim->play("Props");
        }
    };
    stopActions(game_wnd::kIdleTag);
    runAction(act::forever(act::sequence(act::delay(kIdleTime), act::call(beckon))), game_wnd::kIdleTag);
}

// Brings the coins, the guesses and the item badges in line with the stored values. Call it after
// a change to any of these, as consumeGuess and the item methods do.
void GameWnd::updateUI() {
    text_coin->setText(string_util::numToStr(Global.role->getCoin()));
    text_coin->setScale(GetCoinTextScale());
    text_guess->setText(fmt::format("GUESSES:{}", guessNum));
    for (const ItemButton* item : items_) updateItemBadge(*item);
}

// Shows the number in stock, or the price in coins when there is none. A stock of 3 gives the text
// "3"; a stock of 0 gives the item's price.
void GameWnd::updateItemBadge(const ItemButton& item) {
    Widget& button = *item.widget;
    const std::int64_t stock = Global.role->getItem(item.id);
    auto& text = need<Label>(button, kBadgeText);
    text.setText(stock > 0 ? std::to_string(stock)
                           : string_util::numToStr(Global.dataMgr->getItemCoin(item.id)));

    const BadgeMode& mode = stock > 0 ? kStockBadge : kPriceBadge;
    // The text above changes with each purchase or use, but the frame and the places depend only
    // on the mode, so they are left alone while the tag still matches.
    if (button.tag() == mode.tag) return;
    button.setTag(mode.tag);
    // Turns shares into button coordinates. On a button 100 by 100 the price text, at shares 0.55
    // and 0.01, lands at (55, 1).
    const auto onButton = [size = button.size()](Vec2 share) {
        return Vec2{share.x * size.width, share.y * size.height};
    };
    auto& badge = need<Image>(button, kBadge);
    badge.setFrame(SimpleSpriteFrame(mode.frame, Sheet::Game));
    badge.setPosition(onButton(mode.badgeAt));
    text.setPosition(onButton(mode.textAt));
}

// Applies to every child of the button, so anything else added under it is hidden and shown along
// with the badge and its text.
void GameWnd::showItemBadge(const ItemButton& item, bool visible) {
    for (Node* part : item.widget->children()) part->setVisible(visible);
}

void GameWnd::showCoinCounter(bool visible) {
    bt_coin->setVisible(visible);
    // A copy of these two counts up in their place, and the real ones would show through it.
    text_coin->setOpacity(visible ? 255 : 0);
    image_coin_->setOpacity(visible ? 255 : 0);
}

// The counterpart of onHidePrize. What one hides the other has to show, so change them together.
void GameWnd::onShowPrize() {
    showCoinCounter(false);
    for (const ItemButton* item : items_) showItemBadge(*item, false);
}

void GameWnd::onHidePrize() {
    showCoinCounter(true);
    for (const ItemButton* item : items_) showItemBadge(*item, true);
}

void GameWnd::showToast(const std::string& text) {
    // One toast at a time: a new one replaces the old at once, whatever is left of its stay.
    if (Node* previous = childByName(kToast)) previous->removeFromParent();
    const float scale = widthScale();
    auto label = createLabel(text, kToastFontSize, engine::kBlack);
    // The padding is added before the minimum is applied. At scale 1 a text 400 wide gives a box
    // of 420, and one 200 wide gives the smallest, 350.
    const float width = scale * std::max(kSmallestToast.width, label->size().width + kToastPadding);
    const float height = scale * std::max(kSmallestToast.height, label->size().height + kToastPadding);

    // A toast 100 high starts with its middle 210 below the top of the screen and rises by half
    // its height, to 160 below.
    const Vec2 start{screenCenter().x, screenSize().height - kToastDepth * height};
    Node& toast = addAt(*this, std::make_unique<Node>(), {start, 1, game_wnd::kToastZ});
    toast.setName(kToast);
    // The box is drawn around the node's origin, so that moving the node moves the box and the
    // text by their common middle.
    toast.addChild(createRoundedBox({-width / 2, -height / 2, width, height}));
    addAt(toast, std::move(label), {{}, scale}).setName("Text");
    // Runs alongside the fade started below, not before it; the rise is over long before the toast
    // fades out.
    toast.runAction(act::moveBy(kToastRise, {0, height / 2}, Ease::SineOut));
    showBriefly(toast, kToastFadeIn, kToastStay);
}

// Green stands for Right and orange for Contain; a card with another status gets the white
// picture.
void GameWnd::showTip(const WordCard& card, int number) {
    const char* colour = "White";
    if (card.status() == WordCard::Status::Right) colour = "Green";
    if (card.status() == WordCard::Status::Contain) colour = "Orange";
    showTipPicture(fmt::format("game_Tips_{}_Normal.png", colour), Sheet::Game, card, number);
}

void GameWnd::showTipPicture(std::string_view frame, std::string_view sheet, const Node& cell, int number) {
    std::string name = fmt::format("Tip{}", number);
    // The number serves as the identity of a tip. While a tip with this number is still up, a
    // further request is ignored, and once it has removed itself the number is free again.
    if (childByName(name) != nullptr) return;
    Sprite& tip = addAt(*this, std::make_unique<Sprite>(SimpleSpriteFrame(frame, sheet)),
                        {cell.worldPosition(), uiScl, game_wnd::kTipZ});
    tip.setName(std::move(name));
    // Anchored at the middle of its bottom edge, the picture stands on the cell's position and
    // doesn't cover it from the centre.
    tip.setAnchor({0.5F, 0});
    // On a narrow screen the outer cells are too near the edge for it.
    const float half = tip.boundingBox().width / 2;
    // Keeps the whole picture on the screen. With a screen 768 wide and a tip of 200, x stays
    // between 100 and 668. If the tip were wider than the screen, the outer max would win and its
    // left edge would stay visible.
    tip.setX(std::max(half, std::min(tip.position().x, screenSize().width - half)));
    showBriefly(tip, kNoteFade, kTipStay);
}

}  // namespace app
