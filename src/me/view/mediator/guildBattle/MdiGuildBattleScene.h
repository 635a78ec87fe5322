#pragma once
// The guild battle map's mediator: shows the map on its first page, fills it from the main
// information while it shows, and turns its taps into "GuildBattleSceneCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guildBattle {
class UIPanelNewGuildBattleScene;
}

namespace me::view::mediator::guildBattle {

class MdiGuildBattleScene : public MediatorBase {
  public:
    static constexpr const char* NAME = "GuildBattleSceneMediator";

    explicit MdiGuildBattleScene(std::shared_ptr<panel::guildBattle::UIPanelNewGuildBattleScene> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guildBattle::UIPanelNewGuildBattleScene> panel_;
};

}  // namespace me::view::mediator::guildBattle
