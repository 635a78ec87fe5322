#pragma once
// The guild rename's mediator: shows the panel with the placeholder, empties the input on a taken
// name, and turns its taps into "CmdEditGuildName" requests. The command removes it at the hide.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guild {
class UIEditGuildName;
}

namespace me::view::mediator::guild {

class MdiEditGuildName : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiEditGuildName";

    explicit MdiEditGuildName(std::shared_ptr<panel::guild::UIEditGuildName> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guild::UIEditGuildName> panel_;
};

}  // namespace me::view::mediator::guild
