#pragma once
// The guild tree's mediator ("GuildPlantMediator"): shows it, passes a refreshed state on to it and
// turns its taps and its watering's end into "GuildPlantCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guildBattle {
class UIPanelGuildPlant;
}

namespace me::view::mediator::guildBattle {

class MdiGuildPlant : public MediatorBase {
  public:
    static constexpr const char* NAME = "GuildPlantMediator";

    explicit MdiGuildPlant(std::shared_ptr<panel::guildBattle::UIPanelGuildPlant> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guildBattle::UIPanelGuildPlant> panel_;
};

}  // namespace me::view::mediator::guildBattle
