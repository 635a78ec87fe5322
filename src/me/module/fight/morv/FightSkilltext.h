#pragma once
// A skill's text art at the main target: it rises from y -45 to -120 in 1 s and fades from 0.8 s
// on, then leaves its holder (1.8 s in all).

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace osvan::core::components {
class Image;
}

namespace me::module::fight::morv {

class FightSkilltext : public platform::display::Sprite {
  public:
    static constexpr double kRiseS = 1, kFadeDelayS = 0.8, kFadeS = 1;
    static std::shared_ptr<FightSkilltext> create(const std::string& strUrl,
                                                  platform::display::DisplayObjectContainer* holder);
    void play();
    void dispose();
    const std::shared_ptr<osvan::core::components::Image>& image() const { return image_; }

  private:
    std::shared_ptr<osvan::core::components::Image> image_;
};

}  // namespace me::module::fight::morv
