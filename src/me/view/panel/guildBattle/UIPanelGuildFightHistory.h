#pragma once
// The own guild's last battle: the record that came with the guild, its town, both guilds by name,
// the result, and every duel with a replay. Nothing is loaded to show it.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/model/vo/guild/GuildBattleTally.h"
#include "me/model/vo/guild/GuildBattleVo.h"
#include "me/model/vo/guild/GuildModel.h"
#include "me/view/ui/gonghuizhan/gonghuizhanzhiboUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guildBattle {

class UIPanelGuildFightHistory : public me::view::ui::gonghuizhan::gonghuizhanzhiboUI {
  public:
    using Duels = std::vector<me::model::vo::guild::GuildBattleVo>;
    using Guild = std::shared_ptr<me::model::vo::guild::GuildModel>;

    static std::shared_ptr<UIPanelGuildFightHistory> getInstance();

    void showPanel(const Guild& guild);
    void initPanel(const platform::data::Value& header, const Duels& duels);

    const Duels& duels() const { return duels_; }
    const me::model::vo::guild::GuildBattleTally& tally() const { return tally_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    Guild guild_;
    Duels duels_;
    me::model::vo::guild::GuildBattleTally tally_;
};

}  // namespace me::view::panel::guildBattle
