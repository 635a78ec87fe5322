/*
 * Turns the `resInfo` object into town records and answers who holds a town and what may be bid
 * for it. listOf() stores the object's key in the record; id() derives the number from that key,
 * and find() searches by id(). minimumBid() joins the start price, the listed bids and the guild's
 * own best bid. Guilds are told apart by id and zone together, with zones compared through
 * sameZone().
 */
#include "me/model/vo/guild/GuildBattleTownVo.h"

#include <algorithm>
#include <cmath>

#include "fw/utils/JSONUtil.h"

namespace me::model::vo::guild {

using platform::data::FieldType;
using platform::data::Value;

namespace {

std::string zoneText(const Value& zone) {
    if (zone.isNumber()) {
        const double n = zone.toNumber();
        // Whole numbers are printed without a decimal part, so 3.0 becomes "3". The bound of 1e15
        // keeps the cast within long long and the value exact; other numbers fall through to
        // toString().
        if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15)
            return std::to_string(static_cast<long long>(n));
    }
    return zone.isNil() ? std::string() : zone.toString();
}

}  // namespace

std::vector<GuildBattleTownVo> GuildBattleTownVo::listOf(const Value& resInfo) {
    std::vector<GuildBattleTownVo> out;
    if (!resInfo.isObject()) return out;
    for (const auto& key : resInfo.asObject().keys()) {
        if (!resInfo[key].isObject()) continue;
        auto rows = fw::utils::JSONUtil::toArray<GuildBattleTownVo>(resInfo[key]);
        if (rows.empty()) continue;
        // The key is not in the fields() table, so it has to be set here, or id() would give -1.
        rows.front().key = key;
        // The table takes bidRec as Any, so it can arrive as something other than a list; an empty
        // list stands in for that.
        if (!rows.front().bidRec.isArray()) rows.front().bidRec = Value::array();
        out.push_back(std::move(rows.front()));
    }
    return out;
}

// The pointer leads into the caller's vector and is good until that vector changes or goes.
const GuildBattleTownVo* GuildBattleTownVo::find(const std::vector<GuildBattleTownVo>& towns,
                                                 std::int32_t id) {
    for (const auto& t : towns)
        if (t.id() == id) return &t;
    return nullptr;
}

std::int32_t GuildBattleTownVo::id() const {
    // One or two digits pass, which keeps std::stoi from throwing: "6" gives 6, while "", "123"
    // and "a1" give -1.
    if (key.empty() || key.size() > 2 ||
        !std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c); }))
        return -1;
    return std::stoi(key);
}

double GuildBattleTownVo::getMinPriceFromBidHistory() const {
    // bidCount() is 0 for a bidRec that is not a list too, so asArray() below is reached with a
    // list.
    if (bidCount() == 0) return 0;
    double low = 0;
    bool first = true;
    for (const auto& bid : bidRec.asArray()) {
        const double p = bid["price"].toNumber();
        if (!std::isfinite(p)) continue;
        // `first` lets the first finite price replace the initial 0, which would otherwise stay
        // the lowest. With no finite price the result is 0.
        if (first || p < low) low = p;
        first = false;
    }
    return low;
}

double GuildBattleTownVo::getMyGuildBiddingRecord(std::int32_t guildId, const std::string& zone) const {
    double best = 0;
    if (!bidRec.isArray()) return best;
    for (const auto& bid : bidRec.asArray()) {
        if (bid["guildId"].toNumber() != guildId || !sameZone(bid["zoneid"], zone)) continue;
        const double p = bid["price"].toNumber();
        if (std::isfinite(p)) best = std::max(best, p);
    }
    return best;
}

bool GuildBattleTownVo::heldBy(std::int32_t guildId, const std::string& zone) const {
    // A guildId of 0 holds nothing, even if the holder's record says 0 as well.
    return hasHolder() && guildId != 0 && defGuild["guildId"].toNumber() == guildId &&
           sameZone(defGuild["zoneid"], zone);
}

double GuildBattleTownVo::startPrice(std::int32_t townId) {
    return townId == kMainCity || townId == kHolyCity ? 5000 : 2000;
}

double GuildBattleTownVo::minimumBid(std::int32_t townId, std::int32_t guildId, const std::string& zone,
                                     std::int32_t cap) const {
    const std::size_t n = bidCount();
    double floor = startPrice(townId);
    // A negative cap means the list is never full; n > 0 keeps a cap of 0 from asking for the
    // lowest price of an empty list.
    if (cap >= 0 && n >= static_cast<std::size_t>(cap) && n > 0) floor = getMinPriceFromBidHistory();
    const double own = getMyGuildBiddingRecord(guildId, zone);
    // For the main city with cap 3 and bids of 5200, 5400 and 5600, the floor is 5200: a guild
    // without a bid must offer 5400, the one at 5400 must offer 5600. With no bids the answer is
    // 5000.
    return std::max(own, floor) + (n > 0 ? kBidStep : 0);
}

std::string GuildBattleTownVo::guildLine(const Value& guild, bool withZone) {
    if (!guild.isObject()) return "无";
    const std::string name = guild["name"].isNil() ? std::string() : guild["name"].toString();
    return withZone ? zoneText(guild["zoneid"]) + "区:" + name : name;
}

bool GuildBattleTownVo::sameZone(const Value& zone, const std::string& mine) {
    // Without the nil test a missing zone would become an empty text and match an empty `mine`.
    return !zone.isNil() && zoneText(zone) == mine;
}

const platform::data::RecordFields<GuildBattleTownVo>& GuildBattleTownVo::fields() {
    static const auto t = platform::data::RecordFields<GuildBattleTownVo>()
                              .add("atkGuild", &GuildBattleTownVo::atkGuild, FieldType::Any)
                              .add("defGuild", &GuildBattleTownVo::defGuild, FieldType::Any)
                              .add("bidRec", &GuildBattleTownVo::bidRec, FieldType::Any);
    return t;
}

}  // namespace me::model::vo::guild
