#pragma once
// The start-up: model preparation (the four registration tables), then view preparation.

#include "platform/mvc/MacroCommand.h"

namespace me::controller {

class ApplicationStartupCommand : public platform::mvc::MacroCommand {
  public:
    ApplicationStartupCommand();
};

}  // namespace me::controller
