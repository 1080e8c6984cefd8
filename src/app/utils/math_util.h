// Plane geometry and a little more. Angles are degrees, counter-clockwise from the x axis.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace app::math_util {

using engine::Vec2;

inline constexpr int DEFAULT_SCREEN_SIDE_LEFT = 1;
inline constexpr int DEFAULT_SCREEN_SIDE_RIGHT = 2;
inline constexpr int DEFAULT_SCREEN_SIDE_UP = 3;
inline constexpr int DEFAULT_SCREEN_SIDE_DOWN = 4;

struct Box {
    float minx, maxx, miny, maxy, minz, maxz;
};

struct ScreenCrossing {
    Vec2 point;
    int side;
};

// Column by column.
using Matrix = std::array<float, 16>;

// Truncates toward zero.
std::int64_t getIntPart(double x);

// Boxes that just touch overlap on y, but not on x or z.
bool isIntersectsBox(const std::optional<Box>& a, const std::optional<Box>& b);

// The angle, mirrored in the y axis.
float caclLeftAngle(float angle);
// The direction from one point to another: -180 to 180, and the same plus 180.
float pointRotate(Vec2 from, Vec2 to);
float caclAngle(Vec2 from, Vec2 to);
// The shorter way round.
float angleDiff(float a, float b);

// The cross product of a - c and b - c.
float mult(Vec2 a, Vec2 b, Vec2 c);
// Whether the segments ab and cd meet.
bool intersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
// Where the lines ab and cd meet; parallel lines do not.
std::optional<Vec2> cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
// The first two points where ab meets the top, bottom, left and right edges.
std::vector<Vec2> interRect(Vec2 a, Vec2 b, const engine::Rect& rect);
// Where the line x - cx = slope * (y - cy) through the screen's centre leaves the screen, on the point's
// side.
std::optional<ScreenCrossing> calcIntersectionWithScreenByPoint(float slope, Vec2 point, engine::Size screen);

Matrix multiplyMatrix(const Matrix& a, const Matrix& b);

}  // namespace app::math_util
