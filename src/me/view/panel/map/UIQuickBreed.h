#pragma once
// The quick-breed panel: the pets the pair can produce, three counts to choose from and their
// price in free breeds, breeding stones and diamonds. Confirming asks the question and raises
// "quickBreed" with the pair, the count and the price as asked, so the reply takes exactly that.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/panel/map/BreedCost.h"
#include "me/view/ui/QuickBreedUI.h"

namespace me::model::vo {
class PetVo;
}
namespace me::model::vo::map {
class GameMapItem;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::map {

class UIQuickBreed : public me::view::ui::QuickBreedUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    using Building = std::shared_ptr<me::model::vo::map::GameMapItem>;

    static std::shared_ptr<UIQuickBreed> getInstance();

    void fillPanel(const Pet& first, const Pet& second, const Building& building,
                   const std::vector<Pet>& shown, const std::string& petList);
    // Chooses the count option 1 to 3 and works out its price.
    void setMcState(int option);
    // The question of the chosen count, as "breedBtn" asks it.
    std::string question() const { return BreedCost::quickQuestion(split_); }
    std::int32_t selectedNum() const { return _selectedNum; }
    const Pet& firstPet() const { return first_; }
    const Pet& secondPet() const { return second_; }
    const Building& building() const { return building_; }
    const BreedCost::Split& cost() const { return split_; }
    // A tap on the control of that layout name, for code that has no pointer.
    void press(const std::string& control);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onClick(platform::events::MouseEvent& e);
    void startQuickBreed();
    std::array<std::shared_ptr<osvan::core::components::Box>, 3> options() const { return {mc1, mc2, mc3}; }

    Pet first_, second_;
    Building building_;
    std::string _petList;
    std::int32_t _selectedNum = 0;
    BreedCost::Split split_;
};

}  // namespace me::view::panel::map
