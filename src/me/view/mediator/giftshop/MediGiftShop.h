#pragma once
// The gift shop's mediator: fills the window as it is shown, modal on the panel layer, hides it,
// redraws its list after a purchase, and turns its close button and buy answers into requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::giftshop {
class UIGiftshopWindown;
}

namespace me::view::mediator::giftshop {

class MediGiftShop : public MediatorBase {
  public:
    static constexpr const char* NAME = "GiftShopMediator";

    explicit MediGiftShop(std::shared_ptr<panel::giftshop::UIGiftshopWindown> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::giftshop::UIGiftshopWindown> panel_;
};

}  // namespace me::view::mediator::giftshop
