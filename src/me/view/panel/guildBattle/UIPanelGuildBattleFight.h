#pragma once
// A town's duel list: both guilds, the score or result worked out from the fighters' HP, one row
// per duel with both fighters and a replay. The refresh shows only for a battle fought today.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/model/vo/guild/GuildBattleTally.h"
#include "me/model/vo/guild/GuildBattleVo.h"
#include "me/view/ui/gonghuizhan/gonghuizhanzhiboUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guildBattle {

class UIPanelGuildBattleFight : public me::view::ui::gonghuizhan::gonghuizhanzhiboUI {
  public:
    using Duels = std::vector<me::model::vo::guild::GuildBattleVo>;

    static std::shared_ptr<UIPanelGuildBattleFight> getInstance();

    void showPanel(std::int32_t townId);
    void initPanel(const platform::data::Value& header, const Duels& duels);
    // Whether a town's list may be refreshed on a battle day: the town of the day, and on Sundays
    // the holy city too.
    static bool foughtOn(std::int32_t townId, std::int32_t day);

    std::int32_t townId() const { return townId_; }
    const Duels& duels() const { return duels_; }
    const me::model::vo::guild::GuildBattleTally& tally() const { return tally_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    std::int32_t townId_ = 0;
    Duels duels_;
    me::model::vo::guild::GuildBattleTally tally_;
};

}  // namespace me::view::panel::guildBattle
