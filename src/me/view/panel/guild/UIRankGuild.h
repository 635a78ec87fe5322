/*
 * Declares a panel that keeps its own list of shared guild pointers and draws its rows from it;
 * fillPanel replaces that list whole.
 */
#pragma once
// The guild ranking: the guilds in the order the server ranks them, read only.

#include <memory>
#include <vector>

#include "me/model/vo/guild/GuildModel.h"
#include "me/view/ui/gonghui/gonghuipaimingUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guild {

class UIRankGuild : public me::view::ui::gonghui::gonghuipaimingUI {
  public:
    using Guild = std::shared_ptr<me::model::vo::guild::GuildModel>;
    static std::shared_ptr<UIRankGuild> getInstance();

    void fillPanel(const std::vector<Guild>& rows);
    const std::vector<Guild>& rows() const { return rows_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void renderRow(osvan::core::components::Box& cell, int index);

    // Rank order is the vector's order: the element at index 0 is drawn as rank 1, so sorting it
    // would change the ranks shown.
    std::vector<Guild> rows_;
};

}  // namespace me::view::panel::guild
