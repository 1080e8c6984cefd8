/*
 * Finds, builds and wires nodes for screens. Creators hand back either an owning pointer, which
 * the caller must add to a parent, or a reference to a node that the parent already owns. Blur,
 * sound, coins and the level screen are reached through `Global`, whose managers must be in place
 * before those functions run.
 */
#include "app/utils/UiHelpers.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "app/Global.h"
#include "app/base/GameScene.h"
#include "app/base/Role.h"
#include "app/define/SharedAssets.h"
#include "app/manager/SceneManager.h"
#include "app/manager/UIManager.h"
#include "app/ui/GameWnd.h"
#include "app/utils/music_util.h"
#include "engine/render/Assets.h"
#include "engine/widget/LayoutLoader.h"
#include "platform/System.h"

namespace app {
namespace {

// Each effect has its own tag, so restarting one on a node stops its earlier run and leaves other
// actions alone.
constexpr int kPressTag = 8844;
constexpr double kPressTime = 0.05;

constexpr int kCountTag = 8845;
constexpr double kCountStepTime = 0.02;
constexpr int kFewestCountSteps = 10;

constexpr float kCoinLabelCharacters = 7;

}  // namespace

void throwMissingNode(const Node& node, std::string_view name) {
    // `need` ends here both for no node and for a failed cast; a second search by name alone tells
    // them apart.
    const char* problem = node.find(name) != nullptr ? "has the wrong type" : "is missing";
    throw engine::LayoutError(fmt::format(R"(the node "{}" under "{}" {})", name, node.name(), problem));
}

Node& addCenteredLayout(Node& parent, const std::string& path, float scale, int z) {
    Node& layout = addAt(parent, engine::loadLayout(path), {screenCenter(), scale, z});
    layout.setAnchor(engine::kCenter);
    // "ui/Shop" gives "Shop". Without a slash rfind returns npos, and adding 1 wraps to 0, so the
    // whole path is the name.
    if (layout.name().empty()) layout.setName(path.substr(path.rfind('/') + 1));
    return layout;
}

std::unique_ptr<Panel> createMask(float alpha) {
    auto mask = std::make_unique<Panel>(screenSize());
    mask->setName("Mask");
    mask->setBackground(engine::kBlack, alpha);
    mask->setTouchEnabled(true);
    return mask;
}

std::unique_ptr<Panel> createMaskBlur() {
    if (GameScene* scene = Global.sceneMgr->gameScene()) scene->openBlur();
    return createMask(0);
}

void CloseBlur() {
    if (GameScene* scene = Global.sceneMgr->gameScene()) scene->closeBlur();
}

std::string sheetPath(std::string_view sheet) {
    return std::string(engine::Assets::kSheetFolder).append(sheet);
}

engine::FramePtr SimpleSpriteFrame(std::string_view frame, std::string_view sheet) {
    engine::Assets& assets = Director::get().assets();
    if (engine::FramePtr found = assets.findFrame(frame)) return found;
    assets.loadSheet(sheetPath(sheet));
    return assets.frame(frame);
}

std::unique_ptr<Skeleton> SimpleCreateSpineFix(const std::string& name) {
    return std::make_unique<Skeleton>(name);
}

Skeleton& addLoop(Node& parent, const std::string& name, const std::string& clip, const Placement& where) {
    Skeleton& animation = addAt(parent, SimpleCreateSpineFix(name), where);
    animation.play(clip, Skeleton::Mode::Loop);
    return animation;
}

Skeleton& addOnce(Node& parent, const std::string& name, const std::string& clip, const Placement& where) {
    Skeleton& animation = addAt(parent, SimpleCreateSpineFix(name), where);
    animation.play(clip);
    return animation;
}

void addLandscape(Node& screen, int z) {
    addLoop(screen, Anim::Landscape, "animation", {screenCenter(), widthScale(), z})
        .skip(platform::System::get().clock().now());
}

void SimpleClicked(Widget& button, std::function<void()> action, float zoom, std::string_view sound) {
    // Read once, when the button is wired, so its scale must be final by then; with a zoom, a
    // release goes back to this value.
    const Vec2 rest = button.scaleXY();
    button.setTouchEnabled(true);
    // The lambda keeps `sound` as a view, so its text must outlive the handler.
    button.setTouchHandler([=, action = std::move(action)](Widget& touched, Touch::Phase phase) {
        if (phase == Touch::Phase::Moved) return;
        if (zoom != 0) {
            touched.stopActions(kPressTag);
            // Phases other than Began restore the scale, but only Ended goes on to the action.
            touched.runAction(
                act::scaleTo(kPressTime, phase == Touch::Phase::Began ? rest * (1 + zoom) : rest), kPressTag);
        }
        if (phase != Touch::Phase::Ended) return;
        action();
        Global.musicMgr->playSound(sound);
    });
}

void SimplePlusAnim(Label& label, std::int64_t from, std::int64_t to, int stepCount,
                    std::function<std::string(std::int64_t)> format) {
    if (from == to) return;
    label.stopActions(kCountTag);
    label.setText(format(from));

    // At most one step a unit, so no number shows twice: 100 to 103 takes 3 steps. By default 100
    // to 137 takes 10, which show 103, 107, 111 and so on.
    const int steps =
        static_cast<int>(std::min<std::int64_t>(std::abs(to - from), std::max(kFewestCountSteps, stepCount)));
    auto showNext = [=, &label, format = std::move(format), step = 0]() mutable {
        const double done = static_cast<double>(to - from) * ++step / steps;
        // The last step shows `to` itself, so rounding cannot leave the label one short.
        label.setText(format(step == steps ? to : from + static_cast<std::int64_t>(std::floor(done))));
    };
    label.runAction(
        act::repeat(steps, act::sequence(act::delay(kCountStepTime), act::call(std::move(showNext)))),
        kCountTag);
}

std::string FormatCd(std::int64_t seconds) {
    // Hours are not folded into days: 90061 gives 25:01:01.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

float GetCoinTextScale() {
    const auto length = static_cast<float>(string_util::numToStr(Global.role->getCoin()).size());
    // Up to 7 characters keep full size; 10 give 0.7.
    return std::min(1.0F, kCoinLabelCharacters / length);
}

GameWnd* GetGameWnd() {
    return Global.uiMgr->getGameWnd();
}

void AddGold(std::int64_t coins) {
    Global.role->plusCoin(coins);
    // The coins are added even when no level screen is open; only the refresh is skipped.
    if (GameWnd* screen = GetGameWnd()) screen->updateUI();
}

}  // namespace app
