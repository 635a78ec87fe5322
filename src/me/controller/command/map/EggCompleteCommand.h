#pragma once
// Every request of the hatching complete dialog ("EggCompleteCommand"): show (registers the
// mediator), hide (removes it), close, putting the new pet on the island, and selling it.
// A sale changes the island and the gold only once the server accepted it.
// A fresh instance runs each notification; it keeps no state.

#include "platform/mvc/Command.h"

namespace me::view::scene {
struct SceneBody;
}

namespace me::controller::command::map {

class EggCompleteCommand : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

  private:
    void place(const me::view::scene::SceneBody& body);
    void sell(const me::view::scene::SceneBody& body);
};

}  // namespace me::controller::command::map
