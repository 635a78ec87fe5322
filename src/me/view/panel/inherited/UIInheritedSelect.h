#pragma once
// The inheritance picker on the alert layer: the candidates of a slot, highest level first; a
// click on a row fills the inheritance panel's slot and closes the picker.

#include <memory>
#include <vector>

#include "me/view/ui/inheritedSelectUI.h"

namespace me::model::vo {
class PetVo;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::inherited {

class UIInheritedSelect : public me::view::ui::inheritedSelectUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;

    static std::shared_ptr<UIInheritedSelect> getInstance();
    static std::shared_ptr<UIInheritedSelect> show(std::vector<Pet> pets, double modalAlpha = 0.5);

    const std::vector<Pet>& pets() const { return pets_; }
    // A click on the row at this index.
    void pick(int index);

    void beforeHide() override;
    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onClose(platform::events::MouseEvent& e);

    std::vector<Pet> pets_;
};

}  // namespace me::view::panel::inherited
