#pragma once
// The guild battle map: all eight towns over two pages, each with its name, battle day and holder;
// the towns fought today with their stage, bids or both guilds. Filled once per opening.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/model/vo/guild/GuildBattleTownVo.h"
#include "me/view/ui/gonghuizhan/xin_gonghuizhandituUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guildBattle {

class UIPanelNewGuildBattleScene : public me::view::ui::gonghuizhan::xin_gonghuizhandituUI {
  public:
    using Towns = std::vector<me::model::vo::guild::GuildBattleTownVo>;

    static std::shared_ptr<UIPanelNewGuildBattleScene> getInstance();

    void initPanel();
    void refreshPanel(const Towns& towns);
    // Page 0 or 1.
    void turnTo(std::int32_t page);
    std::int32_t page() const { return page_; }
    std::shared_ptr<osvan::core::components::Box> village(std::int32_t id) const;

    void registListeners() override;
    void distroyListeners() override;

  private:
    void fillOfTheDay(std::int32_t id, std::int32_t schedule);
    void onTap(platform::events::MouseEvent& e);

    Towns towns_;
    std::int32_t day_ = 1;
    std::int32_t page_ = 0;
};

}  // namespace me::view::panel::guildBattle
