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
#include "platform/runtime/DeviceClock.h"

namespace me::model::vo {
class PetVo;
class Player;
}  // namespace me::model::vo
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

    // The player's lines and the ranking box.
    // Diamonds and breeding stones, then the breeder line, the luck and a ranking request.
    void fillLastMoney();
    // A ranking reply: the rows, the own rank ("未上榜" for 0), name and points, and the notice
    // while no breeding contest runs.
    void freshenRankBack(std::int32_t ownRank, const platform::data::Value& rows);
    // After the lucky box opened: its threshold comes off the luck.
    void changeFortunateValue();
    void openMall();
    void openActivitie();
    // The ranking tab: 0 daily, 1 weekly.
    std::int32_t selectedTab() const;
    // Whether the ranking loop asks again at that local time: the daily tab from 23:45, the weekly
    // tab on Sundays from 23:45.
    static bool rankRefreshDue(std::int32_t tab, const platform::runtime::DeviceClock::LocalTime& at);
    bool rankLoopRunning() const;
    static constexpr double kRankLoopMs = 10000;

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
    void initSideBoxes();
    void fillSideBoxes();
    void refreshBreederInfo();
    void refreshLuck();
    void rankTick();
    void onSideClick(platform::events::MouseEvent& e);
    void registSideListeners(bool on);
    void pressSide(const std::string& control);

    Building breedBuild_;
    std::vector<Pet> dragons_;
    std::array<Slot, 2> slots_;
    std::vector<std::string> canMakeArr_;
    std::vector<Pet> shown_;
    platform::data::Value rankRows_ = platform::data::Value::array();
    bool quietTab_ = false;
};

}  // namespace me::view::panel::map
