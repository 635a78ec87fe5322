#pragma once
// The sell screen: gold, food or diamonds in one of five configured amounts, or pet eggs from the
// warehouse up to the number held, for a start price and a yuanbao commission. The checks run in
// their order before ok_btn is raised; boxes without an amount cannot be chosen, so nothing of 0
// is ever offered. The holdings follow every change of the player record while shown.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/PetVo.h"
#include "me/view/ui/paimai/shangchuanpaipinUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::auction {

class UIPanelPlayerAuctionSettingItem : public me::view::ui::paimai::shangchuanpaipinUI {
  public:
    using Egg = std::shared_ptr<me::model::vo::PetVo>;
    enum Kind { NoKind = -1, Gold = 0, Food = 1, Cash = 2, Eggs = 3 };
    static constexpr int kBoxes = 5;
    static constexpr std::int32_t kTopPrice = 99999;
    static constexpr const char* kShort = "选择的拍卖物品的余额不足，请选择合适的数量进行拍卖！";
    static constexpr const char* kNoEgg = "上传物品不能是空，请确定上传物品";
    static constexpr const char* kFewEggs = "选择的兽蛋数量不足，请选择合适的数量进行拍卖！";
    static constexpr const char* kNoAmount = "请选择拍卖数量";

    static std::shared_ptr<UIPanelPlayerAuctionSettingItem> getInstance();

    // The whole, positive amounts of a configured list, at most five.
    static std::vector<std::int64_t> amountsOf(const std::string& list);
    // The box labels of a kind's amounts (0 where a box has none).
    static std::vector<std::string> labelsOf(const std::vector<std::int64_t>& amounts);
    // The goods id sent for kinds 0 to 2.
    static const char* goodsIdOf(int kind);
    // The warning of the first check before the commission that fails, "" when it passes.
    static std::string checkGoods(int kind, std::int64_t amount, double held, const Egg& egg,
                                  std::int32_t count);

    void initialize() override;
    void initPanel();
    void initUserAccountInfo();
    void chooseKind(int kind);
    void chooseAmount(int index);
    void openEggPicker();
    void takeEgg(const Egg& egg);
    void pressOk();

    int kind() const { return kind_; }
    int amountIndex() const { return amountIndex_; }
    const Egg& egg() const { return egg_; }

    void afterShow() override { setAlpha(1); }
    void beforeHide() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void markTabs();
    void markAmounts();
    const std::vector<std::int64_t>& amounts() const;

    int kind_ = NoKind;
    int amountIndex_ = -1;
    Egg egg_;
    std::vector<std::int64_t> lists_[3];
};

}  // namespace me::view::panel::auction
