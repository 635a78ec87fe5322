#pragma once
// The bitmap inside every skinned control: a list of source frames, one shown, resized by
// nine-slice scaling (with a grid) or by stretching, offset by anchors. Resizes wait for the
// next render pass and merge.

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/data/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace osvan::core::components {

class AutoBitmap : public platform::display::Bitmap {
  public:
    // Pixels of one nine-slice copy (2048 x 2048) and of the copies of all frames together.
    static constexpr long kCopyPixels = 2048L * 2048;
    static constexpr long kAllCopiesPixels = 32L * 1024 * 1024;

    using BitmapDataPtr = std::shared_ptr<platform::display::BitmapData>;

    AutoBitmap();
    ~AutoBitmap() override;

    // Explicit size, else the shown frame's, else the node's own (0 when nothing is shown).
    double width() const;
    double height() const;
    void setWidth(double v) override;
    void setHeight(double v) override;

    // Left, top, right, bottom, repeat; none stretches instead.
    const std::optional<platform::data::Value>& sizeGrid() const { return grid_; }
    void setSizeGrid(std::optional<platform::data::Value> grid);

    // One frame; none frees the owned copies and shows nothing.
    void setBitmapData(BitmapDataPtr data);
    const std::vector<BitmapDataPtr>& clips() const { return sources_; }
    void setClips(const std::vector<BitmapDataPtr>& sources);

    int index() const { return index_; }
    void setIndex(int i);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v);
    double anchorX() const { return anchorX_; }
    void setAnchorX(double v) { anchorX_ = v; }
    double anchorY() const { return anchorY_; }
    void setAnchorY(double v) { anchorY_ = v; }

    void dispose() { setBitmapData(nullptr); }

    // The deferred resize, run by the render pass (public for the pass and for controls that
    // need the size at once).
    void resize();

  private:
    void scheduleResize();
    // Shows the first of the sources, as they are until the next resize.
    void showSources();
    void freeCopies();
    void show(int i);

    double width_ = NAN;
    double height_ = NAN;
    std::optional<platform::data::Value> grid_;
    std::vector<BitmapDataPtr> sources_;
    // What each index shows: the sources themselves (no copy of the list kept) or, once a resize
    // made nine-slice copies, frames_.
    const std::vector<BitmapDataPtr>& shownFrames() const { return framesAreSources_ ? sources_ : frames_; }
    std::vector<BitmapDataPtr> frames_;
    bool framesAreSources_ = false;
    int index_ = 0;
    double anchorX_ = NAN;
    double anchorY_ = NAN;
    bool smoothing_;
};

}  // namespace osvan::core::components
