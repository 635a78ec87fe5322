#pragma once
// The target picker of continuous breeding: the pets the chosen pair can produce, one row each.
// A tap on a row hands its pet to the opener's callback and closes; a tap outside closes it
// without a choice.

#include <functional>
#include <memory>
#include <vector>

#include "me/view/ui/MultBreedListUI.h"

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

class UIMultPetBreedListAlert : public me::view::ui::MultBreedListUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    using Callback = std::function<void(const Pet&)>;

    static std::shared_ptr<UIMultPetBreedListAlert> getInstance();
    static std::shared_ptr<UIMultPetBreedListAlert> show(
        Callback callback, const std::vector<Pet>& pets, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);

    const std::vector<Pet>& pets() const { return pets_; }
    // A tap on the row of the pet at this index.
    void pick(int index);
    // A tap on the stage: one outside the picker closes it.
    void stageTapped(const platform::display::DisplayObject* target);

    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  protected:
    void initialize() override;

  private:
    void onStageClick(platform::events::MouseEvent& e);

    Callback callback_;
    std::vector<Pet> pets_;
};

}  // namespace me::view::panel::map
