#pragma once
// Every request about one-click planting ("CmdFarmyijianzhongzhi"): show (registers the panel's
// mediator), hide (removes it), and planting one crop on the farms the panel chose.
//
// Planting waits for the server: only a reply of "succeed!" makes the farms grow the crop (each
// with its gold fly, so the price is taken once per farm), refills the panel and tells how many
// farms were planted. A farm no longer idle by then takes nothing. Any other reply or a failed
// call leaves the farms as they were and gives the panel its button back. A fresh instance runs
// each notification.

#include "platform/mvc/Command.h"

namespace me::controller::command::farm {

class CmdFarmyijianzhongzhi : public platform::mvc::Command {
  public:
    static constexpr const char* kSucceed = "succeed!";

    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::farm
