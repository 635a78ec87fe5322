/*
 * Reads the duel list into pairs of optional fighters, the form in which GuildBattleTally::run()
 * takes them.
 */
#include "me/model/vo/guild/GuildBattleVo.h"

#include "fw/utils/JSONUtil.h"

namespace me::model::vo::guild {

using platform::data::Value;

namespace {

std::optional<GuildBattleFighterVo> fighterOf(const Value& v) {
    if (!v.isObject()) return std::nullopt;
    // toArray() is used here to read a single object, so the first row is the fighter.
    auto rows = fw::utils::JSONUtil::toArray<GuildBattleFighterVo>(v);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

}  // namespace

std::vector<GuildBattleVo> GuildBattleVo::listOf(const Value& vsInfoList) {
    std::vector<GuildBattleVo> out;
    if (!vsInfoList.isArray()) return out;
    // An entry without fighters still takes its place in the list.
    for (const auto& e : vsInfoList.asArray())
        out.push_back(GuildBattleVo{fighterOf(e["vsAtkUser"]), fighterOf(e["vsDefUser"])});
    return out;
}

}  // namespace me::model::vo::guild
