#pragma once
// A 2D affine matrix in the display convention: x' = a x + c y + tx, y' = b x + d y + ty.

namespace platform::skeletal {

class Affine {
  public:
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // translate(x, y) * rotate(degrees, clockwise on screen) * scale(sx, sy)
    static Affine compose(double x, double y, double degrees, double sx, double sy);

    // this applied after `inner`: (this * inner)(p) = this(inner(p))
    Affine operator*(const Affine& inner) const;
    void apply(double x, double y, double& outX, double& outY) const;
};

}  // namespace platform::skeletal
