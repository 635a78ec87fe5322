#pragma once
// A lottery's effect played once. The step after it runs when the animation reports its end or,
// when that never comes (an animation that failed to load), after a time-out, so a draw never
// hangs on an effect; it runs once either way. Stopping (the window hides) runs nothing.

#include <functional>
#include <memory>

namespace osvan::core::components {
class SkelvanePlugin;
}
namespace platform::events {
class Event;
}

namespace me::view::panel::huodong {

class LotteryEffect {
  public:
    // Longer than any of the lotteries' effects.
    static constexpr double kTimeoutMs = 2500;

    LotteryEffect() = default;
    LotteryEffect(const LotteryEffect&) = delete;
    LotteryEffect& operator=(const LotteryEffect&) = delete;
    ~LotteryEffect();

    // Shows the clip and plays its action (or "play") from its start; a clip missing runs `then` at
    // once.
    void play(const std::shared_ptr<osvan::core::components::SkelvanePlugin>& clip,
              std::function<void()> then, double timeoutMs = kTimeoutMs);
    // Stops and hides the clip; its step does not run.
    void stop();
    bool playing() const { return clip_ != nullptr; }

  private:
    void onComplete(platform::events::Event& e);
    void onTimeout();
    void finish(const char* how);

    std::shared_ptr<osvan::core::components::SkelvanePlugin> clip_;
    std::function<void()> then_;
};

}  // namespace me::view::panel::huodong
