#pragma once
// Plain rules of feeding: the two level caps and their warnings, the one-key plan (target level,
// feed count and food), the evolve button's tests and the 10 ms bar's step. The food price of a
// level is passed in, so the rules run without the catalog.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace me::model::vo {
class PetVo;
struct PetFeed;
}  // namespace me::model::vo
namespace me::model::vo::map {
class GameMapItem;
}

namespace me::view::panel::map {

class PetFeedRules {
  public:
    // Food of one feed at a level; none when the feeding table has no row for it.
    using PriceOf = std::function<std::optional<double>(std::int32_t level)>;

    static constexpr const char* kAboveMaster = "神兽等级不能高于您的等级";
    static constexpr const char* kAboveLimit = "神兽等级已到限制等级,不能高于您的等级";
    static constexpr const char* kAltarLimit = "建造高级的祭坛可以提高兽的上限等级哦";
    static constexpr const char* kInPark = "神兽在游乐园内不可进化，请转移至相应的领地！";

    // The food of one feed of a feeding record; none without a record or a number in it.
    static std::optional<double> feedPrice(const me::model::vo::PetFeed* feed);
    // What the pet calls send of a building: its idle pets joined by "_" and its gathered gold.
    static std::string idlePets(const me::model::vo::map::GameMapItem* building);
    static std::string gathered(const me::model::vo::map::GameMapItem* building);

    // The player's level from 15 on, else 15.
    static std::int32_t playerCap(std::int32_t playerLevel);
    // The warning that refuses one more level of a pet, none when the pet may be fed.
    static std::optional<std::string> feedRefusal(std::int32_t petLevel, std::int32_t playerLevel,
                                                  std::int32_t altarCap);
    // The evolve button's refusal: a park, the player cap, or an altar cap the next level would reach.
    static std::optional<std::string> evolveRefusal(std::int32_t petLevel, std::int32_t playerLevel,
                                                    std::int32_t altarCap, bool inPark);

    struct OneKeyPlan {
        enum class Kind { Refused, NoFood, Ask };
        Kind kind = Kind::Refused;
        std::string message;      // the refusal or the question
        std::int32_t target = 0;  // the level L
        std::int32_t newFeedCount = 0;
        double cost = 0;          // food of every feed planned
        double oneFeedPrice = 0;  // for the shortage prompt (NoFood)
    };
    static OneKeyPlan oneKey(const me::model::vo::PetVo& pet, std::int32_t playerLevel, std::int32_t altarCap,
                             double food, const PriceOf& priceOf);

    // One tick of the bar, in whole hundredths so that no rounding runs past the target or stops
    // short of it. Done once the value is at or past the target; a full bar of a pet that goes on
    // growing starts empty again.
    struct BarStep {
        double value = 0;
        bool done = false;
    };
    static BarStep barTick(double value, double target, bool needAdvance);
};

}  // namespace me::view::panel::map
