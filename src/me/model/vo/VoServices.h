#pragma once
// What the records read from features outside the catalog (homeland, pet bonuses, global
// parameters, battle skills, the player's map). Each is a replaceable function so the records
// work, and are tested, before those features are registered; unset ones give no bonus.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace me::model::vo {

class PetVo;
namespace map {
class ItemBuild;
}

class VoServices {
  public:
    // A bonus part of a pet's stats; absent parts are 0.
    struct StatExtra {
        double HP = 0;
        double atk = 0;
        double def = 0;
        double speed = 0;
    };
    // Homeland level of the player's score and, from level 1, the row's goldOutput percentage.
    struct HomeLevel {
        std::int32_t level = 0;
        double goldOutput = 0;
    };
    using Extra = std::function<StatExtra(const PetVo&)>;

    static inline std::function<HomeLevel()> homeLevel;
    static inline Extra petBookBuff, cultivateExtra, homeExtra, categoryExtra;
    // Global parameters: the star rate table (JSON text) and the gold level cap.
    static inline std::function<std::string()> starStrengthenRate;
    static inline std::function<std::optional<std::int32_t>()> coinLevelLimit;
    // Battle skill table: a skill's unlock level and damage, absent when the skill is unknown.
    static inline std::function<std::optional<std::int32_t>(std::int32_t)> skillLevel, skillDamage;
    static inline std::function<std::string(const std::string&)> elementName;
    // The buildings placed on the player's own island.
    static inline std::function<std::vector<std::shared_ptr<map::ItemBuild>>()> placedBuildings;
    // Records a species in the player's pet book at a stage ("0" egg, "1" to "3" grown forms).
    static inline std::function<void(const std::string& speciesId, const std::string& stage)> tryNewManual;

    static void reset() {
        homeLevel = {};
        petBookBuff = cultivateExtra = homeExtra = categoryExtra = {};
        starStrengthenRate = {};
        coinLevelLimit = {};
        skillLevel = skillDamage = {};
        elementName = {};
        placedBuildings = {};
        tryNewManual = {};
    }
};

}  // namespace me::model::vo
