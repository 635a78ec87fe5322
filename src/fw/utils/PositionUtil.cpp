/*
 * Places a child inside a holder by size arithmetic or, for UI components in center and
 * downCenter, by layout anchors. Each method first resolves the holder through parentOf, which
 * takes the given parent or falls back to the child's own. The holder only supplies the size:
 * nothing here adds the child to it, so coordinates come out right only when the child sits in
 * that holder's space.
 */
#include "fw/utils/PositionUtil.h"

#include <algorithm>

#include "ErrorManager.h"
#include "osvan/core/components/Component.h"
#include "platform/display/DisplayObjectContainer.h"

namespace fw::utils {

using osvan::core::components::Component;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {
DisplayObjectContainer& parentOf(DisplayObject& child, DisplayObjectContainer* parent) {
    if (!parent) parent = child.parent();
    if (!parent) ErrorManager::throwError("parent should not be null!");
    return *parent;
}
// A component's own size, else the node's.
double widthOf(DisplayObjectContainer& p) {
    if (auto* c = dynamic_cast<Component*>(&p)) return c->width();
    return p.width();
}
double heightOf(DisplayObjectContainer& p) {
    if (auto* c = dynamic_cast<Component*>(&p)) return c->height();
    return p.height();
}
}  // namespace

void PositionUtil::putDragonMoveCenter(DisplayObject& figure, DisplayObjectContainer* parent) {
    auto& p = parentOf(figure, parent);
    const double w = widthOf(p), h = heightOf(p);
    // Measured in the figure's own coordinates, so a scale set by an earlier call does not feed
    // into the next one.
    const auto drawn = figure.getBounds(&figure);
    if (drawn.isEmpty() || !(w > 0) || !(h > 0)) {
        // Nothing drawn yet, or a frame without a size: the feet at the bottom centre.
        figure.setX(w / 2);
        figure.setY(h);
        return;
    }
    // The drawing fills its frame, less a margin all round, and stands on the margin at its foot.
    const double k = std::min(w * kFigureFill / drawn.width, h * kFigureFill / drawn.height);
    // A figure mirrored by a negative x scale stays mirrored; only the amount of scaling changes.
    const double kx = figure.scaleX() < 0 ? -k : k;
    figure.setScaleX(kx);
    figure.setScaleY(k);
    // The drawing's middle, not the figure's origin, goes to the centre. With w 100, drawn.x -10,
    // drawn.width 40 and kx 2, x is 50 - 10 * 2 = 30, and the middle lands at 30 + 20 = 50.
    figure.setX(w / 2 - (drawn.x + drawn.width / 2) * kx);
    figure.setY(h * (1 + kFigureFill) / 2 - drawn.bottom() * k);
}

void PositionUtil::center(DisplayObject& child, DisplayObjectContainer* parent) {
    auto& p = parentOf(child, parent);
    // Components get anchors instead of coordinates, so the layout, not this call, works out their
    // position.
    if (auto* c = dynamic_cast<Component*>(&child)) {
        c->setCenterDivX(0);
        c->setCenterDivY(0);
        return;
    }
    child.setX((widthOf(p) - child.width()) / 2);
    child.setY((heightOf(p) - child.height()) / 2);
}

void PositionUtil::downCenter(DisplayObject& child, DisplayObjectContainer* parent) {
    auto& p = parentOf(child, parent);
    if (auto* c = dynamic_cast<Component*>(&child)) {
        c->setBottom(0);
        c->setCenterDivX(0);
        return;
    }
    child.setX((widthOf(p) - child.width()) / 2);
    child.setY(heightOf(p) - child.height());
}

}  // namespace fw::utils
