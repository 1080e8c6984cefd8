/*
 * Does the arithmetic for colours, vectors and affine maps that is too long for the header. Maps
 * are built from position, scale and rotation, chained by multiplication, and inverted to lead
 * points back. The functions are pure: they change neither their operands nor any shared state.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Vec2::length() const {
    return std::hypot(x, y);
}

Color Color::operator*(Color tint) const {
    // 255 acts as 1, so white leaves a colour as it is; 128 tinted by 128 gives 64. The product is
    // an int, which a byte could not hold.
    const auto mix = [](int first, int second) { return static_cast<std::uint8_t>(first * second / 255); };
    return {mix(r, tint.r), mix(g, tint.g), mix(b, tint.b)};
}

Transform Transform::make(Vec2 position, Vec2 scale, float rotation) {
    if (rotation == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float radians = rotation * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // The signs make the turn clockwise with y up: at 90 degrees and scale 1, (1, 0) goes to (0,
    // -1).
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& box) const {
    const Vec2 center = apply(box.center());
    // The absolute values add up how far both sides reach, so mirrored boxes keep a positive size.
    // A box of 4 by 2 turned by 90 degrees becomes 2 by 4 around the mapped centre.
    const float width = std::abs(a * box.width) + std::abs(c * box.height);
    const float height = std::abs(b * box.width) + std::abs(d * box.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner offset is a point, so it goes through the whole outer map, offset included; the
    // other four factors take only its linear part.
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e9F;
    const float determinant = a * d - b * c;
    // Dividing by a determinant this close to 0 would give huge or infinite factors.
    if (std::abs(determinant) < 1e-12F) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine
