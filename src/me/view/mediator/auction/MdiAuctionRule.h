/*
 * Ties one panel type to the shared SneakPanelMediator base, from which the panel pointer and the
 * show, hide and logging helpers are inherited; the class itself adds a name, a notification list
 * and the handling.
 */
#pragma once
// The auction rules' mediator.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/slipFight/SneakPanelMediator.h"
#include "me/view/panel/auction/UIPanelAuctionRule.h"

namespace me::view::mediator::auction {

class MdiAuctionRule : public slipFight::SneakPanelMediator<panel::auction::UIPanelAuctionRule> {
  public:
    static constexpr const char* NAME = "AuctionRulePanelMediator";

    explicit MdiAuctionRule(std::shared_ptr<panel::auction::UIPanelAuctionRule> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
};

}  // namespace me::view::mediator::auction
