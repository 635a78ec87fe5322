#pragma once
// Every request of the awakening panel ("ConstCmdPetAwake"): show (registers the mediator), hide
// (removes it), close, and the awakening itself.
//
// Nothing changes before the server accepts. Then the pet's record is replaced by the awakened
// one everywhere the island holds it (the pet list, the habitat and its figure), the eggs and
// diamonds are taken, the fight power is refreshed, and the panel is filled again (or closed
// when no candidate is left) before the success tip opens. A refused or failed call gives the
// panel its awaken button back and changes nothing.

#include <memory>

#include "platform/mvc/Command.h"

namespace me::model::vo {
class PetVo;
}

namespace me::controller::command::map {

class CmdPetAwake : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // The accepted awakening applied to the own island (the reply's content is not read).
    static void applyAwakening(const std::shared_ptr<me::model::vo::PetVo>& pet,
                               const std::shared_ptr<me::model::vo::PetVo>& awakened);
};

}  // namespace me::controller::command::map
