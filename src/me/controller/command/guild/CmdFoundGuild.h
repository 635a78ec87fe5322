#pragma once
// Founding a guild ("CmdFoundGuild"): the show registers the mediator at once (no call); a found
// request is refused without a call while the gold is below the price; the gold is taken only
// after the server accepted, then the list and this screen close and the new membership opens
// the hub. A taken name empties the name input; a refused word gets its own toast.

#include <cstdint>

#include "platform/mvc/Command.h"

namespace me::controller::command::guild {

class CmdFoundGuild : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
    static std::int32_t price();
    // Whether the player's gold covers the price now.
    static bool canPay();
};

}  // namespace me::controller::command::guild
