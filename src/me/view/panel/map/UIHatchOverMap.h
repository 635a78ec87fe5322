#pragma once
// The hatching complete dialog: the new pet of a hatched egg (its animation, name and element
// icons), to be put on the island or sold. It keeps the pet and hatchery of the last fill; the
// place and sell taps report them to the mediator through the panel's callback.

#include <memory>
#include <vector>

#include "me/view/ui/Tips/fuhuafangzhitipUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
class PetVo;
}
namespace me::model::vo::map {
class GameMapItem;
}
namespace me::module::map::pet {
class DragonMove;
}

namespace me::view::panel::map {

class UIHatchOverMap : public me::view::ui::Tips::fuhuafangzhitipUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    using Building = std::shared_ptr<me::model::vo::map::GameMapItem>;

    static std::shared_ptr<UIHatchOverMap> getInstance();

    void fillPanel(const Pet& pet, const Building& building);
    const Pet& pet() const { return pet_; }
    const Building& building() const { return building_; }
    // The element icons shown, in order, as their frames.
    std::vector<int> shownElementFrames() const;
    const std::shared_ptr<me::module::map::pet::DragonMove>& figure() const { return figure_; }
    // A tap on the control of that layout name, for code that has no pointer.
    void press(const std::string& control);

    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  private:
    void onClick(platform::events::MouseEvent& e);
    void clearThumb();

    Pet pet_;
    Building building_;
    std::shared_ptr<me::module::map::pet::DragonMove> figure_;
};

}  // namespace me::view::panel::map
