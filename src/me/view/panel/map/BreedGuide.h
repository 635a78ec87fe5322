#pragma once
// The breeding guide's searches as plain functions: the direct pairs among the parents a building
// accepts that can breed a wanted kind, and, when there is none, the ladder of steps down the
// categories towards such a pair. Pets away working are never offered.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace me::model::vo {
class PetVo;
}

namespace me::view::panel::map {

class BreedGuide {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    using Pair = std::pair<Pet, Pet>;

    struct Mark {
        std::string element;
        int mark = 0;  // 1 when the category's pets carry it
    };
    struct Row {
        int num = 0;  // 0, 1 or 2: how much of a pair the category makes up
        Pair pair;    // set when num is 2
        std::vector<Mark> eArr;
        int category = 0;
    };

    // The basic elements, in the order a new requirement is taken from.
    static const std::vector<std::string>& elementOrder();
    // The element letters of a pet ("e,f" gives e and f).
    static std::vector<std::string> elementsOf(const me::model::vo::PetVo& pet);
    // The guide's characters for the letters, each followed by a blank; unknown letters show nothing.
    static std::string elementText(const std::vector<std::string>& elements);
    static std::string elementChar(const std::string& letter);

    // Every ordered pair of free parents of different kinds whose elements hold the wanted kind's and
    // whose mean category (rounded up) lies within one of the wanted kind's, in the order found.
    static std::vector<Pair> directPairs(const std::vector<Pet>& parents, const me::model::vo::PetVo& wanted);
    // The steps from the category under the wanted kind's down to 1, ending at the first category
    // that holds a pair.
    static std::vector<Row> ladder(const std::vector<Pet>& parents, const me::model::vo::PetVo& wanted);

    // The texts of a ladder row: the category's share of a pair, and the elements with their marks.
    static std::string rowCountText(const Row& row);
    static std::string rowElementText(const Row& row);
    // Whether the last row's way to the missing pets is the activity centre (ice, ray or star sign).
    static bool wantsActivities(const Row& row);
};

}  // namespace me::view::panel::map
