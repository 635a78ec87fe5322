#pragma once
// The breeding panel of one breeding building: two parent slots with their animations, the
// pair's breeding time, the pets the pair can produce, and normal breeding. Singleton on the
// panel layer, modal; its mediator turns its callbacks into "DragonBreedCommand" requests.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "me/view/panel/map/BreedCost.h"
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
namespace platform::display {
class DisplayObject;
}

namespace platform::tween {
class Tween;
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

    // Continuous breeding on a pool, silver and gold breeding on a tree.
    enum class MultState { Normal, TargetChosen, Running, Stopped };
    // How long a breeding of a series shows its animation before its result.
    static constexpr double kMultBreedShowMs = 800;
    MultState multState() const { return multState_; }
    const Pet& multTarget() const { return multTarget_; }
    const BreedCost::Split& lastSplit() const { return split_; }
    // The target picker's answer: the goal of the series.
    void chooseTarget(const Pet& pet);
    // One reply of the series: the pet bred (or none), 1 when it went into the warehouse, the experience.
    void multBreedOneBack(const Pet& pet, int place, int exp);
    // A breeding of the series that was refused or failed: back to the stopped state, with the message.
    void multBreedFailed(const std::string& message);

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

    std::vector<std::shared_ptr<osvan::core::components::ButtonBox>> paidButtons() const;
    // The pool's or the tree's buttons for the building, and the normal state.
    void fillPaidBreeding();
    // On hide: a running series can go no further.
    void stopPaidBreeding();
    bool onPaidClick(const platform::display::DisplayObject* target, platform::events::MouseEvent& e);
    void applyMultState(MultState state);
    void showBreedingMark(bool on);
    // Sends the next breeding of the series when it can be paid; else the prompt and the stop.
    bool sendMultBreed();
    void multBreedShown();
    void multBreedNext();
    void paidBreed(int kind);
    void flashTip(const std::string& text);
    // Stops the tip's blink, opaque again.
    void stopTipBlink();
    void askToPay(const std::string& costType);

    MultState multState_ = MultState::Normal;
    Pet multTarget_;
    std::int32_t need_ = 0;
    BreedCost::Split split_;
    BreedCost::Paid paid_;
    bool stopRequest_ = false;
    Pet bred_;
    int bredPlace_ = 0;
    int bredExp_ = 0;
    std::shared_ptr<platform::tween::Tween> tipBlink_;
};

}  // namespace me::view::panel::map
