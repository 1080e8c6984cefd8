/*
 * Loads sheets and single pictures from files that the tests write, replace, damage or delete, and
 * checks what the cache still holds. Pixels show whether a picture can still be drawn,
 * textureBytes() whether its memory has been freed, and takeFaults() whether a bad file was
 * reported. The rule behind the lifetime tests is that dropping or purging never takes a picture
 * away from a sprite that is using it.
 */
#include "engine/PictureTest.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AssetCache = PictureTest;

TEST_F(AssetCache, ADroppedSheetStaysOnScreenAndGoesWithItsLastSprite) {
    writeSheet("sheet");
    ASSERT_TRUE(assets().loadSheet("sheet"));
    Sprite& sprite = scene().add<Sprite>(assets().frame("red.png"));
    sprite.setPosition({50, 50});
    assets().dropSheet("sheet");
    EXPECT_EQ(colorAt(shot(), {50, 50}), kRed);
    // The sheet lives or goes as a whole: the red sprite keeps the green frame within reach as
    // well.
    EXPECT_NE(assets().findFrame("green.png"), nullptr);

    // With its files gone, the sheet can only be loaded from what the sprite keeps alive. Loading
    // it again also takes back the drop, so it outlasts the sprite below.
    std::filesystem::remove(fileOf("sheet.json"));
    std::filesystem::remove(fileOf("two.png"));
    EXPECT_TRUE(assets().loadSheet("sheet"));
    sprite.removeFromParent();
    step();
    EXPECT_GT(assets().textureBytes(), 0U);

    assets().dropSheet("sheet");
    EXPECT_EQ(assets().textureBytes(), 0U);
    EXPECT_EQ(assets().findFrame("red.png"), nullptr);
}

TEST_F(AssetCache, APatchedPictureShowsAfterAPurge) {
    writePicture("sky.png", {40, 40}, [](int, int) { return kRed; });
    scene().add<Sprite>(assets().image("sky.png")).setPosition({50, 50});
    // Draws the red picture once before its file is replaced, so that the old sprite has something
    // to keep.
    shot();
    writePicture("sky.png", {80, 80}, [](int, int) { return kGreen; });
    assets().purge();
    scene().add<Sprite>(assets().image("sky.png")).setPosition({150, 50});
    const Bitmap picture = shot();
    EXPECT_EQ(colorAt(picture, {50, 50}), kRed);
    // Two picture pixels make one unit, so the old 40 pixels would reach only 10 from the centre.
    // Green at 15 shows that the new size was taken over too.
    EXPECT_EQ(colorAt(picture, {165, 50}), kGreen);
}

TEST_F(AssetCache, AMalformedSheetIsAFaultThatNamesIt) {
    writeSheet("good");
    const std::string png = *system.files().read("two.png");
    // A PNG ends with a chunk of 12 bytes, so cutting 20 also damages the chunk before it.
    writeAsset("short.png", png.substr(0, png.size() - 20));
    writeAsset("text.png", "no picture");
    for (
        const std::string_view json : {
            R"({"image": "two.png", "frames": )",
            R"({"image": "two.png"})",
            R"({"image": "lost.png", "frames": {}})",
            R"({"image": "short.png", "frames": {}})",
            R"({"image": "text.png", "frames": {}})",
            R"({"image": "two.png", "frames": {"a": {"rect": [0, 0, 4, 4]}, "b": {"rect": [90, 0, 10, 10]}}})",
            R"({"image": "two.png", "frames": {"a": {"rect": [0, 0, 0, 10]}}})",
        }) {
        writeAsset("broken.json", json);
        EXPECT_FALSE(assets().loadSheet("broken")) << json;
        EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("broken"))) << json;
        // In one case "a" is fine and only "b" lies outside the picture. A sheet that fails must
        // leave none of its frames behind.
        EXPECT_EQ(assets().findFrame("a"), nullptr);
    }
}

TEST_F(AssetCache, APictureWithDamagedPixelsIsOneFaultAndDrawsNothing) {
    writeSheet("sheet");
    std::string png = *system.files().read("two.png");
    // Overwrites the start of the compressed pixels and leaves the header and the length of the
    // file as they were. The damage therefore shows only when the pixels are decoded.
    png.replace(png.find("IDAT") + 4, 16, 16, 'x');
    writeAsset("two.png", png);
    scene().add<Sprite>(assets().image("two.png")).setPosition({50, 50});
    shot();
    EXPECT_EQ(colorAt(shot(), {40, 50}), kBlack);
    // Two frames have been drawn by now, and the picture is reported once, not once per frame.
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("two.png")));
}

TEST_F(AssetCache, ColoursAreNamesOfThePaletteOrHex) {
    writeAsset("ui/palette.json", R"({"leaf": "#10a0fF"})");
    EXPECT_EQ(assets().color("leaf"), (Color{0x10, 0xa0, 0xff}));
    EXPECT_EQ(assets().color("#0000ff"), kBlue);
    // An unknown name, an empty one, too few digits, a letter beyond f, and a sign that a lenient
    // number parser would accept.
    for (const char* bad : {"moss", "", "#fff", "#12345g", "#-12345"})
        EXPECT_FALSE(assets().color(bad)) << bad;
}

}  // namespace
}  // namespace engine
