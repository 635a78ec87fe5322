#pragma once
// Star-up ("ConstCmdPetStrengthen"): show (registers the mediator over the star-up screen), hide,
// close, the diamond shop, an attempt (6209), opening (6222) and the diamond text; and the rules
// that the screen applies before it raises a callback.
//
// An attempt costs Dragon_ChargeStar_CostCash diamonds and adds Dragon_ChargeStar_FailExp star
// experience, won or lost. A loss takes two stars (never below 0); a win adds one, or lifts the pet
// to a new highest star when the experience reached the threshold. A new highest star consumes the
// assistant (a warehouse egg of the species or a free pet of it) and is recorded in the pet book.
// A refused or failed call changes nothing and gives the screen's strengthen button back.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/Value.h"
#include "platform/mvc/Command.h"

namespace me::model::vo {
class PetVo;
}

namespace me::controller::command::map {

class CmdPetStrengthen : public platform::mvc::Command {
  public:
    static constexpr std::int32_t kTopStar = 16;
    static constexpr std::int32_t kLostStars = 2;
    // Cost types, as sent to the server.
    enum CostType : std::int32_t { NoPet = -1, Missing = 0, StoreEgg = 1, IslandPet = 2, NotNeeded = 3 };

    void execute(const platform::mvc::Notification& note) override;

    // The experience at which a won attempt lifts the pet to its next highest star.
    static std::int32_t getTotalExp(const me::model::vo::PetVo& pet);
    static bool needsAssistant(const me::model::vo::PetVo& pet);
    struct Assistant {
        std::int32_t costType = NotNeeded;
        std::shared_ptr<me::model::vo::PetVo> egg;  // the warehouse entry of cost type 1
        std::shared_ptr<me::model::vo::PetVo> pet;  // the island pet of cost type 2
    };
    // Which assistant the next attempt uses: the warehouse egg first, else the free pet of the
    // species with the lowest level (equal levels: the lower index).
    static Assistant findAssistant(const me::model::vo::PetVo& pet);
    static std::shared_ptr<me::model::vo::PetVo> findPetEggFormStore(const me::model::vo::PetVo& pet);
    static std::shared_ptr<me::model::vo::PetVo> findPetFromHabit(const me::model::vo::PetVo& pet);
    // The star cap of the island's strengthen building ("QiangHua"; 0 without one) and its index.
    static std::int32_t starCap();
    static std::string strengthenBuildingIndex();
    // The first rule an attempt breaks, as its warning; none when it may be sent (diamonds aside).
    static std::optional<std::string> refusal(const me::model::vo::PetVo* pet, std::int32_t costType);
    static std::optional<std::string> openRefusal(const me::model::vo::PetVo* pet, std::int32_t costType);

    // A reply to an attempt applied to the pet.
    struct Outcome {
        std::int32_t expAfter = 0, expToAnimate = 0, jump = 0;
        bool newHighest = false;
    };
    static Outcome applyAttempt(me::model::vo::PetVo& pet, bool won, std::int32_t threshold,
                                std::int32_t failExp);
    // The assistant consumed: one egg out of the warehouse, or the pet off its building and the island.
    static void consume(const Assistant& assistant);

  private:
    static void attempt(const std::shared_ptr<me::model::vo::PetVo>& pet, std::int32_t costType,
                        const std::string& building);
    static void open(const std::shared_ptr<me::model::vo::PetVo>& pet, std::int32_t costType);
};

}  // namespace me::controller::command::map
