#pragma once
// The limit shop's mediator: fills the window as it is shown, modal on the panel layer, hides it,
// redraws its list after a purchase, and turns its close button and buy answers into requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::giftshop {
class UILimitShopWindown;
}

namespace me::view::mediator::giftshop {

class MediLimitShop : public MediatorBase {
  public:
    static constexpr const char* NAME = "MediLimitShop";

    explicit MediLimitShop(std::shared_ptr<panel::giftshop::UILimitShopWindown> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::giftshop::UILimitShopWindown> panel_;
};

}  // namespace me::view::mediator::giftshop
