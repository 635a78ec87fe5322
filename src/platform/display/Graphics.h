#pragma once
// Vector drawing of a shape or sprite: fills (solid, gradient, tiled bitmap) with even-odd holes,
// lines, rectangles, rounded rectangles, circles, ellipses, triangles and paths. Curves are
// flattened when added, so bounds, hit tests and drawing all work on polygons.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

class BitmapData;
class DisplayObject;

class Graphics {
  public:
    Graphics() = default;
    Graphics(const Graphics&) = default;
    Graphics(Graphics&&) = default;
    Graphics& operator=(const Graphics&) = default;
    Graphics& operator=(Graphics&&) = default;
    // Lets the drawing bounds know (the node drawing these graphics keeps a link to them).
    ~Graphics();

    struct FillStyle {
        enum class Kind { None, Solid, LinearGradient, RadialGradient, Bitmap };
        Kind kind = Kind::None;
        std::uint32_t color = 0;
        double alpha = 1;
        std::vector<std::uint32_t> colors;
        std::vector<double> alphas;
        std::vector<double> ratios;  // 0..255
        Matrix matrix;               // gradient box or bitmap placement
        std::shared_ptr<BitmapData> bitmap;
        bool repeat = true;
        bool smooth = false;
    };
    struct Path {
        FillStyle fill;
        bool nonZero = false;
        std::vector<std::vector<Point>> contours;
    };
    struct Stroke {
        double thickness = 1;
        std::uint32_t color = 0;
        double alpha = 1;
        std::vector<Point> points;
    };

    void clear();
    void beginFill(std::uint32_t color, double alpha = 1);
    // type "linear" or "radial"; the matrix maps the unit gradient box (-819.2..819.2) as the runtime does.
    void beginGradientFill(const std::string& type, const std::vector<std::uint32_t>& colors,
                           const std::vector<double>& alphas, const std::vector<double>& ratios,
                           const Matrix& matrix = {});
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = {}, bool repeat = true,
                         bool smooth = false);
    void endFill();
    // thickness NaN or negative turns lines off; 0 draws hairlines (1 px).
    void lineStyle(double thickness = -1, std::uint32_t color = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
    void drawCircle(double x, double y, double r);
    void drawEllipse(double x, double y, double w, double h);
    // Triangles from vertex pairs; indices of three per triangle (none: consecutive vertices).
    void drawTriangles(const std::vector<double>& vertices, const std::vector<int>& indices = {});
    // commands: 1 moveTo, 2 lineTo, 3 curveTo, 6 cubicCurveTo; winding "evenOdd" or "nonZero".
    void drawPath(const std::vector<int>& commands, const std::vector<double>& data,
                  const std::string& winding = "evenOdd");

    bool empty() const { return (!paths_ || paths_->empty()) && strokes_.empty(); }
    Rectangle bounds() const;
    // Fills (also fully transparent ones) and lines under a local point.
    bool hitTest(const Point& p) const;
    const std::vector<Path>& paths() const { return paths_ ? *paths_ : noPaths(); }
    const std::vector<Stroke>& strokes() const { return strokes_; }
    std::uint64_t revision() const { return revision_; }
    // True when nothing would show (no fills or all alpha 0, no lines).
    bool invisible() const;
    // Single solid axis-aligned rectangle: drawn as a plain quad.
    bool isSingleRect(Rectangle& r, std::uint32_t& argb) const;

    // The scale at which graphics drawn through `m` are rasterised: their scale on the target, in
    // steps of a quarter (so small zooms reuse the raster), within 0.25 and 4.
    static double rasterScale(const Matrix& m);
    // Draws into a new bitmap at `scale`, covering `bounds` (scaled); nullptr when empty.
    std::shared_ptr<BitmapData> rasterize(double scale, Rectangle& area) const;

    // Where a drawing context keeps its raster of these graphics, for it to find again without a
    // look-up: valid while the context's serial and its rasters' epoch are those written. Not
    // copied with the graphics (the raster is its owner's).
    struct RasterLink {
        std::uint64_t context = 0, epoch = 0;
        void* entry = nullptr;
        RasterLink() = default;
        RasterLink(const RasterLink&) {}
        RasterLink& operator=(const RasterLink&) { return *this; }
    };
    RasterLink& rasterLink() const { return rasterLink_; }

    // The node these graphics are drawn for, kept by the drawing bounds so that a change marks it
    // without a look-up (nullptr: never measured nor drawn, or its node went). Not copied.
    struct OwnerLink {
        const DisplayObject* node = nullptr;
        OwnerLink() = default;
        OwnerLink(const OwnerLink&) {}
        OwnerLink& operator=(const OwnerLink&) { return *this; }
    };
    const DisplayObject* drawnOwner() const { return ownerLink_.node; }
    void setDrawnOwner(const DisplayObject* node) const { ownerLink_.node = node; }

  private:
    void addPoint(const Point& p);
    void startContour(const Point& p);
    void closeShape(const std::vector<Point>& pts);

    static const std::vector<Path>& noPaths();
    // The fills of these graphics only, copied from those it shares them with first.
    std::vector<Path>& ownPaths();

    // The fills, shared by copies until one of them draws (a sign copied onto hundreds of nodes
    // keeps one list); none while there are none.
    std::shared_ptr<std::vector<Path>> paths_;
    std::vector<Stroke> strokes_;
    bool filling_ = false;
    bool stroking_ = false;
    double lineThickness_ = 1;
    std::uint32_t lineColor_ = 0;
    double lineAlpha_ = 1;
    Point pen_;
    Point contourStart_;
    std::uint64_t revision_ = 1;
    mutable RasterLink rasterLink_;
    mutable OwnerLink ownerLink_;
};

}  // namespace platform::display
