#pragma once
// What a paid breeding costs: continuous breeding per breed, quick breeding per count, silver and
// gold breeding by their configuration, paid in a newcomer's free uses, breeding stones and
// diamonds; and the tips and questions that name the price. Plain functions of their inputs.

#include <cstdint>
#include <string>

namespace me::model::vo {
class PetVo;
}
namespace me::model::vo::map {
class GameMapItem;
}

namespace me::view::panel::map {

class BreedCost {
  public:
    // The split of one price: free uses, then breeding stones, then diamonds.
    struct Split {
        std::int32_t free = 0;
        std::int32_t stones = 0;
        std::int32_t diamonds = 0;
        bool operator==(const Split&) const = default;
    };
    // A newcomer's free uses: only up to level 20.
    struct FreeUses {
        std::int32_t level = 0;
        std::int32_t used = 0;       // the player's speedupbreed
        std::int32_t allowance = 0;  // Newer_FreeSpeedupBreedTimes
        std::int32_t left() const { return allowance > used ? allowance - used : 0; }
        bool covers(std::int32_t count) const {
            return level <= 20 && count > 0 && used + count <= allowance;
        }
    };
    // A silver or gold price: the currency letter taken ("c" diamonds, "y" yuanbao), its amount, the
    // stones taken besides, and whether the player can pay it.
    struct Paid {
        std::string type;
        std::int32_t amount = 0;
        std::int32_t stones = 0;
        bool payable = false;
    };

    // A breeding building named a tree offers silver and gold breeding instead of the pool's.
    static bool isBreedingTree(const me::model::vo::map::GameMapItem& building);
    // The breeds a quick-breed count stands for: at a tree, 0 is a silver and 1 a gold breeding.
    static std::int32_t breedsOfCount(bool tree, std::int32_t count, std::int32_t silver, std::int32_t gold);

    // The player's free uses and the breeding stones the warehouse holds now.
    static FreeUses playerUses();
    static std::int32_t heldStones();

    // One unit for every started hour of the slower parent's hatching time.
    static std::int32_t unitsOf(const me::model::vo::PetVo& a, const me::model::vo::PetVo& b);
    static std::int32_t unitsOfSeconds(std::int64_t seconds);
    // Stones first, as far as the warehouse holds them, then diamonds.
    static Split stonesThenDiamonds(std::int32_t units, std::int32_t stonesHeld);
    // One breeding of a continuous series: a free use when one is left, else its units.
    static Split continuous(std::int32_t units, const FreeUses& uses, std::int32_t stonesHeld);
    // A count of quick breeds: each free use left takes one unit off the units of the count.
    static Split quick(std::int32_t unitsPerBreed, std::int32_t count, const FreeUses& uses,
                       std::int32_t stonesHeld);
    // Silver or gold breeding by its configured letter ("n" by time, "c" diamonds, "y" yuanbao).
    static Paid paid(const std::string& costType, std::int32_t cost, std::int32_t count,
                     std::int32_t unitsPerBreed, std::int32_t stonesHeld, std::int32_t cash,
                     std::int32_t yuanbao);

    // The flashed tip of a continuous breeding; leftAfter is the free uses left once this one is spent.
    static std::string continuousTip(const Split& s, std::int32_t leftAfter);
    // The price of a silver or gold breeding as its question names it.
    static std::string paidTip(const std::string& costType, const Paid& p);
    static std::string quickQuestion(const Split& s);
    // The prompt when the price cannot be paid, by currency letter.
    static std::string shortPrompt(const std::string& costType);
};

}  // namespace me::view::panel::map
