#pragma once
// A leaf node that shows a bitmap data; several bitmaps may share one.

#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform::display {

class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, std::string pixelSnapping = "auto",
                    bool smoothing = false)
        : data_(std::move(data)), smoothing_(smoothing), pixelSnapping_(std::move(pixelSnapping)) {}

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> d) {
        data_ = std::move(d);
        invalidate();
    }
    bool smoothing() const { return smoothing_; }
    // A real change moves the revision: what was drawn of it is stale.
    void setSmoothing(bool v) {
        if (smoothing_ == v) return;
        smoothing_ = v;
        invalidate();
    }
    const std::string& pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(std::string v) { pixelSnapping_ = std::move(v); }

    Rectangle contentBounds() const override;
    void render(RenderContext& ctx, const Matrix& m, const ColorTransform& ct) const override;

  private:
    // What drawing reads first, beside the node's own fields.
    std::shared_ptr<BitmapData> data_;
    bool smoothing_;
    std::string pixelSnapping_;
};

}  // namespace platform::display
