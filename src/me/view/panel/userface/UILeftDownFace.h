#pragma once
// The left-down face: the fight button on the own island, the home button on another player's
// island (a visit or a sneak raid). One face for the run, on the face layer.

#include <cstdint>
#include <memory>
#include <optional>

#include "me/view/ui/UserFace/dazhandouUI.h"

namespace platform::events {
class Event;
}

namespace me::view::panel::userface {

class UILeftDownFace : public me::view::ui::UserFace::dazhandouUI {
  public:
    static const std::shared_ptr<UILeftDownFace>& getInstance();

    // Sets the buttons from the place (a state of UserProxy); none means where the player is now.
    void setUserState(std::optional<std::int32_t> state = std::nullopt);

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onClick(platform::events::Event& e);
};

}  // namespace me::view::panel::userface
