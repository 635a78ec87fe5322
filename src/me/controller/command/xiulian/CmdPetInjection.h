#pragma once
// Every request of the qi-injection panel ("CmdPetInjection"): show and hide (the mediator),
// close, a single injection (the call, then the elixir and the qi mirrored and the panel
// refilled), the where-to-get dialog with the panel's road back, that road (the panel, the map
// and the scene closed), and the breakthrough (the call, then the qi emptied, the elixirs and the
// price taken, the node on for "succeed", the panel closed and the map shown the outcome).
//
// A refused call changes nothing; one call of each kind waits for its reply at a time.

#include "platform/mvc/Command.h"

namespace me::controller::command::xiulian {

class CmdPetInjection : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    static bool busy() { return busy_; }

  private:
    static inline bool busy_ = false;
};

}  // namespace me::controller::command::xiulian
