/*
 * Checks which widget a touch reaches and what that widget is told until the touch ends. A test
 * builds nodes and buttons, sends touches at fixed points, and then compares the phases that the
 * buttons' shared handler has recorded, or asks the director directly for the target. The
 * scrolling tests put a button inside a view that can take a touch over from it.
 */
#include "engine/EngineTest.h"
#include "engine/widget/Button.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/TextField.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Phase = Touch::Phase;

constexpr Vec2 kSpot{50, 50};
constexpr Vec2 kElsewhere{500, 900};

class Touches : public EngineTest {
protected:
    // A button over kSpot.
    Button& addButton(Node& parent, int z = 0) {
        Button& button = parent.addChild(std::make_unique<Button>(), z);
        button.setSize({100, 100});
        button.setPosition(kSpot);
        button.setTouchHandler([this](Widget&, Phase phase) {
            // Moves are left out, so the expected phases do not depend on how many frames a drag
            // takes.
            if (phase != Phase::Moved) heard.push_back(phase);
        });
        return button;
    }

    // Leaves the touch held, so the caller decides when and where it ends. The last move lands on
    // the end point: from 50 to 250 in 40 frames, each step is 5.
    void drag(Vec2 from, Vec2 to, int frames) {
        touch(Phase::Began, from);
        for (int frame = 1; frame <= frames; ++frame) {
            touch(Phase::Moved,
                  from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        }
    }

    // Shared by the buttons of addButton: it tells what was heard, but not by which button.
    std::vector<Phase> heard;
};

TEST_F(Touches, WhatIsDrawnLastIsTouchedFirst) {
    Button& overlay = addButton(director.overlay(), -5);
    Button& high = addButton(scene(), 1);
    Button& first = addButton(scene());
    Button& parent = addButton(scene());
    Button& child = addButton(parent);
    Button& behind = addButton(parent, -1);

    // Each round disables the button just found, so the next in line must answer. The button
    // behind is found after its parent is disabled, so disabling a button leaves its children
    // within reach.
    for (Button* expected : {&overlay, &high, &child, &parent, &behind, &first}) {
        EXPECT_EQ(director.touchTarget(kSpot), expected);
        expected->setEnabled(false);
    }
    EXPECT_EQ(director.touchTarget(kSpot), nullptr);
}

TEST_F(Touches, AMaskWithoutAHandlerSwallowsTheTapUnlessItIsHidden) {
    addButton(scene());
    Node& dialog = scene().add();
    dialog.add<Panel>(screenSize()).setTouchEnabled(true);
    tap(kSpot);
    EXPECT_THAT(heard, IsEmpty());

    dialog.setVisible(false);
    tap(kSpot);
    EXPECT_THAT(heard, ElementsAre(Phase::Began, Phase::Ended));
}

TEST_F(Touches, WhatAPanelClipsAwayCannotBeTouched) {
    auto& panel = scene().add<Panel>(Size{30, 100});
    // The plain node in between shows that clipping reaches deeper than direct children. The panel
    // is 30 wide, so clipping cuts off x = 50 but leaves x = 20.
    Button& button = addButton(panel.add());
    EXPECT_EQ(director.touchTarget(kSpot), &button);
    panel.setClipping(true);
    EXPECT_EQ(director.touchTarget(kSpot), nullptr);
    EXPECT_EQ(director.touchTarget({20, 50}), &button);
}

TEST_F(Touches, AShieldKeepsTouchesFromWhatIsBeneathItWhereverTheyLand) {
    addButton(scene());
    Node& dialog = scene().add();
    dialog.setShield(Node::Shield::Beneath);
    EXPECT_EQ(director.touchTarget(kSpot), nullptr);

    // As a child of the shielded node it stays within reach even at -1. Whole then shuts out the
    // node's own children too.
    Button& own = addButton(dialog, -1);
    EXPECT_EQ(director.touchTarget(kSpot), &own);
    dialog.setShield(Node::Shield::Whole);
    EXPECT_EQ(director.touchTarget(kSpot), nullptr);
}

TEST_F(Touches, AHeldButtonThatGoesOutOfReachIsCancelledAndNeverFires) {
    // The overlay entry must stay last: its shield is not among the scene's children, which each
    // round removes, and would block the button of a following round.
    const std::function<void(Button&)> mishaps[] = {
        [](Button& button) { button.setEnabled(false); },
        [](Button& button) { button.parent()->setVisible(false); },
        [](Button& button) { button.parent()->setShield(Node::Shield::Whole); },
        [this](Button&) { director.touch(Phase::Began, kElsewhere); },
        [this](Button&) { director.touch(Phase::Ended, kElsewhere); },
        [this](Button&) { director.overlay().add().setShield(Node::Shield::Beneath); },
    };
    for (const auto& mishap : mishaps) {
        Button& button = addButton(scene().add());
        touch(Phase::Began, kSpot);
        mishap(button);
        step();
        EXPECT_THAT(heard, ElementsAre(Phase::Began, Phase::Cancelled));
        touch(Phase::Ended, kSpot);
        // Still two phases after the release, so the release added nothing. The exchange also
        // empties the list for the next round.
        EXPECT_EQ(std::exchange(heard, {}).size(), 2);
        scene().removeAllChildren();
    }
}

TEST_F(Touches, TheReleaseOfARemovedButtonReachesNobody) {
    // Lies under the other button and must not inherit its touch. Both write to the same list, so
    // a stray phase would show.
    addButton(scene());
    Button& top = addButton(scene());
    touch(Phase::Began, kSpot);
    top.removeFromParent();
    touch(Phase::Moved, kSpot);
    touch(Phase::Ended, kSpot);
    EXPECT_THAT(heard, ElementsAre(Phase::Began));
}

TEST_F(Touches, AButtonThatShrinksWhenPressedStillFiresAtItsEdge) {
    Button& button = addButton(scene());
    // The button spans 0 to 100, so 98 is inside. At scale 0.85 it ends at 50 + 42.5 = 92.5, yet
    // the release at 98 must count.
    touch(Phase::Began, {98, 50});
    button.setScale(0.85F);
    touch(Phase::Ended, {98, 50});
    EXPECT_THAT(heard, ElementsAre(Phase::Began, Phase::Ended));
}

TEST_F(Touches, AHandlerMayReplaceItselfCloseItsWindowAndCarryOn) {
    addButton(scene());
    Node& dialog = scene().add();
    std::string afterwards;
    // The handler drops itself and its window while it runs, so both must stay alive until it
    // returns. The captured string is too long to be stored inline, so its heap memory must also
    // survive until it is copied.
    addButton(dialog).setTouchHandler([&, kept = std::string(100, 'x')](Widget& button, Phase) {
        button.setTouchHandler(nullptr);
        dialog.removeFromParent();
        button.runAction(act::scaleTo(1, 2));
        afterwards = kept;
        throw std::runtime_error("oops");
    });
    tap(kSpot);
    EXPECT_EQ(afterwards.size(), 100);
    EXPECT_THAT(heard, IsEmpty());
    // One fault for the two phases of a tap: the handler was gone before the release.
    EXPECT_EQ(takeFaults().size(), 1);
}

TEST_F(Touches, ACloneAnswersTouchesAsItself) {
    Button& model = addButton(scene());
    const Widget* touched = nullptr;
    model.setTouchHandler([&](Widget& widget, Phase) { touched = &widget; });
    const Button& copy = scene().addClone(model);
    model.removeFromParent();
    tap(kSpot);
    EXPECT_EQ(touched, &copy);
}

TEST_F(Touches, ACheckBoxChangesOnlyOnATapThatEndsInsideIt) {
    auto& box = scene().add<CheckBox>(nullptr, nullptr);
    box.setSize({100, 100});
    box.setPosition(kSpot);
    std::vector<bool> changes;
    box.setOnChange([&](bool selected) { changes.push_back(selected); });
    // A change made by code is not reported, or the list would hold an extra true. The taps then
    // give false, nothing for the release outside, and true.
    box.setSelected(true);

    tap(kSpot);
    touch(Phase::Began, kSpot);
    touch(Phase::Ended, kElsewhere);
    tap(kSpot);
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(Touches, TypingGoesToTheTappedFieldInWholeCharacters) {
    findGameFont();
    auto& field = scene().add<TextField>();
    field.setSize({100, 100});
    field.setPosition(kSpot);
    field.setMaxLength(3);
    EXPECT_FALSE(director.typeText("no"));

    tap(kSpot);
    // The newline is dropped, and the limit counts characters, not bytes: a, é and ü fill it with
    // five bytes, and x finds no room.
    EXPECT_TRUE(director.typeText("a\néüx"));
    EXPECT_EQ(field.text(), "aéü");
    director.eraseText();
    EXPECT_EQ(field.text(), "aé");

    tap(kElsewhere);
    EXPECT_FALSE(director.eraseText());
    tap(kSpot);
    field.removeFromParent();
    EXPECT_FALSE(director.typeText("no"));
}

TEST_F(Touches, TheBackKeyDoesNotReachTheGameBehindAShieldInTheOverlay) {
    std::vector<std::string> pads;
    scene().add<KeyPad>([&](Key) { pads.emplace_back("game"); });
    Node& advert = director.overlay().add();
    advert.setShield(Node::Shield::Beneath);
    advert.add<KeyPad>([&](Key) {
        // The handler takes its own shield away, so the second press gets through to the game.
        advert.removeFromParent();
        pads.emplace_back("advert");
    });

    director.pressKey(Key::Back);
    director.pressKey(Key::Back);
    EXPECT_THAT(pads, ElementsAre("advert", "game"));
}

// A view 400 high over content 2000 high, which one button covers.
class Scrolling : public Touches {
protected:
    Scrolling() {
        view.setInnerSize({100, 2000});
        Button& button = addButton(view.inner());
        // Centred at 50, this spans -1950 to 2050 and so covers the content from 0 to 2000.
        button.setSize({100, 4000});
    }

    // The content starts at 400 - 2000 = -1600, which gives 0 here; 1600 is the far end.
    float scrolled() const { return view.inner().position().y + 1600; }

    ScrollView& view = scene().add<ScrollView>(Size{100, 400});
};

TEST_F(Scrolling, ADragThatStartsOnAButtonScrollsAndDoesNotPressIt) {
    drag(kSpot, {50, 250}, 40);
    // Holding still before the release takes the speed out of the drag, so no glide is added to
    // the 200.
    wait(0.5);
    touch(Phase::Ended, {50, 250});
    wait(1);
    EXPECT_THAT(heard, ElementsAre(Phase::Began, Phase::Cancelled));
    EXPECT_NEAR(scrolled(), 200, 0.01);
}

TEST_F(Scrolling, AShakyTapStillPressesTheButton) {
    drag(kSpot, {50, 58}, 2);
    touch(Phase::Ended, {50, 58});
    EXPECT_THAT(heard, ElementsAre(Phase::Began, Phase::Ended));
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(Scrolling, AFlickGlidesOnAndATapOnlyCatchesIt) {
    drag(kSpot, {50, 250}, 6);
    touch(Phase::Ended, {50, 250});
    step(5);
    // The finger accounts for 200 of this; the rest is glide.
    EXPECT_GT(scrolled(), 300);

    heard.clear();
    const float caughtAt = scrolled();
    tap(kSpot);
    wait(1);
    EXPECT_EQ(scrolled(), caughtAt);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Scrolling, TheContentNeverLeavesTheView) {
    drag({50, 350}, kSpot, 3);
    EXPECT_EQ(scrolled(), 0);
    // The finger moves 1250 of the 1600 available, so the glide has to cover the last 350 and stop
    // at the end.
    drag(kSpot, {50, 1300}, 3);
    touch(Phase::Ended, {50, 1300});
    wait(2);
    EXPECT_EQ(scrolled(), 1600);
}

}  // namespace
}  // namespace engine
