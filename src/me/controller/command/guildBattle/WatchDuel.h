#pragma once
// A duel's replay for the guild battle screens: the battle scene opens on the record once it has
// come, in the guild-battle watch mode set just before; a failed call changes no mode.

#include <functional>

#include "platform/data/Value.h"

namespace me::controller::command::guildBattle {

class WatchDuel {
  public:
    using Reply = std::function<void(const platform::data::Value&)>;
    // `call` asks for the record with the reply step it is given.
    static void run(const std::function<void(Reply)>& call);
};

}  // namespace me::controller::command::guildBattle
