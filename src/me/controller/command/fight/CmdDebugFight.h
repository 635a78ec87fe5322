#pragma once
// A development path into a battle while no fight screen sends one: "DebugFightCommand" with the
// type "arena" and [gate id] asks the server for that arena gate's battle with the normal army and
// opens it, as the gate detail's fight action does. Scripts and tests use it.

#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdDebugFight : public platform::mvc::Command {
  public:
    static constexpr const char* NAME = "DebugFightCommand";
    static constexpr const char* arena = "arena";

    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::fight
