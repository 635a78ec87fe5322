#pragma once
// The display node a video plays into: a bitmap whose pixels each new picture replaces. A size
// set before the first picture is kept and applied once the video's own size is known.

#include <memory>
#include <optional>

#include "platform/display/Bitmap.h"
#include "platform/media/VideoPlayer.h"

namespace platform::media {

class VideoSurface : public display::Bitmap {
  public:
    VideoSurface();

    // Routes the player's pictures here (replacing its frame handler).
    void attach(VideoPlayer& player);
    // Empties the picture and stops listening.
    void clear();

    void setWidth(double v) override;
    void setHeight(double v) override;

    // Copies one RGBA picture into ARGB pixels, resizing the bitmap when the size changed.
    void show(const VideoFrame& frame);

  private:
    void applySize();

    VideoPlayer* player_ = nullptr;
    std::optional<double> wantWidth_, wantHeight_;
};

}  // namespace platform::media
