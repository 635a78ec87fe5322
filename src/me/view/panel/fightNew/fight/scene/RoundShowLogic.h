#pragma once
// The round banner: the round number springs in from large while the round word art grows in, a
// short hold, then the banner hides and its callback runs, at most once per banner. Stopping it
// empties the banner and leaves the callback pending, so a skipped battle can still start its round.

#include <cstdint>
#include <functional>
#include <memory>

namespace osvan::core::components {
class Box;
class Image;
}  // namespace osvan::core::components
namespace platform::tween {
class Tween;
}

namespace me::view::panel::fightNew::fight::scene {

class RoundShowLogic {
  public:
    // 0.3 s in, then 0.5 s held.
    static constexpr double kInS = 0.3, kHoldS = 0.5;

    explicit RoundShowLogic(std::shared_ptr<osvan::core::components::Box> roundShow);
    ~RoundShowLogic();
    RoundShowLogic(const RoundShowLogic&) = delete;
    RoundShowLogic& operator=(const RoundShowLogic&) = delete;

    std::function<void()> callBack;
    void startTween(std::int32_t num);
    void stopTween();
    void runCallBack();
    void clear();
    void dispose();

    bool pending() const { return pending_; }
    const std::shared_ptr<osvan::core::components::Image>& numberImage() const { return num_; }

  private:
    void holdEnded();
    void killTweens();

    std::shared_ptr<osvan::core::components::Box> box_, numBox_, roundImg_;
    std::shared_ptr<osvan::core::components::Image> num_;
    std::shared_ptr<platform::tween::Tween> tweens_[2];
    bool pending_ = false;
};

}  // namespace me::view::panel::fightNew::fight::scene
