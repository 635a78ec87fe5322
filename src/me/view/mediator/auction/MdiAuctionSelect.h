/*
 * Declares no state of its own: the panel pointer lives in the SneakPanelMediator base,
 * instantiated for this panel type, and only the name, the notification list and the handling
 * differ from its sibling mediators.
 */
#pragma once
// The auction choice screen's mediator.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/slipFight/SneakPanelMediator.h"
#include "me/view/panel/auction/UIPanelAuctionSelect.h"

namespace me::view::mediator::auction {

class MdiAuctionSelect : public slipFight::SneakPanelMediator<panel::auction::UIPanelAuctionSelect> {
  public:
    static constexpr const char* NAME = "AuctionSelectPanelMediator";

    explicit MdiAuctionSelect(std::shared_ptr<panel::auction::UIPanelAuctionSelect> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
};

}  // namespace me::view::mediator::auction
