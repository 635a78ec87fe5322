#pragma once
// The sell screen's mediator; while the screen is shown its holdings follow the player record.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/slipFight/SneakPanelMediator.h"
#include "me/view/panel/auction/UIPanelPlayerAuctionSettingItem.h"

namespace me::view::mediator::auction {

class MdiPlayerAuctionSettingItem
    : public slipFight::SneakPanelMediator<panel::auction::UIPanelPlayerAuctionSettingItem> {
  public:
    static constexpr const char* NAME = "PlayerAuctionSettingItemPanelMediator";

    explicit MdiPlayerAuctionSettingItem(
        std::shared_ptr<panel::auction::UIPanelPlayerAuctionSettingItem> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
};

}  // namespace me::view::mediator::auction
