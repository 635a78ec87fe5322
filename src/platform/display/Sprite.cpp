/*
 * Passes dragging to the stage, which holds the drag state, so both calls do nothing for a sprite
 * on no stage. render() draws the sprite's own graphics first, then the children.
 */
#include "platform/display/Sprite.h"

#include "platform/display/RenderContext.h"
#include "platform/display/Stage.h"

namespace platform::display {

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds) {
    if (Stage* s = stage()) s->beginDrag(this, lockCenter, bounds);
}

void Sprite::stopDrag() {
    if (Stage* s = stage()) s->endDrag(this);
}

void Sprite::render(RenderContext& ctx, const Matrix& m, const ColorTransform& ct) const {
    ctx.drawGraphics(this, graphics_, m, ct);
    DisplayObjectContainer::render(ctx, m, ct);
}

}  // namespace platform::display
