#pragma once
// Guild donation ("GuildDonateCommand"): show and hide, the donation (refused on the client for a
// resource the player lacks; the cost and the contribution change only after the server agreed),
// the refresh, the store and the speed-up with a stone (one stone leaves after the server agreed).

#include <string>

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/guildBattle/MdiGuildDonate.h"
#include "me/view/panel/guildBattle/UIPanelGuildDonate.h"

namespace me::model::vo::map {
class Model_Gameitem;
}

namespace me::controller::command::guildBattle {

class CmdGuildDonate : public slipFight::SneakPanelCommand<me::view::mediator::guildBattle::MdiGuildDonate,
                                                           me::view::panel::guildBattle::UIPanelGuildDonate> {
  public:
    static constexpr const char* kNoGold = "您没有足够的金币，无法捐献";
    static constexpr const char* kNoCash = "您没有足够的钻石，无法捐献";
    static constexpr const char* kNoFood = "您没有足够的食物，无法捐献";
    static constexpr const char* kAskSpeedUp = "是否使用道具加速捐献冷却时间?";
    static constexpr const char* kAskBuy = "道具不足，是否购买?";

    void execute(const platform::mvc::Notification& note) override;
    // The toast that refuses the donation of the item, or empty when the player can pay it.
    static std::string refusal(const me::model::vo::map::Model_Gameitem& item);

  private:
    void donate(const platform::data::Value& body);
    void useItem();
};

}  // namespace me::controller::command::guildBattle
