#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr unsigned kOpaque = 255;

std::uint8_t scaled(unsigned value, unsigned factor) {
    return static_cast<std::uint8_t>((value * factor + kOpaque / 2) / kOpaque);
}

std::vector<float> gaussianWeights(float sigma) {
    const int radius = static_cast<int>(std::ceil(3 * sigma));
    std::vector<float> weights;
    for (int i = -radius; i <= radius; ++i) {
        weights.push_back(std::exp(-static_cast<float>(i * i) / (2 * sigma * sigma)));
    }
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0F);
    for (float& weight : weights) weight /= total;
    return weights;
}

// Blurs each column and writes it as a row, so that doing it twice blurs both ways.
Bitmap blurAndTranspose(const Bitmap& source, const std::vector<float>& weights) {
    Bitmap result = Bitmap::blank({source.height, source.width});
    const int radius = static_cast<int>(weights.size() / 2);
    const int pitch = source.pitch();
    std::vector<float> row(pitch);
    float* const sums = row.data();
    for (int y = 0; y < source.height; ++y) {
        std::fill(row.begin(), row.end(), 0.5F);
        for (int tap = -radius; tap <= radius; ++tap) {
            const std::uint8_t* in = &source.pixels[source.offset(0, std::clamp(y + tap, 0, source.height - 1))];
            const float weight = weights[tap + radius];
            for (int i = 0; i < pitch; ++i) sums[i] += weight * static_cast<float>(in[i]);
        }
        for (int x = 0; x < source.width; ++x) {
            std::uint8_t* out = &result.pixels[result.offset(y, x)];
            for (int c = 0; c < Bitmap::kChannels; ++c) {
                out[c] = static_cast<std::uint8_t>(sums[x * Bitmap::kChannels + c]);
            }
        }
    }
    return result;
}

}  // namespace

Bitmap Bitmap::blank(PixelSize size) {
    const std::size_t bytes = static_cast<std::size_t>(size.width) * size.height * kChannels;
    return {size.width, size.height, std::vector<std::uint8_t>(bytes)};
}

Color Bitmap::at(int x, int y) const {
    const std::uint8_t* pixel = &pixels.at(offset(x, y));
    return {pixel[0], pixel[1], pixel[2]};
}

void Bitmap::premultiply() {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += kChannels) {
        if (pixel[kAlpha] == kOpaque) continue;
        for (int c = 0; c < kAlpha; ++c) pixel[c] = scaled(pixel[c], pixel[kAlpha]);
    }
}

void Bitmap::unpremultiply() {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += kChannels) {
        const unsigned alpha = pixel[kAlpha];
        if (alpha == kOpaque) continue;
        if (alpha == 0) {
            // Filtering mixes this pixel into its neighbours, where black would show as a dark fringe.
            if (pixel != pixels.data()) std::copy_n(pixel - kChannels, kAlpha, pixel);
            continue;
        }
        for (int c = 0; c < kAlpha; ++c) {
            pixel[c] = static_cast<std::uint8_t>(std::min(kOpaque, (pixel[c] * kOpaque + alpha / 2) / alpha));
        }
    }
}

Bitmap Bitmap::halved() const {
    Bitmap result = blank({(width + 1) / 2, (height + 1) / 2});
    std::uint8_t* out = result.pixels.data();
    for (int y = 0; y < height; y += 2) {
        const std::uint8_t* upper = &pixels[offset(0, y)];
        const std::uint8_t* lower = &pixels[offset(0, std::min(y + 1, height - 1))];
        for (int x = 0; x < width; x += 2) {
            const int next = x + 1 < width ? kChannels : 0;
            for (int i = x * kChannels; i < (x + 1) * kChannels; ++i) {
                *out++ = static_cast<std::uint8_t>((upper[i] + upper[i + next] + lower[i] + lower[i + next] + 2) / 4);
            }
        }
    }
    return result;
}

Bitmap Bitmap::blurred(float sigma) const {
    const std::vector<float> weights = gaussianWeights(sigma);
    return blurAndTranspose(blurAndTranspose(*this, weights), weights);
}

void Bitmap::erase(const Bitmap& holes) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += kChannels) {
        const unsigned kept = kOpaque - holes.pixels[pixel + kAlpha];
        if (kept == kOpaque) continue;
        for (std::size_t i = pixel; i < pixel + kChannels; ++i) pixels[i] = scaled(pixels[i], kept);
    }
}

}  // namespace engine
