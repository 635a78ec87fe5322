/*
 * Plain value arithmetic on x and y, each operation returning a new point.
 */
#pragma once
// A 2D point or vector.

#include <cmath>

namespace platform::display {

struct Point {
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double x, double y) : x(x), y(y) {}
    double length() const { return std::hypot(x, y); }
    Point add(const Point& o) const { return {x + o.x, y + o.y}; }
    Point subtract(const Point& o) const { return {x - o.x, y - o.y}; }
    static double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // f is the weight of a, not of b: 1 gives a and 0 gives b, so from a.x = 10, b.x = 0 an f of
    // 0.25 gives 2.5.
    static Point interpolate(const Point& a, const Point& b, double f) {
        return {b.x + (a.x - b.x) * f, b.y + (a.y - b.y) * f};
    }
    bool operator==(const Point&) const = default;
};

}  // namespace platform::display
