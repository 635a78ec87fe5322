/*
 * Holds one Graphics by value and answers bounds, hit tests and drawing from it, so a change made
 * through graphics() shows in all three without any copying or further call.
 */
#pragma once
// A leaf node that shows vector graphics; not interactive itself.

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform::display {

class Shape : public DisplayObject {
  public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitContent(const Point& local) const override { return graphics_.hitTest(local); }
    void render(RenderContext& ctx, const Matrix& m, const ColorTransform& ct) const override;

  private:
    Graphics graphics_;
};

}  // namespace platform::display
