/*
 * Shows a player's pictures by converting each into this node's bitmap. Once attached, the
 * player's frame handler calls show(), which fills the bitmap and marks the node changed.
 * Requested sizes become scales, recomputed when the bitmap is replaced.
 */
#include "platform/media/VideoSurface.h"

#include "platform/display/DrawnBounds.h"

namespace platform::media {

VideoSurface::VideoSurface() : display::Bitmap(nullptr, "auto", true) {}

void VideoSurface::attach(VideoPlayer& player) {
    // Otherwise the former player would keep drawing here too.
    if (player_ && player_ != &player) player_->setFrameHandler({});
    player_ = &player;
    player.setFrameHandler([this](const VideoFrame& f) { show(f); });
}

void VideoSurface::clear() {
    if (player_) player_->setFrameHandler({});
    player_ = nullptr;
    setBitmapData(nullptr);
}

void VideoSurface::setWidth(double v) {
    wantWidth_ = v;
    applySize();
}

void VideoSurface::setHeight(double v) {
    wantHeight_ = v;
    applySize();
}

void VideoSurface::applySize() {
    const auto& data = bitmapData();
    if (!data || data->width() == 0) return;
    // A wanted width of 640 over a 320-pixel picture gives scale 2.
    if (wantWidth_) setScaleX(*wantWidth_ / data->width());
    if (wantHeight_) setScaleY(*wantHeight_ / data->height());
}

void VideoSurface::show(const VideoFrame& frame) {
    // The pixel loop trusts this size check to stay inside the source.
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.pixels.size() != static_cast<std::size_t>(frame.width) * frame.height * 4)
        return;
    auto data = bitmapData();
    if (!data || data->width() != frame.width || data->height() != frame.height) {
        data = display::BitmapData::create(frame.width, frame.height, true, 0);
        setBitmapData(data);
        applySize();
    }
    auto& px = data->mutablePixels();
    const std::uint8_t* src = frame.pixels.data();
    // Bytes 10 20 30 FF (hex) become FF102030.
    for (std::size_t i = 0; i < px.size(); ++i, src += 4)
        px[i] = (std::uint32_t{src[3]} << 24) | (std::uint32_t{src[0]} << 16) | (std::uint32_t{src[1]} << 8) |
                src[2];
    invalidate();
    display::drawn::noteChange(this);
}

}  // namespace platform::media
