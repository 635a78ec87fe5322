#pragma once
// The sneak raid hub's mediator: shows and hides the hub and turns its taps into the hub
// command's types.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/slipFight/SneakPanelMediator.h"
#include "me/view/panel/sneakFight/UIPanelInteractFightType.h"

namespace me::view::mediator::slipFight {

class MdiInteractFightType : public SneakPanelMediator<panel::sneakFight::UIPanelInteractFightType> {
  public:
    static constexpr const char* NAME = "SlipFightTypePanelMediator";

    explicit MdiInteractFightType(std::shared_ptr<panel::sneakFight::UIPanelInteractFightType> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
};

}  // namespace me::view::mediator::slipFight
