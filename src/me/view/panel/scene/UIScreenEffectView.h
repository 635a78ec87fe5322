#pragma once
// The ambient effects over the island screen, one step after another for as long as they are
// shown: clouds 60 s, sun rays with birds 60 s, clouds 10 s, the rainbow once, clouds 60 s,
// sparkles 60 s, and round again. The rainbow's step waits for its animation to complete, as
// long as its data takes.

#include <memory>

#include "me/view/ui/UserFace/screenEffectUI.h"

namespace platform::events {
class Event;
}

namespace me::view::panel::scene {

class UIScreenEffectView : public me::view::ui::UserFace::screenEffectUI {
  public:
    static constexpr int kClosed = -1;

    static const std::shared_ptr<UIScreenEffectView>& getInstance();

    void initCard() { closeEffect(); }
    void showEffect();
    void closeEffect();

    int step() const { return step_; }
    int seconds() const { return seconds_; }

    // Stays where the scene put it.
    void remove() override {}

  protected:
    void createChildren() override;

  private:
    void clear();
    void startStep(int step);
    void countDown(int seconds);
    void tick();
    void stepEnded();
    void fade(const std::shared_ptr<osvan::core::components::SkelvanePlugin>& effect, double to,
              double seconds, int next);
    void playRainbow();
    void rainbowDataArrived(platform::events::Event& e);
    void rainbowCompleted(platform::events::Event& e);

    int step_ = kClosed;
    int seconds_ = 0;
};

}  // namespace me::view::panel::scene
