#pragma once
// The contests hub's mediator: shows the hub modal on the panel layer and fills it, hides it, and
// turns its buttons into the contests' show requests. A contest button also asks the hub's hide
// request, so the mediator goes with the hub.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::active {
class UIHuodong;
}

namespace me::view::mediator::active {

class MdiHuodong : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiHuodong";

    explicit MdiHuodong(std::shared_ptr<panel::active::UIHuodong> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::active::UIHuodong> panel_;
};

}  // namespace me::view::mediator::active
