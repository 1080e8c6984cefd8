/*
 * Draws small scenes and compares the pixels read back with colours worked out by hand. The
 * Painting tests run on a hardware and on a software renderer and at two window sizes, so
 * positions are given in layout units and not in window pixels. In those units y points up and a
 * picture takes half a unit per pixel. The last tests count draw calls on a recorded canvas
 * instead, where merging must not change what lies on top.
 */
#include "engine/PictureTest.h"
#include "engine/render/Device.h"
#include "engine/scene/CutOut.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "support/ScopedVariable.h"

namespace engine {
namespace {

// What black at half opacity leaves of white, and also the mean of black and white.
constexpr Color kGrey{128, 128, 128};

// The box is placed by its lower left corner, in the coordinates of its parent.
Panel& addBox(Node& parent, const Rect& box, Color color, float opacity = 255) {
    Panel& panel = parent.add<Panel>(box.size());
    panel.setPosition({box.x, box.y});
    panel.setBackground(color, opacity);
    return panel;
}

struct Screen {
    const char* renderer;
    PixelSize size;
};

// Googletest builds the names of the cases from this text, which is why renderer and height are
// joined by an underscore. Two screens with the same pair would clash.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.renderer << '_' << screen.size.height;
}

class Painting : public PictureTest, public testing::WithParamInterface<Screen> {
protected:
    static constexpr Rect kEverywhere{0, 0, 2000, 2000};

    Painting() : PictureTest(GetParam().size) {}
    // Stops a case that did not get the renderer it asked for; only the software one is expected
    // to work without premultiplied alpha.
    void SetUp() override {
        ASSERT_EQ(director.painter().device().premultiplies(),
                  std::string_view(GetParam().renderer) != "software");
    }

    // The file name is fixed, so tests that need the picture again ask the assets for
    // "picture.png". A pattern may return nothing for a transparent pixel.
    Sprite& addPicture(Node& parent, Vec2 at, PixelSize size, const Pattern& pattern) {
        writePicture("picture.png", size, pattern);
        Sprite& sprite = parent.add<Sprite>(assets().image("picture.png"));
        sprite.setPosition(at);
        return sprite;
    }

    void expectColors(const std::vector<std::pair<Vec2, Color>>& expected) {
        const Bitmap picture = shot();
        for (const auto& [point, color] : expected) {
            EXPECT_THAT(colorAt(picture, point), IsAbout(color)) << "at " << point.x << ", " << point.y;
        }
    }

private:
    // A member is set up after the base class, so a renderer opened within PictureTest's
    // constructor would not see this variable.
    ScopedVariable renderer_{"SDL_RENDER_DRIVER", GetParam().renderer};
};

INSTANTIATE_TEST_SUITE_P(Screens, Painting,
                         testing::Values(Screen{"opengl", {540, 960}}, Screen{"opengl", {900, 1600}},
                                         Screen{"software", {540, 960}}),
                         testing::PrintToStringParamName());

TEST_P(Painting, PicturesStandUprightAndAreTintedFadedAndAdded) {
    addBox(scene(), kEverywhere, kBlue);
    // Rows of a file count from the top while y points up in the scene, so the white rows belong
    // at 110 and the green ones at 90.
    addPicture(scene(), {100, 100}, {80, 80}, [](int, int y) { return y < 40 ? kWhite : kGreen; });
    const auto addCopy = [&](float x) -> Sprite& {
        Sprite& copy = scene().add<Sprite>(assets().image("picture.png"));
        copy.setPosition({x, 100});
        return copy;
    };
    addCopy(200).setColor(kRed);
    addCopy(300).setOpacity(128);
    // A positive angle turns clockwise: the white top ends up on the right.
    addCopy(400).setRotation(90);
    expectColors({{{100, 110}, kWhite},
                  {{100, 90}, kGreen},
                  {{200, 110}, kRed},
                  {{300, 90}, {0, 128, 127}},
                  {{410, 100}, kWhite},
                  {{390, 100}, kGreen}});

    Canvas canvas = record();
    // Adding leaves the blue below untouched and puts half of the green on top, {0, 128, 255},
    // where normal blending would have halved the blue.
    canvas.drawFrame(*assets().image("picture.png"), {500, 80, 40, 40}, {.alpha = 0.5F, .blend = Blend::Add});
    director.painter().paint(canvas);
    EXPECT_THAT(colorAt(director.painter().readPixels(), {520, 90}), IsAbout(Color{0, 128, 255}));
}

TEST_P(Painting, AnEdgeHasNoDarkHalo) {
    addBox(scene(), kEverywhere, kWhite);
    // Enlarged eight times, the picture spans 220 to 380 and its last white column ends at 304,
    // inside the stretch checked. If the colour of the transparent pixels were mixed in by
    // filtering, grey would show there against the white.
    addPicture(scene(), {300, 300}, {40, 40}, [](int x, int) {
        return x < 21 ? std::optional(kWhite) : std::nullopt;
    }).setScale(8);
    const Bitmap picture = shot();
    for (int x = 280; x < 340; ++x) {
        ASSERT_THAT(colorAt(picture, {static_cast<float>(x), 300}), IsAbout(kWhite)) << x;
    }
}

TEST_P(Painting, NineSliceKeepsItsCornersAndHasNoSeams) {
    const auto inBorder = [](int at) { return at < 40 || at >= 60; };
    // Red fills only the four corners, 40 pixels or 20 units wide.
    writePicture("slice.png", {100, 100}, [&](int x, int y) {
        return inBorder(x) && inBorder(y) ? kRed : Color{255, 255, 0};
    });
    Image& image = scene().add<Image>(assets().image("slice.png"));
    // The insets take in the red corners and 2 units beyond. From 100.3 the red must end at 120.3
    // whatever the size of the image, so 116 is red and 126 is not.
    image.setInsets({22, 22, 22, 22});
    image.setSize({401, 303});
    image.setAnchor(kLowerLeft);
    image.setPosition({100.3F, 100.6F});
    expectColors({{{116, 116}, kRed},
                  {{486, 388}, kRed},
                  {{126, 116}, {255, 255, 0}},
                  {{486, 378}, {255, 255, 0}},
                  {{97, 116}, kBlack}});

    image.setOpacity(128);
    const Bitmap faded = shot();
    for (int along = 103; along < 400; ++along) {
        // Red and yellow share a full red channel, so the half faded diagonal reads 128
        // throughout. Slices that overlapped would give about 192 at the seam, and a gap would be
        // darker.
        const auto at = static_cast<float>(along);
        ASSERT_NEAR(colorAt(faded, {at, at}).r, 128, 4) << along;
    }
}

TEST_P(Painting, NothingShowsOutsideItsClips) {
    Panel& outer = addBox(scene(), {100, 100, 200, 200}, kBlue);
    outer.setClipping(true);
    // The inner box starts at 200 on the screen and would reach 600, but only the part up to 300
    // lies inside the outer one as well.
    Panel& inner = addBox(outer, {100, 100, 400, 400}, kGreen);
    inner.setClipping(true);
    addBox(inner, {-500, 50, 2000, 2000}, kRed);
    // Added after the clipped panels and outside both, so it shows only if their clips have been
    // lifted again.
    addBox(scene(), {400, 400, 50, 50}, kWhite);
    expectColors({{{196, 296}, kBlue},
                  {{204, 204}, kGreen},
                  {{296, 296}, kRed},
                  {{304, 296}, kBlack},
                  {{296, 304}, kBlack},
                  {{425, 425}, kWhite}});
}

TEST_P(Painting, ACutOutShowsWhatIsBehindItsHoles) {
    addBox(scene(), kEverywhere, kWhite);
    CutOut& cutOut = scene().add<CutOut>();
    addBox(cutOut, kEverywhere, kBlack, 127);
    // The colour of a stencil never shows; only its shape counts.
    addBox(cutOut.stencil(), {100, 100, 100, 100}, kRed);
    // The picture covers 350 to 450 and only its left half is opaque, so 380 is a hole and 420 is
    // not: transparent pixels of a stencil cut nothing.
    addPicture(cutOut.stencil(), {400, 900}, {200, 200},
               [](int x, int) { return x < 100 ? std::optional(kGreen) : std::nullopt; });
    addBox(scene(), {140, 140, 20, 20}, kBlue);
    const std::vector<std::pair<Vec2, Color>> expected{{{104, 104}, kWhite}, {{96, 104}, kGrey},
                                                       {{150, 150}, kBlue},  {{380, 900}, kWhite},
                                                       {{420, 900}, kGrey},  {{700, 1300}, kGrey}};
    expectColors(expected);
    // Drawn once more, because whatever the first frame left behind in the mask must not change
    // the second.
    expectColors(expected);
}

TEST_P(Painting, ABlurIsSmoothAndShowsTheNodeAsItWas) {
    Node& blurred = scene().add<Node>();
    addBox(blurred, kEverywhere, kBlue);
    addBox(blurred, {400, 0, 1000, 700}, kWhite);
    const FramePtr frame = director.painter().blur(blurred);
    // The node is gone before its blurred picture is shown, so the frame has to hold the pixels
    // themselves.
    blurred.removeFromParent();
    step();
    EXPECT_EQ(frame->size, screenSize());
    scene().add<Sprite>(frame).setPosition(screenCenter());
    // The points next to the border of the screen keep their full colour, so the blur may not mix
    // in darkness from beyond it.
    expectColors({{{1, 1}, kBlue}, {{765, 1}, kWhite}, {{765, 1362}, kBlue}, {{340, 300}, kBlue}});

    const Bitmap picture = shot();
    // On the edge between blue, with no red, and white, with 255, the blur should be about
    // halfway.
    EXPECT_NEAR(colorAt(picture, {400, 300}).r, 128, 20);
    EXPECT_NEAR(colorAt(picture, {600, 700}).r, 128, 20);
    for (int x = 350; x < 450; ++x) {
        // From blue to white the red may only rise, and by no more than 16 per unit, which rules
        // out visible bands and a hard edge.
        const auto at = static_cast<float>(x);
        ASSERT_THAT(colorAt(picture, {at + 1, 300}).r - colorAt(picture, {at, 300}).r,
                    testing::AllOf(testing::Ge(0), testing::Le(16)));
    }
}

TEST_P(Painting, ThePictureComesBackAfterALostSurface) {
    addPicture(scene(), {100, 100}, {80, 80}, [](int, int) { return kGreen; });
    // The blur is taken before the sprite is added, so it shows the green picture alone, moved 200
    // to the right.
    scene().add<Sprite>(director.painter().blur(scene())).setPosition(screenCenter() + Vec2{200, 0});
    addBox(scene().add<CutOut>(), {0, 500, 50, 50}, kRed);
    const Bitmap before = shot();
    director.painter().recoverSurface();
    EXPECT_TRUE(shot().pixels == before.pixels);
    // Makes sure that the blurred copy was visible at all, or the comparison could pass without
    // it.
    EXPECT_GT(colorAt(before, {300, 100}).g, 128);
}

class SmallWindow : public PictureTest {
protected:
    SmallWindow() : PictureTest({540, 960}) {}
};

TEST_F(SmallWindow, FineDetailDoesNotShimmer) {
    // Columns alternate and the small window has fewer pixels than there are columns to show.
    // Picking single columns would give stripes, averaging gives an even grey.
    writePicture("lines.png", {201, 201}, [](int x, int) { return x % 2 == 0 ? kWhite : kBlack; });
    scene().add<Sprite>(assets().image("lines.png")).setPosition({300, 300});
    const Bitmap picture = shot();
    for (int x = 260; x < 340; ++x) {
        ASSERT_THAT(colorAt(picture, {static_cast<float>(x), 300}), IsAbout(kGrey)) << x;
    }
}

using Batching = PictureTest;

TEST_F(Batching, PicturesShareADrawCallUnlessThatWouldChangeTheirOrder) {
    writeSheet("sheet");
    assets().loadSheet("sheet");
    const auto addKey = [&](float x) {
        scene().add<Sprite>(assets().frame("red.png")).setPosition({x, 100});
        addBox(scene(), {x - 5, 95, 10, 10}, kBlue);
    };
    for (int key = 1; key <= 10; ++key) addKey(static_cast<float>(key) * 30);
    // Each key is a picture with a box on top, 20 items in all. Since the keys do not overlap, all
    // pictures can be drawn first and all boxes after them.
    EXPECT_EQ(record().drawCalls(), 2);

    // From the same sheet, but it lies over the first blue box. Joining the earlier pictures would
    // put it underneath, so it needs a call of its own.
    scene().add<Sprite>(assets().frame("green.png")).setPosition({30, 100});
    EXPECT_EQ(record().drawCalls(), 3);
    const Bitmap picture = shot();
    EXPECT_EQ(colorAt(picture, {30, 100}), kGreen);
    EXPECT_EQ(colorAt(picture, {60, 100}), kBlue);
}

TEST_F(Batching, WhatCannotBeSeenCostsNoDrawCall) {
    // Beyond the left border, fully transparent, and scaled to nothing: three ways of being
    // invisible.
    addBox(scene(), {-200, 0, 100, 100}, kRed);
    addBox(scene(), {0, 0, 100, 100}, kRed, 0);
    addBox(scene(), {0, 0, 100, 100}, kRed).setScale(0);
    EXPECT_EQ(record().drawCalls(), 0);
}

}  // namespace
}  // namespace engine
