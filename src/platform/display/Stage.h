#pragma once
// The root of the display tree: screen size, alignment, frame rate, focus and the pointer.

#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

class Sprite;

class Stage : public DisplayObjectContainer {
  public:
    Stage(int width = 800, int height = 480);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Changes the size and sends "resize" when it differs.
    void setSize(int width, int height);
    // The whole screen of the device, which may differ from the stage's size.
    int fullScreenWidth() const { return fullWidth_; }
    int fullScreenHeight() const { return fullHeight_; }
    void setFullScreenSize(int w, int h) {
        fullWidth_ = w;
        fullHeight_ = h;
    }
    double dpi() const { return dpi_; }
    void setDpi(double v) { dpi_ = v; }

    // Accepted and reported; the stage always shows one stage pixel per screen pixel at the top left.
    const std::string& align() const { return align_; }
    void setAlign(std::string a) { align_ = std::move(a); }
    const std::string& scaleMode() const { return scaleMode_; }
    void setScaleMode(std::string m) { scaleMode_ = std::move(m); }
    const std::string& quality() const { return quality_; }
    void setQuality(std::string q) { quality_ = std::move(q); }
    const std::string& displayState() const { return displayState_; }
    void setDisplayState(std::string s) { displayState_ = std::move(s); }
    bool stageFocusRect() const { return stageFocusRect_; }
    void setStageFocusRect(bool v) { stageFocusRect_ = v; }
    double frameRate() const { return frameRate_; }
    // Clamped to 0.01..1000 frames per second.
    void setFrameRate(double fps);
    std::uint32_t backgroundColor() const { return background_; }
    void setBackgroundColor(std::uint32_t rgb) { background_ = rgb & 0xFFFFFF; }

    // The node that receives keys; focusOut/focusIn are sent on change.
    DisplayObject* focus() const;
    void setFocus(DisplayObject* node);

    // Asks for a "render" event before the next drawing.
    void invalidate() { invalidated_ = true; }
    bool takeInvalidation() {
        bool v = invalidated_;
        invalidated_ = false;
        return v;
    }

    double pointerX() const { return pointerX_; }
    double pointerY() const { return pointerY_; }
    // Called by input routing; also moves a dragged sprite.
    void setPointer(double x, double y);
    void beginDrag(Sprite* sprite, bool lockCenter, std::optional<Rectangle> bounds);
    void endDrag(Sprite* sprite);
    Sprite* dragTarget() const;

  private:
    int width_, height_;
    int fullWidth_, fullHeight_;
    double dpi_ = 160;
    std::string align_ = "";
    std::string scaleMode_ = "showAll";
    std::string quality_ = "high";
    std::string displayState_ = "normal";
    bool stageFocusRect_ = true;
    double frameRate_ = 24;
    std::uint32_t background_ = 0xFFFFFF;
    std::weak_ptr<DisplayObject> focus_;
    bool invalidated_ = false;
    double pointerX_ = 0, pointerY_ = 0;
    std::weak_ptr<DisplayObject> drag_;
    Point dragOffset_;
    std::optional<Rectangle> dragBounds_;
};

}  // namespace platform::display
