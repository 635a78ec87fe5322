#pragma once
// Guild donation: the guild's name, level and experience bar, three slots of the configured
// donation list (read at each opening, so a later login's list shows), the speed-up stones and the
// cooldown. The cooldown counts down only while the panel shows; its end enables the donate
// buttons again without a call.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/model/vo/GuildLevel.h"
#include "me/model/vo/guild/GuildDonateVo.h"
#include "me/model/vo/guild/GuildModel.h"
#include "me/model/vo/guild/UserGuildModel.h"
#include "me/view/ui/gonghuihuodong/gonghuijuanxianUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guildBattle {

class UIPanelGuildDonate : public me::view::ui::gonghuihuodong::gonghuijuanxianUI {
  public:
    static std::shared_ptr<UIPanelGuildDonate> getInstance();

    struct Bar {
        std::string label;
        std::optional<double> fill;  // none: the bar keeps its fill
    };
    // The experience bar of a guild at the level row C with the next row N (none at the top level).
    static Bar barOf(double experience, const me::model::vo::GuildLevel* current,
                     const me::model::vo::GuildLevel* next);
    // A donation entry as a callback value and back.
    static platform::data::Value entryValue(const me::model::vo::guild::GuildDonateVo& entry);
    static me::model::vo::guild::GuildDonateVo entryOf(const platform::data::Value& v);

    void initPanel();
    void refreshGuildInfo(const me::model::vo::guild::GuildModel& guild,
                          const std::shared_ptr<me::model::vo::guild::UserGuildModel>& member);
    bool cooling() const { return remaining_ > 0; }
    std::int64_t remaining() const { return remaining_; }
    const std::vector<me::model::vo::guild::GuildDonateVo>& donateList() const { return list_; }

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void tick();
    void stopCooling();
    void setDonateEnabled(bool enabled);

    std::vector<me::model::vo::guild::GuildDonateVo> list_;
    std::shared_ptr<me::model::vo::guild::UserGuildModel> member_;
    std::int64_t remaining_ = 0;
};

}  // namespace me::view::panel::guildBattle
