#pragma once
// 2D affine transform (a b c d tx ty): x' = a*x + c*y + tx, y' = b*x + d*y + ty.

#include <cmath>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

// What fmin and fmax give (a NaN counts as missing; of two equal values the second), by plain
// compares: the library's are calls, and drawing places every picture of a frame through a box.
inline double lesserOf(double x, double y) {
    return x < y || std::isnan(y) ? x : y;
}
inline double greaterOf(double x, double y) {
    return x > y || std::isnan(y) ? x : y;
}

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double a, double b, double c, double d, double tx, double ty)
        : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

    void identity() { *this = Matrix(); }
    // this, then m (m applied after this).
    void concat(const Matrix& m) {
        Matrix r(a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
                 tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty);
        *this = r;
    }
    Matrix concatenated(const Matrix& m) const {
        Matrix r = *this;
        r.concat(m);
        return r;
    }
    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    void scale(double sx, double sy) { concat(Matrix(sx, 0, 0, sy, 0, 0)); }
    void rotate(double radians) {
        double cs = std::cos(radians), sn = std::sin(radians);
        concat(Matrix(cs, sn, -sn, cs, 0, 0));
    }
    void createBox(double sx, double sy, double radians = 0, double x = 0, double y = 0) {
        double cs = std::cos(radians), sn = std::sin(radians);
        *this = Matrix(sx * cs, sx * sn, -sy * sn, sy * cs, x, y);
    }
    // The box a gradient spans: width x height, rotated, at (x, y).
    void createGradientBox(double w, double h, double radians = 0, double x = 0, double y = 0) {
        double cs = std::cos(radians), sn = std::sin(radians);
        double sx = w / 1638.4, sy = h / 1638.4;
        *this = Matrix(sx * cs, sx * sn, -sy * sn, sy * cs, x + w / 2, y + h / 2);
    }
    double determinant() const { return a * d - b * c; }
    bool invertible() const { return std::abs(determinant()) > 1e-12; }
    // Leaves a singular matrix as is and returns false.
    bool invert() {
        double det = determinant();
        if (std::abs(det) <= 1e-12) return false;
        Matrix r(d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det);
        *this = r;
        return true;
    }
    Matrix inverted() const {
        Matrix r = *this;
        r.invert();
        return r;
    }
    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // Bounding box of the transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const {
        Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                      transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = lesserOf(l, q.x);
            t = lesserOf(t, q.y);
            rr = greaterOf(rr, q.x);
            bb = greaterOf(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    bool operator==(const Matrix&) const = default;
};

}  // namespace platform::display
