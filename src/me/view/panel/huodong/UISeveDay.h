#pragma once
// The seven-day carnival window: the day strip (days past the seventh stop at day 7), the four
// tabs of the selected day with their badges, the goal entries of a tab with their descriptions,
// progress and claim buttons, the day's half-price offer, the progress track with its four chests
// and the period, all dates in the server's zone. It changes no carnival state (but creates a
// missing claimed list as an empty one) and reports every action to its mediator.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/huodong/qirikuanghuanUI.h"
#include "platform/data/Value.h"

namespace me::model::vo::map {
class Model_Gameitem;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::huodong {

class UISeveDay : public me::view::ui::huodong::qirikuanghuanUI {
  public:
    static constexpr std::uint32_t kSelectedDay = 0xFFCC00, kOtherDay = 0xFFF1B8;
    static constexpr std::int32_t kDays = 7;

    // One goal entry: state 0 unmet, 1 claimable, 2 claimed.
    struct GoalEntry {
        std::int32_t kind = 0, number = 0;
        std::string describe, progress;
        platform::data::Value rewards = platform::data::Value::array();
        std::int32_t state = 0;
    };

    static std::shared_ptr<UISeveDay> getInstance();
    ~UISeveDay() override;

    // Asks for the recharge total, then opens on the last day reached and its first tab; a failed
    // call opens with the last total known.
    void init();
    void fillPanel();
    void setQianggouVie();

    // The skin of a goal kind's tab, "" for a kind without a tab.
    static std::string tabSkin(std::int32_t kind);
    static std::string tabName(std::int32_t kind);
    static std::string elementName(const std::string& letter);
    // The goal text of a kind's entry with that cost.
    static std::string describe(std::int32_t kind, const std::string& cost);
    static std::string turnTimeToChinaymd(double seconds);

    // What the window shows now.
    std::int32_t dayNum() const { return dayNum_; }
    std::int32_t selcetDay() const { return selcetDay_; }
    std::int32_t selectedKind() const;
    std::int32_t chongzhiNum() const { return chongzhiNum_; }
    const std::vector<GoalEntry>& entries() const { return entries_; }
    std::int32_t chestFrame(std::int32_t n) const;
    const std::string& offerPayType() const { return BjrawSelfPaytype_; }
    std::int32_t offerPrice() const { return BjrawSelfNum_; }
    // Selects a day (0 to 6) as a tap on its cell does: only a reached day other than the selected.
    void selectDay(std::int32_t day);
    void selectTab(std::int32_t index);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void open();
    void buildTabs();
    void buildTab(std::int32_t index);
    void buildEntries(std::int32_t kind);
    void buildDayStrip();
    void buildProgress();
    void setBadges();
    void renderGoal(const std::shared_ptr<osvan::core::components::Box>& cell, int index);
    void renderDay(const std::shared_ptr<osvan::core::components::Box>& cell, int index);
    void onGoalMouse(platform::events::MouseEvent* e, int index);
    void onDayMouse(platform::events::MouseEvent* e, int index);
    void onTap(platform::events::MouseEvent& e);
    std::int32_t kindAt(std::int32_t tab) const;

    std::int32_t dayNum_ = 0, selcetDay_ = 0, tab_ = 0, chongzhiNum_ = 0;
    std::vector<GoalEntry> entries_;
    std::shared_ptr<const me::model::vo::map::Model_Gameitem> BjrawSelf_;
    std::int32_t BjrawSelfNum_ = 0;
    std::string BjrawSelfPaytype_;
    bool opening_ = false;
};

}  // namespace me::view::panel::huodong
