// A small stock of ready-made effects and list fillers for screens to draw on.
#pragma once

#include <functional>
#include <memory>

#include "app/base/EngineNames.h"

namespace app {

// Fills a scroll view from the top with `count` clones of its "Node_Part", and hands each to `fill` with its
// index from 0.
void SimpleInitScroll(ScrollView& scroll, int count, float barHeight, float topMargin,
                      const std::function<void(int index, Node& part)>& fill);
void SimpleClearScroll(ScrollView& scroll);

struct WheelMotion {
    // Seconds a step; speeds are degrees a step.
    double stepTime = 0.02;
    float acceleration = 2;
    float topSpeed = 20;
    int holdSteps = 50;
    int slowingTurns = 3;
    // 1 is clockwise.
    int sign = 1;
};

// Spins a wheel of `total` segments up, and down again onto the segment at `position` (from 1).
void SimpleWheel(Node& wheel, int position, int total, std::function<void()> done,
                 const WheelMotion& motion = {});

void SimplePopAnim(Node& node, Node* mask = nullptr);
// Grows a window from that share of its scale to a little over it, and settles.
void SetOpenWnd(Node& window, float from = 0.5F);

// The pointing finger, anchored at its upper left corner; and the same, tapping at a point of the screen.
std::unique_ptr<Sprite> createFinger();
std::unique_ptr<Sprite> SimpleHandAnim(Vec2 target);

struct ShareContent {
    std::string title;
    std::string description;
    std::string imageUrl;
    std::string linkUrl;
};

// Only iOS can share; elsewhere it is done at once.
void SimpleShare(const ShareContent& content, const std::function<void()>& done);

}  // namespace app
