/*
 * Ties the blocker and the hand to one target, in the owner's coordinates. The pointAt methods cut
 * the hole and store the hand's point in arrowPos_, and moveHand then sends the hand there, so it
 * belongs after them. A control is remembered weakly so that followControl can recut its hole; a
 * missing target ends in lostTarget.
 */
#include "me/view/panel/novice/GuideOverlay.h"

#include <cmath>

#include "App.h"
#include "fw/utils/kvb/KvbUtil.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/view/scene/map/MapBase.h"
#include "me/view/ui/views/HandMovieUI.h"
#include "osvan/core/managers/LogManager.h"
#include "osvan/core/managers/RenderManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

namespace me::view::panel::novice {

using fw::utils::kvb::KvbUtil;

GuideOverlay::GuideOverlay(platform::display::DisplayObjectContainer& owner, std::string name)
    : owner_(owner), name_(std::move(name)) {}

void GuideOverlay::install() {
    // Both go in at index 0, the hand first, so the blocker ends up lowest with the hand just
    // above it and the owner's other children above both.
    owner_.addChildAt(hand_.view(), 0);
    owner_.addChildAt(mask_.sprite(), 0);
}

bool GuideOverlay::pointAtControl(const platform::display::DisplayObject* target, const std::string& what) {
    // Forgets the previous target first, so a failure cannot leave the old one in force.
    control_.reset();
    target_.reset();
    if (!target || !target->stage()) {
        lostTarget(what);
        return false;
    }
    // Deferred layout first, so that the bounds are current.
    App::render().renderAll();
    rect_ = target->getBounds(&owner_);
    arrowPos_ = GuideGeometry::arrowOfRect(rect_);
    mask_.drawByRect(rect_);
    target_ = rect_;
    // A weak reference: the guide does not keep a closed control alive, and followControl notices
    // that it has gone.
    control_ = const_cast<platform::display::DisplayObject*>(target)->sharedFromThis();
    App::log().debug(name_, "hole over", what, rect_.x, rect_.y, rect_.width, rect_.height);
    return true;
}

// Returns true only when the hole was cut again. The hand is not moved here, but arrowPos_ is
// already new for the next moveHand.
bool GuideOverlay::followControl() {
    const auto target = control_.lock();
    // Only the hole this overlay cut for the control follows it: a waiting or cleared blocker stays.
    if (!target || !target->stage() || mask_.form() != GuideMask::Form::Rect) return false;
    const auto now = target->getBounds(&owner_);
    constexpr double kSlack = 0.5;
    // Compared with the last hole drawn, not the last call, so slow drift adds up: at 0.3 a call,
    // the first is ignored and the second, at 0.6, moves the hole.
    if (std::abs(now.x - rect_.x) < kSlack && std::abs(now.y - rect_.y) < kSlack &&
        std::abs(now.width - rect_.width) < kSlack && std::abs(now.height - rect_.height) < kSlack)
        return false;
    rect_ = now;
    target_ = rect_;
    arrowPos_ = GuideGeometry::arrowOfRect(rect_);
    mask_.drawByRect(rect_);
    App::log().debug(name_, "hole moved", rect_.x, rect_.y, rect_.width, rect_.height);
    return true;
}

bool GuideOverlay::pointAtBuilding(const me::model::vo::map::GameMapItem* building, const std::string& what) {
    control_.reset();
    target_.reset();
    // The parent gives the space of the building's position and mapBase the tile size; without
    // either no footprint can be worked out.
    if (!building || !building->parent() || !building->mapBase) {
        lostTarget(what);
        return false;
    }
    pointAtFootprint(*building->parent(), building->x(), building->y(), building->pointArea,
                     building->mapBase->tileWidth(), building->mapBase->tileHeight());
    return true;
}

void GuideOverlay::pointAtFootprint(const platform::display::DisplayObject& space, double x, double y,
                                    std::int32_t n, double tileWidth, double tileHeight) {
    auto d = GuideGeometry::footprint(x, y, n, tileWidth, tileHeight);
    // Each vertex is converted on its own, before the arrow and the hole are worked out, so those
    // use the owner's coordinates.
    for (auto* p : {&d.bottom, &d.left, &d.top, &d.right})
        *p = KvbUtil::getLocalized(space, *p, owner_);
    arrowPos_ = GuideGeometry::arrowOfDiamond(d);
    mask_.drawByDiamond(d);
    // The box around the diamond. With n = 2, tiles of 60 by 30, the bottom at (300, 200) and no
    // change in conversion, it is (240, 140) with size 120 by 60, and the hand points at (300,
    // 170).
    target_ = platform::display::Rectangle(d.left.x, d.top.y, d.right.x - d.left.x, d.bottom.y - d.top.y);
}

void GuideOverlay::moveHand(bool hidden) {
    if (hidden)
        hand_.hide();
    else
        hand_.moveTo(arrowPos_);
}

// Clears the blocker rather than leaving it without a hole, which would take every tap and leave
// the player stuck.
void GuideOverlay::lostTarget(const std::string& what) {
    control_.reset();
    target_.reset();
    mask_.clearMask();
    hand_.hide();
    App::log().warn(name_, "guide target missing, blocker cleared:", what);
}

}  // namespace me::view::panel::novice
