/*
 * Writes small particle descriptions to disk, runs the systems made from them and reads the
 * particles back as the quads they draw. start() replaces both the description and the node, and
 * places() turns a recorded canvas into positions relative to the origin. Counts and distances are
 * compared with values worked out by hand from rate, life, speed, gravity and drag.
 */
#include "engine/PictureTest.h"
#include "engine/animation/Particles.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class ParticleSystems : public PictureTest {
protected:
    static constexpr Vec2 kOrigin{300, 600};

    ParticleSystems() { writeSheet("ui/csdResources/bits"); }

    // Takes the place of the system before it.
    Particles& start(const std::string& fields) {
        scene().removeAllChildren();
        assets().purge();
        writeAsset("particle/bits.json", R"({"sheet": "bits", "frames": ["red.png"], )" + fields + "}");
        Particles& particles = scene().add<Particles>("particle/bits");
        particles.setPosition(kOrigin);
        return particles;
    }

    // From where the node began, oldest first.
    std::vector<Vec2> places() {
        const Canvas canvas = record();
        std::vector<Vec2> centres;
        for (const Canvas::Step& step : canvas.steps()) {
            // Corners 0 and 2 lie opposite each other, so their mean is the centre even of a
            // turned quad.
            for (const Canvas::Quad& quad : step.quads)
                centres.push_back((quad.corners[0] + quad.corners[2]) / 2 - kOrigin);
        }
        return centres;
    }
};

TEST_F(ParticleSystems, AParticleFliesFallsAndSlowsDown) {
    // With drag 2 the speed decays as e^(-2t): 100 * (1 - e^-2) / 2 = 43.2. Gravity 100 against
    // that drag tends to a speed of 50 and covers 50 * (1 - 0.432) = 28.4. Without drag, gravity
    // -200 moves it by -200 / 2 = -100.
    const std::vector<std::pair<std::string, Vec2>> afterASecond{
        {R"("speed": 100)", {0, 100}},
        {R"("speed": 100, "direction": 90, "gravity": [0, -200])", {100, -100}},
        {R"("speed": 100, "drag": 2)", {0, 43.2F}},
        {R"("gravity": [100, 0], "drag": 2)", {28.4F, 0}}};
    for (const auto& [fields, expected] : afterASecond) {
        start(R"("burst": 1, "life": 2, )" + fields);
        wait(1);
        ASSERT_THAT(places(), SizeIs(1));
        EXPECT_LT((places().front() - expected).length(), 0.1) << fields;
    }
}

TEST_F(ParticleSystems, AParticleGrowsAndFades) {
    start(R"("burst": 1, "life": 2, "size": 100, "endScale": 3, "fadeOut": 1, "colors": ["#800000"])");
    wait(1);
    const Bitmap picture = shot();
    // Halfway through its life the scale is 2, so the particle is 200 wide and its edge lies 100
    // from the centre. Half of its alpha is gone too, which turns red 128 into 64.
    EXPECT_THAT(colorAt(picture, kOrigin + Vec2{97, 0}), IsAbout(Color{64, 0, 0}));
    EXPECT_EQ(colorAt(picture, kOrigin + Vec2{103, 0}), kBlack);
}

TEST_F(ParticleSystems, ItIsFullAtOnceWhenPrewarmedAndLeavesOnlyAfterItsLastParticle) {
    // A rate of 10 over a life of 2 s keeps 20 alive. The odd 0.05 puts births and deaths between
    // the moments checked: the youngest is 0.05 s old when emission stops, 1.95 s after the next
    // wait and past 2 s after the last.
    Particles& particles = start(R"("rate": 10, "life": 2, "prewarm": 5.05)");
    particles.removeWhenDone();
    EXPECT_THAT(places(), SizeIs(20));
    wait(10);
    particles.stopEmitting();
    wait(1.9);
    EXPECT_THAT(places(), SizeIs(1));
    wait(0.1);
    EXPECT_FALSE(scene().hasChildren());

    // Three from the burst and five at intervals of 0.1 s within 0.55 s make eight. The last is
    // born at 0.5 s and gone by 1.5 s, before the second check.
    start(R"("rate": 10, "burst": 3, "duration": 0.55, "life": 1)").removeWhenDone();
    wait(0.9);
    EXPECT_THAT(places(), SizeIs(8));
    wait(0.7);
    EXPECT_FALSE(scene().hasChildren());
}

TEST_F(ParticleSystems, ATrailStaysEvenlyAlongTheWay) {
    Particles& particles = start(R"("rate": 130, "life": 0.5, "trail": true)");
    for (int frame = 0; frame < 60; ++frame) {
        // The node moves 6.5 per frame, or 390 per second, so 130 births per second lie 3 apart.
        // That is about two births a frame, which must be spread along the way covered and not
        // pile up where the node stands.
        particles.setX(kOrigin.x + static_cast<float>(frame) * 6.5F);
        step();
    }
    const std::vector<Vec2> trail = places();
    ASSERT_GE(trail.size(), 64U);
    for (std::size_t i = 1; i < trail.size(); ++i) EXPECT_NEAR(trail[i].x - trail[i - 1].x, 3, 0.01);
}

TEST_F(ParticleSystems, TheSameRunGivesTheSamePicture) {
    const auto run = [this] {
        start(R"("burst": 30, "life": 5, "area": [200, 100], "speed": [0, 50], "direction": [0, 360])");
        wait(1);
        return places();
    };
    const std::vector<Vec2> first = run();
    ASSERT_THAT(first, SizeIs(30));
    // Guards the comparison below: particles that were all alike would repeat without proving
    // anything about the random numbers.
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(run(), first);
}

TEST_F(ParticleSystems, AMalformedFileIsAFaultThatNamesIt) {
    for (const char* fields : {"]", R"("life": 0)", R"("rate": -1)", R"("rate": 1e9)", R"("speed": [2, 1])",
                               R"("blend": "glow")", R"("sway": [5, 0])", R"("sped": 1)"}) {
        start(fields).removeWhenDone();
        step();
        // One fault per file, however often the system is updated. The broken system must still
        // count as done, or whoever relies on removeWhenDone() would keep the node for ever.
        EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("particle/bits.json"))) << fields;
        EXPECT_FALSE(scene().hasChildren());
    }
}

}  // namespace
}  // namespace engine
