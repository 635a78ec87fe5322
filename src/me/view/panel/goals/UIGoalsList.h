#pragma once
// The goals list: a main tab (claimable goals, then the ten smallest goals in progress) and a daily
// tab (finished and claimed goals by id as text, the unfinished between them by number), each entry with its
// title, bar, count, rewards and its claim, go, stamp or level lock. A claim button is unresponsive from its
// press until the entry is drawn again. Hiding resets the tab to none, so each show fills the
// main tab afresh.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/GoalsVo.h"
#include "me/view/ui/renwuchuangtiUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
class GameMapItem;
}

namespace me::view::panel::goals {

class UIGoalsList : public me::view::ui::renwuchuangtiUI {
  public:
    using Goal = std::shared_ptr<const me::model::vo::GoalsVo>;

    static std::shared_ptr<UIGoalsList> getInstance();

    void initialize() override;
    void registListeners() override;
    void distroyListeners() override;
    void afterHide() override;

    // Selects the main tab.
    void fillPanel();
    // After a claim: selects that tab, or fills it again when it is selected.
    void callBackAfterGetRewards(int tab);
    int selectedTab() const;
    const std::vector<Goal>& records() const { return records_; }

    // The ids of each tab in display order (rows not looked up yet).
    static std::vector<std::string> mainOrder();
    static std::vector<std::string> dailyOrder();
    // Picks the daily goal's building on the island, selects and centres it; none for most types.
    static me::model::vo::map::GameMapItem* executeGoalByType(std::int32_t type);

  private:
    void fillTab(int tab);
    void drawEntry(osvan::core::components::Box& cell, int index);
    void onListMouse(platform::events::MouseEvent& e, int index);
    void onClose(platform::events::MouseEvent& e);

    std::vector<Goal> records_;
    int tab_ = -1;
};

}  // namespace me::view::panel::goals
