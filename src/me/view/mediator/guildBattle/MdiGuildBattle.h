#pragma once
// The guild battle entry's mediator: shows the screen with the cached membership and guild, refills
// it from each main information while it shows, counts an opened box, and turns its taps into
// "GuildBattleCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guildBattle {
class UIPanelNewGuildBattle;
}

namespace me::view::mediator::guildBattle {

class MdiGuildBattle : public MediatorBase {
  public:
    static constexpr const char* NAME = "GuildBattleMediator";

    explicit MdiGuildBattle(std::shared_ptr<panel::guildBattle::UIPanelNewGuildBattle> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guildBattle::UIPanelNewGuildBattle> panel_;
};

}  // namespace me::view::mediator::guildBattle
