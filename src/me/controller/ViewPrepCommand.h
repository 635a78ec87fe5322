#pragma once
// Creates the application mediator over the main object and registers it.

#include "platform/mvc/Command.h"

namespace me::controller {

class ViewPrepCommand : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller
