/*
 * Keeps the fixed table of ten tournaments and answers lookups on it by id or element with a
 * linear scan. The title methods build on one another: getKingName takes its ids from
 * getKingIdArr, which turns the element keys of the kings object into row ids. The overloads
 * without a kings argument read UserProxy's CurrentKings at the time of the call. Found rows are
 * returned as pointers into the one const instance, so the caller must not delete them, and an
 * unknown id or element gives nullptr.
 */
#include "me/constant/KingFightConst.h"

#include <algorithm>
#include <functional>

#include "me/model/proxy/UserProxy.h"

namespace me::constant {

const KingFightConst& KingFightConst::getInstance() {
    static const KingFightConst instance;
    return instance;
}

KingFightConst::KingFightConst()
    : rows_{{1, "m", "金系争霸赛", "金系神王", "金"},   {2, "p", "木系争霸赛", "木系神王", "木"},
            {3, "w", "水系争霸赛", "水系神王", "水"},   {4, "f", "火系争霸赛", "火系神王", "火"},
            {5, "e", "土系争霸赛", "土系神王", "土"},   {6, "l", "光明争霸赛", "光明神王", "光明"},
            {7, "d", "黑暗争霸赛", "黑暗神王", "黑暗"}, {8, "i", "冰系争霸赛", "冰系神王", "冰"},
            {9, "r", "雷系争霸赛", "雷系神王", "雷"},   {10, "*", "至尊神王争霸赛", "至尊神王", "至尊"}} {}

const KingFightConstVo* KingFightConst::getKingInfoById(std::int32_t id) const {
    for (const auto& r : rows_)
        if (r.id == id) return &r;
    return nullptr;
}

const KingFightConstVo* KingFightConst::getKingInfoByElemnt(const std::string& element) const {
    for (const auto& r : rows_)
        if (r.element == element) return &r;
    return nullptr;
}

std::int32_t KingFightConst::getConfigTeamMaxNUM(std::int32_t id) {
    return id == kSupremeId ? 6 : 3;
}

const KingFightConstVo* KingFightConst::serachKingFightConstInfo(std::int32_t id, std::int32_t offset) const {
    std::int32_t to = id + offset;
    // An overshoot of any size lands on the end of the table: 1 - 1 = 0 becomes 10, while 10 + 1 =
    // 11 and 9 + 3 = 12 both become 1.
    if (to <= 0) to = kSupremeId;
    if (to > kSupremeId) to = 1;
    return getKingInfoById(to);
}

std::vector<std::int32_t> KingFightConst::getKingIdArr(const std::string& oid,
                                                       const platform::data::Value& kings) const {
    std::vector<std::int32_t> ids;
    if (!kings.isObject() || oid.empty()) return ids;
    for (const auto& key : kings.asObject().keys()) {
        const auto& king = kings[key];
        if (!king.isObject() || king["oid"].toString() != oid) continue;
        // A key that matches no element in the table is passed over, so each id returned has a
        // row.
        if (const auto* row = getKingInfoByElemnt(key)) ids.push_back(row->id);
    }
    // Descending order puts the supreme id 10 first, and getKingName joins the names in this
    // order.
    std::sort(ids.begin(), ids.end(), std::greater<>());
    return ids;
}

std::vector<std::int32_t> KingFightConst::getKingIdArr(const std::string& oid) const {
    return getKingIdArr(oid, me::model::proxy::UserProxy::getInstance().CurrentKings);
}

std::string KingFightConst::getKingName(const std::string& oid, const platform::data::Value& kings) const {
    const auto ids = getKingIdArr(oid, kings);
    if (ids.empty()) return kNoTitle;
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (const auto* row = getKingInfoById(ids[i])) text += row->shortName;
        if (i + 1 < ids.size()) text += ".";
    }
    // Only a single elemental title takes this syllable: {1} gives 金系神王, {10} gives 至尊神王, and {10,
    // 1} gives 至尊.金神王.
    if (ids.size() == 1 && ids.front() != kSupremeId) text += "系";
    return text + "神王";
}

std::string KingFightConst::getKingName(const std::string& oid) const {
    return getKingName(oid, me::model::proxy::UserProxy::getInstance().CurrentKings);
}

std::string KingFightConst::statueSkin(const std::string& element) {
    return element == "*" ? "png.common.building_king_all" : "png.common.building_king_" + element;
}

}  // namespace me::constant
