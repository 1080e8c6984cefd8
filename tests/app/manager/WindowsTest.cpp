// The window registry, the pop-ups' effects and blur, and the back key, with windows made for the purpose.
#include "app/Global.h"
#include "app/base/PopupWnd.h"
#include "app/define/Layers.h"
#include "app/manager/DialogManager.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/UIManager.h"
#include "app/utils/UiHelpers.h"
#include "platform/Errors.h"
#include "support/game/GameTest.h"

namespace app {
namespace {

using namespace testing;

// The pop-ups write into one shared set of these through a reference, so the numbers outlive the
// windows. The pop-up itself raises the first three, while closed is raised by the close function
// that the fixture registers.
struct Counts {
    int built = 0;
    int taps = 0;
    int backs = 0;
    int closed = 0;
};

// Its button and the back key both close it.
class TestPopup : public PopupWnd {
public:
    struct Params {
        Counts* counts = nullptr;
    };

    explicit TestPopup(Params params) : counts_(*params.counts) {
        // Raised before the layout is read, so a pop-up that then fails to find its button has
        // been counted too.
        ++counts_.built;
        buildPopup("ui/test_popup", 1);
        SimpleClicked(need<Widget>(*this, "Button"), [this] {
            ++counts_.taps;
            onCloseWnd();
        });
    }

    void onBackKey() override {
        ++counts_.backs;
        onCloseWnd();
    }

private:
    Counts& counts_;
};

class Windows : public GameTest {
protected:
    // Lies outside the centred 400 by 400 button, so a tap here reaches either the pop-up's
    // surroundings or the sheet beneath.
    static constexpr Vec2 kCorner{20, 700};

    void SetUp() override {
        patch("ui/test_popup.json", R"({"children": [
            {"type": "panel", "name": "Button", "touch": true, "anchor": [0.5, 0.5], "size": [400, 400]}]})");
    }

    // The pop-ups take over two names that have effects; a touch-counting sheet covers the lobby.
    void start() {
        seedPlayer(5);
        boot();
        for (const std::string_view name : {WND_NAME::QUIT_WND, WND_NAME::RATE_WND}) {
            const auto open = [this, name](const WndArgs& args) {
                return slots_[name].open<TestPopup>(name, MSG_LAYER, args);
            };
            const auto close = [this, name](const WndArgs& args) {
                closedWith = args;
                // Counted only when the slot reports that it closed something, so a second close
                // of the same window would not hide behind the first.
                counts.closed += slots_[name].close() ? 1 : 0;
            };
            Global.popwndMgr->registFunc(name, {open, close});
        }
        SimpleClicked(drive().node("MainWnd").addChild(createMask(0), 2000), [this] { ++tapsBeneath; });
    }

    // The registry passes the arguments on untyped, so their type has to be exactly the Params of
    // TestPopup.
    void open(std::string_view name) { Global.popwndMgr->open(name, TestPopup::Params{&counts}); }
    std::size_t blurs() { return drive().scene().childByTag(MAINUI_LAYER_UP)->children().size(); }

    Counts counts;
    int tapsBeneath = 0;
    WndArgs closedWith;

private:
    std::map<std::string_view, WndSlot> slots_;
};

TEST_F(Windows, AClosingWindowTakesNoSecondTapAndLetsNoneThrough) {
    start();
    open(WND_NAME::QUIT_WND);
    drive().tap(kCorner);
    drive().wait(1);
    // The first tap starts the closing effect. The second tap, the back key and the tap in the
    // corner all fall within that effect and must do nothing.
    drive().tap(screenCenter());
    drive().tap(screenCenter());
    drive().back();
    drive().tap(kCorner);
    EXPECT_TRUE(isOpen("QuitWnd"));
    EXPECT_EQ(counts.taps, 1);
    EXPECT_EQ(counts.backs, 0);
    EXPECT_EQ(tapsBeneath, 0);

    drive().wait(0.2);
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
    EXPECT_EQ(counts.closed, 1);
    drive().tap(kCorner);
    // With the pop-up gone the same point reaches the sheet, which proves that the earlier 0 was
    // the window's doing.
    EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(Windows, ASecondOpenOnlyRaisesAndIsStillReported) {
    options.platform = Target::Android;
    start();
    drive().takeCalls();
    open(WND_NAME::QUIT_WND);
    open(WND_NAME::RATE_WND);
    open(WND_NAME::QUIT_WND);
    open("NoSuchWnd");
    EXPECT_EQ(counts.built, 2);
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd", "FateWnd", "QuitWnd"));
    // All four requests are logged, including the one that only raises a window and the one for an
    // unknown name, although just two windows were built.
    EXPECT_THAT(drive().takeCalls(), AllOf(SizeIs(4), Each(Field(&phone::Call::method, "logEventWnd"))));
    EXPECT_EQ(timesLogged("NO this WND regist NoSuchWnd"), 1);

    // Lowering the top window hands the top place to the other one without closing anything.
    Global.popwndMgr->setZOrder(WND_NAME::QUIT_WND, WND_ZORDER::MIDDLE);
    EXPECT_EQ(Global.popwndMgr->getUpWndName(), "FateWnd");
}

TEST_F(Windows, AStackOfPopupsBlursOnceUntilTheLastHasGone) {
    start();
    open(WND_NAME::QUIT_WND);
    open(WND_NAME::RATE_WND);
    drive().wait(1);
    // The second pop-up shares the blur of the first, and closing one of them must not take it
    // away from the other.
    EXPECT_EQ(blurs(), 1U);
    drive().back();
    drive().wait(1);
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd", "QuitWnd"));
    EXPECT_EQ(blurs(), 1U);
    drive().back();
    drive().wait(1);
    EXPECT_EQ(blurs(), 0U);
}

TEST_F(Windows, APopupThatCannotBeBuiltDoesNotLeaveTheScreenBlurred) {
    patch("ui/test_popup.json", R"({"children": []})");
    start();
    // The missing button makes the constructor throw. guarded() turns that into a fault which the
    // test can collect, and the blur must be undone on this path as well.
    platform::guarded([this] { open(WND_NAME::QUIT_WND); });
    drive().wait(1);
    EXPECT_THAT(drive().takeFaults(), ElementsAre(HasSubstr("Button")));
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
    EXPECT_EQ(blurs(), 0U);
}

TEST_F(Windows, TheCloseFunctionGetsTheArgumentsOfHideWhenTheEffectEnds) {
    start();
    open(WND_NAME::QUIT_WND);
    Global.popwndMgr->hide(WND_NAME::QUIT_WND, 7);
    // hide() only starts the effect; the close function runs at its end, so the 7 has to be kept
    // until then.
    EXPECT_FALSE(closedWith.has_value());
    drive().wait(1);
    EXPECT_EQ(paramsOf<int>(closedWith), 7);
}

TEST_F(Windows, ClosingEverythingLeavesNothingBehind) {
    start();
    open(WND_NAME::QUIT_WND);
    open(WND_NAME::RATE_WND);
    Global.uiMgr->msgLayer().add<Layer>();
    drive().wait(1);
    // This leaves one window in the middle of its closing effect when everything is closed. The
    // total of 2 after another second shows that the end of the effect does not close it again.
    Global.popwndMgr->hide(WND_NAME::RATE_WND);
    Global.uiMgr->closeAllWnd();
    EXPECT_THAT(drive().windows(), IsEmpty());
    EXPECT_FALSE(Global.uiMgr->haveMsg());
    EXPECT_EQ(blurs(), 0U);
    drive().wait(1);
    drive().back();
    EXPECT_EQ(counts.closed, 2);
}

TEST_F(Windows, IosHasNoBackKey) {
    options.platform = Target::Ios;
    start();
    open(WND_NAME::QUIT_WND);
    drive().back();
    EXPECT_EQ(counts.backs, 0);
}

TEST_F(Windows, ASecondTipMessageReplacesTheFirstAtFullStrength) {
    start();
    Global.dialogMgr->createTipsMsg("one");
    drive().wait(3);
    Global.dialogMgr->createTipsMsg("two");
    drive().wait(2);
    EXPECT_EQ(textOf("TipsMsg/tipText"), "two");
    // Half of 255 is about 127, two seconds into the second message. Had the first message's
    // timing run on, five seconds would have passed and the tip would be gone.
    EXPECT_NEAR(drive().node("TipsMsg").opacity(), 127, 3);
    drive().wait(2.1);
    EXPECT_FALSE(drive().node("TipsMsg").isVisible());
}

TEST_F(Windows, TheLoadingOverlayComesAndGoes) {
    start();
    Global.uiMgr->_openEnterWnd();
    drive().tap(kCorner);
    EXPECT_EQ(tapsBeneath, 0);
    Global.uiMgr->_closeEnterWnd();
    EXPECT_FALSE(shows("EnterWnd"));
}

TEST_F(Windows, EachScreenShapeGetsItsLayouts) {
    // At a height of 1000 the widths straddle the two limits, between 0.542 and 0.543 and between
    // 0.693 and 0.694 of the height.
    for (const auto& [width, height, scale] : {std::tuple(542, 1664, 0.82F), std::tuple(543, 1364, 1.0F),
                                               std::tuple(693, 1364, 1.0F), std::tuple(694, 1024, 1.0F)}) {
        // The old game has to go first, since the size is read when a new one starts.
        kill();
        options.size = {width, 1000};
        drive().start();
        EXPECT_EQ(UIManager::getUIConfig().height, height);
        EXPECT_EQ(Global.uiSize.height, static_cast<float>(height));
        EXPECT_EQ(Global.uiScale, scale);
    }
}

}  // namespace
}  // namespace app
