#pragma once
// The sign-up screen: the week's team, one card a slot (the pet, or the empty face), the ranking
// once signed up, the team configuration and the sign-up, which is refused once sign-up has
// ended on the server's calendar (UTC+8) or while the team names no pet the player has.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/view/ui/shenwangzhengba/shenwangbaomingUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::kingFight {

class UIPanelKingFightSign : public me::view::ui::shenwangzhengba::shenwangbaomingUI {
  public:
    using Army = std::vector<std::int32_t>;
    static constexpr const char* kNoTournament = "今天没有神王比赛项目！";
    static constexpr const char* kEnded = "报名时间已经结束，欢迎您下次参加比赛！";
    static constexpr const char* kNoTeam = "还未配置神兽战队，无法进行报名！";

    // Saturday from 19:00 and Sunday; in the test mode minute 10 on of every hour.
    static bool signUpEnded(std::int64_t now, bool betaTest);
    static Army armyOf(const platform::data::Value& list);

    static std::shared_ptr<UIPanelKingFightSign> getInstance();

    void initPanel(std::int32_t id);
    void initMainfino(const platform::data::Value& reply);
    void SetFightConfigTeam(const Army& team);
    void setRank(const std::string& text);
    void signTap();

    const Army& team() const { return _petTeamArr; }
    std::int32_t maxTeamNum() const { return _maxTeamNUM; }

    void afterShow() override { setAlpha(1); }
    void initialize() override;
    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void renderCard(const std::shared_ptr<osvan::core::components::Box>& cell, int index);

    std::int32_t _curKingFightTypeId = 0;
    std::int32_t _maxTeamNUM = 3;
    Army _petTeamArr;
    Army oldTeamArr;
};

}  // namespace me::view::panel::kingFight
