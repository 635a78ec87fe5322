#pragma once
// The founding screen's mediator: shows the panel with its defaults and price, keeps the found
// button in step with the player's gold while shown, empties the name when it is taken, and turns
// the panel's taps into "CmdFoundGuild" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guild {
class UIFoundGuild;
}

namespace me::view::mediator::guild {

class MdiFoundGuild : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiFoundGuild";

    explicit MdiFoundGuild(std::shared_ptr<panel::guild::UIFoundGuild> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guild::UIFoundGuild> panel_;
};

}  // namespace me::view::mediator::guild
