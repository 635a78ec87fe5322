#pragma once
// Registers every proxy and command of the four tables, in their order.

#include "platform/mvc/Command.h"

namespace me::controller {

class ModelPrepCommand : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller
