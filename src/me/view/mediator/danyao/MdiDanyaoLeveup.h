#pragma once
// The alchemist level-up popup's mediator: its hide is heard and needs nothing; the popup shows and
// hides itself.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::danyao {
class UIDanyaoLeveup;
}

namespace me::view::mediator::danyao {

class MdiDanyaoLeveup : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiDanyaoLeveup";

    explicit MdiDanyaoLeveup(std::shared_ptr<panel::danyao::UIDanyaoLeveup> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
};

}  // namespace me::view::mediator::danyao
