#pragma once
// The guild list: ten guilds a page, the search by guild number, apply and join at once (none for
// a member), page buttons, founding, the ranking and the return to page one. The page number is
// the one of the page on show: a turn asks for the neighbour of the shown page and the number
// changes only when that page arrives, so a failed fetch keeps it and quick taps never pass the
// last page. A success marks the row of the guild applied to.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/utils/WarnningWords.h"
#include "me/model/vo/guild/GuildPageVo.h"
#include "me/view/ui/gonghui/gonghuiliebiaoUI.h"
#include "platform/events/MouseEvent.h"

namespace platform::events {
class Event;
}

namespace me::view::panel::guild {

class UIListGuild : public me::view::ui::gonghui::gonghuiliebiaoUI {
  public:
    static constexpr std::int32_t Row = 10;
    using Guild = std::shared_ptr<me::model::vo::guild::GuildModel>;
    static std::shared_ptr<UIListGuild> getInstance();

    static std::int32_t pageCount(std::int32_t total);
    void fillPanel(const me::model::vo::guild::GuildPageVo& page);
    void setReturnEnabled(bool enabled);
    void resetSearchInput();
    void clearSearchInput();
    void showApplied(std::int32_t guildId);
    Guild guildAt(std::int32_t index) const;
    std::int32_t page() const { return page_; }
    std::int32_t pages() const { return pages_; }
    fw::utils::WarnningWords& words() { return words_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void onRow(platform::events::MouseEvent* e, int index);
    void onFocus(platform::events::Event& e);
    void renderRow(osvan::core::components::Box& cell, int index);
    void search();

    std::vector<Guild> guilds_;
    bool haveGuild_ = false;
    int lastRow_ = -1;
    std::int32_t page_ = 1;
    std::int32_t pages_ = 1;
    bool focused_ = false;
    fw::utils::WarnningWords words_;
};

}  // namespace me::view::panel::guild
