#pragma once
// Every request about the sign-up screen ("KingFightCommand_Sign"): show, hide (which reopens the
// main screen), the main information (6816), the sign-up (6815) with its first-time reward, the
// team configuration and the team it hands back.

#include "platform/mvc/Command.h"

namespace me::controller::command::kingFight {

class CmdKingFightSign : public platform::mvc::Command {
  public:
    static constexpr const char* kSigned = "恭喜您报名成功！";

    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::kingFight
