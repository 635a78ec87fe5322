#pragma once
// The rename window's mediator: fills and shows it at every show, shows the refusal warnings and
// turns its taps into "CmdChangeUserName" requests. The command removes it at the hide.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map {
class UIPanelChangeUserName;
}

namespace me::view::mediator::map {

class MdiChangeUserName : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiChangeUserName";

    explicit MdiChangeUserName(std::shared_ptr<panel::map::UIPanelChangeUserName> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::map::UIPanelChangeUserName> panel_;
};

}  // namespace me::view::mediator::map
