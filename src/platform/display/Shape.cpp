/*
 * Hands the shape's graphics to the render context with the given matrix and colours.
 */
#include "platform/display/Shape.h"

#include "platform/display/RenderContext.h"

namespace platform::display {

void Shape::render(RenderContext& ctx, const Matrix& m, const ColorTransform& ct) const {
    ctx.drawGraphics(this, graphics_, m, ct);
}

}  // namespace platform::display
