#pragma once
// The head-icon window's mediator: fills and shows it at every show, hides it, and turns its OK
// into the "CmdChangeHeadIcon" confirmation. The command removes it at the hide.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map {
class UIPanelChangeHeadIcon;
}

namespace me::view::mediator::map {

class MdiChangeHeadIcon : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiChangeHeadIcon";

    explicit MdiChangeHeadIcon(std::shared_ptr<panel::map::UIPanelChangeHeadIcon> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::map::UIPanelChangeHeadIcon> panel_;
};

}  // namespace me::view::mediator::map
