#pragma once
// The pointing machinery that the novice tutorial and the building guides share: the blocker and
// the hand at the bottom of the overlay, the target's bounds (`_rect`) and the hand's point
// (`arrowPos`) in the overlay's coordinates, for a control or a building on the map. A missing
// target clears the blocker and hides the hand, so the player is never locked out.

#include <memory>
#include <optional>
#include <string>

#include "me/view/panel/novice/GuideGeometry.h"
#include "me/view/panel/novice/GuideHand.h"
#include "me/view/panel/novice/GuideMask.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display
namespace me::model::vo::map {
class GameMapItem;
}

namespace me::view::panel::novice {

class GuideOverlay {
  public:
    // owner: the overlay panel, whose coordinates the shapes and the hand use.
    explicit GuideOverlay(platform::display::DisplayObjectContainer& owner, std::string name);

    // Puts the hand at the bottom of the overlay and the blocker below it.
    void install();
    GuideMask& mask() { return mask_; }
    GuideHand& hand() { return hand_; }
    const platform::display::Rectangle& rect() const { return rect_; }
    const platform::display::Point& arrowPos() const { return arrowPos_; }
    // What the hole lies over, a control's bounds or a footprint's box; none while nothing is
    // pointed at (waiting, cleared). The guide panel keeps clear of it.
    const std::optional<platform::display::Rectangle>& target() const { return target_; }

    // The control's bounds and middle; the blocker's rounded hole over it. False (and the blocker
    // cleared) for none; `what` names it in the log.
    bool pointAtControl(const platform::display::DisplayObject* target, const std::string& what);
    // The control last pointed at, measured again: a panel may still be placed or scaled after it
    // reported itself shown (or the screen resized). True when the hole and the hand's point moved.
    bool followControl();
    // The building's footprint as a diamond hole and its middle; false (cleared) for none.
    bool pointAtBuilding(const me::model::vo::map::GameMapItem* building, const std::string& what);
    // The diamond of n by n tiles with bottom vertex (x, y) in `space`, mapped into the overlay.
    void pointAtFootprint(const platform::display::DisplayObject& space, double x, double y, std::int32_t n,
                          double tileWidth, double tileHeight);
    // Glides the hand to the point, or hides it.
    void moveHand(bool hidden);
    // No target: the blocker cleared, the hand hidden, the step logged.
    void lostTarget(const std::string& what);

  private:
    platform::display::DisplayObjectContainer& owner_;
    std::string name_;
    GuideMask mask_;
    GuideHand hand_;
    platform::display::Rectangle rect_;
    platform::display::Point arrowPos_;
    std::optional<platform::display::Rectangle> target_;
    std::weak_ptr<const platform::display::DisplayObject> control_;
};

}  // namespace me::view::panel::novice
