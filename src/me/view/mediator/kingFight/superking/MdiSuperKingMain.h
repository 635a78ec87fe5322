#pragma once
// The super king main screen's mediator: its callbacks as the command's types and the main reply.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::kingFight::superking {
class UIPanelNewSuperKingMain;
}

namespace me::view::mediator::kingFight::superking {

class MdiSuperKingMain : public MediatorBase {
  public:
    static constexpr const char* NAME = "SuperKingFightMainMediator";

    explicit MdiSuperKingMain(std::shared_ptr<panel::kingFight::superking::UIPanelNewSuperKingMain> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::kingFight::superking::UIPanelNewSuperKingMain> panel_;
};

}  // namespace me::view::mediator::kingFight::superking
