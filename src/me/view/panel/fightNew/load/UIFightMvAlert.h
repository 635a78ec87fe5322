#pragma once
// The curtain over the loading screen: it closes ("|he") and opens ("|kai") again, then hides.
// Its transparent cover blocks touches only while it is shown: an animation that has no data,
// never becomes ready or never ends counts as ended after kAnimationTimeoutMs.

#include <functional>
#include <memory>

#include "me/view/ui/Fight/zhandouzitiUI.h"

namespace platform::events {
class Event;
}

namespace me::view::panel::fightNew::load {

class UIFightMvAlert : public me::view::ui::Fight::zhandouzitiUI {
  public:
    static constexpr const char* kClose = "|he";
    static constexpr const char* kOpen = "|kai";
    static constexpr double kAnimationTimeoutMs = 1500;

    static const std::shared_ptr<UIFightMvAlert>& getInstance();
    static std::shared_ptr<UIFightMvAlert> show(bool modal = true,
                                                platform::display::DisplayObjectContainer* parent = nullptr);
    ~UIFightMvAlert() override;

    void playCloseAnimal(std::function<void()> handler = {});
    void playOpenAnimal(std::function<void()> handler = {});
    bool isOpening() const { return isOpening_; }
    bool waiting() const { return waiting_; }

    void registListeners() override;
    void distroyListeners() override;

  private:
    void play(const char* action);
    void onComplete(platform::events::Event& e);
    void endStep();

    bool isOpening_ = true, waiting_ = false;
    std::function<void()> handler_;
};

}  // namespace me::view::panel::fightNew::load
