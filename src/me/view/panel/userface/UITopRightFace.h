#pragma once
// The resource face in the top-right corner: gold, food, diamonds and ingots with their tap areas
// at home; away from home the diamonds and ingots read "???" and nothing can be tapped but help;
// during a sneak raid the sneaks left today and the steals left in the raid instead. Its icons are
// the points where gold, food and diamonds fly to. One face for the run, on the face layer.

#include <memory>
#include <optional>
#include <string>

#include "me/view/ui/UserFace/shezhiUI.h"
#include "platform/display/Point.h"

namespace platform::events {
class Event;
}
namespace me::model::vo {
class Player;
}

namespace me::view::panel::userface {

class UITopRightFace : public me::view::ui::UserFace::shezhiUI {
  public:
    static const std::shared_ptr<UITopRightFace>& getInstance();

    void setUserHeadInfo(const std::shared_ptr<me::model::vo::Player>& player);
    // Redraws the steal counter; only during a sneak raid.
    void initStealIconShow();

    platform::display::Point getMoneyPoint() const;
    platform::display::Point getFruitPoint() const;
    platform::display::Point getCashPoint() const;
    // Where a reward of the type letter lands: gold, food and diamonds here, experience on the
    // head info face; none for other kinds.
    static std::optional<platform::display::Point> counterPointOf(const std::string& type);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onClick(platform::events::Event& e);
    platform::display::Point pointOf(const osvan::core::components::Component* icon) const;
};

}  // namespace me::view::panel::userface
