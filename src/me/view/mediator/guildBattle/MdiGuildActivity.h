#pragma once
// The guild activity menu's mediator ("GuildActivityMediator"): shows and hides the menu and turns
// its taps into "GuildActivityCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guildBattle {
class UIPanelGuildActivity;
}

namespace me::view::mediator::guildBattle {

class MdiGuildActivity : public MediatorBase {
  public:
    static constexpr const char* NAME = "GuildActivityMediator";

    explicit MdiGuildActivity(std::shared_ptr<panel::guildBattle::UIPanelGuildActivity> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guildBattle::UIPanelGuildActivity> panel_;
};

}  // namespace me::view::mediator::guildBattle
