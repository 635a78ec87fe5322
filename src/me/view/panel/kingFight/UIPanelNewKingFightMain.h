#pragma once
// The weekly king tournament's hub: last week's king, this week's tournament with its sign-up
// period or Saturday stage and countdown, next week's (Saturdays) and the super king of last
// week's element (Monday to Friday) with its reward. Every day and hour is the server's (UTC+8).
// The stage countdown stops when the screen hides, so an end reached on a hidden screen asks
// nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/shenwangzhengba/shenwangzhujiemianUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::kingFight {

class UIPanelNewKingFightMain : public me::view::ui::shenwangzhengba::shenwangzhujiemianUI {
  public:
    static constexpr const char* kSunday = "神王比赛在周一至周六开放！";
    static constexpr const char* kNoElement = "当前开启神王比赛元素不存在！";

    struct Stage {
        int stage = -1;        // -1 not Saturday; 0 sign-up, 1 preparation, 2 live, 3 ended
        std::int64_t end = 0;  // the stage's end, 0 for none
    };
    static Stage saturdayStage(std::int64_t now);
    // The day of last week's Saturday: D - (w + 1), w Monday 1 … Sunday 7.
    static std::int32_t lastBracketDay(std::int64_t now, std::int32_t day);
    // This week's sign-up period, Monday to Saturday.
    static std::string signPeriod(std::int64_t now);
    static std::string elementName(const std::string& element);

    static std::shared_ptr<UIPanelNewKingFightMain> getInstance();

    void initPanel();
    void initPanelCallback(const platform::data::Value& reply);
    // The super-king reward taken: the warning, whose OK asks again.
    void showReward(std::int32_t reward);

    std::int32_t curKingTypeId() const { return _curKingTypeId; }
    std::int64_t remainTs() const { return _currKingFightRemainTs; }
    bool counting() const { return counting_; }
    void tick();

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void stopCountdown();
    void fillPrevious(std::int64_t now);
    void fillCurrent(std::int64_t now);
    void fillNext(std::int64_t now);
    void fillSuper();

    std::int32_t _curKingTypeId = 0;
    platform::data::Value _curSuperMainInfo;
    std::int64_t _currKingFightRemainTs = 0;
    bool counting_ = false;
    bool superFightOn_ = false, superRewardOn_ = false;
};

}  // namespace me::view::panel::kingFight
