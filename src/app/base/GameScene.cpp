/*
 * Stacks the main, blur and message layers and opens the main window on entry. Pop-ups raise and
 * lower a count; a tagged action then compares that count with the sprite on show and fades a
 * blurred picture of the main layer in or out.
 */
#include "app/base/GameScene.h"

#include <algorithm>

#include "app/Global.h"
#include "app/base/BaseWnd.h"
#include "app/define/Layers.h"
#include "app/manager/PopWindowManager.h"
#include "app/ui/DebugWnd.h"
#include "engine/render/Painter.h"
#include "engine/scene/Sprite.h"
#include "platform/System.h"

namespace app {
namespace {

constexpr int kBlurUpdateTag = 111;
constexpr double kBlurFadeTime = 0.2;
// Dusk falls on the blurred screen, so that a cream pop-up stands out from cream tiles and a bright sky.
constexpr engine::Color kBlurShade{148, 148, 174};
constexpr int kKeyPadZ = -10;
constexpr int kDebugZ = 10;

}  // namespace

// The layers are added in the order in which the members are declared, which puts the blur between
// the main screen and the messages.
GameScene::GameScene()
    : m_mainUILayer(addLayer(MAINUI_LAYER)),
      m_blurLayer(addLayer(MAINUI_LAYER_UP)),
      m_msgLayer(addLayer(MSG_LAYER)) {
    setName(std::string(kName));
    setKeyPad();
    if (Global.LEVEL_DEBUG) addChild(std::make_unique<DebugWnd>(), kDebugZ);
}

void GameScene::openBlur() {
    ++blurCount;
    delayBlur();
}

void GameScene::closeBlur() {
    // A close without a matching open, such as one after clearBlur, must not leave -1: the next
    // open would only bring the count to 0 and show no blur.
    blurCount = std::max(0, blurCount - 1);
    delayBlur();
}

void GameScene::clearBlur() {
    stopActions(kBlurUpdateTag);
    blurCount = 0;
    // This also takes a sprite that is still fading out, which blurSprite no longer refers to.
    m_blurLayer.removeAllChildren();
}

void GameScene::onBackKey() {
    const Node& layer = m_msgLayer.hasChildren() ? m_msgLayer : m_mainUILayer;
    if (!layer.hasChildren()) return;
    auto* top = dynamic_cast<BaseWnd*>(layer.children().back());
    // A top window that is hiding uses the key up; it is not passed on to the window below.
    if (top != nullptr && !top->isHiding()) top->onBackKey();
}

void GameScene::onEnter() {
    Global.popwndMgr->open(WND_NAME::MAIN_WND);
}

void GameScene::onExit() {
    Global.popwndMgr->hide(WND_NAME::MAIN_WND);
}

Node& GameScene::addLayer(int tag) {
    Node& layer = add();
    layer.setTag(tag);
    return layer;
}

void GameScene::setKeyPad() {
    const platform::Target target = platform::System::get().target();
    if (target != platform::Target::Windows && target != platform::Target::Android) return;
    const engine::Key backKey = target == platform::Target::Android ? engine::Key::Back : engine::Key::F5;
    addChild(std::make_unique<engine::KeyPad>([this, backKey](engine::Key key) {
                 if (key == backKey) onBackKey();
             }),
             kKeyPadZ);
}

void GameScene::delayBlur() {
    // When one pop-up replaces another within a frame, the count goes 1, 0, 1. The single update
    // then sees 1 with a sprite on show and changes nothing.
    if (!hasAction(kBlurUpdateTag)) runAction(act::call([this] { updateBlur(); }), kBlurUpdateTag);
}

void GameScene::updateBlur() {
    if (blurCount > 0 && !blurSprite) {
        auto& sprite = m_blurLayer.add<Sprite>(Director::get().painter().blur(m_mainUILayer));
        sprite.setName("Blur");
        sprite.setAnchor(engine::kLowerLeft);
        sprite.setColor(kBlurShade);
        sprite.setOpacity(0);
        sprite.runAction(act::fadeIn(kBlurFadeTime));
        blurSprite = sprite;
    } else if (blurCount == 0 && blurSprite) {
        blurSprite->stopAllActions();
        blurSprite->runAction(act::sequence(act::fadeOut(kBlurFadeTime), act::removeSelf()));
        // An open during the 0.2 s fade can then make a fresh sprite, while the old one removes
        // itself.
        blurSprite = {};
    }
}

}  // namespace app
