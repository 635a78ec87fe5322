/*
 * Names the building sub-category ids, which are held as text and not as numbers. They are
 * pointers to literals, so two of them compared with == compare addresses; put one side in a
 * std::string or std::string_view to compare the characters. No id occurs twice.
 */
#pragma once
// Building sub-categories.

namespace me::constant {

struct SubCategoryIdConst {
    static constexpr const char* EHabitat = "201";
    static constexpr const char* FHabitat = "202";
    static constexpr const char* Hatchery = "301";
    static constexpr const char* Farm = "302";
    static constexpr const char* Breed = "304";
    static constexpr const char* Interact = "305";
    static constexpr const char* Altar = "306";
    static constexpr const char* Park = "307";
    static constexpr const char* PetBook = "311";
    static constexpr const char* KingFight = "312";
    static constexpr const char* strengthen = "313";
    static constexpr const char* blastfurnace = "314";
    static constexpr const char* lotuspond = "315";
    static constexpr const char* cultivatetree = "316";
    static constexpr const char* plantation = "317";
    static constexpr const char* AwakeTower = "318";
    static constexpr const char* bloodsacrifice = "319";
    static constexpr const char* Obstacle = "901";
};

}  // namespace me::constant
