// Points, boxes, colours and transforms. Lengths are screen units; the origin is at the lower left, y is up
// and angles are degrees clockwise.
#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Vec2&) const = default;
    float length() const;
};

// Anchors.
inline constexpr Vec2 kLowerLeft{0, 0};
inline constexpr Vec2 kCenter{0.5F, 0.5F};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    bool operator==(const Rect&) const = default;
};

// The borders of a nine-slice picture, which keep their size when it is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool operator==(const Insets&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    // One colour tinted by another.
    Color operator*(Color tint) const;
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    // Scales, then turns, then moves.
    static Transform make(Vec2 position, Vec2 scale = {1, 1}, float rotation = 0);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest upright box around the image of the given one.
    Rect apply(const Rect& box) const;
    // This map after `inner`.
    Transform operator*(const Transform& inner) const;
    // A map that flattens (scale 0) has no inverse; its "inverse" sends every point far off any screen.
    Transform inverse() const;
};

}  // namespace engine
