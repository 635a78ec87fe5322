#pragma once
// The furnace upgrade popup ("ConstDanluLeveup"): show registers the mediator over the popup and
// passes [new building record] on, removing it again when the popup did not show; hide passes the
// hide on and removes the mediator.

#include "platform/mvc/Command.h"

namespace me::controller::command::danyao {

class CmdDanluLeveup : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::danyao
