/*
 * Plays clips of a two-bone arm written as JSON and checks bone poses, drawn pixels and end
 * reports. The fixture writes the sheet and the description first, and addSkeleton() then collects
 * in ended the name of each clip that reports its end. Bone values are read as they stand after
 * the parent's transform has moved and scaled them. Later tests cover callbacks that change the
 * skeleton while it runs, the lifetime of the sheet, and descriptions that cannot be used.
 */
#include "engine/PictureTest.h"
#include "engine/animation/Skeleton.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Skeletons : public PictureTest {
protected:
    static constexpr auto kName = "Arm/Arm";
    static constexpr auto kFile = "animation/Arm/Arm.json";

    Skeletons() {
        writeSheet(Skeleton::sheetPath(kName));
        // Swing names no duration and lasts until its last key, at 1 s. Blink states its own 0.5
        // s, which goes on beyond its last key at 0.3 s.
        writeAsset(kFile, R"({
          "bones": [{"name": "Upper", "at": [100, 100], "scale": 2}, {"name": "Hand", "parent": "Upper", "at": [0, 50]}],
          "slots": [{"name": "glove", "bone": "Hand", "frame": "red.png"}],
          "clips": {
            "Swing": {"bones": {"Upper": {"rotation": [[0, 0], [1, 90]]},
                                "Hand": {"scale": [[0.5, 1, "quadIn"], [1, [3, 1]]]}}},
            "Blink": {"duration": 0.5, "slots": {"glove": {"frame": [[0.1, "green.png"], [0.3, null]],
                                                           "opacity": [[0, 255], [0.2, 128]]}}}
          }})");
    }

    Skeleton& addSkeleton() {
        Skeleton& skeleton = scene().add<Skeleton>(kName);
        skeleton.setOnEnd([this](const std::string& clip) { ended.push_back(clip); });
        return skeleton;
    }

    std::vector<std::string> ended;
};

TEST_F(Skeletons, BonesFollowTheirKeysAndTheirParents) {
    Skeleton& arm = addSkeleton();
    // The hand sits 50 above its parent, whose scale of 2 makes that 100: 100 + 2 * 50 = 200.
    EXPECT_EQ(arm.bone("Hand").position, (Vec2{100, 200}));
    arm.play("Swing");
    wait(0.75);
    EXPECT_NEAR(arm.bone("Upper").rotation, 67.5, 0.01);
    // At 0.75 s the hand is halfway between its keys. quadIn turns 0.5 into 0.25, giving 1 + 2 *
    // 0.25 = 1.5, and the parent's scale doubles it to 3.
    EXPECT_NEAR(arm.bone("Hand").scale.x, 3, 0.01);
    wait(1);
    // The clip has ended and holds its last pose: a quarter turn clockwise carries the hand from
    // above the upper bone to its right.
    EXPECT_LT((arm.bone("Hand").position - Vec2{200, 100}).length(), 0.01);
    EXPECT_EQ(arm.bone("Hand").rotation, 0);
    EXPECT_EQ(colorAt(shot(), {200, 150}), kRed);

    arm.play("Swing", Skeleton::Mode::Loop);
    wait(2.5);
    // 2.5 s into a loop of 1 s is the middle of the third round, half of 90 degrees.
    EXPECT_NEAR(arm.bone("Upper").rotation, 45, 0.01);
}

TEST_F(Skeletons, SlotsChangeAndAnotherClipStartsFromTheRestPose) {
    Skeleton& arm = addSkeleton();
    arm.play("Blink");
    wait(0.25);
    EXPECT_THAT(colorAt(shot(), {100, 200}), IsAbout(Color{0, 128, 0}));
    wait(1);
    // The null key at 0.3 s took the picture away, and the finished clip leaves it so. Swing has
    // no keys for the slot, so the red frame and full opacity below can only come from the rest
    // pose.
    EXPECT_EQ(record().drawCalls(), 0);
    arm.play("Swing");
    EXPECT_EQ(colorAt(shot(), {100, 200}), kRed);
}

TEST_F(Skeletons, OnlyAClipPlayedOnceToItsEndReportsItAndOnlyOnce) {
    Skeleton& arm = addSkeleton();
    arm.play("Swing");
    arm.playNext("Swing");
    wait(0.5);
    // play() cuts Swing short and forgets the one queued behind it, so neither may report an end.
    arm.play("Blink");
    arm.playNext("Swing");
    arm.playNext("Blink", Skeleton::Mode::Loop);
    // Blink lasts 0.5 s, which is 30 frames, and its end must come on the last of them and not
    // before.
    step(29);
    EXPECT_THAT(ended, testing::IsEmpty());
    step();
    EXPECT_THAT(ended, ElementsAre("Blink"));
    wait(5);
    // The looping Blink comes round several times within this wait without a report.
    EXPECT_THAT(ended, ElementsAre("Blink", "Swing"));
    EXPECT_EQ(arm.clip(), "Blink");
}

TEST_F(Skeletons, AnEndCallbackMayPlayReplaceItselfAndRemoveTheNode) {
    Skeleton& arm = addSkeleton();
    // The callback replaces itself, starts another clip and only then reads its captured string
    // and its argument. Both must outlive those calls; the string is long enough to need memory of
    // its own.
    arm.setOnEnd([&, note = std::string(40, 'x')](const std::string& clip) {
        arm.setOnEnd([&](const std::string& next) {
            // The name is read after the node has been removed, so it must not vanish with the
            // skeleton.
            arm.removeFromParent();
            ended.push_back(next);
        });
        arm.play("Swing");
        ended.push_back(clip + note.front());
    });
    arm.play("Blink");
    wait(3);
    EXPECT_THAT(ended, ElementsAre("Blinkx", "Swing"));
    EXPECT_FALSE(scene().hasChildren());
}

TEST_F(Skeletons, NobodyWaitsForEverForAnUnknownClip) {
    addSkeleton().play("Wave");
    step(3);
    // An unknown clip still reports its end, so that game code waiting for it goes on; the fault
    // is raised once and not on every frame.
    EXPECT_THAT(ended, ElementsAre("Wave"));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("Wave")));
}

TEST_F(Skeletons, ADroppedSheetIsFreedWithTheLastSkeletonAndComesBackWithTheNext) {
    addSkeleton();
    // The sheet is only marked to go while a skeleton uses it. Its memory is given back after the
    // last user has left, and a new skeleton loads it again from the files.
    assets().dropSheet(Skeleton::sheetPath(kName));
    EXPECT_EQ(colorAt(shot(), {100, 200}), kRed);
    scene().removeAllChildren();
    step();
    EXPECT_EQ(assets().textureBytes(), 0U);
    addSkeleton();
    EXPECT_EQ(colorAt(shot(), {100, 200}), kRed);
}

TEST_F(Skeletons, AMalformedFileIsAFaultThatNamesItAndItsClipsStillEnd) {
    const std::string bone = R"({"bones": [{"name": "a"}], )";
    // In turn: cut-off JSON, a parent listed after its child, a slot on an unknown bone, an
    // unknown frame, a clip for an unknown slot, a key without a value, keys that go back in time,
    // and an unknown curve.
    for (const std::string& json : {
             std::string("{"),
             std::string(R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})"),
             bone + R"("slots": [{"bone": "b"}]})",
             bone + R"("slots": [{"bone": "a", "frame": "lost.png"}], "clips": {"c": {}}})",
             bone + R"("clips": {"c": {"slots": {"s": {}}}}})",
             bone + R"("clips": {"c": {"bones": {"a": {"rotation": [[0]]}}}}})",
             bone + R"("clips": {"c": {"bones": {"a": {"rotation": [[1, 0], [0, 0]]}}}}})",
             bone + R"("clips": {"c": {"bones": {"a": {"rotation": [[0, 0, "wobble"]]}}}}})",
         }) {
        writeAsset(kFile, json);
        // Without the purge the description from the round before would be used again.
        assets().purge();
        Skeleton& skeleton = addSkeleton();
        skeleton.play("c");
        // Asking a broken skeleton for a bone must neither crash nor add a second fault.
        skeleton.bone("a");
        step();
        EXPECT_EQ(record().drawCalls(), 0);
        EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr(kFile))) << json;
        EXPECT_THAT(std::exchange(ended, {}), ElementsAre("c"));
    }
}

}  // namespace
}  // namespace engine
