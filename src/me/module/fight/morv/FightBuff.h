#pragma once
// A buff's body effect: the buff's animation beside the unit in its cell, playing from the moment
// its file is parsed until the unit takes it away. A file that never comes shows nothing; nothing
// waits for it.

#include <cstdint>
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
namespace me::module::fight::config {
class BuffConfig;
}

namespace me::module::fight::morv {

class FightBuff : public platform::display::Sprite {
  public:
    static std::shared_ptr<FightBuff> create(const config::BuffConfig& config, std::int32_t posID);
    ~FightBuff() override;

    void load(std::function<void()> callback = {});
    void dipose();

    std::int32_t posID() const { return posID_; }
    const std::string& url() const { return url_; }
    bool parsed() const { return parsed_; }
    const std::shared_ptr<osvan::core::components::SkelvanePlugin>& player() const { return player_; }

  private:
    void onTexture(platform::events::Event& e);

    std::string url_, armatureName_, actionName_;
    std::int32_t posID_ = 0;
    std::shared_ptr<osvan::core::components::SkelvanePlugin> player_;
    std::function<void()> callback_;
    bool parsed_ = false;
};

}  // namespace me::module::fight::morv
