#pragma once
// The contests hub: one button per periodic contest (elixir king, building, planting, breeding),
// each with the period that runs or comes next on its "levelText" and its "VsBox" cover shown while
// it cannot be entered. The labels are set once per showing from one reading of the server clock.
// A contest button reports its callback, the mediator opens the contest, and the hub hides itself:
// its mediator stays; only the close button asks the hide request that removes it. The breeding
// button looks for the first breeding building of the island; without one it asks the player to
// build one, and either answer only closes the question.

#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/ActivitiesCommonVo.h"
#include "me/view/ui/huodong/activityPanelUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
class GameMapItem;
}

namespace me::view::panel::active {

class UIHuodong : public me::view::ui::huodong::activityPanelUI {
  public:
    static std::shared_ptr<UIHuodong> getInstance();

    struct PeriodLabel {
        std::string text;
        bool enabled = false;
    };
    using Periods = std::vector<std::shared_ptr<me::model::vo::ActivitiesCommonVo>>;
    // The first period, by start, that runs ("本期: ") or is to come ("下期: "); both ends excluded.
    static PeriodLabel periodLabel(const Periods& periods, double now);
    // The monthly building contest: "本期: m.1-n.1", settling in the first hour of a month.
    static PeriodLabel monthLabel(double now);
    // "6.1-6.8": month.day of the start and of the end, in the server's zone.
    static std::string periodDates(double startTs, double endTs);

    void initPanel();
    double filledAt() const { return filledAt_; }
    // The breeding building the last breeding tap found.
    const std::shared_ptr<me::model::vo::map::GameMapItem>& breedBuilding() const { return breedBuilding_; }
    // A tap on the control of that layout name (the tap handler's work, for scripts and tests).
    void press(const std::string& control);

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

    static constexpr const char* kNoBreedingText = "您的岛屿暂时还未拥有培育池,赶快去建造一个吧!";

  private:
    void onTap(platform::events::MouseEvent& e);
    void tapBreeding();
    static void setButton(osvan::core::components::ButtonBox* button, const PeriodLabel& label);

    double filledAt_ = 0;
    std::shared_ptr<me::model::vo::map::GameMapItem> breedBuilding_;
};

}  // namespace me::view::panel::active
