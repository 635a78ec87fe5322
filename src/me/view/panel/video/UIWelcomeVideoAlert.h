#pragma once
// The welcome video: a window over the alert layer whose video starts once the window has
// appeared, sized to the window's unscaled size beneath the close button. The close button or the
// video's end stops it, runs the caller's callback once and hides the window. A video that cannot
// play never ends by itself: the close button is the way out.

#include <functional>
#include <memory>

#include "me/view/ui/piantouUI.h"
#include "platform/events/MouseEvent.h"

namespace fw::utils::kvb {
class VideoPlayer;
}
namespace osvan::core::components {
class Box;
}

namespace me::view::panel::video {

class UIWelcomeVideoAlert : public me::view::ui::piantouUI {
  public:
    using Handler = std::function<void()>;

    // parent none: the alert layer.
    static void show(Handler done, bool modal = true,
                     platform::display::DisplayObjectContainer* parent = nullptr);
    static std::shared_ptr<UIWelcomeVideoAlert> getInstance();
    // Ends the video as its close button does.
    static void close();

    bool playing() const { return player_ != nullptr; }
    const std::shared_ptr<osvan::core::components::Box>& holder() const { return holder_; }

    ~UIWelcomeVideoAlert() override;

    // Stops the video without the callback.
    void hide() override;

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onAppear(platform::events::Event& e);
    void onTap(platform::events::MouseEvent& e);
    void finish();
    void stopPlayer();

    Handler done_;
    std::string address_;
    std::shared_ptr<osvan::core::components::Box> holder_;
    std::unique_ptr<fw::utils::kvb::VideoPlayer> player_;
    // The last stopped player, kept until the next stop: its completion may still be dispatching.
    std::unique_ptr<fw::utils::kvb::VideoPlayer> retired_;
};

}  // namespace me::view::panel::video
