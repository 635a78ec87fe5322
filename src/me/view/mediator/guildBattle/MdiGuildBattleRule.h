#pragma once
// The guild battle rules popup's mediator: shows it on its first tab and sends its close.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guildBattle {
class UIPanelGuildBattleRule;
}

namespace me::view::mediator::guildBattle {

class MdiGuildBattleRule : public MediatorBase {
  public:
    static constexpr const char* NAME = "GuildBattleRuleMediator";

    explicit MdiGuildBattleRule(std::shared_ptr<panel::guildBattle::UIPanelGuildBattleRule> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guildBattle::UIPanelGuildBattleRule> panel_;
};

}  // namespace me::view::mediator::guildBattle
