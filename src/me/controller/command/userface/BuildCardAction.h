#pragma once
// The cards of the building operation menu that act on the tapped building itself: remove or
// sell (1), speed up (2), move (3), level up (4), the egg card (9: speed up a hatching egg, or
// open the hatching dialog of a hatched one), chain (26) and unchain (27).
//
// A speed-up's terms (price, stones, free use) are composed when the question is shown and
// composed again when OK is pressed: terms that grew dearer meanwhile (fewer stones left, a
// free use gone) are asked again instead of being charged unseen; cheaper ones are taken. The
// player record and the warehouse change only in the success callbacks, and the tutorial steps
// of a speed-up move on only once the server accepted it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace me::model::vo {
class PetVo;
}
namespace me::model::vo::map {
class GameMapItem;
}

namespace me::controller::command::userface {

class BuildCardAction {
  public:
    using Building = std::shared_ptr<me::model::vo::map::GameMapItem>;
    using Pet = std::shared_ptr<me::model::vo::PetVo>;

    enum class Kind { Obstacle, Farm, Habitat, Breed, Hatchery, Other };

    struct SpeedUpOffer {
        Kind kind = Kind::Other;
        std::string question;
        // Diamonds to pay, breeding stones to use.
        std::int32_t price = 0;
        std::int32_t stones = 0;
        bool free = false;
        // True when these terms ask more of the player than the ones shown.
        bool dearerThan(const SpeedUpOffer& shown) const;
    };

    static Kind kindOf(const me::model::vo::map::GameMapItem& building);
    static SpeedUpOffer speedUpOffer(const me::model::vo::map::GameMapItem& building);
    // One diamond per started hour.
    static std::int32_t hourPrice(std::int32_t seconds);
    // The first hour of the first day of a month, device time: the chains are being settled.
    static bool chainsSettling(double serverSeconds);
    // The habitats sharing an edge with this one (none under construction) whose element a chain
    // combination still wants, in map order; a chained one only when its chain takes this one too.
    static std::vector<me::model::vo::map::GameMapItem*> chainCandidates(
        const me::model::vo::map::GameMapItem& building);

    static void removeOrSell(const Building& building);
    static void move(const Building& building);
    static void levelUp(const Building& building);
    static void speedUp(const Building& building);
    static void egg(const Building& hatchery, const Pet& egg);
    static void chain(const Building& building);
    static void unchain(const Building& building);

  private:
    static void confirmSpeedUp(const Building& building, const SpeedUpOffer& shown);
    static void speedUpEgg(const Building& hatchery, const Pet& egg, std::int32_t shownPrice);
};

}  // namespace me::controller::command::userface
