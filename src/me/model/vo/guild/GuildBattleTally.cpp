/*
 * Scores a chain of duels from the HP left and carries win streaks from one duel to the next.
 * run() walks the list from front to back and writes into it, so a duel reads streaks its
 * predecessor has already been given. lastRecordResult() stands apart and looks at the last duel
 * alone.
 */
#include "me/model/vo/guild/GuildBattleTally.h"

namespace me::model::vo::guild {

namespace {

// A missing fighter lost; a present one lost when its HP is gone.
bool lost(const std::optional<GuildBattleFighterVo>& f) {
    return !f || f->lost();
}

// A missing fighter has no record to hold a streak, so the raise is dropped.
void raise(std::optional<GuildBattleFighterVo>& f, std::int32_t to) {
    if (f) f->continuousWinNum = to;
}

std::int32_t streak(const std::optional<GuildBattleFighterVo>& f) {
    return f ? f->continuousWinNum : 0;
}

}  // namespace

GuildBattleTally GuildBattleTally::run(std::vector<GuildBattleVo>& duels) {
    GuildBattleTally t;
    for (std::size_t i = 0; i < duels.size(); ++i) {
        auto& d = duels[i];
        // A duel without fighters scores nothing, yet it still serves as the predecessor of the
        // next one.
        if (!d.vsAtkUser && !d.vsDefUser) continue;
        const bool defLost = lost(d.vsDefUser);
        const bool atkLost = lost(d.vsAtkUser);
        if (defLost)
            ++t.atkWins;
        else if (atkLost)
            ++t.defWins;
        // The side that did not lose the previous duel carries its streak over; a newcomer builds
        // on its own number. A defender starting at 0 who beats three attackers in a row gets 1, 2
        // and 3. When nobody lost the previous duel, no streak changes.
        const GuildBattleVo* p = i > 0 ? &duels[i - 1] : nullptr;
        if (!p) {
            if (defLost)
                raise(d.vsAtkUser, streak(d.vsAtkUser) + 1);
            else if (atkLost)
                raise(d.vsDefUser, streak(d.vsDefUser) + 1);
        } else if (lost(p->vsAtkUser)) {
            if (atkLost)
                raise(d.vsDefUser, streak(p->vsDefUser) + 1);
            else if (defLost)
                raise(d.vsAtkUser, streak(d.vsAtkUser) + 1);
        } else if (lost(p->vsDefUser)) {
            if (defLost)
                raise(d.vsAtkUser, streak(p->vsAtkUser) + 1);
            else if (atkLost)
                raise(d.vsDefUser, streak(d.vsDefUser) + 1);
        }
    }
    return t;
}

std::int32_t GuildBattleTally::lastRecordResult(const platform::data::Value& header,
                                                const std::vector<GuildBattleVo>& duels) {
    if (!header.isObject()) return -1;
    if (duels.empty()) return header["defGuild"].isObject() ? 0 : 1;
    const auto& last = duels.back();
    const double atk = last.vsAtkUser ? last.vsAtkUser->hp : 0;
    const double def = last.vsDefUser ? last.vsDefUser->hp : 0;
    // Equal HP goes to the defending guild: 0 against 0 gives 0.
    return atk > def ? 1 : 0;
}

}  // namespace me::model::vo::guild
