#pragma once
// The recommended guilds: the list (apply, join or the applied mark, none for a member), the join
// gift's description, the guild list and founding buttons, and a member's recommend stones. A
// missing gift leaves the description empty.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/model/vo/guild/GuildPageVo.h"
#include "me/view/ui/gonghui/tuijiangonghuiUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guild {

class UIRmdGuild : public me::view::ui::gonghui::tuijiangonghuiUI {
  public:
    using Guild = std::shared_ptr<me::model::vo::guild::GuildModel>;
    static std::shared_ptr<UIRmdGuild> getInstance();

    void fillPanel(const me::model::vo::guild::GuildPageVo& page);
    // The row tapped last turns to the applied look.
    void showApplied();
    // The guild of a row, or none outside the list.
    Guild guildAt(std::int32_t index) const;
    const std::vector<Guild>& guilds() const { return guilds_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void onRow(platform::events::MouseEvent* e, int index);
    void renderRow(osvan::core::components::Box& cell, int index);

    std::vector<Guild> guilds_;
    bool haveGuild_ = false;
    int lastRow_ = -1;
};

}  // namespace me::view::panel::guild
