#pragma once
// One icon of a reward burst: a non-interactive container holding the kind's frame of the shared
// currency strip (a kind without a frame shows the strip's first frame).

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace me::view::ui::MapState {
class gainIconBoxUI;
}

namespace me::module::map::effect {

class RewardMC : public platform::display::Sprite {
  public:
    explicit RewardMC(std::string type);
    void disposed();

    const std::string type;
    std::shared_ptr<me::view::ui::MapState::gainIconBoxUI> iconMc;
};

}  // namespace me::module::map::effect
