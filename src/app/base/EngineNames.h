// The engine's everyday names, so that screens can use them unqualified.
#pragma once

#include "engine/scene/Director.h"

namespace engine {
class Button;
class CheckBox;
class CutOut;
class Image;
class Label;
class LoadingBar;
class Panel;
class Particles;
class ScrollView;
class Skeleton;
class Sprite;
class Widget;
}  // namespace engine

namespace app {

namespace act = engine::act;

using engine::Button, engine::CheckBox, engine::Image, engine::LoadingBar, engine::Panel, engine::ScrollView;
using engine::Color, engine::Ease, engine::Rect, engine::Size, engine::Touch, engine::Vec2;
using engine::CutOut, engine::Label, engine::Particles, engine::Skeleton, engine::Sprite, engine::Widget;
using engine::Director, engine::Layer, engine::Node, engine::Ref;
using engine::screenCenter, engine::screenSize;

// The width that layouts are drawn for.
inline constexpr float kDesignWidth = 768;

// The scale at which something drawn for that width spans the screen.
inline float widthScale() {
    return screenSize().width / kDesignWidth;
}

}  // namespace app
