#pragma once
// Every request of the evolution panel ("ConstCmdPetEvolve"): show (registers the mediator), the
// candidates, the evolve call with its mirror on the client once the server accepted it, close
// and hide. A refused or failed call takes nothing and gives the panel its button back.
// A fresh instance runs each notification; it keeps no state.

#include <memory>
#include <vector>

#include "platform/mvc/Command.h"

namespace me::model::vo {
class PetVo;
}
namespace me::view::panel::map {
struct PetFeedBody;
}

namespace me::controller::command::map {

class CmdPetEvolveMap : public platform::mvc::Command {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;

    void execute(const platform::mvc::Notification& note) override;

    // Every placed pet of the island that the pet may fuse with, in the island's order.
    static std::vector<Pet> candidatesOf(const me::model::vo::PetVo& pet);

  private:
    void evolve(const me::view::panel::map::PetFeedBody& body);
};

}  // namespace me::controller::command::map
