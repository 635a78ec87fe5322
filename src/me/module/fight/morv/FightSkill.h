#pragma once
// A skill's effect animation, built once per skill and played again at each use: mirrored on the
// enemy grid, it plays in the target's holder and ends at its completion. So that the battle never
// waits for good, a file that is not ready after kLoadTimeoutMs counts as loaded without
// animation, and a play that has not completed after kPlayTimeoutMs completes all the same.

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace osvan::core::components {
class SkelvanePlugin;
}
namespace platform::events {
class Event;
}
namespace platform::display {
class DisplayObjectContainer;
}

namespace me::module::fight::morv {

class FightSkill : public platform::display::Sprite {
  public:
    static constexpr double kLoadTimeoutMs = 4000;
    static constexpr double kPlayTimeoutMs = 3000;
    // The holder of a position, where the effect plays.
    using HolderOf = std::function<platform::display::DisplayObjectContainer*(std::int32_t posid)>;

    // The address of the animation file, its armature and its action.
    static std::shared_ptr<FightSkill> create(std::string url, std::string armatureName,
                                              std::string actionName);
    ~FightSkill() override;

    void load(std::function<void()> callback = {});
    void Play(std::int32_t posid, const HolderOf& holderOf, std::function<void()> hurt = {},
              std::function<void()> complete = {});
    void onStop();
    void dipose();

    bool loaded() const { return loaded_; }
    bool playing() const { return playing_; }
    const std::shared_ptr<osvan::core::components::SkelvanePlugin>& player() const { return player_; }

  private:
    void onTexture(platform::events::Event& e);
    void onFrame(platform::events::Event& e);
    void onComplete(platform::events::Event& e);
    void loadTimedOut();
    void playTimedOut();
    void loadDone();
    void finish(bool runCallback);

    std::string url_, armatureName_, actionName_;
    std::shared_ptr<osvan::core::components::SkelvanePlugin> player_;
    std::function<void()> loadCallback_, hurt_, complete_;
    bool loaded_ = false, loading_ = false, playing_ = false;
};

}  // namespace me::module::fight::morv
