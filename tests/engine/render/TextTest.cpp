/*
 * Draws labels and reads the outcome back from the picture, the measured sizes, the texture memory
 * and the number of draw calls. addLabel puts text into the scene, shot renders it, and inkOf
 * turns one colour channel into a box in scene coordinates. Tests therefore pick colours that keep
 * the parts of a label in separate channels. Part of the tests use the game font found by the
 * fixture, the others write small bitmap fonts, sound or broken, from kBitmapFont.
 */
#include "engine/PictureTest.h"
#include "engine/render/Text.h"
#include "engine/scene/Label.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;

// "A" is a red square and "B" a green one, each 20 units at the font's size of 20.
constexpr std::string_view kBitmapFont = R"(info face="two" size=40
common lineHeight=40 base=40
page id=0 file="two.png"
char id=65 x=4 y=4 width=40 height=40 xoffset=0 yoffset=0 xadvance=48 page=0
char id=66 x=52 y=4 width=40 height=40 xoffset=0 yoffset=0 xadvance=48 page=0
)";

class Lettering : public PictureTest {
protected:
    Lettering() { findGameFont(); }

    Label& addLabel(const std::string& text, const TextStyle& style, Vec2 at = {400, 600}) {
        Label& label = scene().add<Label>(text, style);
        label.setPosition(at);
        return label;
    }

    // Around the pixels in which that channel is mostly lit.
    static Rect inkOf(const Bitmap& picture, std::uint8_t Color::*channel) {
        // Starts beyond the picture's far corner, so that the first lit pixel replaces it.
        Vec2 least{1e6, 1e6};
        Vec2 most;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.at(x, y).*channel < 128) continue;
                // Picture rows count down from the top while the scene's y goes up, hence the
                // flip. A pixel reaches from at to at + 1, which is why the far corner below adds
                // 1.
                const Vec2 at{static_cast<float>(x), static_cast<float>(picture.height - 1 - y)};
                least = {std::min(least.x, at.x), std::min(least.y, at.y)};
                most = {std::max(most.x, at.x + 1), std::max(most.y, at.y + 1)};
            }
        }
        return {least.x, least.y, most.x - least.x, most.y - least.y};
    }
};

TEST_F(Lettering, CapitalsSitInTheMiddleWithAnEvenOutlineAndTheirShadow) {
    // Yellow on a green outline with a blue shadow: red is lit by the fill alone, green by fill
    // and outline together, blue by the shadow alone.
    addLabel("HOH", {.fontSize = 80,
                     .color = {255, 255, 0},
                     .outline = TextStyle::Outline{kGreen, 6},
                     .shadow = TextStyle::Shadow{kBlue, 255, {0, -200}}});
    const Bitmap picture = shot();
    const Rect fill = inkOf(picture, &Color::r);
    const Rect outline = inkOf(picture, &Color::g);
    EXPECT_LE((fill.center() - Vec2{400, 600}).length(), 1.5);
    EXPECT_LE((outline.center() - fill.center()).length(), 1);
    // An outline of 6 adds 6 on both sides, 12 in each direction.
    EXPECT_NEAR(outline.width - fill.width, 12, 1);
    EXPECT_NEAR(outline.height - fill.height, 12, 1);
    // The shadow is cast by the outlined shape, not by the fill, so its box is that of the outline
    // moved down by 200.
    EXPECT_EQ(inkOf(picture, &Color::b), (Rect{outline.x, outline.y - 200, outline.width, outline.height}));
}

TEST_F(Lettering, LinesBreakBetweenWordsAndNeverStickOut) {
    const TextStyle style;
    const Size line = measureText("one two", style);
    // The limit is exactly as wide as "one two". Spaces at the end do not start a new line, a
    // blank line between two breaks counts, and "onetwoonetwo", which has no space to break at, is
    // split inside the word.
    const std::vector<std::pair<std::string, int>> linesOf{{"", 1},
                                                           {"one two", 1},
                                                           {"one two   ", 1},
                                                           {"one two one two", 2},
                                                           {"one\n\ntwo", 3},
                                                           {"one two\none two one", 3},
                                                           {"onetwoonetwo", 2}};
    for (const auto& [text, lines] : linesOf) {
        const Size size = measureText(text, style, line.width);
        EXPECT_FLOAT_EQ(size.height, line.height * static_cast<float>(lines)) << text;
        EXPECT_LE(size.width, line.width + 0.01F) << text;
    }
}

TEST_F(Lettering, PairsAreKernedAndAccentsAreOneCharacter) {
    const auto width = [](std::string_view text) { return measureText(text, {.fontSize = 100}).width; };
    // At size 100 the pair has to close up by more than 5 units, well above the 0.3 allowed for
    // rounding where no kerning is expected.
    EXPECT_LT(width("To"), width("T") + width("o") - 5);
    EXPECT_NEAR(width("HH"), 2 * width("H"), 0.3);
    EXPECT_NEAR(width("é"), width("e"), 0.3);
    // Measuring alone must not create textures.
    EXPECT_EQ(assets().textureBytes(), 0U);

    // Mixes broken UTF-8 into the text, such as the byte 0xff and a sequence cut off by the end of
    // the string. The picture is not compared; laying out and drawing such text merely has to get
    // through.
    addLabel("\xff\xc3 \xe2\x82 \xf0\x9f\x8e\x89 \xf7\xbf\xbf\xbf \xed\xa0\x80\t\xe2", {});
    shot();
}

TEST_F(Lettering, AZoomingLabelNeitherEatsMemoryNorEndsBlurred) {
    Label& label = addLabel("ABCDEFGHIJKLM\nnopqrstuvwxyz", {.fontSize = 60});
    label.setScale(0.9F);
    const Bitmap atRest = shot();
    const std::size_t bytes = assets().textureBytes();
    // Scales run from 1/37 to 40/37 and do not hit 0.9 on the way, so the label is drawn at forty
    // sizes other than the one it rests at.
    for (int frame = 1; frame <= 40; ++frame) {
        label.setScale(static_cast<float>(frame) / 37);
        director.draw();
    }
    EXPECT_EQ(assets().textureBytes(), bytes);
    label.setScale(0.9F);
    director.draw();
    // The picture has to match pixel for pixel even after the painter has recovered its surface.
    director.painter().recoverSurface();
    EXPECT_TRUE(shot().pixels == atRest.pixels);
}

TEST_F(Lettering, ManySizesDoNotGrowTheAtlasWithoutEnd) {
    Label& label = addLabel("ABCDEFGHIJKLM", {});
    const Bitmap before = shot();
    // Three hundred sizes of the same letters, with a limit of 16 MiB checked after every one.
    // Going back to the first style must then give the first picture again, whatever had to make
    // room meanwhile.
    for (int size = 100; size < 400; ++size) {
        label.setStyle({.fontSize = static_cast<float>(size)});
        record();
        ASSERT_LE(assets().textureBytes(), 16U << 20U);
    }
    label.setStyle({});
    EXPECT_TRUE(shot().pixels == before.pixels);
}

TEST_F(Lettering, LabelsOfEverySizeShareOneDrawCall) {
    for (const float size : {20.0F, 33.0F, 70.0F}) {
        addLabel("Level 12", {.fontSize = size, .outline = TextStyle::Outline{kRed, 2}});
    }
    EXPECT_EQ(record().drawCalls(), 1);
}

TEST_F(Lettering, ABitmapFontScalesAndSkipsWhatItLacks) {
    writeSheet("font/sheet");
    writeAsset("font/two.fnt", kBitmapFont);
    // Two advances of 48 pixels make 96, and at two pixels a unit that is 48.
    EXPECT_FLOAT_EQ(measureText("AB", {.font = "font/two.fnt"}).width, 48);
    addLabel("AB?", {.font = "font/two.fnt", .fontSize = 40});
    const Bitmap picture = shot();
    // At size 40 both advances are 48 units, so the line is 96 wide and starts at 400 - 48 = 352;
    // "B" follows at 400. The "?" is not in the font and takes no room, or the two squares would
    // stand further left.
    EXPECT_EQ(inkOf(picture, &Color::r), (Rect{352, 580, 40, 40}));
    EXPECT_EQ(inkOf(picture, &Color::g), (Rect{400, 580, 40, 40}));
}

TEST_F(Lettering, AMalformedFontIsAFaultThatNamesItOnce) {
    writeSheet("font/sheet");
    // Replaces the first match only. The text must occur in kBitmapFont, since replace throws
    // std::out_of_range when find comes back empty-handed.
    const auto changed = [](std::string_view from, std::string_view to) {
        return std::string(kBitmapFont).replace(kBitmapFont.find(from), from.size(), to);
    };
    const std::vector<std::pair<std::string, std::string>> fonts{
        {"font/text.ttf", "no font"},
        {"font/empty.ttf", ""},
        {"font/empty.fnt", ""},
        {"font/size.fnt", changed("size=40", "size=0")},
        {"font/page.fnt", changed("two.png", "lost.png")},
        {"font/outside.fnt", changed("x=52", "x=92")},
        {"font/number.fnt", changed("xadvance=48", "xadvance=wide")}};
    for (const auto& [path, bytes] : fonts) {
        writeAsset(path, bytes);
        addLabel("AB", {.font = path});
        EXPECT_EQ(record().drawCalls(), 0);
        EXPECT_THAT(takeFaults(), Contains(HasSubstr(path)));
        // The label is still in the scene and is drawn again, but its font has already been
        // reported and must stay quiet. Labels of the earlier rounds remain too, so they are
        // covered as well.
        record();
        EXPECT_THAT(takeFaults(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace engine
