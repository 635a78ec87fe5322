#pragma once
// The welcome video: played full size on the alert layer once before the island is entered; its
// end or a tap on it runs the completion handler and closes it.

#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

namespace fw::utils::kvb {
class VideoPlayer;
}

namespace me::view::panel::video {

class UIWelcomeVideoAlert : public platform::display::Sprite {
  public:
    using Handler = std::function<void()>;

    static void show(Handler done);
    static void hide();
    static bool isShown();
    // The popup shown now, or none.
    static std::shared_ptr<UIWelcomeVideoAlert> getInstance();
    // Ends the video as its close button does.
    static void close();

    ~UIWelcomeVideoAlert() override;

  private:
    void finish();

    Handler done_;
    std::unique_ptr<fw::utils::kvb::VideoPlayer> player_;
};

}  // namespace me::view::panel::video
