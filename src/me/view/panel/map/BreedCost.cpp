/*
 * Prices breeding in units and puts the price into words. playerUses and heldStones read the live
 * player and warehouse; the other methods compute from their arguments, so the caller passes those
 * readings in. A hatching time becomes units, the units become a Split or a Paid, and the text
 * methods turn that result into a tip or question. Nothing is deducted here.
 */
#include "me/view/panel/map/BreedCost.h"

#include <algorithm>
#include <cstdlib>

#include "fw/utils/Sutil.h"
#include "me/constant/ItemIdConst.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"

namespace me::view::panel::map {

namespace {
std::string red(std::int32_t n) {
    return fw::utils::Sutil::colorText(std::to_string(n), 0xFF0000);
}
// With both amounts at zero the last return applies, so a price of nothing reads as 0 diamonds.
std::string stonesAndDiamonds(std::int32_t stones, std::int32_t diamonds) {
    const std::string s = std::to_string(stones), d = std::to_string(diamonds);
    if (stones > 0 && diamonds > 0) return "消耗" + s + "个培育石，" + d + "钻石";
    if (stones > 0) return "消耗" + s + "个培育石";
    return "消耗" + d + "钻石";
}
}  // namespace

// A missing user or parameter record counts as zeros, so this can be called before either is
// loaded.
BreedCost::FreeUses BreedCost::playerUses() {
    const auto& u = me::model::proxy::UserProxy::getInstance().user();
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    return {u ? u->level : 0, u ? u->speedupbreed : 0, params ? params->Newer_FreeSpeedupBreedTimes : 0};
}

std::int32_t BreedCost::heldStones() {
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    const auto s =
        map ? map->getStoreStoneMapItemById(me::constant::ItemIdConst::AccelerateBreedStone) : nullptr;
    return s ? std::max(s->count, 0) : 0;
}

// Either the building's own name or the name in its build record is enough; the record may be
// absent.
bool BreedCost::isBreedingTree(const me::model::vo::map::GameMapItem& building) {
    constexpr const char* kTree = "培育树";
    if (building.itemName.find(kTree) != std::string::npos) return true;
    const auto& record = building.itemBuild();
    return record && record->name.find(kTree) != std::string::npos;
}

// At a tree 0 and 1 are codes, not amounts: with silver 5 and gold 10, count 0 gives 5, count 1
// gives 10 and count 3 stays 3.
std::int32_t BreedCost::breedsOfCount(bool tree, std::int32_t count, std::int32_t silver, std::int32_t gold) {
    if (!tree) return count;
    return count == 0 ? silver : count == 1 ? gold : count;
}

std::int32_t BreedCost::unitsOfSeconds(std::int64_t seconds) {
    if (seconds <= 0) return 0;
    // Rounds up: 1 and 3600 seconds give one unit, 3601 give two. The cap comes before the cast,
    // so a huge time cannot wrap to a negative price.
    return static_cast<std::int32_t>(std::min<std::int64_t>((seconds + 3599) / 3600, INT32_MAX));
}

// A time without a leading number parses as 0, so the other parent's time decides.
std::int32_t BreedCost::unitsOf(const me::model::vo::PetVo& a, const me::model::vo::PetVo& b) {
    const auto secs = [](const me::model::vo::PetVo& p) {
        return std::strtoll(p.hatching_time.c_str(), nullptr, 10);
    };
    return unitsOfSeconds(std::max(secs(a), secs(b)));
}

BreedCost::Split BreedCost::stonesThenDiamonds(std::int32_t units, std::int32_t stonesHeld) {
    Split s;
    // std::clamp needs its lower bound no greater than its upper, so negative units are raised to
    // 0 first. With 5 units and 3 stones held the split is 3 stones and 2 diamonds.
    units = std::max(units, 0);
    s.stones = std::clamp(stonesHeld, 0, units);
    s.diamonds = units - s.stones;
    return s;
}

// Here a free use pays for the whole breeding, however many units it has, unlike in quick().
BreedCost::Split BreedCost::continuous(std::int32_t units, const FreeUses& uses, std::int32_t stonesHeld) {
    if (uses.covers(1)) return Split{1, 0, 0};
    return stonesThenDiamonds(units, stonesHeld);
}

BreedCost::Split BreedCost::quick(std::int32_t unitsPerBreed, std::int32_t count, const FreeUses& uses,
                                  std::int32_t stonesHeld) {
    count = std::max(count, 0);
    if (uses.covers(count)) return Split{count, 0, 0};
    // left() ignores the level, so the limit of 20 is tested again here. With 3 units, 4 breeds
    // and 2 uses left, 12 - 2 = 10 units remain; 6 stones held leave 4 diamonds.
    const std::int32_t free = uses.level <= 20 ? std::min(uses.left(), count) : 0;
    // A free use takes one unit off the price, not one breed's worth: the server counts it so.
    Split s = stonesThenDiamonds(std::max(unitsPerBreed, 0) * count - free, stonesHeld);
    s.free = free;
    return s;
}

// Only "n" uses the count, units and stones; its type becomes "c" because the rest is owed in
// diamonds, and only that rest is compared with cash. An unknown letter keeps the empty type and
// stays unpayable.
BreedCost::Paid BreedCost::paid(const std::string& costType, std::int32_t cost, std::int32_t count,
                                std::int32_t unitsPerBreed, std::int32_t stonesHeld, std::int32_t cash,
                                std::int32_t yuanbao) {
    Paid p;
    if (costType == "n") {
        const Split s = stonesThenDiamonds(std::max(unitsPerBreed, 0) * std::max(count, 0), stonesHeld);
        p.type = "c";
        p.amount = s.diamonds;
        p.stones = s.stones;
        p.payable = cash >= s.diamonds;
    } else if (costType == "c") {
        p.type = "c";
        p.amount = cost;
        p.payable = cash >= cost;
    } else if (costType == "y") {
        p.type = "y";
        p.amount = cost;
        p.payable = yuanbao >= cost;
    }
    return p;
}

// continuous() yields either a free use or stones and diamonds, never both, so one branch can name
// the whole price.
std::string BreedCost::continuousTip(const Split& s, std::int32_t leftAfter) {
    if (s.free > 0)
        return "消耗" + red(s.free) + "次免费培育次数，剩余" + red(std::max(leftAfter, 0)) +
               "次。<br/>免费剩余次数只在20级前生效哦~";
    return stonesAndDiamonds(s.stones, s.diamonds) + "。";
}

std::string BreedCost::paidTip(const std::string& costType, const Paid& p) {
    if (costType == "n") return stonesAndDiamonds(p.stones, p.amount);
    if (costType == "y") return "消耗" + std::to_string(p.amount) + "元宝";
    return "消耗" + std::to_string(p.amount) + "钻石";
}

std::string BreedCost::quickQuestion(const Split& s) {
    const std::string f = std::to_string(s.free), d = std::to_string(s.diamonds),
                      st = std::to_string(s.stones);
    if (s.free == 0) return "是否消耗" + d + "钻石和" + st + "培育石进行快速培育~";
    // Only a price met entirely by free uses drops the other currencies; the mixed sentences name
    // zero amounts too.
    if (s.stones == 0 && s.diamonds == 0) return "是否消耗" + f + "免费次数，进行快速培育~";
    return "是否消耗" + f + "免费次数、" + d + "钻石和" + st + "培育石进行快速培育~";
}

// Time-priced breeding ("n") gets the diamond prompt as well, matching the currency paid() gives
// it.
std::string BreedCost::shortPrompt(const std::string& costType) {
    return costType == "y" ? "元宝数量不足，是否进入元宝充值以继续培育？"
                           : "钻石数量不足，是否进入商城充值以继续培育？";
}

}  // namespace me::view::panel::map
