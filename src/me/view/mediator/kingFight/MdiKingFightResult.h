#pragma once
// The results list's mediator: its requests and replays, and the replies while the list is shown.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::kingFight {
class UIPanelKingFightResult;
}

namespace me::view::mediator::kingFight {

class MdiKingFightResult : public MediatorBase {
  public:
    static constexpr const char* NAME = "KingFightResultPanelMediator";

    explicit MdiKingFightResult(std::shared_ptr<panel::kingFight::UIPanelKingFightResult> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::kingFight::UIPanelKingFightResult> panel_;
};

}  // namespace me::view::mediator::kingFight
