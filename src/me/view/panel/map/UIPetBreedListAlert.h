#pragma once
// The parent picker of the breeding panel: the building's eligible pets, one row each; rows that
// cannot be chosen for the slot (at work, already in a slot, no pair with the other slot's pet)
// are greyed. A tap on an enabled row hands its pet to the opener's callback and closes.

#include <functional>
#include <memory>
#include <vector>

#include "me/view/ui/shenshouliebiaoUI.h"

namespace me::model::vo {
class PetVo;
}
namespace platform::events {
class MouseEvent;
}
namespace platform::display {
class DisplayObjectContainer;
}

namespace me::view::panel::map {

class UIPetBreedListAlert : public me::view::ui::shenshouliebiaoUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    using Callback = std::function<void(const Pet&)>;

    static std::shared_ptr<UIPetBreedListAlert> getInstance();
    static std::shared_ptr<UIPetBreedListAlert> show(
        Callback callback, int slot, const std::vector<Pet>& pets, const Pet& first, const Pet& second,
        bool modal = false, platform::display::DisplayObjectContainer* parent = nullptr);
    static bool checkCanPair(const me::model::vo::PetVo& a, const me::model::vo::PetVo& b);

    // Whether the row of this pet can be chosen now.
    bool selectable(const Pet& pet) const;
    const std::vector<Pet>& pets() const { return pets_; }
    // A tap on the row of the pet at this index.
    void pick(int index);

    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  protected:
    void initialize() override;

  private:
    void onClose(platform::events::MouseEvent& e);

    Callback callback_;
    int slot_ = 1;
    std::vector<Pet> pets_;
    Pet first_, second_;
};

}  // namespace me::view::panel::map
