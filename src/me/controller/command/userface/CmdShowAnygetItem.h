#pragma once
// The items-obtained popup ("CmdShowanyGetItem"): show registers the mediator and hands it the
// catalog items received; hide hides the popup and removes it.

#include "platform/mvc/Command.h"

namespace me::controller::command::userface {

class CmdShowAnygetItem : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::userface
