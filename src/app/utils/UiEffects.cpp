/*
 * Fills lists and animates nodes by short action sequences. The list functions work as a pair
 * around one template node: filling clones and hides it, clearing keeps it for the next fill. The
 * wheel and window effects start from the rotation or scale that the node has at the call, and
 * return while the actions still run.
 */
#include "app/utils/UiEffects.h"

#include <algorithm>
#include <cmath>

#include "app/bridge/ios/FacebookHelper.h"
#include "app/define/SharedAssets.h"
#include "app/utils/UiHelpers.h"
#include "engine/widget/ScrollView.h"
#include "platform/System.h"

namespace app {
namespace {

constexpr std::string_view kTemplateName = "Node_Part";
constexpr float kTurn = 360;

}  // namespace

void SimpleInitScroll(ScrollView& scroll, int count, float barHeight, float topMargin,
                      const std::function<void(int, Node&)>& fill) {
    Node& model = need(scroll, kTemplateName);
    // The content is never lower than the view, so a short list still begins at the top: 3 bars of
    // 100 with a margin of 20 in a view of 500 put the first at y 380.
    const float height = std::max(scroll.size().height, static_cast<float>(count) * barHeight + topMargin);
    scroll.setInnerSize({scroll.size().width, height});
    for (int index = 0; index < count; ++index) {
        Node& part = scroll.inner().addClone(model);
        part.setName("");
        // On a refill the model is already hidden from the time before.
        part.setVisible(true);
        part.setY(height - topMargin - static_cast<float>(index + 1) * barHeight);
        fill(index, part);
    }
    model.setVisible(false);
}

void SimpleClearScroll(ScrollView& scroll) {
    for (Node* child : scroll.inner().children()) {
        if (child->name() == kTemplateName) {
            child->setVisible(false);
        } else {
            child->removeFromParent();
        }
    }
}

void SimpleWheel(Node& wheel, int position, int total, std::function<void()> done,
                 const WheelMotion& motion) {
    const auto sign = static_cast<float>(motion.sign);
    const float speedingSteps = motion.topSpeed / motion.acceleration;
    const float speeding = motion.topSpeed * speedingSteps / 2;
    const float holding = motion.topSpeed * static_cast<float>(motion.holdSteps);

    const float stop =
        std::fmod(kTurn - static_cast<float>(position - 1) * kTurn / static_cast<float>(total), kTurn);
    // fmod keeps the sign of its dividend, so a negative remainder gets one more turn below. With
    // the default motion, position 3 of 8 and a wheel at 0, stop is 270, speeding 100 and holding
    // 1000; -830 becomes -110, then 250, and slowing is 1330. The sum of 2430 is six turns and
    // 270.
    const float toStop = std::fmod(sign * (stop - wheel.rotation()) - speeding - holding, kTurn);
    const float slowing =
        static_cast<float>(motion.slowingTurns) * kTurn + (toStop < 0 ? toStop + kTurn : toStop);

    // A quadratic ease is a steady change of speed, whose mean is half the top speed.
    wheel.runAction(act::sequence(
        act::rotateBy(speedingSteps * motion.stepTime, sign * speeding, Ease::QuadIn),
        act::rotateBy(motion.holdSteps * motion.stepTime, sign * holding),
        act::rotateBy(2 * slowing / motion.topSpeed * motion.stepTime, sign * slowing, Ease::QuadOut),
        act::call([&wheel, stop, done = std::move(done)] {
            // Drops the whole turns and the rounding error, so the next spin starts from a plain
            // angle.
            wheel.setRotation(stop);
            if (done) done();
        })));
}

void SimplePopAnim(Node& node, Node* mask) {
    constexpr double kWait = 0.01;
    constexpr double kPopTime = 0.2;
    // The scale at the call is the one the pop ends on, so it must be final by then.
    const Vec2 full = node.scaleXY();
    node.setScale(full / 2);
    node.setOpacity(0);
    node.runAction(
        act::sequence(act::delay(kWait),
                      act::together(act::fadeIn(kPopTime), act::scaleTo(kPopTime, full, Ease::SineOut))));
    if (mask == nullptr) return;
    mask->setOpacity(0);
    mask->runAction(act::sequence(act::delay(kWait), act::fadeIn(kPopTime)));
}

void SetOpenWnd(Node& window, float from) {
    const Vec2 full = window.scaleXY();
    window.setScale(full * from);
    window.runAction(act::sequence(act::scaleTo(0.35, full * 1.1F, Ease::SineInOut),
                                   act::scaleTo(0.2, full, Ease::SineIn)));
}

std::unique_ptr<Sprite> createFinger() {
    auto finger = std::make_unique<Sprite>(SimpleSpriteFrame("tutorial_Icon_Finger.png", Sheet::Tutorial));
    finger->setAnchor({0, 1});
    return finger;
}

std::unique_ptr<Sprite> SimpleHandAnim(Vec2 target) {
    constexpr Vec2 kAway{15, -35};
    auto finger = createFinger();
    finger->setPosition(target + kAway);
    // The two moves cancel out, so the finger does not drift over the repeats.
    finger->runAction(act::forever(
        act::sequence(act::delay(0.5), act::moveBy(0.2, -kAway), act::moveBy(0.4, kAway, Ease::SineOut))));
    return finger;
}

// `done` is called unchecked, so it must hold a function.
void SimpleShare(const ShareContent& content, const std::function<void()>& done) {
    if (platform::System::get().target() != platform::Target::Ios) {
        done();
        return;
    }
    ios::FacebookHelper::share(content.title, content.description, content.imageUrl, content.linkUrl,
                               [done](const std::string&) { done(); });
}

}  // namespace app
