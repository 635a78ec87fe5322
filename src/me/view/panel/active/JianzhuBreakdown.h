#pragma once
// The building contest's score breakdown as the client reckons it from the island on screen: the
// period's chain patterns with their bonus, the period's lucky pets with their points, and the base
// points of the habitats by element, each habitat adding the base score times (1 + its chain bonus)
// with the running sum cut to a whole number after each addition (so 100 x 1.15 adds 114). It is
// shown only: the server's own score is the contest's score.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace me::model::vo {
class GlobalParams;
}

namespace me::view::panel::active {

class JianzhuBreakdown {
  public:
    // A building drawn on the island; only habitats (category "2") count.
    struct Building {
        std::string categoryId;
        std::string elemType;
        double liansuoBonus = 0;
    };
    // A pet living on the island: its catalog id, stars and the element of its habitat.
    struct Pet {
        std::string id;
        std::int32_t currStar = 0;
        std::string habitatElem;
    };
    struct Texts {
        std::string chains;  // myText1
        std::string lucky;   // myText2
        std::string base;    // myText4
        std::int64_t total = 0;
    };

    // The element codes in the order of the score lines.
    static const std::vector<std::string>& codes();

    static Texts compute(const me::model::vo::GlobalParams* params, const platform::data::Value& patterns,
                         const platform::data::Value& luckyPets, const std::vector<Building>& buildings,
                         const std::vector<Pet>& pets);
    // The island on screen, the player's pets and the player's period state.
    static Texts ofIsland();
};

}  // namespace me::view::panel::active
