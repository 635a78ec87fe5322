#pragma once
// The stamina purchase's mediator: fills and shows the panel, hides it, shows the next offer after
// a purchase, and turns its buy and close taps into the purchase command's types.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fight::arenas {
class UIPanelBuyPower;
}

namespace me::view::mediator::fight {

class MdiFightBuyPower : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiFightBuyPower";

    explicit MdiFightBuyPower(std::shared_ptr<panel::fight::arenas::UIPanelBuyPower> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::fight::arenas::UIPanelBuyPower> panel_;
};

}  // namespace me::view::mediator::fight
