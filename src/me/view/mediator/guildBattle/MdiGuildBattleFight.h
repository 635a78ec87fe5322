#pragma once
// The duel list's mediator: opens it on a town, fills it from each reply while it shows, and turns
// its close, refresh and replay into "GuildBattleFightCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guildBattle {
class UIPanelGuildBattleFight;
}

namespace me::view::mediator::guildBattle {

class MdiGuildBattleFight : public MediatorBase {
  public:
    static constexpr const char* NAME = "GuildBattleFightMediator";

    explicit MdiGuildBattleFight(std::shared_ptr<panel::guildBattle::UIPanelGuildBattleFight> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guildBattle::UIPanelGuildBattleFight> panel_;
};

}  // namespace me::view::mediator::guildBattle
