#pragma once
// The star-up screen: the pets of level 15 and more (level, then stars, highest first), the chosen
// pet with its stars, totals, the gain of the next star, the success rate, the cost or "已满级",
// the star experience "a/b" with its bar, the next highest star with the attempts made and needed
// "（a/b）", and the assistant slot. The strengthen button applies the rules, runs the 0.7 s
// experience animation and then raises "ok_btn"; it stays disabled until a reply (or a refusal)
// shows the star state again. A threshold or an experience step of 0 divides nothing: the bar and
// the count show 0 (logged).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/shenshouchongxing/chongxing2UI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
class PetVo;
}
namespace me::module::map::pet {
class DragonMove;
}
namespace platform::tween {
class Tween;
}

namespace me::view::panel::map::chongxing {

class UIPanelPetStrengthen : public me::view::ui::shenshouchongxing::chongxing2UI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    static std::shared_ptr<UIPanelPetStrengthen> getInstance();

    // The star-up list order: level, then current stars, highest first.
    static std::vector<Pet> sortedForStarUp(std::vector<Pet> pets);
    // The island's pets of level 15 or more in that order.
    static std::vector<Pet> islandStarUpPets();
    // "（1.5/5）": attempts made and needed, both in their shortest decimal form; 0 for a step of 0.
    static std::string countText(std::int32_t exp, std::int32_t threshold, std::int32_t step);

    void fillPanel();
    // A filter result in place of the default list.
    void fillWith(std::vector<Pet> pets);
    void OnStrengthPetCallBack(bool won = false, const Pet& pet = nullptr, std::int32_t expAfter = 0,
                               std::int32_t expToAnimate = 0, const Pet& assistant = nullptr,
                               std::int32_t jump = 0);
    void refreshExp();
    void userInfoChangCallBack();
    void refreshStrengthenBtn();
    double tweenNum() const { return tweenNum_; }
    void setTweenNum(double v);

    const Pet& shownPet() const { return pet_; }
    const std::vector<Pet>& listed() const { return dragonArr_; }
    std::int32_t costType() const { return costType_; }
    void selectPet(int index);

    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    void registListeners() override;
    void distroyListeners() override;
    void afterHide() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void clearPanel();
    void showList(std::vector<Pet> pets);
    void initPetStrengthenInfo();
    void refreshMsgShow();
    void stopTween();
    void tapStrengthen();
    void tapOpen();
    void afterReply();
    void afterStarEffect();
    // Over the star just gained (stars 1 to 8 on the upper row).
    void placeStarEffect();
    void showExp(std::int32_t value);

    std::int32_t onceCostGem_ = 0, failExp_ = 0, totalExp_ = 0, maxExp_ = 0, oldExp_ = 0, addExp_ = 0;
    double tweenNum_ = 0;
    std::shared_ptr<platform::tween::Tween> tween_;
    std::int32_t expStar_ = 0, costType_ = -1;
    Pet pet_;
    std::vector<Pet> dragonArr_;
    std::int32_t lastStarNUM_ = 0, lastMaxStarNum_ = 0, sucStarNUM_ = 0;
    std::shared_ptr<me::module::map::pet::DragonMove> figure_;
};

}  // namespace me::view::panel::map::chongxing
