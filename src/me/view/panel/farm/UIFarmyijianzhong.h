#pragma once
// One-click planting: the crops of the island's best farm (the crop choice's order), one row
// each; selecting a row counts the idle farms whose level allows the crop and prices them
// together (red when the player's gold does not cover it). The plant button warns when no crop
// is selected, no farm takes it or the gold is short, and otherwise reports the farms, the crop
// and the total. The button stays disabled from that report until the server's reply (busy), so
// a second press cannot plant the same farms twice.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "me/view/ui/yijianzhongzhiUI.h"

namespace me::model::vo::map {
class GameMapItem;
struct FarmPlant;
}  // namespace me::model::vo::map

namespace me::view::panel::farm {

class UIFarmyijianzhong : public me::view::ui::yijianzhongzhiUI {
  public:
    using Building = std::shared_ptr<me::model::vo::map::GameMapItem>;
    using Buildings = std::vector<Building>;
    using Crop = std::shared_ptr<me::model::vo::map::FarmPlant>;

    static constexpr std::uint32_t kCovered = 0xffffff, kShort = 0xff0000;

    static std::shared_ptr<UIFarmyijianzhong> getInstance();

    // Resets the selection and fills the rows for the farms of the current map.
    void fillPanel();
    // The row's selection (the list's select handler).
    void select(int index);
    // The plant button's checks and report.
    void pressPlant();
    void setBusy(bool busy);
    bool busy() const { return busy_; }

    const Buildings& mapItemArr() const { return mapItemArr_; }
    const Buildings& canPlant() const { return canPlantArr_; }
    const Crop& selectedCrop() const { return seclectData_; }
    const std::vector<Crop>& rows() const { return rows_; }
    std::int64_t needGoldNum() const { return needGoldNum_; }
    bool goldIsGou() const { return goldIsGou_; }

    // Set by the mediator: the plant report (farms, crop, total) and the close button.
    std::function<void(const Buildings&, const Crop&, std::int64_t)> onPlant;
    std::function<void()> onClose;

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void renderRow(osvan::core::components::Box& cell, int index);

    Buildings mapItemArr_;
    Buildings canPlantArr_;
    Crop seclectData_;
    int seclectNum_ = -1;
    int oldseclectNum_ = -1;
    std::int64_t needGoldNum_ = 0;
    bool goldIsGou_ = false;
    bool busy_ = false;
    std::vector<Crop> rows_;
};

}  // namespace me::view::panel::farm
