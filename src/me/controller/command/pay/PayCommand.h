#pragma once
// "PayCommand": turns a shortfall of the affordability test into its prompt (gold, diamonds and
// food offer the shop mall's treasure shelf of that resource, yuanbao the recharge, honour only a
// warning), and gates every recharge button: the guest test build and a channel that the global
// parameters close get a toast, the rest the recharge panel.

#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::pay {

class PayCommand : public platform::mvc::Command {
  public:
    static constexpr const char* kGoldQuery = "没有足够的金币,要取得更多的金币吗?";
    static constexpr const char* kCashQuery = "没有足够的钻石,要取得更多的钻石吗?";
    static constexpr const char* kFoodQuery = "没有足够的食物,要取得更多的食物吗?";
    static constexpr const char* kYuanbaoQuery = "没有足够的元宝,要取得更多的元宝吗?";
    static constexpr const char* kHonourWarning = "没有足够的荣誉值";
    static constexpr const char* kGuestClosed = "充值功能暂未开放，敬请期待";
    static constexpr const char* kChannelClosed = "充值功能暂未开放,请稍后再试";

    void execute(const platform::mvc::Notification& note) override;

    // The recharge gate: a refusal toast, or the recharge panel's show request.
    static void callPay();

    // The resource letter of the prompt raised last ("g", "c" or "f").
    std::string resTypeCost;

  private:
    void askFor(const char* letter, const char* question);
};

}  // namespace me::controller::command::pay
