#pragma once
// The territory-expansion panel: the guardian of one locked parcel (its figure, name, level and
// description), the guardian's elements and the elements that counter it, the player level the
// fight needs (red while the player is below it) and the reward for beating it. Filling it makes
// the parcel the one being fought for (BuildProxy::curExpansionShadow). The fight button stays
// enabled: the level and island tests belong to the shop command behind it.

#include <array>
#include <cstdint>
#include <memory>

#include "me/view/panel/expand/ExpandRewardCell.h"
#include "me/view/ui/lingdikuozhangUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
struct Model_Mapshado;
}
namespace me::module::map::pet {
class DragonMove;
}

namespace me::view::panel::expand {

class UIExpandMap : public me::view::ui::lingdikuozhangUI {
  public:
    static constexpr std::uint32_t kLevelMet = 0x673E1F, kLevelShort = 0xFF0000;
    static constexpr int kPoseSeconds = 5;

    static std::shared_ptr<UIExpandMap> getInstance();
    ~UIExpandMap() override;

    void fillPanel(const std::shared_ptr<me::model::vo::map::Model_Mapshado>& parcel);

    const std::shared_ptr<me::model::vo::map::Model_Mapshado>& parcel() const { return parcel_; }
    const std::shared_ptr<me::module::map::pet::DragonMove>& guardian() const { return dragonMv_; }
    int poseCount() const { return addNum_; }

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void guardianLoaded();
    void poseTick();
    void releaseGuardian();

    std::shared_ptr<me::model::vo::map::Model_Mapshado> parcel_;
    std::array<std::shared_ptr<osvan::core::components::Box>, 2> elementArr_, restraintArr_;
    std::shared_ptr<me::module::map::pet::DragonMove> dragonMv_;
    std::shared_ptr<ExpandRewardCell::Items> rewards_ = std::make_shared<ExpandRewardCell::Items>();
    int addNum_ = 0;
    std::shared_ptr<int> life_;
};

}  // namespace me::view::panel::expand
