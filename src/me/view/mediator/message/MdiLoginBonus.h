#pragma once
// The login bonus's mediator: fills and shows the window modally on the panel layer, passes the
// answer of each claim, and hides it (then a pending building guide shows).

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::message {
class UILoginBonus;
}

namespace me::view::mediator::message {

class MdiLoginBonus : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiLoginBonus";

    explicit MdiLoginBonus(std::shared_ptr<panel::message::UILoginBonus> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::message::UILoginBonus> panel_;
};

}  // namespace me::view::mediator::message
