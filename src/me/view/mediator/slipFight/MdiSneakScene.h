#pragma once
// The sneak target list's mediator: shows it filled, hides it, and while it is shown passes the
// main information, the paid change and the bought sneak on to it.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/slipFight/SneakPanelMediator.h"
#include "me/view/panel/sneakFight/UIPanelSneakScene.h"

namespace me::view::mediator::slipFight {

class MdiSneakScene : public SneakPanelMediator<panel::sneakFight::UIPanelSneakScene> {
  public:
    static constexpr const char* NAME = "SneakIntoOtherPlayerScenePanelMediator";

    explicit MdiSneakScene(std::shared_ptr<panel::sneakFight::UIPanelSneakScene> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
};

}  // namespace me::view::mediator::slipFight
