/*
 * Keeps the textures of each window on record and works out what windows need to know of the
 * screen. The push functions turn a name into a path, add it to the window's record and load it;
 * `clearTexture` drops the whole record. The screen's aspect ratio picks the layout class, from
 * which the level layout and the reward targets follow. `closeAllWnd` is the common first step of
 * changing screens and of recovering from a screen that failed to open.
 */
#include "app/manager/UIManager.h"

#include <algorithm>

#include "app/Global.h"
#include "app/base/GameScene.h"
#include "app/define/Layers.h"
#include "app/manager/DialogManager.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/SceneManager.h"
#include "app/utils/UiHelpers.h"
#include "engine/render/Assets.h"
#include "engine/widget/LayoutLoader.h"
#include "platform/Errors.h"
#include "platform/Log.h"

namespace app {
namespace {

// The limits between the layout classes lie between the ratios that the layouts were drawn for.
constexpr double kTallBelow = 0.2 * 768 / 1664 + 0.8 * 768 / 1364;
constexpr double kWideAbove = 0.3 * 768 / 1364 + 0.7 * 768 / 1024;
constexpr float kTallPopupScale = 0.82F;

// Multiplies the widget's own scale by its parent's alone; scales further up the tree are not
// included.
PrizeTargets::Target targetOf(const Node& group, std::string_view name) {
    const Node& widget = need(group, name);
    return {widget.worldPosition(), widget.parent()->scale() * widget.scale()};
}

}  // namespace

void PrizeTargets::Target::place(Node& node) const {
    // The stored position counts from the screen's centre, so the centre is added before the
    // conversion into the parent's space. The node must have a parent by then.
    node.setPosition(node.parent()->toLocal(position + screenCenter()));
    node.setScale(scale);
}

void UIManager::pushPlist(std::string_view record, const std::string& sheet) {
    push(record, {TextureRecord::Kind::Sheet, sheetPath(sheet)});
}

void UIManager::pushSpine(std::string_view record, const std::string& animation) {
    push(record, {TextureRecord::Kind::Sheet, Skeleton::sheetPath(animation)});
}

void UIManager::pushTexture(std::string_view record, const std::string& image) {
    push(record, {TextureRecord::Kind::Image, sheetPath(image) + ".png"});
}

// A texture is recorded once however often it is pushed, but each push loads the whole record,
// earlier entries included.
void UIManager::push(std::string_view record, const TextureRecord& texture) {
    std::vector<TextureRecord>& records = wndTexture[std::string(record)];
    if (std::ranges::count(records, texture) == 0) records.push_back(texture);

    engine::Assets& assets = Director::get().assets();
    for (const TextureRecord& each : records) {
        if (each.kind == TextureRecord::Kind::Sheet) {
            assets.loadSheet(each.path);
        } else {
            assets.image(each.path);
        }
    }
}

void UIManager::clearTexture(std::string_view record) {
    const auto records = wndTexture.find(record);
    if (records == wndTexture.end()) return;
    engine::Assets& assets = Director::get().assets();
    for (const TextureRecord& each : records->second) {
        if (each.kind == TextureRecord::Kind::Sheet) {
            assets.dropSheet(each.path);
        } else {
            assets.dropImage(each.path);
        }
    }
    // Forgetting the record makes a second clear do nothing, and lets the next push start from an
    // empty list.
    wndTexture.erase(records);
}

Node* UIManager::getCurSceneLayer(int tag) const {
    if (const auto& scene = Global.sceneMgr->p_curScene) return scene->childByTag(tag);
    platform::log("UIManager: there is no current scene");
    return nullptr;
}

Node& UIManager::msgLayer() const {
    // Needs a current scene that has this layer, as `getCurSceneLayer` returns null otherwise.
    return *getCurSceneLayer(MSG_LAYER);
}

bool UIManager::haveMsg() const {
    return msgLayer().hasChildren();
}

ScreenWnd* UIManager::mainScreen() const {
    const Node* layer = getCurSceneLayer(MAINUI_LAYER);
    if (layer == nullptr || !layer->hasChildren()) return nullptr;
    // Only the first child is looked at; if it is no ScreenWnd, the cast gives null.
    return dynamic_cast<ScreenWnd*>(layer->children().front());
}

UIConfig UIManager::getUIConfig() {
    const double ratio = screenSize().width / screenSize().height;
    if (ratio < kTallBelow) return {1664, kTallPopupScale};
    return {ratio > kWideAbove ? 1024 : 1364, 1};
}

std::unique_ptr<Node> UIManager::loadLevelLayout() {
    auto layout = engine::loadLayout(fmt::format("ui/game/Game_768x{}", getUIConfig().height));
    need(*layout, "Top").setScale(widthScale());
    // The layout's origin is the screen's centre, so half a width to either side puts the panels
    // at the edges.
    need(*layout, "Panel_Left").setX(-screenCenter().x);
    need(*layout, "Panel_Right").setX(screenCenter().x);
    return layout;
}

const PrizeTargets& UIManager::getPrizeData() {
    if (!prizeData) {
        // Loaded only to be measured and released at the end of the block; later calls return the
        // stored targets.
        const auto layout = loadLevelLayout();
        const Node& top = need(*layout, "Top");
        const Node& items = need(*layout, "Panel_Right");
        prizeData = {.img_coin = targetOf(top, "Image_Coin"),
                     .text_coin = targetOf(top, "Text_Coin"),
                     .bt_shop = targetOf(top, "Button_Coin"),
                     .bt_hint = targetOf(items, "Button_Hint"),
                     .bt_brush = targetOf(items, "Button_Brush"),
                     .bt_fill = targetOf(items, "Button_Fill")};
        prizeData->text_coin.scale *= GetCoinTextScale();
    }
    return *prizeData;
}

void UIManager::closeAllWnd() {
    // The registry goes first, so that its windows end through their own close functions. What is
    // still in the message layer after that is removed directly.
    Global.popwndMgr->hideAll();
    if (GameScene* scene = Global.sceneMgr->gameScene()) scene->clearBlur();
    msgLayer().removeAllChildren();
}

void UIManager::switchTo(std::string_view screen) {
    closeAllWnd();
    setUpOrLeave([screen] { Global.popwndMgr->open(screen); });
}

void UIManager::setUpOrLeave(const std::function<void()>& setUp) {
    try {
        setUp();
    } catch (...) {
        platform::reportCurrentException();
        // A failed set-up may leave a window half open, so everything is closed before the lobby
        // opens. The lobby is opened outside the `try`: an error there goes on to the caller.
        closeAllWnd();
        Global.popwndMgr->open(WND_NAME::MAIN_WND);
        Global.dialogMgr->createTipsMsg("This puzzle could not be loaded.");
    }
}

}  // namespace app
