#pragma once
// The pointing hand of the guides over its layout (`HandMovieUI`): it takes no taps, stands at half
// scale, glides to its point over 1 s and starts its tapping clip once it has arrived. Its fingertip
// ("handTip", a tiny clear mark) is shown only while the hand rests on its point, so a scripted
// run taps the very place the hand points at, and only once it got there.

#include <memory>

#include "platform/display/Point.h"

namespace me::view::ui::views {
class HandMovieUI;
}
namespace platform::display {
class Sprite;
}

namespace me::view::panel::novice {

class GuideHand {
  public:
    static constexpr double kGlideSeconds = 1.0;
    static constexpr double kScale = 0.5;

    GuideHand();
    ~GuideHand();
    GuideHand(const GuideHand&) = delete;
    GuideHand& operator=(const GuideHand&) = delete;

    const std::shared_ptr<me::view::ui::views::HandMovieUI>& view() const { return mc_; }
    const std::shared_ptr<platform::display::Sprite>& tip() const { return tip_; }
    // Shows the hand, stops its clip and glides it to the point; the clip plays on arrival.
    void moveTo(const platform::display::Point& p);
    // Hides the hand and stops it where it is.
    void hide();
    // The glide's end (`handMcComplete`).
    void arrived();

  private:
    std::shared_ptr<me::view::ui::views::HandMovieUI> mc_;
    std::shared_ptr<platform::display::Sprite> tip_;
};

}  // namespace me::view::panel::novice
