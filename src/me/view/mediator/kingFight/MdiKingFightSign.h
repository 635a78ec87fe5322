#pragma once
// The sign-up screen's mediator: its callbacks as the command's types, the reply, the team and the ranking.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::kingFight {
class UIPanelKingFightSign;
}

namespace me::view::mediator::kingFight {

class MdiKingFightSign : public MediatorBase {
  public:
    static constexpr const char* NAME = "KingFightSignPanelMediator";

    explicit MdiKingFightSign(std::shared_ptr<panel::kingFight::UIPanelKingFightSign> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::kingFight::UIPanelKingFightSign> panel_;
};

}  // namespace me::view::mediator::kingFight
