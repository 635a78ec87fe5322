#pragma once
// The herb garden's crop choice: the crops that the planter's levels 0 up to the current one
// unlock, flowers (item type 22) and herbs (23) on two tabs, in id order. An unlock id that names
// no item (or no crop row) is left out. A tap on a crop's plant button hands its row to the
// callback and closes the choice.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/zhongzhiyuanzhongzhiUI.h"

namespace me::model::vo {
class StoneVo;
struct ZhongzhiZuwuData;
}  // namespace me::model::vo
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::plantation {

class UIPlantationzhongzhi : public me::view::ui::zhongzhiyuanzhongzhiUI {
  public:
    using Crop = std::shared_ptr<me::model::vo::ZhongzhiZuwuData>;
    using Item = std::shared_ptr<me::model::vo::StoneVo>;
    using Callback = std::function<void(const Crop&)>;

    static std::shared_ptr<UIPlantationzhongzhi> getInstance();

    // The price on a plant button: whole ten-thousands as "2万", anything else in digits.
    static std::string priceText(std::int32_t gold);
    // The unlocked crops of the planter's level, split by tab (1 flowers, 2 herbs).
    static std::vector<Item> unlockedCrops(std::int32_t level, std::int32_t tab);

    void showListChoise(Callback callback);
    void selctNum(std::int32_t tab);
    std::int32_t tab() const { return tab_; }
    const std::vector<Item>& shownCrops() const { return tab_ == 2 ? herbs_ : flowers_; }
    // A tap on the plant button of the crop at that list position.
    void choose(std::int32_t position);

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void listRender(osvan::core::components::Box& cell, std::int32_t position);
    void onMenu(platform::events::MouseEvent& e);

    Callback callback_;
    std::vector<Item> flowers_, herbs_;
    std::int32_t tab_ = 1;
};

}  // namespace me::view::panel::plantation
