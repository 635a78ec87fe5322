#pragma once
// One row of the inheritance picker: the pet's picture, name, current stars and cultivation.

#include <memory>

#include "me/view/ui/inheritedSelectItemUI.h"

namespace me::model::vo {
class PetVo;
}

namespace me::view::panel::inherited {

class InheritedSelectItem : public me::view::ui::inheritedSelectItemUI {
  public:
    void fillPet(const me::model::vo::PetVo& pet);
};

}  // namespace me::view::panel::inherited
