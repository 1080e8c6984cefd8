/*
 * Computes everything from its arguments and keeps no state. The segment functions build on
 * `mult`: `intersect` compares its signs to see whether two segments meet, `cross` uses its values
 * as distances to find the point, and `interRect` runs both on a rectangle's edges.
 */
#include "app/utils/math_util.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app::math_util {

std::int64_t getIntPart(double x) {
    return static_cast<std::int64_t>(x);
}

bool isIntersectsBox(const std::optional<Box>& a, const std::optional<Box>& b) {
    if (!a || !b) return false;
    return a->miny <= b->maxy && b->miny <= a->maxy && a->minx < b->maxx && b->minx < a->maxx &&
           a->minz < b->maxz && b->minz < a->maxz;
}

float caclLeftAngle(float angle) {
    // 30 gives 150 and -30 gives -150, so an angle within -180 to 180 stays there.
    return angle < 0 ? -angle - 180 : 180 - angle;
}

float pointRotate(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    return std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
}

float caclAngle(Vec2 from, Vec2 to) {
    return pointRotate(from, to) + 180;
}

float angleDiff(float a, float b) {
    // 350 and 10 differ by 340, which gives 20. Angles must be at most 360 apart, or the result
    // falls below 0.
    const float difference = std::abs(a - b);
    return difference > 180 ? 360 - difference : difference;
}

float mult(Vec2 a, Vec2 b, Vec2 c) {
    return (a.x - c.x) * (b.y - c.y) - (b.x - c.x) * (a.y - c.y);
}

bool intersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto bounds = [](Vec2 p, Vec2 q) {
        return engine::Rect{std::min(p.x, q.x), std::min(p.y, q.y), std::abs(p.x - q.x), std::abs(p.y - q.y)};
    };
    // The bounds rule out segments that lie apart on one line, where the products are 0. The two
    // factors take their points in opposite order, so a product is at least 0 when these points
    // lie on opposite sides of the other segment.
    return bounds(a, b).intersects(bounds(c, d)) && mult(c, b, a) * mult(b, d, a) >= 0 &&
           mult(a, d, c) * mult(d, b, c) >= 0;
}

std::optional<Vec2> cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float sideOfA = mult(c, d, a);
    const float sideOfB = mult(c, d, b);
    // Equal values mean parallel lines, and would divide by 0 below.
    if (sideOfA == sideOfB) return std::nullopt;
    return a + (b - a) * (sideOfA / (sideOfA - sideOfB));
}

std::vector<Vec2> interRect(Vec2 a, Vec2 b, const engine::Rect& rect) {
    const Vec2 lowerLeft{rect.x, rect.y};
    const Vec2 lowerRight{rect.right(), rect.y};
    const Vec2 upperLeft{rect.x, rect.top()};
    const Vec2 upperRight{rect.right(), rect.top()};
    const std::array<std::pair<Vec2, Vec2>, 4> edges{
        {{upperLeft, upperRight}, {lowerLeft, lowerRight}, {lowerLeft, upperLeft}, {lowerRight, upperRight}}};

    std::vector<Vec2> points;
    for (const auto& [start, end] : edges) {
        // A corner belongs to two edges, so its point can come twice.
        if (points.size() == 2 || !intersect(a, b, start, end)) continue;
        if (const auto point = cross(a, b, start, end)) points.push_back(*point);
    }
    return points;
}

std::optional<ScreenCrossing> calcIntersectionWithScreenByPoint(float slope, Vec2 point,
                                                                engine::Size screen) {
    const Vec2 center = screen.center();
    const Vec2 way = point - center;
    // Above 0 when the point lies along the line's upward half.
    const float along = way.x * slope + way.y;
    if (along == 0) return std::nullopt;
    const Vec2 direction = Vec2{slope, 1} * (along > 0 ? 1.0F : -1.0F);

    // For a point on the upward side of an 800 by 600 screen, slope 1 shifts x by 300 at the top,
    // within 400, and leaves at (700, 600); slope 2 would shift it by 600, so it leaves at the
    // side, at (800, 500). A slope of 0 ends here, which keeps it out of the division below.
    if (std::abs(slope) * center.y <= center.x) {
        return ScreenCrossing{center + direction * center.y,
                              direction.y > 0 ? DEFAULT_SCREEN_SIDE_UP : DEFAULT_SCREEN_SIDE_DOWN};
    }
    return ScreenCrossing{center + direction * (center.x / std::abs(slope)),
                          direction.x > 0 ? DEFAULT_SCREEN_SIDE_RIGHT : DEFAULT_SCREEN_SIDE_LEFT};
}

Matrix multiplyMatrix(const Matrix& a, const Matrix& b) {
    Matrix product{};
    for (std::size_t column = 0; column < 4; ++column) {
        for (std::size_t row = 0; row < 4; ++row) {
            // Applied to a column vector, the product acts as `b` first and then `a`.
            for (std::size_t k = 0; k < 4; ++k)
                product[column * 4 + row] += a[k * 4 + row] * b[column * 4 + k];
        }
    }
    return product;
}

}  // namespace app::math_util
