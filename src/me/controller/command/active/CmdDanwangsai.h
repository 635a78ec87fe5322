#pragma once
// The elixir-king contest window's requests ("ConstDangwangsai"): show registers the mediator over
// the one window; hide re-sends the hide and removes it; the furnace button opens the elixir
// furnace of the island once, or asks the player to build one and opens the build mall at OK.

#include "platform/mvc/Command.h"

namespace me::controller::command::active {

class CmdDanwangsai : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    static constexpr const char* kFurnaceId = "130900";
};

}  // namespace me::controller::command::active
