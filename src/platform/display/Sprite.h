#pragma once
// A container with its own vector graphics (drawn below the children) and button mode.

#include <optional>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform::display {

class Sprite : public DisplayObjectContainer {
  public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    // Follows the pointer until stopDrag; bounds (in the parent's space) limit the position.
    void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
    void stopDrag();

    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitContent(const Point& local) const override { return graphics_.hitTest(local); }
    void render(RenderContext& ctx, const Matrix& m, const ColorTransform& ct) const override;

  private:
    Graphics graphics_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

}  // namespace platform::display
