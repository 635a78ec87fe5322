#pragma once
// The last battle record's mediator: shows the guild's record and turns its close and replay into
// "GuildFightHistoryCommand" requests (a replay with its duel).

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guildBattle {
class UIPanelGuildFightHistory;
}

namespace me::view::mediator::guildBattle {

class MdiGuildFightHistory : public MediatorBase {
  public:
    static constexpr const char* NAME = "GuildFightHistoryMediator";

    explicit MdiGuildFightHistory(std::shared_ptr<panel::guildBattle::UIPanelGuildFightHistory> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guildBattle::UIPanelGuildFightHistory> panel_;
};

}  // namespace me::view::mediator::guildBattle
