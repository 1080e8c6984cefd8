/*
 * Runs actions on nodes of a live scene, moves the game on by whole frames with step() or by
 * seconds with wait(), and checks what has happened by then. Many tests place count() where an
 * action should or should not be reached and read calls afterwards. The expected timings rest on
 * sixty frames to the second. The easing curves at the end are sampled directly, without a scene.
 */
#include "engine/EngineTest.h"
#include "engine/action/Action.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Actions : public EngineTest {
protected:
    // Every run of the returned action adds one to calls, so a repeated action counts once per
    // round.
    ActionPtr count() {
        return act::call([this] { ++calls; });
    }

    Node& node = scene().add();
    int calls = 0;
};

TEST_F(Actions, ADelayEndsOnExactlyItsFrame) {
    // Times round up to whole frames, with one frame as the least: 0.02 s is 1.2 frames and ends
    // on the second. 0.2F is a little more than 0.2 once widened to double, yet must not cost a
    // thirteenth frame.
    const std::pair<double, int> cases[] = {{0, 1}, {0.02, 2}, {0.1, 6}, {0.2F, 12}, {0.5, 30}, {60, 3600}};
    for (const auto& [seconds, frames] : cases) {
        calls = 0;
        node.after(seconds, [this] { ++calls; });
        step(frames - 1);
        EXPECT_EQ(calls, 0) << seconds;
        step();
        EXPECT_EQ(calls, 1) << seconds;
        EXPECT_EQ(node.actionCount(), 0);
    }
}

TEST_F(Actions, NestedActionsDoNotDriftWithTheFrames) {
    // A round lasts as long as its longer part, 0.025 s or 1.5 frames, so 40 rounds fill 60
    // frames. If the time left over in a frame were lost between rounds, each would take two
    // frames and the whole 80.
    node.runAction(act::sequence(
        act::repeat(40, act::together(act::moveBy(0.025, {1, 0}), act::rotateBy(0.01, 2))), count()));
    step(59);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node.position(), (Vec2{40, 0}));
    EXPECT_EQ(node.rotation(), 80);
}

TEST_F(Actions, ActionsEndExactlyOnTheirTargets) {
    // Near 1e6 a float moves in steps of 0.0625, so adding up differences from here would miss
    // 0.3F. The exact comparison below holds only if the target itself is assigned at the end.
    node.setPosition({0.1F, 1e6F});
    node.runAction(act::together(act::moveTo(0.3, {7.7F, 0.3F}, Ease::BackOut),
                                 act::fadeOut(0.2, Ease::BackIn), act::scaleTo(0.1, 0.9F, Ease::ElasticOut),
                                 act::blink(0.3, 3)));
    step();
    EXPECT_FALSE(node.isVisible());
    // BackIn first runs backwards, which would lift a fade from 255 above its start; the opacity
    // has to stay within its range.
    EXPECT_EQ(node.opacity(), 255);
    wait(0.3);
    EXPECT_EQ(node.position(), (Vec2{7.7F, 0.3F}));
    EXPECT_EQ(node.scale(), 0.9F);
    EXPECT_EQ(node.opacity(), 0);
    EXPECT_TRUE(node.isVisible());
}

TEST_F(Actions, RelativeMovesAddUp) {
    node.runAction(act::moveBy(0.5, {100, 0}));
    // Both moves run at the same time, so neither may overwrite the other's progress: 100 + 20
    // across and 0 + 50 up.
    node.runAction(act::moveBy(0.25, {20, 50}, Ease::SineOut));
    wait(0.5);
    EXPECT_LT((node.position() - Vec2{120, 50}).length(), 0.001F);
}

TEST_F(Actions, RepeatingAnInstantActionForEverDoesNotHangTheGame) {
    node.runAction(act::forever(count()));
    // An empty sequence takes no time at all, so an endless loop that insisted on using up the
    // frame would never return from step().
    node.runAction(act::forever(act::sequence(std::vector<ActionPtr>())));
    node.runAction(act::repeat(0, count()));
    step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, AnActionBegunByAnotherWaitsForTheNextFrameWhereverItsNodeStands) {
    Node& later = scene().add();
    // Both lists of actions grow while the scene is running its actions. The node added later
    // would otherwise get its turn in this same frame and count too early.
    node.after(0, [&] {
        for (int index = 0; index < 20; ++index) node.runAction(count());
        later.runAction(count());
    });
    step();
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 21);
}

TEST_F(Actions, AStoppedActionGoesNoFurtherEvenWhenItStoppedItself) {
    constexpr int kTag = 7;
    // The long string gives the callback memory of its own, which it reads after stopping the
    // action that owns it. The action must therefore stay alive until the callback returns.
    const auto stop = [&, kept = std::string(100, 'x')] {
        node.stopActions(kTag);
        EXPECT_FALSE(node.hasAction(kTag));
        node.setName(kept);
    };
    // The stop has to reach the rest of the sequence, the parallel count, the remaining rounds and
    // the second action with the tag. The untagged move still arrives.
    node.runAction(act::repeat(3, act::together(act::sequence(act::call(stop), count()), count())), kTag);
    node.runAction(count(), kTag);
    node.runAction(act::moveTo(0, {1, 1}));
    step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node.position(), (Vec2{1, 1}));
}

TEST_F(Actions, NothingMoreRunsInAWindowThatAnActionHasClosed) {
    Node& button = node.add();
    node.add().runAction(count());
    // The callback removes its own parent and then still uses the button, so the nodes must
    // outlive the call. The next action in the sequence, the button's other action and the
    // sibling's are all cut off.
    button.runAction(act::sequence(act::call([&] {
                                       node.removeFromParent();
                                       button.setScale(2);
                                   }),
                                   count()));
    button.runAction(count());
    step(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(Actions, AnActionThatThrowsIsDroppedAndTheFrameGoesOn) {
    node.runAction(act::forever(act::call([] { throw std::runtime_error("oops"); })));
    node.runAction(count());
    step();
    EXPECT_EQ(calls, 1);
    step(2);
    // A single fault after three frames shows that the endless action was dropped at its first
    // throw.
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("oops")));
}

TEST_F(Actions, ActionsWaitUntilTheirNodeIsInTheScene) {
    auto outside = std::make_unique<Node>();
    outside->runAction(act::sequence(count(), act::removeSelf()));
    step(5);
    EXPECT_EQ(calls, 0);
    node.addChild(std::move(outside));
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node.hasChildren());
}

TEST(Easing, NoCurveJumps) {
    constexpr int kSamples = 1000;
    // The loop ends at BounceOut, so a curve declared after it would go unchecked.
    for (int index = 0; index <= static_cast<int>(Ease::BounceOut); ++index) {
        const auto ease = static_cast<Ease>(index);
        if (ease == Ease::Step) continue;
        for (float sample = 0; sample < kSamples; ++sample) {
            // Neighbouring samples lie 0.001 apart and may differ by 0.02, which allows a slope of
            // up to 20. Step is left out because it jumps by design.
            ASSERT_NEAR(applyEase(ease, sample / kSamples), applyEase(ease, (sample + 1) / kSamples), 0.02F)
                << "curve " << index << " at " << sample;
        }
    }
}

TEST(Easing, NamesLeadToTheirCurves) {
    EXPECT_EQ(parseEase("cubicInOut"), Ease::CubicInOut);
    EXPECT_EQ(parseEase("bounceOut"), Ease::BounceOut);
    EXPECT_EQ(parseEase("wobble"), std::nullopt);
    EXPECT_FLOAT_EQ(applyEase(Ease::QuadIn, 0.5F), 0.25F);
    EXPECT_FLOAT_EQ(applyEase(Ease::QuadOut, 0.5F), 0.75F);
    EXPECT_GT(applyEase(Ease::BackOut, 0.6F), 1);
}

}  // namespace
}  // namespace engine
