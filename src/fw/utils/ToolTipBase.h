#pragma once
// One hover tip at a time on the alert layer. The base draws a bubble with a small tail that flips
// at the stage edges, for texts registered on single display objects; Tooltip builds on it.
// The tip never takes the pointer itself.

#include <map>
#include <memory>
#include <string>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class DisplayObjectContainer;
class Shape;
class TextField;
}  // namespace platform::display
namespace platform::events {
class MouseEvent;
}

namespace fw::utils {

class ToolTipBase : public platform::display::Sprite {
  public:
    ToolTipBase();
    ~ToolTipBase() override;

    // Makes the base's own instance when there is none and adds it to `base`.
    static void init(platform::display::DisplayObjectContainer& base);
    static const std::shared_ptr<ToolTipBase>& instance();
    // The plain registration: the message becomes the area's description, shown on pointer-over.
    static void registerArea(platform::display::DisplayObject& area,
                             const std::optional<std::string>& message);
    static void unregister(platform::display::DisplayObject& area);
    static std::string description(const platform::display::DisplayObject& area);

    void show(platform::display::DisplayObject& area);
    void hide();
    virtual void move(const platform::display::Point& stagePoint);

    const std::shared_ptr<platform::display::TextField>& label() const { return label_; }
    const std::shared_ptr<platform::display::Sprite>& bgSprite() const { return bgSprite_; }
    platform::display::DisplayObject* area() const { return area_; }
    // The tail type of the last drawing (1..4).
    int tailType() const { return tailType_; }

    std::uint32_t lineColor = 0;
    std::uint32_t fillColor = 0xE3E3E3;
    double triangleH = 5;
    double nowMouseX = 0, nowMouseY = 0;

  protected:
    virtual void redraw(platform::display::DisplayObject* background, int type);
    void handler(platform::events::MouseEvent& e);
    // Listens on the area for pointer-out and pointer-move (once for the same area).
    void watch(platform::display::DisplayObject& area);
    void unwatch();
    virtual void cancelPending() {}
    // The pointer position in the coordinates of the tip's parent.
    platform::display::Point pointerInParent() const;

    std::shared_ptr<platform::display::TextField> label_;
    std::shared_ptr<platform::display::Sprite> bgSprite_;
    platform::display::DisplayObject* area_ = nullptr;
    int tailType_ = 0;

  private:
    void onOver(platform::events::MouseEvent& e);
    void onAreaGone(platform::events::Event& e);
};

}  // namespace fw::utils
