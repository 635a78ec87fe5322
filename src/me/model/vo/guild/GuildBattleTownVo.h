#pragma once
// One town of the guild battle's main information: its holder, its attacker and the bids of the
// day. The server's object has no id; the reader sets `key` from the key it stands under.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo::guild {

struct GuildBattleTownVo {
    static constexpr std::int32_t kMainCity = 6;
    static constexpr std::int32_t kHolyCity = 8;
    static constexpr std::int32_t kBidStep = 200;

    std::string key;
    platform::data::Value atkGuild;  // none, or {guildId, zoneid, name, level, num}
    platform::data::Value defGuild;
    platform::data::Value bidRec = platform::data::Value::array();  // {guildId, zoneid, price}

    // One record per key of `resInfo`, in key order; a value that is not an object is left out.
    static std::vector<GuildBattleTownVo> listOf(const platform::data::Value& resInfo);
    // The record of a town id in a list; null when the list has none.
    static const GuildBattleTownVo* find(const std::vector<GuildBattleTownVo>& towns, std::int32_t id);

    std::int32_t id() const;
    const platform::data::Value& getBiddingHistoryArr() const { return bidRec; }
    std::size_t bidCount() const { return bidRec.isArray() ? bidRec.size() : 0; }
    double getMinPriceFromBidHistory() const;
    // The highest bid of the guild in the zone; 0 when it has none.
    double getMyGuildBiddingRecord(std::int32_t guildId, const std::string& zone) const;
    bool hasHolder() const { return defGuild.isObject(); }
    bool hasAttacker() const { return atkGuild.isObject(); }
    // Whether the guild of that zone defends the town.
    bool heldBy(std::int32_t guildId, const std::string& zone) const;

    // The price a town's bidding starts at: 5000 for the main and the holy city, else 2000.
    static double startPrice(std::int32_t townId);
    // The lowest bid the bidding accepts: the start price, or the lowest listed once the list is
    // full; the own best bid when higher; one step above that once anyone has bid.
    double minimumBid(std::int32_t townId, std::int32_t guildId, const std::string& zone,
                      std::int32_t cap) const;

    // A guild as a line: the name, or on the cross-zone screens its zone, "区:" and the name.
    static std::string guildLine(const platform::data::Value& guild, bool withZone);
    // Zone ids compare by value: 3 and "3" are one zone.
    static bool sameZone(const platform::data::Value& zone, const std::string& mine);

    static const platform::data::RecordFields<GuildBattleTownVo>& fields();
};

}  // namespace me::model::vo::guild
