#pragma once
// The evolution panel (singleton, panel layer, modal): the pet at the end of its stage, the
// duplicate of the lowest level it fuses with, its stats with the gains of one level, the gold
// cost and the evolve button. The button is locked from the tap until the reply; a refused or
// failed call gives it back, so one evolution is never paid twice.

#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/shenshoujinjieUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
class PetVo;
}
namespace me::module::map::pet {
class DragonMove;
}

namespace me::view::panel::map {

class UIPetEvolveMap : public me::view::ui::shenshoujinjieUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    using Pets = std::vector<Pet>;

    static constexpr const char* kNotReady = "未达到进化条件!";
    static constexpr const char* kNoGold = "没有足够的金币，无法进阶！要取得更多的金币吗?";
    static constexpr const char* kCannotFuse = "两者不能融合";

    static std::shared_ptr<UIPetEvolveMap> getInstance();

    void fillPanel(const Pet& pet, const Pets& candidates);
    void completedEvolvedCallBack(const Pet& pet, const Pets& candidates);
    // The call was refused or failed: the button comes back.
    void evolveFailed();

    // The warning that asks for a duplicate of the pet's stage.
    static std::string needDuplicateText(const me::model::vo::PetVo& pet);

    const Pet& pet() const { return pet_; }
    const Pet& assistant() const { return assistant_; }
    const Pets& candidates() const { return candidates_; }
    const platform::data::Value& costObject() const { return cost_; }
    bool evolveEnabled() const;
    // A tap on the control of that layout name, for code that has no pointer.
    void press(const std::string& control);

    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  private:
    void clear();
    void take(const Pet& pet, const Pets& candidates);
    void showStats();
    void showFigure(const std::shared_ptr<osvan::core::components::Box>& box);
    void disposeFigures();
    void onClick(platform::events::MouseEvent& e);
    void onEvolve();

    Pet pet_, assistant_;
    Pets candidates_;
    platform::data::Value cost_ = platform::data::Value::object();
    bool waiting_ = false;
    std::shared_ptr<me::module::map::pet::DragonMove> before_, after_;
};

}  // namespace me::view::panel::map
