#pragma once
// The pointing hand of the guides over its layout (`HandMovieUI`): it takes no taps, stands at half
// scale, glides to its point over 1 s and starts its tapping clip once it has arrived.

#include <memory>

#include "platform/display/Point.h"

namespace me::view::ui::views {
class HandMovieUI;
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
    // Shows the hand, stops its clip and glides it to the point; the clip plays on arrival.
    void moveTo(const platform::display::Point& p);
    // Hides the hand and stops it where it is.
    void hide();
    // The glide's end (`handMcComplete`).
    void arrived();

  private:
    std::shared_ptr<me::view::ui::views::HandMovieUI> mc_;
};

}  // namespace me::view::panel::novice
