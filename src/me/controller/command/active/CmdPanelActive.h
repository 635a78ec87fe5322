#pragma once
// Every request of the activity centre ("PanelActiveCommand"): show and hide (registering and
// removing the mediator), close, the hand-overs to the lottery windows (the centre hides first),
// and the page actions: an activity gift item bought through 8807, a gift code redeemed (6714), a
// rebate tier claimed (6716, 6721) and a restore stone exchanged (6735). Nothing changes before
// the server accepts; the items are stored on acceptance and the fly-in and popups only show them.

#include <string>

#include "platform/data/Value.h"
#include "platform/mvc/Command.h"

namespace me::model::vo {
struct RechargeRewardContentVo;
}

namespace me::controller::command::active {

class CmdPanelActive : public platform::mvc::Command {
  public:
    static constexpr const char* kOnceOnly = "此物品每个用户限购一次！";
    static constexpr const char* kBought = "恭喜您购买成功！";
    static constexpr const char* kStored = "物品已收入，请注意查收！";
    static constexpr const char* kNoCode = "请输入激活码获得礼包！";
    static constexpr const char* kCodeHint = "请输入激活码";
    static constexpr const char* kClaimedBefore = "已经领取过了奖励，无法重复领取";
    static constexpr const char* kRebateClaimed = "恭喜您成功领取充值奖励物品，请注意查收！";
    static constexpr const char* kExchanged = "恭喜您成功兑换";
    static constexpr const char* kDiamonds = "钻石！";
    static constexpr const char* kExchangeDone = "succeed!";

    void execute(const platform::mvc::Notification& note) override;

    // The activity id of a once-per-player catalog item (its properties' isActive, as text); empty
    // for any other item.
    static std::string activeIdOf(const platform::data::Value& properties);
    // Whether a list of ids holds that one, compared as text.
    static bool holds(const platform::data::Value& list, const std::string& id);
    // Stores the contents of each catalog item of a tier (ids the catalog lacks are skipped).
    static void creditTier(const me::model::vo::RechargeRewardContentVo& tier);

  private:
    void buyItem(const std::string& id);
    void redeemCode(const platform::data::Value& code);
    void claimCumulative(std::int32_t tier);
    void claimDaily(const platform::data::Value& tier);
    void exchangeStone(const platform::data::Value& row, const platform::data::Value& body);
    void handOver(const char* name, const char* type, platform::data::Value body);
};

}  // namespace me::controller::command::active
