/*
 * Premultiplies, halves, blurs, shrinks and erases pictures with four 8-bit channels per pixel.
 * The filters unpack pixels with `spread`, add them up with all channels in one 64-bit number, and
 * pack the mean with `gather`; this holds only while no channel's sum outgrows its 16 bits.
 * ShrinkingRows takes a picture in strips and keeps its unfinished rows between calls, so the
 * strips must come from top to bottom, and one object serves one picture.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

constexpr unsigned kOpaque = 255;

// Multiplies as if 255 were 1, rounding to nearest: 200 by 128 is 25727 / 255, so 100. Both
// numbers must be at most 255 for the result to fit.
std::uint8_t scaled(unsigned value, unsigned factor) {
    return static_cast<std::uint8_t>((value * factor + kOpaque / 2) / kOpaque);
}

// The filters work on a pixel's four channels at once, each in 16 bits of one number.
constexpr std::uint64_t kOneEach = 0x0001000100010001;

// The bytes 0x44332211 become 0x0044002200330011: the middle two channels swap places, which does
// not matter to sums, and `gather` swaps them back.
std::uint64_t spread(const std::uint8_t* pixel) {
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, pixel, sizeof bytes);
    return (bytes | std::uint64_t{bytes} << 24U) & kOpaque * kOneEach;
}

// Takes the low byte of each channel.
void gather(std::uint64_t channels, std::uint8_t* pixel) {
    channels &= kOpaque * kOneEach;
    const auto bytes = static_cast<std::uint32_t>(channels | channels >> 24U);
    std::memcpy(pixel, &bytes, sizeof bytes);
}

// A power of two, so dividing by it only shifts the channels. The largest sum, 255 * 256 plus 128
// for rounding, is 65408 and still fits 16 bits.
constexpr unsigned kWholeWeight = 256;

// They add up to exactly the whole weight, so that an even colour stays as it is.
std::vector<unsigned> gaussianWeights(float sigma) {
    // `sigma` must be above 0, as it is divided by. Beyond 2.5 sigma the curve is cut off.
    const int radius = static_cast<int>(std::ceil(2.5F * sigma));
    const float peak = kWholeWeight / (sigma * std::sqrt(2 * std::numbers::pi_v<float>));
    std::vector<unsigned> weights;
    for (int i = -radius; i <= radius; ++i) {
        const float distance = static_cast<float>(i) / sigma;
        weights.push_back(static_cast<unsigned>(std::lround(peak * std::exp(-distance * distance / 2))));
    }
    // The middle weight takes up the rounding error. For sigma 2 the weights add up to 255, so the
    // middle one goes from 51 to 52. If the sum is too large, the unsigned difference wraps
    // around, and adding it still subtracts.
    weights[radius] += kWholeWeight - std::accumulate(weights.begin(), weights.end(), 0U);
    return weights;
}

// Blurs each row and writes it as a column, so that doing it twice blurs both ways.
Bitmap blurAndTranspose(const Bitmap& source, const std::vector<unsigned>& weights) {
    Bitmap result = Bitmap::blank({source.height, source.width});
    const int radius = static_cast<int>(weights.size() / 2);
    std::vector<std::uint64_t> row(source.width + 2 * radius);
    for (int y = 0; y < source.height; ++y) {
        for (int x = -radius; x < source.width + radius; ++x) {
            // The edge pixels are repeated beyond both ends, so the border is not mixed with
            // black.
            row[x + radius] = spread(&source.pixels[source.offset(std::clamp(x, 0, source.width - 1), y)]);
        }
        for (int x = 0; x < source.width; ++x) {
            // `row` is shifted by the radius, so the window starting at row[x] is centred on pixel
            // x. The sum starts at half the weight in each channel, which rounds the mean.
            const std::uint64_t sums =
                std::inner_product(weights.begin(), weights.end(), &row[x], kWholeWeight / 2 * kOneEach);
            // The division leaves remainders of each channel in the high byte of the one below;
            // `gather` masks them away.
            gather(sums / kWholeWeight, &result.pixels[result.offset(y, x)]);
        }
    }
    return result;
}

}  // namespace

// All zero, so transparent black. Widening before the multiplication keeps a large picture from
// overflowing int.
Bitmap Bitmap::blank(PixelSize size) {
    const std::size_t bytes = static_cast<std::size_t>(size.width) * size.height * kChannels;
    return {size.width, size.height, std::vector<std::uint8_t>(bytes)};
}

Color Bitmap::at(int x, int y) const {
    const std::uint8_t* pixel = &pixels.at(offset(x, y));
    return {pixel[0], pixel[1], pixel[2]};
}

// Not to be applied twice, since each pass darkens the translucent pixels again.
void Bitmap::premultiply() {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end;
         pixel += kChannels) {
        if (pixel[kAlpha] == kOpaque) continue;
        for (int c = 0; c < kAlpha; ++c) pixel[c] = scaled(pixel[c], pixel[kAlpha]);
    }
}

void Bitmap::unpremultiply() {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end;
         pixel += kChannels) {
        const unsigned alpha = pixel[kAlpha];
        if (alpha == kOpaque) continue;
        // Copies the colour but leaves the alpha at 0. As the pass runs forward, a whole run of
        // transparent pixels takes on the colour of the last visible one before it.
        if (alpha == 0) {
            // Filtering mixes this pixel into its neighbours, where black would show as a dark fringe.
            if (pixel != pixels.data()) std::copy_n(pixel - kChannels, kAlpha, pixel);
            continue;
        }
        for (int c = 0; c < kAlpha; ++c) {
            // Colour 100 at alpha 128 gives 25564 / 128, so 199. A colour above its alpha would
            // exceed a byte, hence the limit: 130 at 128 would give 259.
            pixel[c] = static_cast<std::uint8_t>(std::min(kOpaque, (pixel[c] * kOpaque + alpha / 2) / alpha));
        }
    }
}

// Odd sides round up, so 5 by 3 becomes 3 by 2; the last column or row then has no partner and is
// counted twice, which keeps the divisor at 4.
Bitmap Bitmap::halved() const {
    Bitmap result = blank({(width + 1) / 2, (height + 1) / 2});
    std::uint8_t* out = result.pixels.data();
    for (int y = 0; y < height; y += 2) {
        const std::uint8_t* upper = &pixels[offset(0, y)];
        const std::uint8_t* lower = &pixels[offset(0, std::min(y + 1, height - 1))];
        const int last = pitch() - kChannels;
        for (int left = 0; left <= last; left += 2 * kChannels, out += kChannels) {
            const int right = left < last ? left + kChannels : left;
            const std::uint64_t sums =
                spread(upper + left) + spread(upper + right) + spread(lower + left) + spread(lower + right);
            gather((sums + 2 * kOneEach) / 4, out);
        }
    }
    return result;
}

Bitmap Bitmap::blurred(float sigma) const {
    const std::vector<unsigned> weights = gaussianWeights(sigma);
    return blurAndTranspose(blurAndTranspose(*this, weights), weights);
}

// At 5 eighths, old pixel 1 spans 5 to 10: 3 eighths go to new pixel 0 and the other 2 to pixel 1.
// As `eighths` is below a whole, an old pixel never touches more than two new ones.
std::vector<ShrinkingRows::Share> ShrinkingRows::sharesOf(int pixels, int eighths) {
    std::vector<Share> shares(pixels);
    for (int i = 0; i < pixels; ++i) {
        // In eighths of a new pixel, this one spans from here for `eighths`.
        const int start = i * eighths;
        const int into = start / kWhole;
        const int first = std::min(kWhole * (into + 1), start + eighths) - start;
        shares[i] = {into, static_cast<std::uint64_t>(first), static_cast<std::uint64_t>(eighths - first)};
    }
    return shares;
}

ShrinkingRows::ShrinkingRows(PixelSize from, int eighths)
    : from_(from),
      eighths_(eighths),
      size_{side(from.width, eighths), side(from.height, eighths)},
      columns_(sharesOf(from.width, eighths)),
      rows_(sharesOf(from.height, eighths)),
      row_(size_.width),
      nextRow_(size_.width),
      across_(size_.width) {
    if (eighths < 1 || eighths >= kWhole) throw std::invalid_argument("not a shrinking by eighths");
}

// Returns the new rows that this strip completes, possibly none. A strip of the wrong width, or
// one that goes past the picture's height, throws before anything has changed.
Bitmap ShrinkingRows::add(const Bitmap& strip) {
    if (strip.width != from_.width || taken_ + strip.height > from_.height) {
        throw std::invalid_argument("rows beyond the picture");
    }
    const std::size_t rowBytes = static_cast<std::size_t>(size_.width) * Bitmap::kChannels;
    std::vector<std::uint8_t> out;
    out.reserve((static_cast<std::size_t>(strip.height) * eighths_ / kWhole + 2) * rowBytes);
    // Afterwards the row that caught the spill is the current one. `done_` may only go up after
    // `emitRow`, which uses it as the index of the row it writes.
    const auto emit = [&] {
        out.resize(out.size() + rowBytes);
        emitRow(&out[out.size() - rowBytes]);
        std::swap(row_, nextRow_);
        std::ranges::fill(nextRow_, 0);
        ++done_;
    };
    for (int y = 0; y < strip.height; ++y, ++taken_) {
        std::ranges::fill(across_, 0);
        const std::uint8_t* pixel = &strip.pixels[strip.offset(0, y)];
        for (const Share& column : columns_) {
            const std::uint64_t channels = spread(pixel);
            across_[column.into] += column.first * channels;
            // The test also guards the index: when the new pixels come out even, the last old
            // pixel spills nothing, and there is no pixel at `into + 1`.
            if (column.rest != 0) across_[column.into + 1] += column.rest * channels;
            pixel += Bitmap::kChannels;
        }
        const Share& row = rows_[taken_];
        for (int x = 0; x < size_.width; ++x) {
            row_[x] += row.first * across_[x];
            nextRow_[x] += row.rest * across_[x];
        }
        const bool isLast = taken_ + 1 == from_.height;
        // A new row is complete when this old row spills past it, or the next one starts in
        // another. `isLast` has to be tested before looking at `taken_ + 1`, which would lie
        // outside `rows_`.
        if (row.rest != 0 || isLast || rows_[taken_ + 1].into != row.into) emit();
        // What it spilled into the last row is all that that row covers.
        if (isLast && done_ < size_.height) emit();
    }
    const auto rows = static_cast<int>(out.size() / rowBytes);
    return {size_.width, rows, std::move(out)};
}

// The last new pixel may be covered only in part: 2 old pixels at 5 eighths make 10 eighths, so
// the second new one has 10 - 8 = 2.
std::uint64_t ShrinkingRows::cover(int pixels, int index, int count) const {
    return index + 1 == count ? static_cast<std::uint64_t>(pixels * eighths_ - kWhole * index) : kWhole;
}

void ShrinkingRows::emitRow(std::uint8_t* out) const {
    constexpr unsigned kLane = 16;
    const std::uint64_t rowCover = cover(from_.height, done_, size_.height);
    for (int x = 0; x < size_.width; ++x) {
        // Dividing by what was really covered, not by a full pixel, keeps the last row and column
        // from turning dark.
        const std::uint64_t whole = rowCover * cover(from_.width, x, size_.width);
        std::uint64_t means = 0;
        // This divisor need not be a power of two, so each channel is divided alone; in one
        // division the remainders would spoil the channels below.
        for (unsigned lane = 0; lane < Bitmap::kChannels; ++lane) {
            const std::uint64_t sum = (row_[x] >> (kLane * lane)) & 0xFFFFU;
            means |= (sum + whole / 2) / whole << (kLane * lane);
        }
        gather(means, out);
        out += Bitmap::kChannels;
    }
}

// Takes away as much of each pixel as the alpha of `holes` says, whose colour does not count:
// alpha 255 clears it, 0 leaves it. All four channels shrink alike, which suits premultiplied
// colour. Pixels are matched by their place in the data, so both pictures need the same size.
void Bitmap::erase(const Bitmap& holes) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += kChannels) {
        const unsigned kept = kOpaque - holes.pixels[pixel + kAlpha];
        if (kept == kOpaque) continue;
        for (std::size_t i = pixel; i < pixel + kChannels; ++i) pixels[i] = scaled(pixels[i], kept);
    }
}

}  // namespace engine
