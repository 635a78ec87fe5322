#pragma once
// Star restore ("ConstCmdPetRecover"): show (registers the mediator over the restore screen),
// hide, close, the diamond shop and the restore (6212). A restore stone of star count d can be
// used on a pet below 16 stars whose current stars are below d and whose best star is at least d.
// On success one stone leaves the warehouse, the pet's stars become d, the fight power is
// refreshed and the homeland recount is stored (the star band changed); a refusal changes nothing.

#include <cstdint>
#include <memory>

#include "platform/mvc/Command.h"

namespace me::model::vo {
class PetVo;
class StoneVo;
}  // namespace me::model::vo

namespace me::controller::command::map {

class CmdPetRecover : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    static bool stoneFits(const me::model::vo::PetVo& pet, std::int32_t stars);
    // The restore stone ids of the table, as numbers ascending.
    static std::vector<std::string> sortedStoneIds();
    static std::int32_t ownedCount(const std::string& stoneId);
    static void restore(const std::shared_ptr<me::model::vo::PetVo>& pet, const std::string& stoneId);
};

}  // namespace me::controller::command::map
