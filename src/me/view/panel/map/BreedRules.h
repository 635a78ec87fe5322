#pragma once
// The client's side of breeding: which pets a breeding building takes, which two may pair, the
// offspring the pair can produce (sent to the server, which decides) and the ones shown.
// The breeding panel, its pickers, quick breeding and the guide all read them from here.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace me::model::vo {
class PetVo;
}

namespace me::view::panel::map {

class BreedRules {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    // The catalog pets whose element string is exactly the key, in catalog order.
    using ByElement = std::function<std::vector<Pet>(const std::string& key)>;
    // The catalog pet of a species id, or none.
    using ById = std::function<Pet(const std::string& id)>;

    // The element letters a building of this letter admits; none for an unknown letter.
    static std::vector<std::string> getAtttibute(const std::string& buildingLetter);
    // Placed pets of level 4 or more whose one or two elements are admitted and whose category is
    // at most the building's; working pets stay (the picker greys them). Highest level first.
    static std::vector<Pet> eligibleParents(const std::vector<Pet>& pets, const std::string& buildingLetter,
                                            std::int32_t maxCategory);
    // Whether the picker offers the two as a pair.
    static bool checkCanPair(const me::model::vo::PetVo& a, const me::model::vo::PetVo& b);
    // Copy without repeats, first occurrence kept in place.
    static std::vector<std::string> formatX(const std::vector<std::string>& items);
    // The element keys tried for a pair, in order (single letters and both orders of each pair).
    static std::vector<std::string> pairingKeys(const me::model::vo::PetVo& p1,
                                                const me::model::vo::PetVo& p2);
    // Candidate species ids of the pair; empty when either works.
    static std::vector<std::string> getPairPetInfo(const me::model::vo::PetVo& p1,
                                                   const me::model::vo::PetVo& p2,
                                                   const ByElement& byElement);
    static std::vector<std::string> getPairPetInfo(const me::model::vo::PetVo& p1,
                                                   const me::model::vo::PetVo& p2);
    static bool checkBreedRegulation(const me::model::vo::PetVo& p1, const me::model::vo::PetVo& p2,
                                     const me::model::vo::PetVo& candidate);
    // The candidates the player sees: born-able, within the rule, highest category first.
    static std::vector<Pet> shownCandidates(const me::model::vo::PetVo& p1, const me::model::vo::PetVo& p2,
                                            const std::vector<std::string>& ids, const ById& byId);
    static std::vector<Pet> shownCandidates(const me::model::vo::PetVo& p1, const me::model::vo::PetVo& p2,
                                            const std::vector<std::string>& ids);
    // The ids joined by "_", sent with every breeding call.
    static std::string petListString(const std::vector<std::string>& ids);
    // The longer hatching time of the two as hh:mm:ss; "00:00:00" while a slot is empty.
    static std::string breedingTime(const me::model::vo::PetVo* p1, const me::model::vo::PetVo* p2);
    // A candidate above the category of either parent carries the level-up mark.
    static bool marksLevelUp(const me::model::vo::PetVo& p1, const me::model::vo::PetVo& p2,
                             const me::model::vo::PetVo& candidate);
};

}  // namespace me::view::panel::map
