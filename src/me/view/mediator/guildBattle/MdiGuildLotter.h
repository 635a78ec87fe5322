#pragma once
// The guild lottery's mediator ("GuildLotterMediator"): shows it, passes a pool on while it shows
// and turns its callbacks into "GuildLotterCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guildBattle {
class UIPanelGuildLotter;
}

namespace me::view::mediator::guildBattle {

class MdiGuildLotter : public MediatorBase {
  public:
    static constexpr const char* NAME = "GuildLotterMediator";

    explicit MdiGuildLotter(std::shared_ptr<panel::guildBattle::UIPanelGuildLotter> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guildBattle::UIPanelGuildLotter> panel_;
};

}  // namespace me::view::mediator::guildBattle
