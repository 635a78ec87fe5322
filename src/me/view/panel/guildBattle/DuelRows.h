#pragma once
// What the duel list and the last battle record share: the header with both guilds and the score
// or result, and a duel's row with both fighters.

#include <cstdint>
#include <functional>
#include <vector>

#include "me/model/vo/guild/GuildBattleTally.h"
#include "me/model/vo/guild/GuildBattleVo.h"
#include "me/view/ui/gonghuizhan/gonghuizhanzhiboUI.h"
#include "platform/data/Value.h"

namespace me::view::panel::guildBattle {

class DuelRows {
  public:
    // Hides both guild cards and shows the score card, as every showing starts.
    static void reset(me::view::ui::gonghuizhan::gonghuizhanzhiboUI& ui);
    // The guilds (`withZone`: zone, "区:" and name; else the name) or the no-header card, and the
    // score card's caption and result marks from `win` (-1: none).
    static void fillHeader(me::view::ui::gonghuizhan::gonghuizhanzhiboUI& ui,
                           const platform::data::Value& header, bool withZone, std::int32_t win);
    static void showScore(me::view::ui::gonghuizhan::gonghuizhanzhiboUI& ui,
                          const me::model::vo::guild::GuildBattleTally& tally);
    // A row: each present fighter with picture, name, level, streak or defeat and HP; a missing one hidden.
    static void renderRow(osvan::core::components::Box& cell,
                          const me::model::vo::guild::GuildBattleVo* duel);
    // Draws the list's rows from `duels` and calls `look` with the duel number (the row's index
    // from 0, plus 1) of a tap on a row's replay button.
    static void bindList(me::view::ui::gonghuizhan::gonghuizhanzhiboUI& ui,
                         std::function<const std::vector<me::model::vo::guild::GuildBattleVo>&()> duels,
                         std::function<void(std::int32_t)> look);
};

}  // namespace me::view::panel::guildBattle
