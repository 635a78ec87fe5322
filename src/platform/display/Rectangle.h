/*
 * Stores a corner and a size and derives the right and bottom edges from them, so moving x or y
 * moves the whole box.
 */
#pragma once
// An axis-aligned rectangle; empty when width or height is not positive.

#include <algorithm>

#include "platform/display/Point.h"

namespace platform::display {

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;

    Rectangle() = default;
    Rectangle(double x, double y, double w, double h) : x(x), y(y), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // Written as negated compares so that a NaN size counts as empty too.
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    // The left and top edges are inside, the right and bottom ones outside: x = 0, width = 10
    // holds 0 but not 10.
    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    bool intersects(const Rectangle& o) const { return !intersection(o).isEmpty(); }
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Boxes that merely touch share nothing; the result is then all zeros, not a thin box at
        // the shared edge.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    // Union that ignores empty sides.
    Rectangle unite(const Rectangle& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    void offset(double dx, double dy) {
        x += dx;
        y += dy;
    }
    // Grows on both sides: x = 5, width = 10 with dx = 2 gives x = 3, width = 14. A negative dx
    // shrinks, possibly to an empty box.
    void inflate(double dx, double dy) {
        x -= dx;
        y -= dy;
        width += 2 * dx;
        height += 2 * dy;
    }
    bool operator==(const Rectangle&) const = default;
};

}  // namespace platform::display
