/*
 * Checks how pictures reach the screen when they are decoded beside the drawing and arrive over
 * several frames. The tests write large files, draw until a texture has begun or is complete, and
 * also take the surface away in between. show() puts one picture alone at kSpot, where its colour
 * is then read. Further tests bound the memory held by textures and by waiting decoders, and the
 * resolution and the kinds of PNG that are accepted.
 */
#include <chrono>
#include <thread>

#include <malloc.h>

#include "engine/PictureTest.h"
#include "engine/render/Device.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "platform/Crypto.h"
#include "support/ScopedVariable.h"

namespace engine {
namespace {

constexpr Vec2 kSpot{50, 50};

// Lets SDL open a window on a machine without a screen. It is the first base of the fixture
// because bases are built in order, and the variable must be set before PictureTest makes its
// window.
struct NoDisplay {
    ScopedVariable driver{"SDL_VIDEODRIVER", "offscreen"};
};

// In a player's window, which decodes on the side, and one so large that it holds pictures at full size.
class PictureLoading : private NoDisplay, public PictureTest {
protected:
    PictureLoading() : PictureTest({1350, 2400}, /*offscreen=*/false) {}

    // 16 MB: more than all decoders together may have waiting.
    void writeLargePicture(const std::string& path) {
        writePicture(path, {2048, 2048}, [](int, int) { return kGreen; });
    }
    // Clears the scene first, so that the colour at the spot comes from this picture alone.
    Sprite& show(const FramePtr& picture) {
        scene().removeAllChildren();
        Sprite& sprite = scene().add<Sprite>(picture);
        sprite.setPosition(kSpot);
        return sprite;
    }
    // Draws without advancing the game. After a minute it gives up silently, so a condition that
    // is never met shows as a failed check in the test and not as a hang.
    void drawUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition() && std::chrono::steady_clock::now() < deadline) director.draw();
    }
};

TEST_F(PictureLoading, AFadingPictureHoldsUpNoFrameAndAnOpaqueOneIsNeverMissing) {
    writeLargePicture("sky.png");
    const FramePtr sky = assets().image("sky.png");
    Sprite& sprite = show(sky);
    sprite.setOpacity(128);
    drawUntil([&] { return !sky->texture->isArriving(); });
    EXPECT_THAT(colorAt(shot(), kSpot), IsAbout(Color{0, 128, 0}));

    director.painter().recoverSurface();
    // One frame after the loss the faded sprite has been drawn, yet its picture is still on the
    // way: drawing it did not wait.
    director.draw();
    EXPECT_TRUE(sky->texture->isArriving());
    // An opaque picture may not be missing, so the next shot has to wait until all of it is there.
    sprite.setOpacity(255);
    EXPECT_EQ(colorAt(shot(), kSpot), kGreen);
}

TEST_F(PictureLoading, APictureThatIsHalfThereSurvivesALostSurfaceAndCanBeDropped) {
    writeLargePicture("sky.png");
    FramePtr sky = assets().image("sky.png");
    // No sprite shows the picture yet; asking for it is enough to start it, and a handle exists as
    // soon as its first part is taken over.
    drawUntil([&] { return sky->texture->handle() != nullptr; });
    director.painter().recoverSurface();
    // Puts the spot near the top of the picture, in the rows that a PNG yields first. They had
    // arrived before the loss, so decoding must start afresh and not go on from where it was.
    show(sky).setAnchor({0.5F, 0.99F});
    EXPECT_EQ(colorAt(shot(), kSpot), kGreen);

    // The same bytes under a new path, since the first path is already in the cache.
    writeAsset("sea.png", *system.files().read("sky.png"));
    assets().image("sea.png");
    // Nothing holds the frame, so dropping it must also call off the decoder that has just
    // started.
    assets().dropImage("sea.png");
    EXPECT_FALSE(director.painter().device().hasImagesArriving());
}

TEST_F(PictureLoading, ALongSessionKeepsOnlyItsLatestPicturesAndStillShowsTheFirst) {
    writeLargePicture("sky.png");
    std::vector<FramePtr> pictures;
    // Six paths make six textures of 16 MB. Each is shown opaque for one frame, so it has to be
    // complete before the next one begins.
    for (const std::string path : {"1.png", "2.png", "3.png", "4.png", "5.png", "6.png"}) {
        writeAsset(path, *system.files().read("sky.png"));
        show(pictures.emplace_back(assets().image(path)));
        director.draw();
    }
    // The test still holds every frame, so the oldest texture was given up for the sake of memory.
    // Its frame stays usable and is decoded again when shown.
    EXPECT_EQ(pictures[0]->texture->handle(), nullptr);
    EXPECT_NE(pictures[4]->texture->handle(), nullptr);
    show(pictures[0]);
    EXPECT_EQ(colorAt(shot(), kSpot), kGreen);
}

// A pop-up starts a decoder for each of its pictures, and the texture of only one begins in a frame.
TEST_F(PictureLoading, PicturesThatAllArriveAtOnceWaitInLittleMemory) {
    const auto heapBytes = [] {
        const struct mallinfo2 heap = mallinfo2();
        // Large blocks are mapped separately by malloc and counted in hblkhd, so both numbers are
        // needed to see the pixel buffers.
        return heap.uordblks + heap.hblkhd;
    };
    writeLargePicture("sky.png");
    std::vector<FramePtr> pictures;
    const std::size_t before = heapBytes();
    for (int i = 0; i < 12; ++i) {
        const std::string path = fmt::format("{}.png", i);
        writeAsset(path, *system.files().read("sky.png"));
        pictures.push_back(assets().image(path));
    }
    // Nothing takes their strips, so each decoder goes as far as it may.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    constexpr std::size_t kMegabyte = 1024 * 1024;
    // Twelve decoded pictures would take 192 MB. The limit holds only if decoders stop and wait
    // once their strips are not collected.
    EXPECT_LT(heapBytes() - before, 18 * kMegabyte);

    // The last one asked for must still get through, although the decoders before it are waiting
    // as well.
    show(pictures.back());
    EXPECT_EQ(colorAt(shot(), kSpot), kGreen);
}

// A tall screen draws its layouts smaller, a wide one its backgrounds larger; neither holds more pixels than
// it shows, nor fewer than half.
TEST_F(PictureLoading, APictureIsHeldAtTheResolutionThatItIsShownAt) {
    struct Case {
        float drawingScale;
        PixelSize held;
    };
    writePicture("halves.png", {96, 48}, [](int x, int) { return x < 48 ? kRed : kGreen; });
    // 96 * 0.75 = 72, but 96 * 0.25 = 24 would fall below half the width, so 48 is kept.
    for (const Case& each : {Case{1, {96, 48}}, Case{0.75F, {72, 36}}, Case{0.25F, {48, 24}}}) {
        SCOPED_TRACE(each.drawingScale);
        director.painter().device().setDrawingScale(each.drawingScale);
        // A path of its own for each case: a picture already in the cache would keep the
        // resolution of the case before.
        const std::string path = fmt::format("{}.png", each.held.width);
        writeAsset(path, *system.files().read("halves.png"));
        const FramePtr picture = assets().image(path);
        show(picture).setScale(4);
        // A texture without a handle has not begun, so both conditions are needed to know that it
        // is complete.
        drawUntil([&] { return picture->texture->handle() && !picture->texture->isArriving(); });
        EXPECT_EQ(picture->texture->size(), each.held);
        const Bitmap screen = shot();
        // The sprite is 48 units wide and enlarged four times, so 40 to either side lies well
        // inside its red and its green half whatever resolution is held.
        EXPECT_THAT(colorAt(screen, kSpot - Vec2{40, 0}), IsAbout(kRed));
        EXPECT_THAT(colorAt(screen, kSpot + Vec2{40, 0}), IsAbout(kGreen));
    }
}

TEST_F(PictureLoading, APatchMayBringAnyKindOfPng) {
    struct Case {
        std::string path;
        Color color;
        std::string_view base64;
    };
    // Palette, interlaced, 16-bit and grey files store their pixels in different ways, and all
    // must come out as the same plain colours.
    const std::vector<Case> cases{
        {"palette.png", kRed,
         "iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAMAAACeL25MAAAAA1BMVEX/"
         "AAAZ4gk3AAAAC0lEQVQI12NgwAQAABQAAeWGsEoAAAAASUVORK5CYII="},
        {"interlaced.png", kRed,
         "iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAIAAAFRlDm/AAAAH0lEQVQI12P4z8DA8J+BgfE/"
         "AwMDnGJiQOYxIItBAADWLgUDfMW/eQAAAABJRU5ErkJggg=="},
        {"16-bit.png", kRed,
         "iVBORw0KGgoAAAANSUhEUgAAAAQAAAAEEAIAAAB2A9VqAAAAE0lEQVQI12P8/"
         "58BK2BiYKCWBADGLwIGmJssjwAAAABJRU5ErkJggg=="},
        {"grey.png", kWhite,
         "iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAAAAACMmsGiAAAAEUlEQVQI12P8z8DAwMSAQgAAE1EBB5BfnioAAAAASUVORK5CYII"
         "="},
    };
    for (const Case& each : cases) {
        writeAsset(each.path, platform::decodeBase64(each.base64).value());
        show(assets().image(each.path)).setScale(10);
        EXPECT_EQ(colorAt(shot(), kSpot), each.color) << each.path;
    }
}

}  // namespace
}  // namespace engine
