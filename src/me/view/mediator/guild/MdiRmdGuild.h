#pragma once
// The recommended guilds' mediator: shows and fills the panel, refills it after a
// recommendation, marks the applied row, and turns the panel's taps into "CmdRmdGuild" requests
// (a row's request carries the row's guild).

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guild {
class UIRmdGuild;
}

namespace me::view::mediator::guild {

class MdiRmdGuild : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiRmdGuild";

    explicit MdiRmdGuild(std::shared_ptr<panel::guild::UIRmdGuild> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guild::UIRmdGuild> panel_;
};

}  // namespace me::view::mediator::guild
