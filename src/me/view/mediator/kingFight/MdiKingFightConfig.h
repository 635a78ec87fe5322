#pragma once
// The king team configuration's mediator: its confirmation and slot taps, the picker's slots and a fed pet.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::kingFight {
class UIPanelKingFightConfig;
}

namespace me::view::mediator::kingFight {

class MdiKingFightConfig : public MediatorBase {
  public:
    static constexpr const char* NAME = "KingFightConfigPanelMediator";

    explicit MdiKingFightConfig(std::shared_ptr<panel::kingFight::UIPanelKingFightConfig> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::kingFight::UIPanelKingFightConfig> panel_;
};

}  // namespace me::view::mediator::kingFight
