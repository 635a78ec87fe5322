#pragma once
// The pet book's reward arithmetic over a player's book (`ZumbraManualModel`) and the book table's
// entries (`ZumbraBook`): what a species still has to claim, how many stages are collected, and
// the claimed list a granted claim leaves. An entry's `exp` and `rewardcash` texts are JSON lists;
// the older comma lists ("5,5,5") read the same.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace me::model::vo {

struct ZumbraBook;
struct ZumbraManualModel;

class ZumbraManualReward {
  public:
    struct CouldReward {
        std::int32_t rewardNum = 0;           // diamonds of the unclaimed stages
        std::vector<std::int32_t> rewardArr;  // those stages, in recorded order
    };

    // The entry's decoded lists, afresh on every call; a text that is no list reads as [] (logged).
    static platform::data::Value Exp(const ZumbraBook& entry);
    static platform::data::Value Rewardcash(const ZumbraBook& entry);

    // The unclaimed stages of the entry's species (recorded beyond the claimed count) and their
    // diamonds by recorded position (a missing position pays 0); none when the species is not
    // collected or everything is claimed.
    static std::optional<CouldReward> getCouldRewardNUM(const ZumbraManualModel& book,
                                                        const ZumbraBook& entry);
    // Recorded stages over every species, also those the book table lacks.
    static std::int32_t getPetCollectNUM(const ZumbraManualModel& book);
    // Whether a collected species has a recorded stage beyond its claimed ones; species whose id
    // starts with the skip prefix are left out (the building's marker skips "4").
    static bool hasUnclaimedStages(const ZumbraManualModel& book, const char* skipPrefix = nullptr);
    // A granted claim: the stages join the species' claimed list.
    static void addRewarded(ZumbraManualModel& book, const std::string& speciesId,
                            const std::vector<std::int32_t>& stages);
};

}  // namespace me::model::vo
