#pragma once
// The star-restore screen: the pets of level 15 and more as on the star-up screen, the chosen pet
// with its stars and its highest star, and the restore stones with the player's counts, one of
// which is ticked and used on the pet. The stone list is rebuilt on each show and after each
// restore (no row ticked then).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/shenshouchongxing/fuyuanxingUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
class PetVo;
}
namespace me::module::map::pet {
class DragonMove;
}

namespace me::view::panel::map::chongxing {

class UIPanelPetRecoveryXing : public me::view::ui::shenshouchongxing::fuyuanxingUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    struct StoneRow {
        std::string id, name;
        std::int32_t curNum = 0;
    };
    static std::shared_ptr<UIPanelPetRecoveryXing> getInstance();

    void fillPanel();
    void fillWith(std::vector<Pet> pets);
    void OnRecoverPetStarSuccCallBack(const Pet& pet);
    void selectPet(int index);
    void tickStone(int row);
    // The use button's rules in order; a passing use asks before it raises "useProtectedStone".
    void tapPlay();
    // The stone button: a pet of the third class below 16 stars opens the stone popup, whose
    // chosen stone is used like a ticked one.
    void tapStone();

    const Pet& shownPet() const { return pet_; }
    const std::vector<StoneRow>& stoneRows() const { return rows_; }
    int selcetIndex() const { return selcetIndex_; }

    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    void registListeners() override;
    void distroyListeners() override;
    void afterHide() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void intSelcetList();
    void clearPanel();
    void showStars();
    void afterRecoverEffect();
    void showList(std::vector<Pet> pets);

    Pet pet_;
    std::vector<Pet> dragonArr_;
    std::vector<StoneRow> rows_;
    int selcetIndex_ = -1;
    std::shared_ptr<me::module::map::pet::DragonMove> figure_;
};

}  // namespace me::view::panel::map::chongxing
