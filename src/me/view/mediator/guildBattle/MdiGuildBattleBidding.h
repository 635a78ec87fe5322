#pragma once
// The town bidding's mediator: opens the screen on the town and guild of the request and turns its
// close and bid into "GuildBattleBiddingCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guildBattle {
class UIPanelGuildBattleBidding;
}

namespace me::view::mediator::guildBattle {

class MdiGuildBattleBidding : public MediatorBase {
  public:
    static constexpr const char* NAME = "GuildBattleBiddingMediator";

    explicit MdiGuildBattleBidding(std::shared_ptr<panel::guildBattle::UIPanelGuildBattleBidding> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guildBattle::UIPanelGuildBattleBidding> panel_;
};

}  // namespace me::view::mediator::guildBattle
