#pragma once
// The donation panel's mediator ("GuildDonateMediator"): shows it, passes a refreshed state on to it
// and turns its taps into "GuildDonateCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guildBattle {
class UIPanelGuildDonate;
}

namespace me::view::mediator::guildBattle {

class MdiGuildDonate : public MediatorBase {
  public:
    static constexpr const char* NAME = "GuildDonateMediator";

    explicit MdiGuildDonate(std::shared_ptr<panel::guildBattle::UIPanelGuildDonate> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guildBattle::UIPanelGuildDonate> panel_;
};

}  // namespace me::view::mediator::guildBattle
