#pragma once
// The homeland ranks in three scopes (0 same level, 1 this zone, 2 all zones, which only says it
// comes later): the first place apart, the list with medals, badges and visit buttons (none on
// the player's own row), the player's own place, points and level, and the worship button,
// offered once a scope for a first place that is not the player. Other players' homeland names
// only ever go into plain labels. A tab whose request fails goes back to the tab shown before.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/Home/HomeRankUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::Home {

class UIPanelHomeRank : public me::view::ui::Home::HomeRankUI {
  public:
    static std::shared_ptr<UIPanelHomeRank> getInstance();

    void initialize() override;
    // Scope "0" or "1" with its rank reply.
    void fillPanel(const std::string& scope, const platform::data::Value& reply);
    // Scope "2": the announcement alone.
    void SetNoRank(const std::string& scope);
    // The worship button's rule, on the first row on display.
    void refreshBtn();
    // A tab's request failed: the tab shown before is selected again.
    void restoreTab();

    std::int32_t selectedScope() const { return scope_; }
    const platform::data::Value& rows() const { return rows_; }

    void registListeners() override;
    void distroyListeners() override;
    void afterHide() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void selectTab(std::int32_t scope);
    void drawTabs();
    void renderRow(osvan::core::components::Box& cell, int index);
    bool worshipped(std::int32_t scope) const;

    std::int32_t scope_ = 0, shownScope_ = 0;
    platform::data::Value rows_ = platform::data::Value::array();
};

}  // namespace me::view::panel::Home
