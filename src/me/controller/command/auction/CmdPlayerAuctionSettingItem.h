#pragma once
// Every request of the sell screen ("PlayerAuctionSettingItemCommand"): show, hide, and close back
// to the player auction; the shop and the top-up above it; a listing put up (7602), after which the
// commission and the goods come off the player's holdings once, and the success popup leads back.

#include <string>

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/auction/MdiPlayerAuctionSettingItem.h"

namespace me::controller::command::auction {

class CmdPlayerAuctionSettingItem
    : public slipFight::SneakPanelCommand<me::view::mediator::auction::MdiPlayerAuctionSettingItem,
                                          me::view::panel::auction::UIPanelPlayerAuctionSettingItem> {
  public:
    static constexpr const char* kDone =
        "上传拍卖物品成功！您可以在玩家拍卖的 [我的拍卖] 一栏进行查看该物品的竞价信息";

    void execute(const platform::mvc::Notification& note) override;

    // The resource letter of a goods id ("1" g, "3" f, "2" c), "" for any other.
    static std::string letterOf(const std::string& goodsId);

  private:
    void putUp(const platform::data::Value& body);
};

}  // namespace me::controller::command::auction
