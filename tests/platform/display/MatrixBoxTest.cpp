// Matrix::transformRect takes its corners' bounds by plain compares, not fmin and fmax, and
// boxOfPlaced from two corners where it can: every box must be the very same as theirs, whatever
// the matrix and rectangle, NaNs and infinities included.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/PlacedBox.h"
#include "platform/display/Rectangle.h"

using namespace platform::display;

namespace {

// Equal values, or NaN in both (the sign of a zero is not drawn).
bool same(double x, double y) {
    return x == y || (std::isnan(x) && std::isnan(y));
}

// The box as fmin and fmax take it.
Rectangle byLibrary(const Matrix& m, const Rectangle& r) {
    const Point p[4] = {m.transformPoint({r.x, r.y}), m.transformPoint({r.right(), r.y}),
                        m.transformPoint({r.x, r.bottom()}), m.transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
        l = std::fmin(l, q.x);
        t = std::fmin(t, q.y);
        rr = std::fmax(rr, q.x);
        bb = std::fmax(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

}  // namespace

TEST(MatrixBox, IsTheBoxFminAndFmaxGiveForEveryMatrixAndRectangle) {
    const double inf = std::numeric_limits<double>::infinity(),
                 nan = std::numeric_limits<double>::quiet_NaN();
    Matrix turned;
    turned.createBox(1.3, 0.7, 0.6, 12.5, -3.25);
    const std::vector<Matrix> matrices = {
        Matrix(),
        Matrix(1, 0, 0, 1, 160.25, -40.5),
        Matrix(0.25, 0, 0, 0.25, 399.875, 240.125),  // zoomed out
        Matrix(-1.6, 0, 0, 1.3, 250.5, 140.2),       // flipped
        Matrix(1, 0, 0, -1, 0, 0),
        Matrix(0, 0, 0, 0, 5, 5),  // scaled to nothing
        turned,
        Matrix(0, 1, -1, 0, 10, 20),  // a quarter turn
        Matrix(1, 0.5, 0, 1, -0.0, 0),
        Matrix(1e300, 0, 0, 1e300, 0, 0),  // past the doubles at the far corner
        Matrix(1, 0, 0, 1, nan, 3),
        Matrix(inf, 0, 0, 1, 0, 0),
    };
    const std::vector<Rectangle> rects = {
        Rectangle(0, 0, 40, 30),
        Rectangle(-5.5, -3.25, 8.3, 7.1),
        Rectangle(0, 0, 0, 0),
        Rectangle(-0.0, -0.0, 0, 0),
        Rectangle(10, 10, -4, -6),  // negative sizes
        Rectangle(-1e300, -1e300, 2e300, 2e300),
        Rectangle(0, 0, inf, 10),
        Rectangle(nan, 0, 10, 10),
        Rectangle(0, 0, 10, nan),
    };
    for (std::size_t i = 0; i < matrices.size(); ++i)
        for (std::size_t k = 0; k < rects.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "matrix " << i << ", rectangle " << k);
            const Rectangle want = byLibrary(matrices[i], rects[k]),
                            got = matrices[i].transformRect(rects[k]);
            EXPECT_TRUE(same(got.x, want.x)) << got.x << " against " << want.x;
            EXPECT_TRUE(same(got.y, want.y)) << got.y << " against " << want.y;
            EXPECT_TRUE(same(got.width, want.width)) << got.width << " against " << want.width;
            EXPECT_TRUE(same(got.height, want.height)) << got.height << " against " << want.height;
            // The short way where the matrix neither turns nor skews, the same box.
            const Rectangle placed = boxOfPlaced(matrices[i], rects[k]);
            EXPECT_TRUE(same(placed.x, want.x)) << placed.x << " against " << want.x;
            EXPECT_TRUE(same(placed.y, want.y)) << placed.y << " against " << want.y;
            EXPECT_TRUE(same(placed.width, want.width)) << placed.width << " against " << want.width;
            EXPECT_TRUE(same(placed.height, want.height)) << placed.height << " against " << want.height;
        }
}

TEST(MatrixBox, TakesTheLesserAndGreaterAsFminAndFmaxDo) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    const std::vector<double> values = {-inf, -1e300, -2.5, -0.0, 0.0, 1e-310, 3.75, inf, nan};
    for (const double x : values)
        for (const double y : values) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            EXPECT_TRUE(same(lesserOf(x, y), std::fmin(x, y)));
            EXPECT_TRUE(same(greaterOf(x, y), std::fmax(x, y)));
        }
}
