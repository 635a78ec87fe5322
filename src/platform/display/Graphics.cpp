/*
 * Records drawing calls as point lists and turns those lists into pixels on the CPU. Each public
 * drawing call ends in startContour or addPoint, which append to the last path while filling_ is
 * set and to the last stroke while stroking_ is set. The queries and rasterize only read these
 * lists back; rasterize goes from contours to edges, from edges to per-pixel coverage, and from
 * coverage to blended colour. Copies of a Graphics share their fills, so code that writes to them
 * must go through ownPaths.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/BitmapData.h"
#include "platform/display/DrawnBounds.h"

namespace platform::display {

namespace {

// Each pixel row is sampled along this many lines, at 0.125, 0.375, 0.625 and 0.875 of its height.
// Horizontal coverage is computed exactly, so only the vertical share of an edge pixel comes in
// quarters.
constexpr int kSubRows = 4;

bool finite(double v) {
    return std::isfinite(v);
}

// One side of a contour in raster pixels, stored so that y0 < y1. dir keeps the direction it was
// drawn in, 1 towards greater y and -1 the other way, for the non-zero rule.
struct Edge {
    double x0, y0, x1, y1;
    int dir;
};

// The modulo joins the last point to the first, so open contours are filled as if closed.
void addEdges(std::vector<Edge>& edges, const std::vector<Point>& c, double ox, double oy, double scale) {
    if (c.size() < 2) return;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Point& a = c[i];
        const Point& b = c[(i + 1) % c.size()];
        double ax = (a.x - ox) * scale, ay = (a.y - oy) * scale, bx = (b.x - ox) * scale,
               by = (b.y - oy) * scale;
        // A horizontal side never crosses a sampling line, and keeping it would make coverage()
        // divide by zero.
        if (ay == by) continue;
        if (ay < by)
            edges.push_back({ax, ay, bx, by, 1});
        else
            edges.push_back({bx, by, ax, ay, -1});
    }
}

// Accumulates coverage (0..1) of the polygon set into cov (w*h), even-odd or non-zero.
void coverage(const std::vector<Edge>& edges, bool nonZero, int w, int h, std::vector<float>& cov) {
    std::vector<std::pair<double, int>> xs;
    for (int row = 0; row < h; ++row) {
        float* line = cov.data() + static_cast<std::size_t>(row) * w;
        for (int k = 0; k < kSubRows; ++k) {
            double sy = row + (k + 0.5) / kSubRows;
            xs.clear();
            for (const Edge& e : edges) {
                // The range is half-open, so a vertex shared by two consecutive sides is counted
                // once on a line running exactly through it. Counting it twice would flip inside
                // and outside for the rest of the row.
                if (sy < e.y0 || sy >= e.y1) continue;
                double t = (sy - e.y0) / (e.y1 - e.y0);
                xs.emplace_back(e.x0 + t * (e.x1 - e.x0), e.dir);
            }
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end());
            int wind = 0;
            for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
                // Winding changes at each crossing and holds until the next one, so the span
                // between xs[i] and xs[i + 1] is wholly inside or wholly outside.
                wind += nonZero ? xs[i].second : 1;
                bool inside = nonZero ? wind != 0 : (wind & 1);
                if (!inside) continue;
                // Clamping keeps the indices within the row, while crossings left of the raster
                // still count for the winding.
                double xa = std::clamp(xs[i].first, 0.0, double(w)),
                       xb = std::clamp(xs[i + 1].first, 0.0, double(w));
                if (xb <= xa) continue;
                int ia = int(xa), ib = int(xb);
                const float part = 1.0f / kSubRows;
                if (ia == ib) {
                    if (ia < w) line[ia] += float(xb - xa) * part;
                    continue;
                }
                // The end pixels get the part of their width that is covered and those between get
                // all of it. A span from 1.25 to 3.5 adds 0.75, 1 and 0.5 to pixels 1, 2 and 3,
                // each times a quarter.
                line[ia] += float(ia + 1 - xa) * part;
                for (int x = ia + 1; x < ib && x < w; ++x)
                    line[x] += part;
                // A span that reaches the right border has ib == w, one past the row, and nothing
                // left to add.
                if (ib < w) line[ib] += float(xb - ib) * part;
            }
        }
    }
}

std::uint32_t gradientColor(const Graphics::FillStyle& f, double ratio) {
    // The three lists may differ in length, so stops beyond the shortest are ignored.
    std::size_t n = std::min({f.colors.size(), f.alphas.size(), f.ratios.size()});
    if (n == 0) return 0;
    auto argb = [&](std::size_t i) {
        auto a = static_cast<std::uint32_t>(std::clamp(f.alphas[i], 0.0, 1.0) * 255 + 0.5);
        return (a << 24) | (f.colors[i] & 0xFFFFFF);
    };
    if (ratio <= f.ratios[0]) return argb(0);
    for (std::size_t i = 1; i < n; ++i) {
        // The first stop at or above the ratio closes the interval, so two stops at the same ratio
        // give a hard step between their colours.
        if (ratio <= f.ratios[i]) {
            double span = f.ratios[i] - f.ratios[i - 1];
            double t = span > 0 ? (ratio - f.ratios[i - 1]) / span : 1;
            std::uint32_t a = argb(i - 1), b = argb(i), out = 0;
            // The four channels, alpha included, are mixed separately. Between stops 0 and 255,
            // ratio 51 gives t = 0.2, and a channel going from 0 to 255 becomes 51.
            for (int s = 0; s < 32; s += 8) {
                double ca = (a >> s) & 0xff, cb = (b >> s) & 0xff;
                out |= static_cast<std::uint32_t>(ca + (cb - ca) * t + 0.5) << s;
            }
            return out;
        }
    }
    return argb(n - 1);
}

// Casts a ray from p towards greater x and counts the sides it meets. The counts run over all
// contours together, which is what makes an inner contour a hole under the even-odd rule.
bool pointInContours(const std::vector<std::vector<Point>>& contours, bool nonZero, const Point& p) {
    int wind = 0, crossings = 0;
    for (const auto& c : contours) {
        if (c.size() < 3) continue;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const Point& a = c[i];
            const Point& b = c[(i + 1) % c.size()];
            // True only when the ends lie on different sides of the ray, a point on it counting as
            // above. This skips horizontal sides, so the division below is never by zero, and
            // counts a shared vertex once.
            if ((a.y <= p.y) != (b.y <= p.y)) {
                double x = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
                if (x > p.x) {
                    ++crossings;
                    wind += (b.y > a.y) ? 1 : -1;
                }
            }
        }
    }
    return nonZero ? wind != 0 : (crossings & 1);
}

double segmentDistance(const Point& p, const Point& a, const Point& b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // The projection of p is clamped to the segment, so beyond an end the distance is to that end
    // point. A segment of no length is measured as the point a.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// A segment widened to a quad (with square ends so that corners close), counter-clockwise.
std::vector<Point> segmentQuad(const Point& a, const Point& b, double half) {
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Two equal points have no direction to widen along, so they become a square dot.
    if (len <= 0)
        return {{a.x - half, a.y - half},
                {a.x + half, a.y - half},
                {a.x + half, a.y + half},
                {a.x - half, a.y + half}};
    double ux = dx / len * half, uy = dy / len * half;
    Point a2{a.x - ux, a.y - uy}, b2{b.x + ux, b.y + uy};
    std::vector<Point> q = {
        {a2.x - uy, a2.y + ux}, {b2.x - uy, b2.y + ux}, {b2.x + uy, b2.y - ux}, {a2.x + uy, a2.y - ux}};
    // Twice the signed area. All quads must turn the same way, because rasterize fills them
    // together by the non-zero rule and opposite turns would cancel where they overlap. From (0,0)
    // to (10,0) with half 1 the sum is -48, so that quad is reversed.
    double area = 0;
    for (std::size_t i = 0; i < 4; ++i)
        area += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
    if (area < 0) std::reverse(q.begin(), q.end());
    return q;
}

}  // namespace

Graphics::~Graphics() {
    // Copies start without an owner link, so destroying a copy that was never linked to a node
    // reports nothing.
    if (ownerLink_.node) drawn::graphicsGone(*this);
}

// Gives paths() something to return by reference while paths_ is null.
const std::vector<Graphics::Path>& Graphics::noPaths() {
    static const std::vector<Path> none;
    return none;
}

// Copy on write: the list is cloned when another Graphics also holds it. Changing it through
// paths_ directly would alter the drawings of those copies too.
std::vector<Graphics::Path>& Graphics::ownPaths() {
    if (!paths_)
        paths_ = std::make_shared<std::vector<Path>>();
    else if (paths_.use_count() > 1)
        paths_ = std::make_shared<std::vector<Path>>(*paths_);
    return *paths_;
}

void Graphics::clear() {
    // Only this object's share is dropped, so copies keep their fills.
    paths_.reset();
    strokes_.clear();
    filling_ = stroking_ = false;
    pen_ = contourStart_ = {};
    // The revision moves on instead of starting again, so a number read before clearing does not
    // come back for different content.
    ++revision_;
    drawn::graphicsChanged(this);
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    endFill();
    FillStyle f;
    f.kind = FillStyle::Kind::Solid;
    f.color = color & 0xFFFFFF;
    // NaN has to be caught before the clamp, which would let it through; it counts as opaque.
    f.alpha = std::isnan(alpha) ? 1 : std::clamp(alpha, 0.0, 1.0);
    // The path is added without contours and before filling_ is set, since startContour and
    // addPoint take back() of the list whenever filling_ is true.
    ownPaths().push_back({f, false, {}});
    filling_ = true;
    ++revision_;
    drawn::graphicsChanged(this);
}

void Graphics::beginGradientFill(const std::string& type, const std::vector<std::uint32_t>& colors,
                                 const std::vector<double>& alphas, const std::vector<double>& ratios,
                                 const Matrix& matrix) {
    endFill();
    FillStyle f;
    // Any type other than "radial" gives a linear gradient.
    f.kind = type == "radial" ? FillStyle::Kind::RadialGradient : FillStyle::Kind::LinearGradient;
    f.colors = colors;
    f.alphas = alphas;
    f.ratios = ratios;
    f.matrix = matrix;
    ownPaths().push_back({f, false, {}});
    filling_ = true;
    ++revision_;
    drawn::graphicsChanged(this);
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat,
                               bool smooth) {
    endFill();
    FillStyle f;
    // A null bitmap still opens a path. Its contours count for bounds(), but are neither painted
    // nor hit, and rasterize can rely on a Bitmap fill having a bitmap.
    f.kind = bitmap ? FillStyle::Kind::Bitmap : FillStyle::Kind::None;
    f.bitmap = std::move(bitmap);
    f.matrix = matrix;
    f.repeat = repeat;
    f.smooth = smooth;
    ownPaths().push_back({f, false, {}});
    filling_ = true;
    ++revision_;
    drawn::graphicsChanged(this);
}

void Graphics::endFill() {
    // Nothing has to be closed here, as the filling and hit-testing loops join the last point of a
    // contour to its first.
    filling_ = false;
    ++revision_;
    drawn::graphicsChanged(this);
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    if (std::isnan(thickness) || thickness < 0) {
        stroking_ = false;
        return;
    }
    stroking_ = true;
    lineThickness_ = std::max(thickness, 1.0);  // hairlines draw one pixel wide
    lineColor_ = color & 0xFFFFFF;
    lineAlpha_ = std::isnan(alpha) ? 1 : std::clamp(alpha, 0.0, 1.0);
    // A change of style in mid-line continues from the pen as a new stroke. With a single point it
    // has no extent and draws nothing, so the revision stays as it is until addPoint extends it.
    strokes_.push_back({lineThickness_, lineColor_, lineAlpha_, {pen_}});
}

// Fill and stroke each begin a new list at p, so no line joins it to what was drawn before. One
// point alone adds nothing to bounds or pixels; the revision changes with the next addPoint.
void Graphics::startContour(const Point& p) {
    if (filling_) ownPaths().back().contours.push_back({p});
    if (stroking_) strokes_.push_back({lineThickness_, lineColor_, lineAlpha_, {p}});
    pen_ = contourStart_ = p;
}

void Graphics::addPoint(const Point& p) {
    if (filling_) {
        auto& cs = ownPaths().back().contours;
        // Drawing that follows a begin call without a moveTo starts at the current pen position.
        if (cs.empty()) cs.push_back({pen_});
        cs.back().push_back(p);
    }
    if (stroking_) {
        if (strokes_.empty()) strokes_.push_back({lineThickness_, lineColor_, lineAlpha_, {pen_}});
        strokes_.back().points.push_back(p);
    }
    pen_ = p;
    ++revision_;
    drawn::graphicsChanged(this);
}

void Graphics::moveTo(double x, double y) {
    // Calls with NaN or infinite coordinates are dropped whole and leave the pen where it was,
    // which keeps such values out of the bounds and the edge arithmetic.
    if (!finite(x) || !finite(y)) return;
    startContour({x, y});
}

void Graphics::lineTo(double x, double y) {
    if (!finite(x) || !finite(y)) return;
    addPoint({x, y});
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    if (!finite(cx) || !finite(cy) || !finite(x) || !finite(y)) return;
    // Each addPoint moves pen_, so the start point must be copied before the loop.
    Point p0 = pen_;
    const int n = 12;
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        // The last step has t = 1 and lands on the end point. From (0,0) over control point
        // (50,100) to (100,0), step 6 has t = 0.5 and adds (50,50).
        addPoint({u * u * p0.x + 2 * u * t * cx + t * t * x, u * u * p0.y + 2 * u * t * cy + t * t * y});
    }
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    if (!finite(c1x) || !finite(c1y) || !finite(c2x) || !finite(c2y) || !finite(x) || !finite(y)) return;
    Point p0 = pen_;
    // More chords than in curveTo, as a cubic can bend twice.
    const int n = 16;
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        addPoint({u * u * u * p0.x + 3 * u * u * t * c1x + 3 * u * t * t * c2x + t * t * t * x,
                  u * u * u * p0.y + 3 * u * u * t * c1y + 3 * u * t * t * c2y + t * t * t * y});
    }
}

void Graphics::closeShape(const std::vector<Point>& pts) {
    if (pts.empty()) return;
    startContour(pts[0]);
    for (std::size_t i = 1; i < pts.size(); ++i)
        addPoint(pts[i]);
    // Strokes are not closed by the code that draws them, so the first point is repeated to draw
    // the last side. For fills this only adds a side of no length, which addEdges drops.
    // isSingleRect relies on the five points this makes of a rectangle.
    addPoint(pts[0]);
}

void Graphics::drawRect(double x, double y, double w, double h) {
    if (!finite(x) || !finite(y) || !finite(w) || !finite(h)) return;
    closeShape({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    if (!finite(x) || !finite(y) || !finite(w) || !finite(h)) return;
    // A negative height, which is the default, or NaN takes the width's value.
    if (!(eh >= 0) || std::isnan(eh)) eh = ew;
    // ew and eh are diameters, and a radius never exceeds half the side. A 10 by 40 rectangle with
    // 30 for both gets rx = 5 and ry = 15.
    double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2), ry = std::min(std::abs(eh) / 2, std::abs(h) / 2);
    if (!finite(rx) || !finite(ry) || rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
    std::vector<Point> pts;
    const int seg = 8;
    // Adds a quarter turn of nine points. The four calls follow the outline in order, so the
    // straight sides arise from joining the end of one corner to the start of the next.
    auto corner = [&](double cx, double cy, double start) {
        for (int i = 0; i <= seg; ++i) {
            double a = start + i * (std::numbers::pi / 2) / seg;
            pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
        }
    };
    corner(x + w - rx, y + ry, -std::numbers::pi / 2);
    corner(x + w - rx, y + h - ry, 0);
    corner(x + rx, y + h - ry, std::numbers::pi / 2);
    corner(x + rx, y + ry, std::numbers::pi);
    closeShape(pts);
}

void Graphics::drawCircle(double x, double y, double r) {
    drawEllipse(x - r, y - r, 2 * r, 2 * r);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    if (!finite(x) || !finite(y) || !finite(w) || !finite(h)) return;
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    // The number of sides grows with the larger radius: radius 20 gives the minimum of 16, radius
    // 100 gives 50 and radius 300 is held at 96.
    int seg = std::clamp(int(std::max(std::abs(rx), std::abs(ry)) / 2), 16, 96);
    std::vector<Point> pts;
    for (int i = 0; i < seg; ++i) {
        double a = 2 * std::numbers::pi * i / seg;
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    closeShape(pts);
}

void Graphics::drawTriangles(const std::vector<double>& v, const std::vector<int>& indices) {
    // An odd coordinate at the end is ignored, as are vertices or indices left over after the last
    // full triangle.
    std::size_t nv = v.size() / 2;
    auto vert = [&](std::size_t i) { return Point{v[2 * i], v[2 * i + 1]}; };
    if (indices.empty()) {
        // Each triangle is a contour of its own within the same path, so where two overlap the
        // path's fill rule decides.
        for (std::size_t i = 0; i + 2 < nv; i += 3)
            closeShape({vert(i), vert(i + 1), vert(i + 2)});
        return;
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // One index out of range drops its triangle only; the following ones are still drawn.
        if (a < 0 || b < 0 || c < 0 || std::size_t(a) >= nv || std::size_t(b) >= nv || std::size_t(c) >= nv)
            continue;
        closeShape({vert(std::size_t(a)), vert(std::size_t(b)), vert(std::size_t(c))});
    }
}

void Graphics::drawPath(const std::vector<int>& commands, const std::vector<double>& data,
                        const std::string& winding) {
    // The rule belongs to the whole path, so it also applies to contours already in the current
    // fill and to those added later.
    if (filling_ && winding == "nonZero") ownPaths().back().nonZero = true;
    std::size_t k = 0;
    // A command short of data ends the whole call, while what the earlier commands drew stays.
    auto has = [&](std::size_t n) { return k + n <= data.size(); };
    for (int c : commands) {
        switch (c) {
            case 1:
                if (!has(2)) return;
                moveTo(data[k], data[k + 1]);
                k += 2;
                break;
            case 2:
                if (!has(2)) return;
                lineTo(data[k], data[k + 1]);
                k += 2;
                break;
            case 3:
                if (!has(4)) return;
                curveTo(data[k], data[k + 1], data[k + 2], data[k + 3]);
                k += 4;
                break;
            case 6:
                if (!has(6)) return;
                cubicCurveTo(data[k], data[k + 1], data[k + 2], data[k + 3], data[k + 4], data[k + 5]);
                k += 6;
                break;
            // Unknown commands are skipped without consuming data.
            default:
                break;
        }
    }
}

Rectangle Graphics::bounds() const {
    double l = 0, t = 0, r = 0, b = 0;
    bool any = false;
    auto take = [&](const Point& p, double pad) {
        // The first point sets the rectangle, so the origin is not drawn into it. Shapes count
        // whatever their fill kind or alpha.
        if (!any) {
            l = p.x - pad, t = p.y - pad, r = p.x + pad, b = p.y + pad;
            any = true;
            return;
        }
        l = std::min(l, p.x - pad), t = std::min(t, p.y - pad);
        r = std::max(r, p.x + pad), b = std::max(b, p.y + pad);
    };
    for (const auto& p : paths())
        for (const auto& c : p.contours)
            if (c.size() >= 2)
                for (const auto& q : c)
                    take(q, 0);
    for (const auto& s : strokes_)
        if (s.points.size() >= 2)
            for (const auto& q : s.points)
                take(q, s.thickness / 2);
    if (!any) return {};
    return {l, t, r - l, b - t};
}

bool Graphics::hitTest(const Point& p) const {
    // A gradient or bitmap fill is hit anywhere inside its contours, whatever the alpha at that
    // point.
    for (const auto& path : paths())
        if (path.fill.kind != FillStyle::Kind::None && pointInContours(path.contours, path.nonZero, p))
            return true;
    for (const auto& s : strokes_)
        for (std::size_t i = 1; i < s.points.size(); ++i)
            if (segmentDistance(p, s.points[i - 1], s.points[i]) <= s.thickness / 2) return true;
    return false;
}

bool Graphics::invisible() const {
    for (const auto& p : paths()) {
        if (p.contours.empty()) continue;
        switch (p.fill.kind) {
            case FillStyle::Kind::None:
                break;
            case FillStyle::Kind::Solid:
                if (p.fill.alpha > 0) return false;
                break;
            // Gradients and bitmaps count as visible without a look at their alphas, so a false
            // result does not prove that something shows.
            default:
                return false;
        }
    }
    for (const auto& s : strokes_)
        if (s.alpha > 0 && s.points.size() >= 2) return false;
    return true;
}

// r and argb are written only when the result is true.
bool Graphics::isSingleRect(Rectangle& r, std::uint32_t& argb) const {
    const Path* only = nullptr;
    for (const auto& s : strokes_)
        if (s.points.size() >= 2 && s.alpha > 0) return false;
    for (const auto& p : paths()) {
        // A begin call that was never drawn into leaves a path without contours, which must not
        // count as a second shape.
        if (p.contours.empty()) continue;
        if (only) return false;
        only = &p;
    }
    if (!only || only->fill.kind != FillStyle::Kind::Solid || only->contours.size() != 1) return false;
    const auto& c = only->contours[0];
    if (c.size() != 5 || c[0] != c[4]) return false;
    // The first side may be horizontal or vertical, so both orders of the corners are accepted.
    bool axis = (c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x) ||
                (c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y);
    if (!axis) return false;
    // Negative sizes are put right here: drawRect(10, 20, -5, 8) gives x 5, y 20, width 5 and
    // height 8.
    double l = std::min(c[0].x, c[2].x), t = std::min(c[0].y, c[2].y);
    r = Rectangle(l, t, std::abs(c[2].x - c[0].x), std::abs(c[2].y - c[0].y));
    argb = (static_cast<std::uint32_t>(only->fill.alpha * 255 + 0.5) << 24) | only->fill.color;
    return true;
}

double Graphics::rasterScale(const Matrix& m) {
    // The lengths of the transformed x and y axes; the larger decides, so neither direction is
    // drawn too coarsely. Rounding goes up, as in 1.1 to 1.25.
    const double s = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    return std::clamp(std::ceil(s * 4) / 4, 0.25, 4.0);
}

std::shared_ptr<BitmapData> Graphics::rasterize(double scale, Rectangle& area) const {
    Rectangle b = bounds();
    if (b.isEmpty() || !(scale > 0)) return nullptr;
    // Very large shapes are drawn coarser rather than cut off or using unbounded memory.
    constexpr double kMaxPixels = 4.0 * 1024 * 1024;
    double pixels = b.width * b.height * scale * scale;
    // The pixel count grows with the square of the scale, hence the root. A shape of 4000 by 4000
    // at scale 1 is reduced to 0.512, which gives 2048 by 2048.
    if (pixels > kMaxPixels) scale *= std::sqrt(kMaxPixels / pixels);
    // Long thin shapes can pass the pixel limit and still be too long: 10000 by 10 at scale 1
    // comes down to 0.4096.
    scale = std::min({scale, 4096.0 / std::max(b.width, 1e-9), 4096.0 / std::max(b.height, 1e-9)});
    // The origin is moved down to a whole raster pixel: x 10.3 at scale 2 starts at 10.
    double ox = std::floor(b.x * scale) / scale, oy = std::floor(b.y * scale) / scale;
    int w = int(std::ceil((b.right() - ox) * scale)), h = int(std::ceil((b.bottom() - oy) * scale));
    // Moving the origin can add a pixel to a side that already fills 4096, so the size is limited
    // again.
    w = std::clamp(w, 1, 4096);
    h = std::clamp(h, 1, 4096);
    // Reports the area the pixels really cover, rounding included, in the units of the shape; a
    // caller must place the bitmap by this and not by bounds().
    area = Rectangle(ox, oy, w / scale, h / scale);
    auto out = std::make_shared<BitmapData>(w, h, true, 0);
    auto& px = out->mutablePixels();
    std::vector<float> cov(static_cast<std::size_t>(w) * h);

    // Blends a colour into each covered pixel. colorAt receives the pixel's centre in the
    // coordinates of the shape and is not called for uncovered pixels.
    auto paint = [&](const FillStyle& f, auto colorAt) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float c = cov[static_cast<std::size_t>(y) * w + x];
                if (c <= 0.001f) continue;
                auto& d = px[static_cast<std::size_t>(y) * w + x];
                d = BitmapData::blend(d, colorAt(ox + (x + 0.5) / scale, oy + (y + 0.5) / scale), c);
            }
        (void)f;
    };

    for (const auto& path : paths()) {
        const FillStyle& f = path.fill;
        if (f.kind == FillStyle::Kind::None || path.contours.empty()) continue;
        if (f.kind == FillStyle::Kind::Solid && f.alpha <= 0) continue;
        std::vector<Edge> edges;
        for (const auto& c : path.contours)
            addEdges(edges, c, ox, oy, scale);
        // coverage() only adds, and the buffer is reused, so the previous path has to be wiped
        // first.
        std::fill(cov.begin(), cov.end(), 0.0f);
        coverage(edges, path.nonZero, w, h, cov);
        // The fill's matrix leads from gradient or bitmap space to the shape, while painting asks
        // the opposite question for each pixel.
        Matrix inv = f.matrix.inverted();
        switch (f.kind) {
            case FillStyle::Kind::Solid: {
                std::uint32_t c = (static_cast<std::uint32_t>(f.alpha * 255 + 0.5) << 24) | f.color;
                paint(f, [c](double, double) { return c; });
                break;
            }
            case FillStyle::Kind::LinearGradient:
                paint(f, [&](double lx, double ly) {
                    Point g = inv.transformPoint({lx, ly});
                    // Maps -819.2 to ratio 0, the centre to 127.5 and 819.2 to 255; outside the
                    // box the end colours continue.
                    return gradientColor(f, std::clamp((g.x + 819.2) / 1638.4, 0.0, 1.0) * 255);
                });
                break;
            case FillStyle::Kind::RadialGradient:
                paint(f, [&](double lx, double ly) {
                    Point g = inv.transformPoint({lx, ly});
                    // The distance from the centre gives the ratio, so 409.6 is halfway and
                    // everything past 819.2 takes the last colour.
                    return gradientColor(f, std::clamp(std::hypot(g.x, g.y) / 819.2, 0.0, 1.0) * 255);
                });
                break;
            case FillStyle::Kind::Bitmap: {
                const BitmapData& bmp = *f.bitmap;
                // A width of 0 would make the remainder below divide by zero.
                if (bmp.width() == 0) break;
                paint(f, [&](double lx, double ly) {
                    Point g = inv.transformPoint({lx, ly});
                    int ix = int(std::floor(g.x)), iy = int(std::floor(g.y));
                    if (f.repeat) {
                        // The remainder of a negative number is negative in C++, so the width is
                        // added and the remainder taken again: with width 8, -1 becomes 7.
                        ix = ((ix % bmp.width()) + bmp.width()) % bmp.width();
                        iy = ((iy % bmp.height()) + bmp.height()) % bmp.height();
                    } else {
                        // Without repeat, the border pixels extend outwards over the rest of the
                        // shape.
                        ix = std::clamp(ix, 0, bmp.width() - 1);
                        iy = std::clamp(iy, 0, bmp.height() - 1);
                    }
                    return bmp.getPixel32(ix, iy);
                });
                break;
            }
            default:
                break;
        }
    }
    // Strokes are painted after all fills, so a line lies over a fill that was begun later.
    for (const auto& s : strokes_) {
        if (s.points.size() < 2 || s.alpha <= 0) continue;
        std::vector<Edge> edges;
        // A line is at least one raster pixel wide: at scale 0.25, thickness 1 is widened to 4
        // units.
        double half = std::max(s.thickness, 1.0 / scale) / 2;
        for (std::size_t i = 1; i < s.points.size(); ++i)
            addEdges(edges, segmentQuad(s.points[i - 1], s.points[i], half), ox, oy, scale);
        std::fill(cov.begin(), cov.end(), 0.0f);
        // All quads of a stroke are filled as one shape by the non-zero rule, so a translucent
        // line does not get darker where its segments overlap.
        coverage(edges, true, w, h, cov);
        std::uint32_t c = (static_cast<std::uint32_t>(s.alpha * 255 + 0.5) << 24) | s.color;
        FillStyle none;
        paint(none, [c](double, double) { return c; });
    }
    return out;
}

}  // namespace platform::display
