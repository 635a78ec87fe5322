#pragma once
// The notification "AmbrelNoviceCommand" by its type: show registers the mediator over the one
// panel, hide removes it, close and cancel hide; open and renew ask the hosting page for the
// membership page (nothing without one); pull closes the panel first and then claims the gift
// with the platform keys the login keeps, as texts. A fresh instance runs each notification.

#include "platform/mvc/Command.h"

namespace me::controller::command::task {

class CmdAmbrelNovice : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::task
