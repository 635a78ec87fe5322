#pragma once
// The player auction's mediator: replies reach the screen only while it is shown.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/slipFight/SneakPanelMediator.h"
#include "me/view/panel/auction/UIPanelPlayerAuction.h"

namespace me::view::mediator::auction {

class MdiPlayerAuction : public slipFight::SneakPanelMediator<panel::auction::UIPanelPlayerAuction> {
  public:
    static constexpr const char* NAME = "PlayerAuctionPanelMediator";

    explicit MdiPlayerAuction(std::shared_ptr<panel::auction::UIPanelPlayerAuction> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
};

}  // namespace me::view::mediator::auction
