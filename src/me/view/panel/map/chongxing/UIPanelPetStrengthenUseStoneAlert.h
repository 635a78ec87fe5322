#pragma once
// The restore-stone popup: the first five restore stones of the table (by id) in five slots with
// the player's counts, refilled at each show. A tapped slot whose stone the player has and that
// fits the pet asks first; its OK hands the stone's id to the callback and closes the popup.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/shenshouchongxing/chongxingbaohuUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
class PetVo;
}
namespace platform::display {
class DisplayObjectContainer;
}

namespace me::view::panel::map::chongxing {

class UIPanelPetStrengthenUseStoneAlert : public me::view::ui::shenshouchongxing::chongxingbaohuUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    using Callback = std::function<void(const std::string& stoneId)>;

    static std::shared_ptr<UIPanelPetStrengthenUseStoneAlert> getInstance();
    // Parent none: the alert layer.
    static std::shared_ptr<UIPanelPetStrengthenUseStoneAlert> show(
        Pet pet, Callback callback, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);

    void fillPanel();
    // Slot 0 to 4: the slot's rules in order.
    void tapSlot(std::size_t slot);
    const std::vector<std::string>& slotIds() const { return slotIds_; }

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    Pet pet_;
    Callback callback_;
    std::vector<std::string> slotIds_;
};

}  // namespace me::view::panel::map::chongxing
