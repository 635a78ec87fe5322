#pragma once
// The guild battle's rules on three tabs (villas, main city, holy city); every opening starts on
// the villas, scrolled to the top.

#include <cstdint>
#include <memory>

#include "me/view/ui/gonghuizhan/gonghuizhanguizeUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guildBattle {

class UIPanelGuildBattleRule : public me::view::ui::gonghuizhan::gonghuizhanguizeUI {
  public:
    static std::shared_ptr<UIPanelGuildBattleRule> getInstance();

    void initPanel();
    // Tab 0 to 2; the tab of the page shown changes nothing.
    void selectTab(std::int32_t index);
    // 1 to 3; 0 before a page has shown.
    std::int32_t page() const { return page_; }

    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  protected:
    void initialize() override;

  private:
    void hidePages();
    void onTap(platform::events::MouseEvent& e);

    std::int32_t page_ = 0;
};

}  // namespace me::view::panel::guildBattle
