#pragma once
// The input blocker of the guides: a full-screen fill that takes every tap, with a rounded hole over
// a control or a diamond hole over a building's footprint (even-odd), so only the target is
// reachable; its waiting form darkens the game with no hole, and it can be cleared. It keeps what
// it last drew and draws it again for a new screen size.

#include <cstdint>
#include <memory>

#include "me/view/panel/novice/GuideGeometry.h"
#include "platform/display/Rectangle.h"

namespace platform::display {
class Sprite;
}

namespace me::view::panel::novice {

class GuideMask {
  public:
    // Fill while a target is shown: invisible, yet it still takes the taps.
    static constexpr std::uint32_t MaskBgColor = 0x000000;
    static constexpr double MaskBgAlpha = 0;
    // The waiting form.
    static constexpr double WaitAlpha = 0.5;

    enum class Form { None, Waiting, Rect, Diamond };

    GuideMask();

    const std::shared_ptr<platform::display::Sprite>& sprite() const { return spr_; }
    Form form() const { return form_; }

    void drawReset();
    void clearMask();
    void drawByRect(const platform::display::Rectangle& rect);
    // The diamond's vertices in the blocker's own coordinates.
    void drawByDiamond(const GuideGeometry::Diamond& d);
    // Draws the last form again over the current screen size.
    void redraw();

  private:
    void stageRect();

    std::shared_ptr<platform::display::Sprite> spr_;
    Form form_ = Form::None;
    platform::display::Rectangle rect_;
    GuideGeometry::Diamond diamond_{};
};

}  // namespace me::view::panel::novice
