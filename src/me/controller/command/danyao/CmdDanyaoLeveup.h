#pragma once
// The alchemist level-up popup ("ConstDanyaoLeveup"): hide passes the hide on and removes the
// mediator. The popup itself is shown by UIDanyaoLeveup::ShowPanl; against the development server
// the type "ConstDanyaoLeveup_debugShow" with [old level] shows it for scripts.

#include "platform/mvc/Command.h"

namespace me::controller::command::danyao {

class CmdDanyaoLeveup : public platform::mvc::Command {
  public:
    static constexpr const char* kDebugShow = "ConstDanyaoLeveup_debugShow";
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::danyao
