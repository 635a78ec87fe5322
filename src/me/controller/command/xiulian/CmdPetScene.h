#pragma once
// Every request of the pet scene ("CmdPetScene"): show (registers the mediator, shows the scene,
// then opens the feed panel in its feeding view), hide (removes the mediator), close (the feed
// panel's close flow, or the map hidden and the fight power refreshed), and the switches to the
// feed or grade tab ("CmdPetScene_weiyang") and to the cultivation tab ("CmdPetScent_xiulian").
// A plain body ["<pet index>", show type] names a placed pet of the island (scripts).

#include "platform/mvc/Command.h"

namespace me::controller::command::xiulian {

class CmdPetScene : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // While the scene itself runs the feed panel's close flow (a tab change or the close).
    static bool switching() { return switching_; }

  private:
    static inline bool switching_ = false;
};

}  // namespace me::controller::command::xiulian
