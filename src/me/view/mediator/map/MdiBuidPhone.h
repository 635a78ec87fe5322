#pragma once
// The phone-binding window's mediator: fills and shows it at every show, refills it after a
// binding or unbinding, and turns its taps into "BindPhoneCommand" requests. The command removes
// it at the hide.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map {
class UIBindUserPhone;
}

namespace me::view::mediator::map {

class MdiBuidPhone : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiBuidPhone";

    explicit MdiBuidPhone(std::shared_ptr<panel::map::UIBindUserPhone> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::map::UIBindUserPhone> panel_;
};

}  // namespace me::view::mediator::map
