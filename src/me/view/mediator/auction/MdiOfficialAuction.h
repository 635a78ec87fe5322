#pragma once
// The official auction's mediator: a reply reaches the panel only while it is shown.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/slipFight/SneakPanelMediator.h"
#include "me/view/panel/auction/UIPanelOfficialAuction.h"

namespace me::view::mediator::auction {

class MdiOfficialAuction : public slipFight::SneakPanelMediator<panel::auction::UIPanelOfficialAuction> {
  public:
    static constexpr const char* NAME = "OfficialAuctionPanelMediator";

    explicit MdiOfficialAuction(std::shared_ptr<panel::auction::UIPanelOfficialAuction> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
};

}  // namespace me::view::mediator::auction
