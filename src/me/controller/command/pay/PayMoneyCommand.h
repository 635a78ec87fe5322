#pragma once
// "PayMoneyCommand": opens and closes the recharge panel, and pays a tapped amount through the
// channel SDK; a reported success starts the balance synchronisation.

#include "platform/mvc/Command.h"

namespace me::controller::command::pay {

class PayMoneyCommand : public platform::mvc::Command {
  public:
    static constexpr const char* kSyncText =
        "充值验证中，元宝到账会有短时间延迟，正在同步您的余额，请稍等......";
    static constexpr int kSyncSeconds = 20;

    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::pay
