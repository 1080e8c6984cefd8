// The engine's fixture, with pictures to load and pixels to look at.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/EngineTest.h"
#include "engine/render/Assets.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"

namespace engine {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

// GoogleTest finds this through the namespace of Color, so it has to stay in engine. Failed
// comparisons then show the three channels instead of raw bytes.
inline void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", color.r, color.g, color.b);
}

// Renderers round differently.
MATCHER_P(IsAbout, expected, "") {
    // Per channel, so 251 still passes for 255 and 250 does not.
    constexpr int kTolerance = 4;
    return std::abs(arg.r - expected.r) <= kTolerance && std::abs(arg.g - expected.g) <= kTolerance &&
           std::abs(arg.b - expected.b) <= kTolerance;
}

// A test writes pictures into the package, puts nodes that use them into the scene and then reads
// the result, either as pixels through shot() and colorAt() or as a recording through record().
class PictureTest : public EngineTest {
protected:
    // A pixel's colour; nothing where it is transparent.
    using Pattern = std::function<std::optional<Color>(int x, int y)>;

    using EngineTest::EngineTest;

    Assets& assets() { return director.assets(); }
    std::string fileOf(const std::string& path) const { return package.path() + "res/" + path; }

    void writePicture(const std::string& path, PixelSize size, const Pattern& pattern) {
        Bitmap bitmap = Bitmap::blank(size);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const std::optional<Color> color = pattern(x, y);
                // Skipped pixels keep the blank bitmap's transparency.
                if (!color) continue;
                const std::array<std::uint8_t, 4> pixel{color->r, color->g, color->b, 255};
                std::copy(pixel.begin(), pixel.end(), &bitmap.pixels[bitmap.offset(x, y)]);
            }
        }
        // Creates the file in the package first, so that the path exists when savePng() writes to
        // it directly.
        writeAsset(path, "");
        ASSERT_TRUE(bitmap.savePng(fileOf(path)));
    }

    // The frames "red.png" and "green.png", each 20 units square.
    void writeSheet(const std::string& path) {
        // Each frame keeps 4 pixels away from the border between the colours, so smoothing at its
        // edge does not pick up the neighbour. Its 40 pixels stand for 20 units, two pixels to a
        // unit.
        writePicture(std::filesystem::path(path).replace_filename("two.png"), {96, 48},
                     [](int x, int) { return x < 48 ? kRed : kGreen; });
        writeAsset(path + ".json", R"({"image": "two.png", "frames": {
            "red.png": {"rect": [4, 4, 40, 40]}, "green.png": {"rect": [52, 4, 40, 40]}}})");
    }

    Bitmap shot() {
        // The pixels are those of the last drawing, so the scene must be drawn before they are
        // read.
        director.draw();
        return director.painter().readPixels();
    }
    Color colorAt(const Bitmap& picture, Vec2 point) {
        const Vec2 pixel = point * director.painter().pixelsPerUnit();
        // Units count upwards from the bottom and rows downwards from the top, hence the flip: in
        // a picture 100 pixels high, y 0 is row 99. The point has to lie inside the picture, as y
        // 100 would give row -1.
        return picture.at(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
    }

    Canvas record() {
        // The canvas gets the painter's scale, so that what it records matches what would be
        // drawn.
        Canvas canvas(director.painter().pixelsPerUnit());
        director.record(canvas);
        return canvas;
    }
};

}  // namespace engine
