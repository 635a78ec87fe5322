/*
 * Answers questions about a player's membership and keeps the lottery draws by day. The raw
 * `lottery` value is turned into day records by lotterArr() at the first request;
 * AddLotterRecord() goes through the same call and adds to that built list. From then on the built
 * list is the current one, and the raw value is neither updated nor read again.
 */
#include "me/model/vo/guild/UserGuildModel.h"

#include <algorithm>

#include "fw/utils/JSONUtil.h"

namespace me::model::vo::guild {

using platform::data::FieldType;
using platform::data::Value;

// The body runs before the members are destroyed, so all six prefetches are issued before the
// first Value is released. A new Value member belongs in this list too. Declaring a destructor
// suppresses the implicit move operations, which is why the header defaults them explicitly.
UserGuildModel::~UserGuildModel() {
    for (const Value* v : {&appliedguildlist, &lottery, &name, &oid, &groupopenid, &groupname})
        v->prefetch();
}

bool UserGuildModel::isViceChairman(const std::vector<std::string>& vices) const {
    // oidText() gives an empty text for a nil id, which could match an empty entry in `vices`; the
    // nil test rules that out.
    return !oid.isNil() && std::find(vices.begin(), vices.end(), oidText()) != vices.end();
}

bool UserGuildModel::hasApplied(std::int32_t id) const {
    if (!appliedguildlist.isArray()) return false;
    for (const auto& v : appliedguildlist.asArray())
        if (v.toNumber() == id) return true;
    return false;
}

std::vector<GuildLotterVo>& UserGuildModel::lotterArr() {
    // A null pointer means not built yet, while an empty vector means built without draws. A
    // `lottery` that is not an object is thus examined once, and `lottery` must be in place before
    // the first call.
    if (!lotterArr_.days) {
        lotterArr_.days = std::make_unique<std::vector<GuildLotterVo>>();
        if (lottery.isObject()) {
            for (const auto& key : lottery.asObject().keys()) {
                GuildLotterVo day;
                day.dayKey = key;
                day.lotterRecord = fw::utils::JSONUtil::toArray<GuildLotterItemVo>(lottery[key]);
                lotterArr_.days->push_back(std::move(day));
            }
        }
    }
    return *lotterArr_.days;
}

void UserGuildModel::AddLotterRecord(const std::string& day, const GuildLotterItemVo& draw) {
    // Fetching the list first brings in the days already in `lottery`; the new draw then joins
    // them.
    auto& days = lotterArr();
    bool found = false;
    for (auto& d : days) {
        // The loop does not stop at the first match, so every entry with this day key receives the
        // draw.
        if (d.dayKey != day) continue;
        d.lotterRecord.push_back(draw);
        found = true;
    }
    // A day not yet listed goes to the end with this draw as its first. The push can move the
    // vector's elements, so references to single days do not outlast this call.
    if (!found) days.push_back(GuildLotterVo{day, {draw}});
}

const platform::data::RecordFields<UserGuildModel>& UserGuildModel::fields() {
    // lotterArr_ has no line here because it is derived from `lottery`. The strings are the
    // record's keys and keep their spelling, `has_watered_totay` included.
    static const auto t = platform::data::RecordFields<UserGuildModel>()
                              .add("guildId", &UserGuildModel::guildId)
                              .add("contribute_total", &UserGuildModel::contribute_total)
                              .add("contribute_today", &UserGuildModel::contribute_today)
                              .add("contribute_consumed", &UserGuildModel::contribute_consumed)
                              .add("has_watered_totay", &UserGuildModel::has_watered_totay)
                              .add("has_donated_totay", &UserGuildModel::has_donated_totay)
                              .add("appliedguildlist", &UserGuildModel::appliedguildlist, FieldType::Array)
                              .add("ts", &UserGuildModel::ts)
                              .add("joints", &UserGuildModel::joints)
                              .add("create_coding", &UserGuildModel::create_coding)
                              .add("donatecoolingdownts", &UserGuildModel::donatecoolingdownts)
                              .add("today_speedup_donate_times", &UserGuildModel::today_speedup_donate_times)
                              .add("wateredts", &UserGuildModel::wateredts)
                              .add("gatheredts", &UserGuildModel::gatheredts)
                              .add("lottery", &UserGuildModel::lottery, FieldType::Any)
                              .add("name", &UserGuildModel::name, FieldType::Any)
                              .add("level", &UserGuildModel::level)
                              .add("oid", &UserGuildModel::oid, FieldType::Any)
                              .add("groupopenid", &UserGuildModel::groupopenid, FieldType::Any)
                              .add("groupname", &UserGuildModel::groupname, FieldType::Any);
    return t;
}

}  // namespace me::model::vo::guild
