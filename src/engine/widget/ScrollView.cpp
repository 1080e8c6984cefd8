#include "engine/widget/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// A clone finds its own inner node by this name.
constexpr std::string_view kInnerName = "ScrollContent";

// A finger that has moved this far is scrolling, no longer tapping.
constexpr float kDragDistance = 14;
// The speed at release is the finger's over about this long.
constexpr float kSpeedMemorySeconds = 0.05F;
// The rate a second at which a glide loses speed.
constexpr float kFriction = 4;
// Units a second: a slower glide stops, and a touch on a faster one only catches it.
constexpr float kRestSpeed = 10;
constexpr float kCatchSpeed = 150;

}  // namespace

ScrollView::ScrollView(Size size) : Panel(size) {
    setClipping(true);
    setTouchEnabled(true);
    add().setName(std::string(kInnerName));
    setInnerSize(size);
}

Node& ScrollView::inner() const {
    Node* content = childByName(kInnerName);
    if (!content) throw std::logic_error("the inner node of scroll view \"" + name() + "\" was removed");
    return *content;
}

void ScrollView::setInnerSize(Size size) {
    const Size view = Panel::size();
    Node& content = inner();
    content.setSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    content.setY(view.height - content.size().height);
    speed_ = 0;
}

void ScrollView::setSize(Size size) {
    // Content that only filled the view goes on filling it.
    const bool filled = inner().size() == Panel::size();
    Panel::setSize(size);
    setInnerSize(filled ? size : inner().size());
}

std::unique_ptr<Node> ScrollView::cloneSelf() const {
    auto copy = std::make_unique<ScrollView>(*this);
    copy->fingerY_.reset();
    copy->speed_ = 0;
    return copy;
}

float ScrollView::scrollBy(float distance) {
    Node& content = inner();
    const float from = content.position().y;
    content.setY(std::clamp(from + distance, std::min(size().height - content.size().height, 0.0F), 0.0F));
    return content.position().y - from;
}

bool ScrollView::interceptTouch(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) return std::abs(std::exchange(speed_, 0)) > kCatchSpeed;
    return inner().size().height > size().height && std::abs(touch.at.y - touch.start.y) > kDragDistance;
}

bool ScrollView::onTouch(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) {
        // From where the touch began, so that a drag taken over from a button loses none of its way.
        fingerY_ = toLocal(touch.start).y;
        speed_ = draggedThisFrame_ = 0;
    } else if (touch.phase == Touch::Phase::Moved && fingerY_) {
        const float y = toLocal(touch.at).y;
        draggedThisFrame_ += scrollBy(y - *fingerY_);
        fingerY_ = y;
    } else {
        fingerY_.reset();
        if (touch.phase == Touch::Phase::Cancelled) speed_ = 0;
    }
    return Panel::onTouch(touch);
}

void ScrollView::onFrame(double seconds) {
    const auto time = static_cast<float>(seconds);
    if (time <= 0) return;
    if (fingerY_) {
        const float fingerSpeed = std::exchange(draggedThisFrame_, 0) / time;
        speed_ = std::lerp(fingerSpeed, speed_, std::exp(-time / kSpeedMemorySeconds));
    } else if (std::abs(speed_) > kRestSpeed && scrollBy(speed_ * time) != 0) {
        speed_ *= std::exp(-kFriction * time);
    } else {
        speed_ = 0;
    }
}

}  // namespace engine
