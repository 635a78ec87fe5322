#pragma once
// The sneak rules' mediator.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/slipFight/SneakPanelMediator.h"
#include "me/view/panel/sneakFight/UIPanelSneakRule.h"

namespace me::view::mediator::slipFight {

class MdiSneakRule : public SneakPanelMediator<panel::sneakFight::UIPanelSneakRule> {
  public:
    static constexpr const char* NAME = "SneakIntoOtherPlayerRulePanelMediator";

    explicit MdiSneakRule(std::shared_ptr<panel::sneakFight::UIPanelSneakRule> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
};

}  // namespace me::view::mediator::slipFight
