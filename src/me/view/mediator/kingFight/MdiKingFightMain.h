#pragma once
// The king tournament main screen's mediator: its callbacks as the command's types, its show and the main
// information.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::kingFight {
class UIPanelNewKingFightMain;
}

namespace me::view::mediator::kingFight {

class MdiKingFightMain : public MediatorBase {
  public:
    static constexpr const char* NAME = "KingFightMainPanelMediator";

    explicit MdiKingFightMain(std::shared_ptr<panel::kingFight::UIPanelNewKingFightMain> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::kingFight::UIPanelNewKingFightMain> panel_;
};

}  // namespace me::view::mediator::kingFight
