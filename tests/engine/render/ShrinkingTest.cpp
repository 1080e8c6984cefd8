/*
 * Compares ShrinkingRows, which shrinks a picture to a number of eighths while its rows arrive in
 * strips, with a direct calculation of the same result. Seeded noise goes through shrink, which
 * cuts it into strips and joins the parts that come back, and through byCover, which looks at
 * every old pixel for each new one. The two must agree byte for byte, so both have to round alike.
 * The other cases use Bitmap::halved, an even colour and input that has to be refused.
 */
#include <random>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"

namespace engine {
namespace {

// Premultiplied, with transparent and opaque pixels among the rest.
Bitmap noise(PixelSize size, unsigned seed) {
    std::mt19937 random(seed);
    Bitmap bitmap = Bitmap::blank(size);
    for (std::size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += Bitmap::kChannels) {
        const int kind = std::uniform_int_distribution(0, 3)(random);
        const int alpha = kind == 0 ? 0 : kind == 1 ? 255 : std::uniform_int_distribution(0, 255)(random);
        // Colours are drawn from 0 to alpha because a premultiplied channel cannot exceed its
        // alpha.
        for (int c = 0; c < Bitmap::kAlpha; ++c) {
            bitmap.pixels[pixel + c] =
                static_cast<std::uint8_t>(std::uniform_int_distribution(0, alpha)(random));
        }
        bitmap.pixels[pixel + Bitmap::kAlpha] = static_cast<std::uint8_t>(alpha);
    }
    return bitmap;
}

Bitmap rows(const Bitmap& from, int top, int count) {
    Bitmap strip = Bitmap::blank({from.width, count});
    // A single copy will do since the strip is as wide as the picture; top + count must stay
    // within its height.
    std::copy_n(&from.pixels[from.offset(0, top)], strip.pixels.size(), strip.pixels.begin());
    return strip;
}

// Fed in strips of the given heights, over and over.
Bitmap shrink(const Bitmap& from, int eighths, const std::vector<int>& heights) {
    ShrinkingRows shrinking(from.size(), eighths);
    Bitmap result = Bitmap::blank(shrinking.size());
    // The last strip is cut to what is left: {2, 5, 3} feeds 17 rows as 2, 5, 3, 2, 5. A height of
    // 0 would leave top where it is and the loop would not end.
    for (int top = 0, turn = 0; top < from.height; ++turn) {
        const int count = std::min(heights[turn % heights.size()], from.height - top);
        // Asked before add, which moves nextRow on past the rows it returns.
        const int first = shrinking.nextRow();
        const Bitmap part = shrinking.add(rows(from, top, count));
        std::copy(part.pixels.begin(), part.pixels.end(), result.pixels.begin() + result.offset(0, first));
        top += count;
    }
    EXPECT_EQ(shrinking.nextRow(), result.height);
    return result;
}

// The mean of what each new pixel covers, worked out the slow way.
Bitmap byCover(const Bitmap& from, int eighths) {
    constexpr int kWhole = ShrinkingRows::kWhole;
    // Measured in units of which an old pixel is eighths long and a new one kWhole. At 3 eighths,
    // old pixel 2 spans 6 to 9 and so gives 2 units to new pixel 0 and 1 unit to new pixel 1.
    const auto overlap = [&](int old, int made, int side) {
        const int start = std::max(old * eighths, made * kWhole);
        const int end = std::min({old * eighths + eighths, made * kWhole + kWhole, side * eighths});
        return std::max(0, end - start);
    };
    Bitmap result =
        Bitmap::blank({ShrinkingRows::side(from.width, eighths), ShrinkingRows::side(from.height, eighths)});
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            for (int c = 0; c < Bitmap::kChannels; ++c) {
                long sum = 0;
                long whole = 0;
                for (int oldY = 0; oldY < from.height; ++oldY) {
                    for (int oldX = 0; oldX < from.width; ++oldX) {
                        const long weight = overlap(oldX, x, from.width) * overlap(oldY, y, from.height);
                        sum += weight * from.pixels[from.offset(oldX, oldY) + c];
                        whole += weight;
                    }
                }
                // Adding half the weight rounds to the nearest value. The divisor is the weight
                // really covered, so a new pixel that hangs over the edge is not darkened.
                result.pixels[result.offset(x, y) + c] = static_cast<std::uint8_t>((sum + whole / 2) / whole);
            }
        }
    }
    return result;
}

TEST(Shrinking, EachPixelIsTheMeanOfWhatItCoversHoweverTheRowsArrive) {
    for (const PixelSize size : {PixelSize{23, 17}, PixelSize{16, 16}, PixelSize{1, 9}, PixelSize{9, 1}}) {
        const Bitmap from = noise(size, size.width * 100 + size.height);
        for (int eighths = 1; eighths < ShrinkingRows::kWhole; ++eighths) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " at " << eighths << "/8");
            const Bitmap expected = byCover(from, eighths);
            EXPECT_EQ(shrink(from, eighths, {size.height}).pixels, expected.pixels);
            EXPECT_EQ(shrink(from, eighths, {1}).pixels, expected.pixels);
            EXPECT_EQ(shrink(from, eighths, {2, 5, 3}).pixels, expected.pixels);
        }
    }
}

TEST(Shrinking, HalvingByEighthsIsHalvingAndAnEvenColourStaysAsItIs) {
    const Bitmap odd = noise({31, 19}, 7);
    EXPECT_EQ(shrink(odd, 4, {4, 6}).pixels, odd.halved().pixels);

    Bitmap even = Bitmap::blank({37, 29});
    for (std::size_t i = 0; i < even.pixels.size(); ++i) even.pixels[i] = i % 4 == 3 ? 200 : 90 + i % 4;
    const Bitmap shrunk = shrink(even, 7, {6});
    // Sides round up: 37 * 7 / 8 is 32.4 and gives 33, 29 * 7 / 8 is 25.4 and gives 26. The last
    // column therefore covers just 3 of its 8 units and must still keep the colour.
    ASSERT_EQ(shrunk.size(), (PixelSize{33, 26}));
    for (std::size_t i = 0; i < shrunk.pixels.size(); ++i) {
        ASSERT_EQ(shrunk.pixels[i], i % 4 == 3 ? 200 : 90 + i % 4) << i;
    }
}

TEST(Shrinking, RowsBeyondThePictureAreRefused) {
    ShrinkingRows shrinking({4, 4}, 6);
    EXPECT_THROW(shrinking.add(Bitmap::blank({5, 1})), std::invalid_argument);
    shrinking.add(Bitmap::blank({4, 3}));
    // One of the four rows is left by now, so two are too many.
    EXPECT_THROW(shrinking.add(Bitmap::blank({4, 2})), std::invalid_argument);
    EXPECT_THROW(ShrinkingRows({4, 4}, 8), std::invalid_argument);
}

}  // namespace
}  // namespace engine
