#pragma once
// One egg lying on the hatchery: the egg picture in `eggBox`, a countdown box above it, a bob
// until it has hatched, then the hatch effect. The countdown keeps its end in server time.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace me::model::vo {
class PetVo;
}
namespace me::view::ui::MapState {
class LoadBoxUI;
}

namespace me::module::map::pet {

class PetEgg : public platform::display::Sprite {
  public:
    static constexpr int kEggSize = 80;
    static constexpr double kEggHeight = 60;

    explicit PetEgg(std::shared_ptr<me::model::vo::PetVo> egg);
    ~PetEgg() override;

    std::shared_ptr<me::model::vo::PetVo> dragonVo;
    std::shared_ptr<platform::display::Sprite> eggBox;
    std::shared_ptr<platform::display::Sprite> effect;
    std::shared_ptr<me::view::ui::MapState::LoadBoxUI> loadBox;

    void eggLoder();
    void accelerate();
    void dispose();

    bool hatched() const { return hatched_; }
    // The countdown text ("" before the first second and without a box).
    std::string countdownText() const;

  private:
    void tick();
    void hatch();
    void bob();
    void pictureArrived(const std::shared_ptr<platform::display::BitmapData>& data);

    double endsAt_ = 0;
    bool hatched_ = false;
    bool disposed_ = false;
    std::shared_ptr<platform::display::Bitmap> picture_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace me::module::map::pet
