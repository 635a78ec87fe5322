/*
 * Holds the last loaded global parameters and activity record as immutable shared objects, and
 * answers gameplay questions by decoding the JSON texts inside the parameters. A load replaces the
 * whole object instead of editing it. The lookups go through `params()`, so before the first load
 * they work on default parameters. Nothing decoded is cached, so a new load shows in the next
 * call.
 */
#include "me/model/proxy/GameProxy.h"

#include <algorithm>

#include "App.h"
#include "fw/utils/JSONUtil.h"
#include "me/model/proxy/UserProxy.h"

namespace me::model::proxy {

using platform::data::Value;
using vo::GlobalParams;

GameProxy::GameProxy() : ProxyBase("GameProxy") {}

GameProxy& GameProxy::getInstance() {
    static GameProxy p;
    return p;
}

void GameProxy::reset() {
    globalParam_.reset();
    activeInfo_.reset();
}

void GameProxy::initGlobalParas(const Value& table) {
    globalParam_ = std::make_shared<const GlobalParams>(GlobalParams::fromTable(table));
    App::log().info(this, "initGlobalParas level:", UserProxy::getInstance().user()->level,
                    "Rank_Open_PlayerLevel:", globalParam_->Rank_Open_PlayerLevel);
}

void GameProxy::initActiveInfo(const Value& table) {
    // A table that is not an object is read as an empty one. Only the first row is kept, and no
    // rows give a default record, so `activeInfo_` is not null after a load.
    auto rows = fw::utils::JSONUtil::toArray<vo::ActiveInfo>(table.isObject() ? table : Value::object());
    activeInfo_ = std::make_shared<const vo::ActiveInfo>(rows.empty() ? vo::ActiveInfo() : rows.front());
}

// The reference points into the current record; a caller that keeps it across a load or `reset()`
// must also hold the pointer from `GlobalParam()`.
const GlobalParams& GameProxy::params() const {
    static const GlobalParams none;
    return globalParam_ ? *globalParam_ : none;
}

Value GameProxy::getEvolveCostData(std::int32_t nowCls) const {
    Value out = Value::object();
    const GlobalParams& p = params();
    const std::string* item = nowCls == 1   ? &p.DragonEvolution_Two
                              : nowCls == 2 ? &p.DragonEvolution_Three
                                            : nullptr;
    // Only 1 and 2 have costs. For them `gold` is set in any case, while `item` is left out when
    // its text is empty.
    if (!item) return out;
    if (!item->empty())
        out["item"] =
            GlobalParams::decodeJson(nowCls == 1 ? "DragonEvolution_Two" : "DragonEvolution_Three", *item);
    out["gold"] = nowCls == 1 ? p.DragonEvolution_Two_costGold : p.DragonEvolution_Three_costGold;
    return out;
}

std::vector<GameProxy::Bound> GameProxy::teamBounds() const {
    const Value map = GlobalParams::decodeJson("Fight_MaxTeamNum", params().Fight_MaxTeamNum);
    std::vector<Bound> out;
    for (const auto& key : map.asObject().keys())
        out.push_back({Value(key).toInt(), key, map[key]});
    // The keys are texts and are ordered by their number, since "10" sorts before "9" as text. The
    // callers take the first match and rely on this order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Bound& a, const Bound& b) { return a.level < b.level; });
    return out;
}

std::int32_t GameProxy::getFightTeamMaxNUM(std::int32_t userLevel, bool isMax) const {
    const auto bounds = teamBounds();
    if (bounds.empty()) return isMax ? 1 : 0;
    // With bounds 10 for one pet and 20 for two, level 10 gives 1 and level 11 gives 2. Without
    // `isMax` the level is ignored and the last bound's size is returned.
    if (isMax)
        for (const auto& b : bounds)
            if (b.level >= userLevel) return static_cast<std::int32_t>(b.size.toInt());
    // Beyond every bound the largest team stays, rather than shrinking back to one pet.
    return static_cast<std::int32_t>(bounds.back().size.toInt());
}

Value GameProxy::getPetFightMsg(std::int32_t userLevel) const {
    for (const auto& b : teamBounds())
        if (b.level >= userLevel) return Value::object({{"petCount", b.size.toInt()}, {"lv", b.level}});
    return Value::object();
}

std::vector<std::string> GameProxy::getZhanduiConfig() const {
    std::vector<std::string> out;
    for (const auto& b : teamBounds())
        out.push_back(b.text);
    return out;
}

// The reverse of `getFightTeamMaxNUM`: a team of `n` opens one level above the bound of size `n -
// 1`. If level 10 bounds one pet, `n` = 2 gives 11.
std::int32_t GameProxy::getFightLvInfo(std::int32_t n) const {
    // Several bounds of one size: the lowest one, so the answer does not depend on map order.
    for (const auto& b : teamBounds())
        if (b.size.toNumber() == n - 1) return static_cast<std::int32_t>(b.level + 1);
    return 0;
}

namespace {

// Looks up the element, then the key as decimal text; nil if either is absent. The result is
// returned by value because the decoded map dies here.
Value nested(const char* field, const std::string& text, const std::string& element, std::int32_t key) {
    const Value map = GlobalParams::decodeJson(field, text);
    const Value& byElement = map[element];
    if (!byElement.isObject()) return Value();
    const Value& bonus = byElement[std::to_string(key)];
    return bonus.isNil() ? Value() : bonus;
}

}  // namespace

Value GameProxy::getIllustratedBookAttributesExtra(const std::string& element, std::int32_t level) const {
    return nested("illustrated_handbook_attributes_extra", params().illustrated_handbook_attributes_extra,
                  element, level);
}

Value GameProxy::getIllustratedBookStarExtra(const std::string& element, std::int32_t stars) const {
    return nested("illustrated_handbook_star_extra", params().illustrated_handbook_star_extra, element,
                  stars);
}

std::int32_t GameProxy::getActive_DuanwuTurnCardCost(std::int32_t turnCount, std::int32_t lotterType) const {
    const GlobalParams& p = params();
    const std::string* text = lotterType == 0   ? &p.Active_Duanwu_costZongZi_baseNum
                              : lotterType == 1 ? &p.Active_Duanwu_costCash_baseNum
                              : lotterType == 2 ? &p.Active_Duanwu_costTicket_baseNum
                                                : nullptr;
    // The price falls back to 1 both for a type outside 0 to 2 and for a turn the decoded map does
    // not list.
    if (!text) return 1;
    const Value price = GlobalParams::decodeJson("Active_Duanwu_cost", *text)[std::to_string(turnCount)];
    return price.isNil() ? 1 : static_cast<std::int32_t>(price.toInt());
}

}  // namespace me::model::proxy
