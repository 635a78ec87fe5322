#pragma once
// Plays one video file into a video surface inside a container and sends "PlayComplete" at its
// end. The surface is added to the container when playback starts; dispose stops everything.
// The player advances on the frame tick (App.timer), on the runtime clock.

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform::display {
class DisplayObjectContainer;
}
namespace platform::media {
class VideoPlayer;
class VideoSurface;
}  // namespace platform::media

namespace fw::utils::kvb {

class VideoPlayer : public platform::events::EventDispatcher {
  public:
    static constexpr const char* EventPlayComplete = "PlayComplete";

    VideoPlayer();
    ~VideoPlayer() override;

    void init(const std::string& address,
              std::shared_ptr<platform::display::DisplayObjectContainer> container);
    // Without a container nothing is shown and no completion follows.
    void start();
    // The surface; the caller sizes it.
    const std::shared_ptr<platform::media::VideoSurface>& content() const { return surface_; }
    void dispose();
    bool isPlaying() const;

  private:
    void tick();

    std::string address_;
    std::weak_ptr<platform::display::DisplayObjectContainer> container_;
    std::shared_ptr<platform::media::VideoSurface> surface_;
    std::shared_ptr<platform::media::VideoPlayer> stream_;
};

}  // namespace fw::utils::kvb
