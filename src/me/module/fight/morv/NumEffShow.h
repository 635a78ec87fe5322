#pragma once
// A floating number at a unit's foot point: damage springs up and sideways and drops while fading,
// a heal rises and fades. It removes itself at its end (0.8 s for damage, 1.5 s for a heal). It
// peaks just over the fighter's bar, a step higher for each number still showing on the same
// fighter, and never into the turn strip at the top of the screen.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform::display {
class Bitmap;
}

namespace me::module::fight::morv {

class NumEffShow : public platform::display::Sprite {
  public:
    static std::shared_ptr<NumEffShow> create();
    ~NumEffShow() override;

    void play(std::int32_t num, std::int32_t unitType = 0, bool isAdd = false, bool isBom = false,
              std::function<void()> callback = {});
    void dispose();

    const std::shared_ptr<platform::display::Bitmap>& bitmap() const { return bitmap_; }

  private:
    void end();
    // How high over the feet the number peaks.
    double peakRise(double height) const;
    std::shared_ptr<platform::display::Bitmap> bitmap_;
    std::function<void()> callback_;
    bool ended_ = false;
};

}  // namespace me::module::fight::morv
