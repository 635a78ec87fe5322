#pragma once
// The second team panel: nine slots of the normal or the expansion team, "上阵神兽: n/max", the
// slot rules by team size, the pet picker on a slot tap, the slot pet tip while a filled slot is
// pressed, and the rules button. The close button saves; in the expansion mode the fight button
// saves and starts the guardian fight.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/Fight/zhandoupeizhi1UI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::teamConfiguration {

class UIFightConfigTeam1 : public me::view::ui::Fight::zhandoupeizhi1UI {
  public:
    using Army = std::vector<std::int32_t>;
    static constexpr const char* kFull = "战队已经满员~~~";
    static constexpr const char* kSameKind = "出战队伍中存在同种类型的神兽，请重新更改战队配置";
    static constexpr const char* kNoPet = "当前还未配置任何神兽，请更改战队配置";
    static constexpr const char* kTooFew = "当前上阵数量不足，是否继续";

    static std::shared_ptr<UIFightConfigTeam1> getInstance();

    void fillPanel(const std::string& mode);
    void changedMyteam(const Army& team);
    void initShowMyTeam();

    // The warning a tap on an empty slot gives, or "" when the picker may open.
    std::string slotRefusal() const;
    // A tap on slot i (from 0); a press on a filled slot's background.
    void tapSlot(int index);
    void renderCell(const std::shared_ptr<osvan::core::components::Box>& cell, int index);
    void pressSlot(int index);
    // A tap on the control of that name (btnClose, btnFight, zhandouguize).
    void press(const std::string& control);

    const std::string& mode() const { return _configTeamType; }
    std::int32_t maxTeamNum() const { return MaxTeamNum; }
    std::int32_t currentPet() const { return _currentPet; }
    const Army& shownTeam() const { return posShowArr; }

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void closeTap();
    void fightTap();

    std::string _configTeamType;
    std::int32_t MaxTeamNum = 1;
    std::int32_t _currentPet = 0;
    Army posShowArr = Army(9, 0);
    Army _myRealTeamArr = Army(9, 0);
};

}  // namespace me::view::panel::fight::teamConfiguration
