// What every screen uses to find its nodes, wire its buttons, lay masks and place pictures and animations.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/base/EngineNames.h"
#include "app/define/Sound.h"
#include "app/utils/string_util.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/Panel.h"

namespace app {

class GameWnd;

// The first descendant of that name, depth first; null when there is none or it is of another class.
template <class T = Node>
T* seek(const Node& node, std::string_view name) {
    return dynamic_cast<T*>(node.find(name));
}

[[noreturn]] void throwMissingNode(const Node& node, std::string_view name);

// The same for a node that the layout must have; throws without it.
template <class T = Node>
T& need(const Node& node, std::string_view name) {
    T* found = seek<T>(node, name);
    if (found == nullptr) throwMissingNode(node, name);
    return *found;
}

// Loads a layout into a full-screen parent, centred on the screen.
Node& addCenteredLayout(Node& parent, const std::string& path, float scale = 1, int z = 0);

// A black full-screen panel that swallows touches.
std::unique_ptr<Panel> createMask(float alpha = 220);
// A clear one, over the blurred screen. It raises the blur count, which `checkMsgClose` lowers again.
std::unique_ptr<Panel> createMaskBlur();
void CloseBlur();

// The full path, without extension, of a sheet such as "game".
std::string sheetPath(std::string_view sheet);
// Loads the sheet when the frame is not at hand; it then stays loaded.
engine::FramePtr SimpleSpriteFrame(std::string_view frame, std::string_view sheet);

std::unique_ptr<Skeleton> SimpleCreateSpineFix(const std::string& name);

struct Placement {
    Vec2 at;
    float scale = 1;
    int z = 0;
};

template <class T>
T& addAt(Node& parent, std::unique_ptr<T> node, const Placement& where) {
    node->setPosition(where.at);
    node->setScale(where.scale);
    return parent.addChild(std::move(node), where.z);
}

// A skeletal animation that loops a clip, and one that plays it once and stays.
Skeleton& addLoop(Node& parent, const std::string& name, const std::string& clip,
                  const Placement& where = {});
Skeleton& addOnce(Node& parent, const std::string& name, const std::string& clip,
                  const Placement& where = {});

// The living landscape behind the loading screen and the lobby. It runs by the wall clock, so that its clouds
// and sails carry on from one screen to the next.
void addLandscape(Node& screen, int z);

// How far most buttons shrink while they are pressed.
inline constexpr float kPressZoom = -0.1F;

// Runs the action when the button is released, then plays the sound. While it is pressed, the button's scale
// changes by the share `zoom`.
void SimpleClicked(Widget& button, std::function<void()> action, float zoom = 0,
                   std::string_view sound = Sound::Click);

// Counts a label from one number to another, in at least ten steps where there are as many units between
// them.
void SimplePlusAnim(Label& label, std::int64_t from, std::int64_t to, int stepCount = 0,
                    std::function<std::string(std::int64_t)> format = string_util::numToStr);

// "25:00:00"
std::string FormatCd(std::int64_t seconds);

// The scale at which the coin balance fits its label.
float GetCoinTextScale();

// The open level, challenge or tutorial screen.
GameWnd* GetGameWnd();

// Adds coins and shows them on the open level screen.
void AddGold(std::int64_t coins = 0);

}  // namespace app
