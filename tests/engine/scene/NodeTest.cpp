/*
 * Exercises the node tree: order, lookup, transforms, removal, moving, cloning, scene switches and
 * the held clock. Most of it is observed through Probe nodes, which write "+name" on entry and
 * "-name" on exit into the shared story, so that a test can compare the whole sequence at its end.
 * Many cases change the tree from inside a hook or an action, where the order of calls matters.
 * Time passes when a test calls step or wait, and things put off until the next frame show up
 * after that.
 */
#include "engine/EngineTest.h"
#include "engine/scene/CutOut.h"
#include "engine/scene/Node.h"
#include "engine/scene/Probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Nodes : public EngineTest {
protected:
    // A test that assigns entered or exited anew replaces the note in story, so that node no
    // longer appears there for that event.
    template <class Base = Node>
    std::unique_ptr<Probe<Base>> probe(const std::string& name) {
        auto node = std::make_unique<Probe<Base>>();
        node->setName(name);
        node->entered = [this, name] { story.push_back("+" + name); };
        node->exited = [this, name] { story.push_back("-" + name); };
        return node;
    }

    std::vector<std::string> story;
};

TEST_F(Nodes, ChildrenKeepTheOrderTheyWereAddedInWithinAZOrder) {
    Node& first = scene().add();
    Node& top = scene().addChild(std::make_unique<Node>(), 5);
    Node& second = scene().add();
    Node& behind = scene().addChild(std::make_unique<Node>(), -1);
    EXPECT_THAT(scene().children(), ElementsAre(&behind, &first, &second, &top));

    first.setZOrder(9);
    EXPECT_EQ(scene().children().back(), &first);
    // Back at 0, first stands before second again. Its place comes from when it was added, not
    // from when its z order last changed.
    first.setZOrder(0);
    EXPECT_THAT(scene().children(), ElementsAre(&behind, &first, &second, &top));
}

TEST_F(Nodes, FindPrefersAnEarlierChildsDescendantAndNeverTheNodeItself) {
    Node& root = scene().addChild(probe("x"));
    // deep is a grandchild under an unnamed node, but that node comes before the direct child "x"
    // added next, and its branch is searched first.
    Node& deep = root.add().addChild(probe("x"));
    root.addChild(probe("x"));
    EXPECT_EQ(root.find("x"), &deep);
    EXPECT_EQ(deep.find("x"), nullptr);
}

TEST_F(Nodes, ANodeTurnsClockwiseAndScalesAboutItsAnchor) {
    Node& node = scene().add();
    node.setSize({100, 40});
    node.setAnchor(kCenter);
    node.setPosition({300, 500});
    node.setScale(2);
    node.setRotation(90);

    // The point lies 50 right of the anchor (50, 20), which scaling makes 100. A quarter turn
    // clockwise points that down, from (300, 500) to (300, 400).
    EXPECT_LT((node.toWorld({100, 20}) - Vec2{300, 400}).length(), 0.01F);
    // The turned box is 80 wide and 200 high, x from 260 to 340 and y from 400 to 600. Unturned it
    // would have contained (390, 500) and not (300, 590).
    EXPECT_TRUE(node.hitTest({300, 590}));
    EXPECT_FALSE(node.hitTest({390, 500}));
    // At scale 0 not even the anchor's own position is a hit.
    node.setScale(0);
    EXPECT_FALSE(node.hitTest({300, 500}));
}

TEST_F(Nodes, ALayerKeepsItsPlaceWhenItsAnchorMoves) {
    auto& layer = scene().add<Layer>();
    layer.setAnchor({1, 1});
    EXPECT_EQ(layer.worldBox(), (Rect{0, 0, 768, 1364}));
    layer.setScale(0.5F);
    // The anchor still decides what scaling is about: the upper right corner stays at (768, 1364),
    // so the lower left one moves to (384, 682).
    EXPECT_EQ(layer.worldBox(), (Rect{384, 682, 384, 682}));
}

TEST_F(Nodes, ARemovedWindowIsGoneAtOnceButStaysUsableForTheRestOfTheFrame) {
    Node& dialog = scene().addChild(probe("dialog"));
    Node& part = dialog.addChild(probe("part"));
    const Ref<Node> partRef = part;

    dialog.removeFromParent();
    // Removing a node twice is harmless, and the exit is not told again.
    dialog.removeFromParent();
    EXPECT_EQ(dialog.parent(), nullptr);
    EXPECT_FALSE(scene().hasChildren());
    EXPECT_FALSE(partRef);

    // References stay usable until the frame ends, but the branch no longer comes to life: a new
    // child gets a dead Ref, actions do not run, and moving part into the scene does not make it
    // enter again.
    const Ref<Node> late = part.addChild(probe("late"));
    EXPECT_FALSE(late);
    part.after(0, [] { ADD_FAILURE(); });
    part.moveToParent(scene());
    step();
    EXPECT_THAT(story, ElementsAre("+dialog", "+part", "-dialog", "-part"));
}

TEST_F(Nodes, EntryAndExitAreHeardOnceEachWhileTheTreeChanges) {
    auto parent = probe("parent");
    auto& a = parent->addChild(probe("a"));
    Node& b = parent->addChild(probe("b"));
    Node& c = parent->addChild(probe("c"));
    // Runs while the parent's children are being entered. b goes before its turn and is heard
    // neither entering nor leaving; d enters at once, ahead of c.
    a.entered = [&] {
        b.removeFromParent();
        a.parent()->addChild(probe("d"));
    };
    // Runs while the parent is leaving. c says goodbye here and not a second time, "never" does
    // not enter, and removing the parent once more changes nothing.
    a.exited = [&] {
        c.removeFromParent();
        a.parent()->addChild(probe("never"));
        a.parent()->removeFromParent();
    };

    scene().addChild(std::move(parent)).removeFromParent();
    EXPECT_THAT(story, ElementsAre("+parent", "+d", "+c", "-parent", "-c", "-d"));
}

TEST_F(Nodes, AMovedNodeKeepsItsLifetimeAndItsActions) {
    Node& node = scene().addChild(probe("node"));
    Node& home = scene().add();
    const Ref<Node> ref = node;
    // The action moves its own node halfway through the sequence. The node leaves and enters
    // again, yet the Ref holds and the moveTo goes on to its end.
    node.runAction(act::sequence(act::call([&] { node.moveToParent(home); }), act::moveTo(0.1, {6, 0})));
    wait(0.1);

    ASSERT_TRUE(ref);
    EXPECT_EQ(node.parent(), &home);
    EXPECT_EQ(node.position(), (Vec2{6, 0}));
    EXPECT_THAT(story, ElementsAre("+node", "-node", "+node"));
    // home is the parent of node by now, so this would close a circle.
    EXPECT_THROW(home.moveToParent(node), std::logic_error);
}

TEST_F(Nodes, ACloneIsDeepAndNeverLosesItsClassInSilence) {
    auto& model = scene().add<CutOut>();
    model.add().setName("content");
    model.stencil().add().setName("hole");
    model.runAction(act::delay(1));

    CutOut& copy = scene().addClone(model);
    EXPECT_NE(copy.find("content"), nullptr);
    EXPECT_NE(copy.stencil().find("hole"), nullptr);
    EXPECT_EQ(copy.actionCount(), 0);

    // Probe does not override cloneSelf. A clone would come out as a plain node, so clone throws
    // instead.
    model.addChild(probe("has no cloneSelf"));
    EXPECT_THROW(model.clone(), std::logic_error);
}

TEST_F(Nodes, ASceneSwitchWaitsForTheNextFrameAndTheOldSceneLeavesFirst) {
    auto old = probe<Scene>("old");
    const Ref<Node> oldWindow = old->addChild(probe("window"));
    bool windowCouldBeClosed = false;
    // When the old scene hears its exit, it must still be the running one and its window still
    // attached. This hook replaces the note in story, hence no "-old" below.
    old->exited = [&] { windowCouldBeClosed = oldWindow && oldWindow->parent() == director.runningScene(); };
    director.replaceScene(std::move(old));
    step();

    // Of two replacements within a frame the later one wins, and the first does not even enter.
    director.replaceScene(probe<Scene>("overtaken"));
    director.replaceScene(probe<Scene>("new"));
    EXPECT_EQ(scene().name(), "old");
    step();
    EXPECT_THAT(story, ElementsAre("+old", "+window", "-window", "+new"));
    EXPECT_TRUE(windowCouldBeClosed);
    EXPECT_FALSE(oldWindow);
}

TEST_F(Nodes, DroppedScenesAreNeverHeardFromAgain) {
    Node& node = scene().addChild(probe("node"));
    director.scheduler().schedule(node.lifetime(), 0, [](double) { ADD_FAILURE(); });
    director.replaceScene(probe<Scene>("waiting"));

    director.dropScenes();
    tap({10, 10});
    EXPECT_EQ(director.runningScene(), nullptr);
    // Neither the running nor the waiting scene gets any hook: there is no "-node" and no
    // "+waiting".
    EXPECT_THAT(story, ElementsAre("+node"));
}

TEST_F(Nodes, AHookThatThrowsDoesNotStopTheOthers) {
    auto broken = probe("broken");
    // Throws on entry, on each frame and on exit. Every throw becomes one fault, while the child's
    // hooks are still called.
    broken->entered = broken->framed = broken->exited = [] { throw std::runtime_error("oops"); };
    broken->addChild(probe("child")).framed = [this] { story.emplace_back("frame"); };

    Node& added = scene().addChild(std::move(broken));
    step();
    added.removeFromParent();
    EXPECT_THAT(story, ElementsAre("+child", "frame", "-child"));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("oops"), HasSubstr("oops"), HasSubstr("oops")));
}

TEST_F(Nodes, AHeldClockStopsTheSceneAndItsTimersButNotTheOverlay) {
    scene().after(0, [this] { story.emplace_back("action"); });
    director.scheduler().schedule(scene().lifetime(), 0, [this](double) { story.emplace_back("timer"); });
    director.overlay().after(0, [this] { story.emplace_back("overlay"); });

    director.holdClock(true);
    wait(1);
    director.holdClock(false);
    step();
    // A second of held clock lets just the overlay's action through. The one step after release
    // then runs the scene's timer before its action.
    EXPECT_THAT(story, ElementsAre("overlay", "timer", "action"));
}

}  // namespace
}  // namespace engine
