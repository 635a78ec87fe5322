#pragma once
// The stamina shop's mediator: fills and shows the shop, hides it, and turns its buy and close
// taps into the shop command's types.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fight::arenas {
class UIStrengthShop;
}

namespace me::view::mediator::fight {

class MdiStrengthShop : public MediatorBase {
  public:
    static constexpr const char* NAME = "StrengthShopMediator";

    explicit MdiStrengthShop(std::shared_ptr<panel::fight::arenas::UIStrengthShop> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::fight::arenas::UIStrengthShop> panel_;
};

}  // namespace me::view::mediator::fight
