#pragma once
// Every request about the prize viewer ("PanelActionItemViewCommand"): show with a buildreward row
// id, hide, and close (which becomes the hide). A fresh instance runs each notification.

#include "platform/mvc/Command.h"

namespace me::controller::command::huodong {

class CmdActionItemView : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::huodong
