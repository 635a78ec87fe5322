/*
 * Measures and draws the node straight from its bitmap data; null or disposed data counts as
 * empty.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/RenderContext.h"

namespace platform::display {

Rectangle Bitmap::contentBounds() const {
    if (!data_ || data_->disposed()) return {};
    return data_->rect();
}

void Bitmap::render(RenderContext& ctx, const Matrix& m, const ColorTransform& ct) const {
    // Runs before the check, so a bitmap with nothing to draw is noted too.
    RenderContext::notePicture(*this);
    if (!data_ || data_->disposed()) return;
    ctx.drawBitmap(*data_, data_->rect(), m, ct, smoothing_);
}

}  // namespace platform::display
