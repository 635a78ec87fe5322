#pragma once
// The breeding panel of one breeding building: two parent slots with their animations, the
// pair's breeding time, the pets the pair can produce, and normal breeding. Singleton on the
// panel layer, modal; its mediator turns its callbacks into "DragonBreedCommand" requests.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/peiyujiemian1UI.h"
#include "platform/data/Value.h"

namespace me::model::vo {
class PetVo;
}
namespace me::model::vo::map {
class GameMapItem;
}
namespace me::module::map::pet {
class DragonMove;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::map {

class UIPetBreedMap : public me::view::ui::peiyujiemian1UI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    using Building = std::shared_ptr<me::model::vo::map::GameMapItem>;

    static std::shared_ptr<UIPetBreedMap> getInstance();

    // Fills the panel for a building from the player's placed pets.
    void fillPanel(const std::vector<Pet>& pets, const Building& building);
    // Puts the two into the slots, with no level or building check (the last pair).
    void initFillDragon(const Pet& first, const Pet& second);
    // The parent picker's answer for a slot (1 or 2): a pet below level 4 is refused with a warning.
    void choose(int slot, const Pet& pet);
    // Opens the breeding history popup with the records.
    void initHistoryBreed(const platform::data::Value& records);
    // A normal breeding that did not go through: the breed button comes back.
    void breedFailed();

    const Building& breedBuild() const { return breedBuild_; }
    const std::vector<Pet>& dragons() const { return dragons_; }
    const Pet& slotPet(int slot) const { return slots_[slot == 2 ? 1 : 0].pet; }
    bool canMake() const;
    const std::vector<std::string>& canMakeArr() const { return canMakeArr_; }
    const std::vector<Pet>& shownCandidates() const { return shown_; }
    std::string petListString() const;
    // A tap on the control of that layout name, for code that has no pointer.
    void press(const std::string& control);

    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  protected:
    void initialize() override;

  private:
    struct Slot {
        Pet pet;
        std::shared_ptr<me::module::map::pet::DragonMove> figure;
    };
    void onClick(platform::events::MouseEvent& e);
    void clearSlot(int index);
    void putIntoSlot(int index, const Pet& pet);
    void slotCheck();
    void openPicker(int slot);

    Building breedBuild_;
    std::vector<Pet> dragons_;
    std::array<Slot, 2> slots_;
    std::vector<std::string> canMakeArr_;
    std::vector<Pet> shown_;
};

}  // namespace me::view::panel::map
