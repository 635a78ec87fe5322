#pragma once
// The pack buy dialog of the gift and limit shops: the pack's contents (or its description when it holds
// fewer than two), its price (discounted by the pack's own rate), how many are left by the shop's own count,
// and its own currency test: a short balance closes it with a tip and reports nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/panel/dialogs/BuyDialogReport.h"
#include "me/view/ui/recharPayUI.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::dialogs {

class UIRecharPayItemAlert : public me::view::ui::recharPayUI, public BuyDialogReport {
  public:
    static std::shared_ptr<UIRecharPayItemAlert> getInstance();

    static constexpr const char* LimitShop = "LimitShop";
    static constexpr const char* GiftShop = "GiftShop";
    void fillPanel(const Item& item, const std::string& buyType);
    // ceil(price x disNum / 10) when the pack is discounted, else the price.
    static std::int32_t priceOf(const me::model::vo::map::Model_Gameitem& item);
    std::int32_t price() const { return price_; }
    // The buttons by name (the tap handler's work, for scripts and tests).
    void press(const std::string& button);

    void afterShow() override { setAlpha(1); }
    void afterHide() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    std::string buyType_;
    std::int32_t price_ = 0;
};

}  // namespace me::view::panel::dialogs
