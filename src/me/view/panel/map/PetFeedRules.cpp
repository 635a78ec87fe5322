/*
 * Decides whether a pet may be fed or evolved and plans a one-key feed that raises it as far as
 * the caps, the food and the advance points allow. Nothing here keeps state or spends food: the
 * results are prices, messages and plans for the caller to act on. oneKey takes its cap from
 * playerCap and its refusal from feedRefusal, and asks the function passed in for each level's
 * price, so that function must be set.
 */
#include "me/view/panel/map/PetFeedRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "me/model/vo/PetFeed.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "platform/data/Value.h"

namespace me::view::panel::map {

using me::model::vo::PetVo;

namespace {
std::string amount(double v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9e15)
        return std::to_string(platform::data::Value(v).toInt());
    return std::to_string(v);
}
}  // namespace

std::optional<double> PetFeedRules::feedPrice(const me::model::vo::PetFeed* feed) {
    if (!feed) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(feed->everytime.c_str(), &end);
    // The text must be a number to its last character: "12" gives 12, while "12x", an empty text,
    // a negative or an infinite value give none.
    if (feed->everytime.empty() || !end || *end != '\0' || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

std::string PetFeedRules::idlePets(const me::model::vo::map::GameMapItem* building) {
    const auto* record = building ? building->itemBuild().get() : nullptr;
    return record ? record->petIndexListStr() : std::string();
}

std::string PetFeedRules::gathered(const me::model::vo::map::GameMapItem* building) {
    const auto* record = building ? building->itemBuild().get() : nullptr;
    return record && !record->collect.empty() ? record->collect : std::string("0");
}

std::int32_t PetFeedRules::playerCap(std::int32_t playerLevel) {
    return playerLevel >= 15 ? playerLevel : 15;
}

std::optional<std::string> PetFeedRules::feedRefusal(std::int32_t petLevel, std::int32_t playerLevel,
                                                     std::int32_t altarCap) {
    // Widened to 64 bits so that adding one cannot overflow. A player of level 20 stops a pet at
    // 20, and a player of level 10 stops it at 15.
    const std::int64_t next = std::int64_t{petLevel} + 1;
    if (playerLevel >= 15 && next > playerLevel) return std::string(kAboveMaster);
    if (playerLevel < 15 && next > 15) return std::string(kAboveLimit);
    if (next > altarCap) return std::string(kAltarLimit);
    return std::nullopt;
}

std::optional<std::string> PetFeedRules::evolveRefusal(std::int32_t petLevel, std::int32_t playerLevel,
                                                       std::int32_t altarCap, bool inPark) {
    if (inPark) return std::string(kInPark);
    const std::int64_t next = std::int64_t{petLevel} + 1;
    if (playerLevel >= 15 && next > playerLevel) return std::string(kAboveMaster);
    if (playerLevel < 15 && next > 15) return std::string(kAboveLimit);
    // Evolving stays below the altar's cap, while feeding may reach it.
    if (next >= altarCap) return std::string(kAltarLimit);
    return std::nullopt;
}

PetFeedRules::OneKeyPlan PetFeedRules::oneKey(const PetVo& pet, std::int32_t playerLevel,
                                              std::int32_t altarCap, double food, const PriceOf& priceOf) {
    OneKeyPlan plan;
    const std::int32_t level = pet.petLvl();
    const std::int32_t made = pet.modFeedCnt();
    const std::int32_t pCap = playerCap(playerLevel);
    std::int32_t target = pCap >= altarCap ? altarCap : pCap;
    if (!std::isfinite(food)) food = 0;

    // The first advance point on the way ends the walk: a one-key feed never passes it.
    PetVo walker;
    walker.level = pet.level;
    for (std::int32_t k = level; k <= target && k > 0; ++k) {
        walker.feedCount =
            static_cast<std::int32_t>(std::min<std::int64_t>(PetVo::getFeedCntByLvl(k + 1), 2147483647));
        if (walker.isNeedAdvance()) {
            target = k;
            break;
        }
    }
    // The food that finishes each level; the first level it does not cover is the target.
    double sum = 0;
    for (std::int32_t k = level; k <= target; ++k) {
        const auto price = priceOf(k);
        if (!price) {
            target = k;
            break;
        }
        // Feeds already made count only on the current level. With 4 feeds left there at 10 food
        // each and 30 food in hand, the sum is 40, so the target stays at the current level.
        sum += (PetVo::TIMES_FEED - (k == level ? made : 0)) * *price;
        if (sum > food) {
            target = k;
            break;
        }
    }

    // Past this check the level is below both caps, so a target equal to it comes from an advance
    // point, a missing price or too little food, not from a cap.
    if (auto refusal = feedRefusal(level, playerLevel, altarCap)) {
        plan.message = *refusal;
        return plan;
    }
    plan.target = target;
    const bool capped = target == pCap || target == altarCap;
    const auto here = priceOf(level);
    if (!here) {
        plan.message = "no feeding row for level " + std::to_string(level);
        return plan;
    }
    plan.oneFeedPrice = *here;

    if (target == level) {
        std::int32_t n = 0;
        double cost = 0;
        // Buys single feeds while both the level's remaining feeds and the food last: at 10 each
        // with 35 food and 5 feeds left, n ends at 3 and the cost at 30.
        while (n < PetVo::TIMES_FEED - made && cost + *here <= food) {
            cost += *here;
            ++n;
        }
        if (n == 0) {
            plan.kind = OneKeyPlan::Kind::NoFood;
            return plan;
        }
        plan.kind = OneKeyPlan::Kind::Ask;
        plan.cost = cost;
        plan.newFeedCount = pet.feedCount + n;
        plan.message = "   是否花费" + amount(cost) + "食物喂养该神兽" + std::to_string(n) + "次？";
        return plan;
    }

    double full = 0;
    for (std::int32_t k = level; k < target; ++k)
        full += (PetVo::TIMES_FEED - (k == level ? made : 0)) * priceOf(k).value_or(0);
    std::int32_t added = 0;
    // Food left after reaching the target buys feeds inside that level, except when the target is
    // a cap. With 100 spent on the levels, 20 a feed and 150 food, two more fit and the cost
    // becomes 140.
    if (!capped) {
        const double last = priceOf(target).value_or(0);
        double extra = 0;
        while (added < PetVo::TIMES_FEED && last > 0 && full + extra + last <= food) {
            extra += last;
            ++added;
        }
        full += extra;
    }
    plan.kind = OneKeyPlan::Kind::Ask;
    plan.cost = full;
    plan.newFeedCount = static_cast<std::int32_t>(PetVo::getFeedCntByLvl(target)) + added;
    plan.message = "是否花费" + amount(full) + "食物将该神兽喂养至" + std::to_string(target) + "级？";
    return plan;
}

PetFeedRules::BarStep PetFeedRules::barTick(double value, double target, bool needAdvance) {
    const auto v = static_cast<std::int64_t>(std::llround(value * 100));
    const auto t = static_cast<std::int64_t>(std::llround(target * 100));
    if (v >= t) {
        double out = static_cast<double>(t) / 100;
        if (t >= 100 && !needAdvance) out = 0;
        return {out, true};
    }
    // A tick adds at most 5 hundredths: from 0.42 towards 0.5 the bar goes to 0.47, then to 0.5,
    // and the tick after that reports done.
    return {static_cast<double>(std::min(v + 5, t)) / 100, false};
}

}  // namespace me::view::panel::map
