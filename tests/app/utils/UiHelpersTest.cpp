/*
 * Runs the shared interface helpers on a booted game: buttons, counting labels, rewarded videos,
 * stock effects and scroll lists. Each test puts its nodes on the one that stage() lays over the
 * lobby, lets frames pass and then looks at what is left on screen, in the sounds or in the native
 * calls. Options such as the platform must be set before stage(), since it boots the game.
 */
#include "app/Global.h"
#include "app/utils/Analytics.h"
#include "app/utils/RewardedVideo.h"
#include "app/utils/UiEffects.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/music_util.h"
#include "engine/widget/ScrollView.h"
#include "support/game/GameTest.h"

namespace app {
namespace {

using namespace testing;

class Helpers : public GameTest {
protected:
    // A node over the lobby.
    Node& stage() {
        seedPlayer(5);
        boot();
        // Booting makes sounds and native calls of its own, which would otherwise show up in a
        // test's lists.
        drive().takeSounds();
        drive().takeCalls();
        return drive().scene().add();
    }

    std::vector<std::string> textsOf(const Label& label, double seconds) {
        std::vector<std::string> texts;
        // The condition is never true, so the wait lasts its full time and serves to look at the
        // label again and again. Only changes are noted, so a text that stands for several frames
        // appears once.
        drive().waitUntil(
            [&] {
                if (texts.empty() || texts.back() != label.text()) texts.push_back(label.text());
                return false;
            },
            seconds);
        return texts;
    }
};

TEST_F(Helpers, AButtonSinksSpringsBackAndSoundsEvenIfItsActionRemovesIt) {
    Panel& button = stage().add<Panel>(Size{100, 100});
    button.setScale(2);
    SimpleClicked(
        button, [&] { button.removeFromParent(); }, kPressZoom);

    Director::get().touch(Touch::Phase::Began, {50, 50});
    drive().wait(0.1);
    // The press zoom multiplies the button's own scale: 2 times 0.9 is 1.8.
    EXPECT_FLOAT_EQ(button.scale(), 1.8F);
    // Lifting the finger outside the button cancels the click, so there is neither sound nor
    // action.
    Director::get().touch(Touch::Phase::Ended, {500, 500});
    drive().wait(0.1);
    EXPECT_FLOAT_EQ(button.scale(), 2);
    EXPECT_THAT(drive().takeSounds(), IsEmpty());

    // The action removes the button during its own click, and the sound must still play.
    drive().tap(button);
    EXPECT_THAT(drive().takeSounds(), ElementsAre("music/Tova_hit.mp3"));
    Global.musicMgr->setSound(false);
    EXPECT_FALSE(Global.musicMgr->playSound(Sound::Click));
}

TEST_F(Helpers, ACountEndsOnItsNumber) {
    Label& label = stage().add<Label>("as it was");
    // From 100 to 100 there is nothing to count, and the label keeps its text.
    SimplePlusAnim(label, 100, 100);
    EXPECT_EQ(label.text(), "as it was");
    // The next call must replace this count; if both ran on, numbers on the way to 9999 would show
    // among the texts.
    SimplePlusAnim(label, 0, 9999);
    SimplePlusAnim(label, 3, 0, 20);
    EXPECT_THAT(textsOf(label, 1), ElementsAre("3", "2", "1", "0"));
    SimplePlusAnim(label, 0, 1000, 20);
    // Twenty steps of 50 after the "0" left by the previous count make 21 texts, the last being
    // "1,000".
    EXPECT_THAT(textsOf(label, 0.42), AllOf(SizeIs(21), Contains("950"), Contains("1,000")));
}

TEST_F(Helpers, AVideoReportsOnceAndOnlyAWatchedOnePays) {
    options.platform = Target::Android;
    stage();
    const std::size_t nodes = drive().stats().nodes;
    using Video = phone::Switches::Video;
    for (const Video video : {Video::Watched, Video::Abandoned, Video::None}) {
        drive().phone().video = video;
        std::vector<bool> results;
        OpenInspringAD([&](bool earned) { results.push_back(earned); }, {VideoOffer::LevelReward, 77});
        drive().wait(0.3);
        // When there is no video the answer comes within 0.3 seconds, while the other two cases
        // are still open.
        EXPECT_EQ(results.empty(), video != Video::None);
        drive().wait(1);
        EXPECT_THAT(results, ElementsAre(video == Video::Watched));

        std::vector<std::string> fields;
        for (const phone::Call& call : drive().takeCalls()) {
            if (call.method == "logEvent")
                fields = std::get<std::vector<std::string>>(call.args.at(1).second);
        }
        if (video == Video::Watched) {
            EXPECT_THAT(fields, IsSupersetOf({"level@77", "Change@0", "ChangeLv@0", "type@Level_Reward"}));
        } else {
            EXPECT_THAT(fields, IsEmpty());
        }
    }
    // Three videos later the scene must have as many nodes as before, so nothing of a video is
    // left behind.
    EXPECT_EQ(drive().stats().nodes, nodes);
}

TEST_F(Helpers, TheStockEffectsEndWhereTheyShould) {
    Node& root = stage();
    Node& wheel = root.add();
    wheel.setRotation(10);
    float fastest = 0;
    float last = 10;
    bool stopped = false;
    SimpleWheel(wheel, 3, 8, [&] { stopped = true; });
    Node& popped = root.add();
    popped.setScale(2);
    SimplePopAnim(popped);
    Node& opened = root.add();
    SetOpenWnd(opened);
    root.addChild(SimpleHandAnim({100, 100}));

    ASSERT_TRUE(drive().waitUntil(
        [&] {
            // Subtracts the rotation of the previous look and stores the current one in the same
            // step. A jump back to a smaller angle is negative, so it does not count as speed.
            fastest = std::max(fastest, wheel.rotation() - std::exchange(last, wheel.rotation()));
            return stopped;
        },
        10));
    // One of eight fields spans 45 degrees. The third lies two fields on, at 90, and turning it
    // back by that much gives 270.
    EXPECT_FLOAT_EQ(wheel.rotation(), 270);
    // Top speed is 20 degrees in 0.02 seconds, which is about 16.7 degrees a frame at 60 frames a
    // second.
    EXPECT_NEAR(fastest, 20 / 0.02 / 60, 0.1);
    EXPECT_EQ(std::tuple(popped.scale(), popped.opacity(), opened.scale()), std::tuple(2, 255, 1));
}

TEST_F(Helpers, AListIsFilledFromTheTopAndClearedAgain) {
    auto& scroll = stage().add<ScrollView>(Size{100, 150});
    // The child with this name is the pattern for the list's parts. It is the one child that
    // remains after clearing.
    scroll.inner().add().setName("Node_Part");
    std::vector<float> heights;
    SimpleInitScroll(scroll, 3, 100, 10, [&](int, Node& part) { heights.push_back(part.position().y); });
    // Three parts of 100 fill 300 units, and the first gets the highest place.
    EXPECT_THAT(heights, ElementsAre(200, 100, 0));
    SimpleClearScroll(scroll);
    EXPECT_THAT(scroll.inner().children(), SizeIs(1));
}

}  // namespace
}  // namespace app
