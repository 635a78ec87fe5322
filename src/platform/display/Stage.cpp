/*
 * Keeps the focused node and the dragged sprite as weak pointers, so the stage keeps neither alive
 * and checks each again on use. setPointer() stores the pointer and moves the dragged sprite;
 * beginDrag() starts from that stored position, and a new drag replaces the old one.
 */
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DrawnBounds.h"
#include "platform/display/Sprite.h"
#include "platform/events/FocusEvent.h"

namespace platform::display {

Stage::Stage(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), fullWidth_(width_), fullHeight_(height_) {
    setStageInternal(this);
}

Stage::~Stage() = default;

void Stage::setSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    events::Event e(events::Event::RESIZE);
    dispatchEvent(e);
}

void Stage::setFrameRate(double fps) {
    // std::clamp would let NaN through, so it is refused first.
    if (std::isnan(fps)) return;
    frameRate_ = std::clamp(fps, 0.01, 1000.0);
}

DisplayObject* Stage::focus() const {
    auto f = focus_.lock();
    if (!f || f->stage() != this) return nullptr;
    return f.get();
}

void Stage::setFocus(DisplayObject* node) {
    DisplayObject* old = focus();
    if (node == old) return;
    if (node && node->stage() != this) node = nullptr;
    drawn::noteChange();
    // Holds the old node alive through both events, whose handlers may drop it.
    auto keepOld = old ? old->weak_from_this().lock() : nullptr;
    focus_.reset();
    if (node) focus_ = node->sharedFromThis();
    if (old) {
        events::FocusEvent out(events::FocusEvent::FOCUS_OUT, true, false, node);
        old->dispatchEvent(out);
    }
    // A focusOut handler may have moved the focus again; then this node gets no focusIn.
    if (node && focus() == node) {
        events::FocusEvent in(events::FocusEvent::FOCUS_IN, true, false, old);
        node->dispatchEvent(in);
    }
}

void Stage::setPointer(double x, double y) {
    pointerX_ = x;
    pointerY_ = y;
    auto d = drag_.lock();
    if (!d || !d->parent()) return;
    Point p = d->parent()->globalToLocal({x, y});
    double nx = p.x - dragOffset_.x, ny = p.y - dragOffset_.y;
    if (dragBounds_) {
        // The inner max keeps the upper limit from falling below the lower one, which std::clamp
        // does not allow.
        nx = std::clamp(nx, dragBounds_->x, std::max(dragBounds_->x, dragBounds_->right()));
        ny = std::clamp(ny, dragBounds_->y, std::max(dragBounds_->y, dragBounds_->bottom()));
    }
    d->setX(nx);
    d->setY(ny);
}

void Stage::beginDrag(Sprite* sprite, bool lockCenter, std::optional<Rectangle> bounds) {
    if (!sprite || !sprite->parent()) return;
    drag_ = sprite->sharedFromThis();
    dragBounds_ = bounds;
    if (lockCenter) {
        dragOffset_ = {};
    } else {
        Point p = sprite->parent()->globalToLocal({pointerX_, pointerY_});
        // Pointer at 50 and sprite at 30 give 20; a pointer at 60 then puts the sprite at 40.
        dragOffset_ = {p.x - sprite->x(), p.y - sprite->y()};
    }
}

void Stage::endDrag(Sprite* sprite) {
    if (drag_.lock().get() == sprite) drag_.reset();
}

Sprite* Stage::dragTarget() const {
    return dynamic_cast<Sprite*>(drag_.lock().get());
}

}  // namespace platform::display
