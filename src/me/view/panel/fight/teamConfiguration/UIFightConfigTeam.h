#pragma once
// The main team panel: the normal or the rank ladder team in six slots, those beyond the team
// size of the player's level locked with their unlock level; a slot tap opens the pet picker, a
// press on a filled slot holds up the slot pet tip. The close button saves after the same-kind
// check and, for the rank team, the power checks. Positions past the shown slots are saved
// empty.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/Fight/zhandoupeizhiUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::teamConfiguration {

class UIFightConfigTeam : public me::view::ui::Fight::zhandoupeizhiUI {
  public:
    using Army = std::vector<std::int32_t>;
    static constexpr std::size_t kShownSlots = 6;
    static constexpr const char* kSameKind = "出战队伍中存在同种类型的神兽，请重新更改战队配置";
    static constexpr const char* kNoPet = "当前还未配置任何神兽，请重新更改战队配置";
    static constexpr const char* kWeaker = "检测到您配置的战队战斗力降低，请重新更改战队配置";

    static std::shared_ptr<UIFightConfigTeam> getInstance();

    void fillPanel(const std::string& mode);
    void changedMyteam(const Army& team);
    void initShowMyTeam();
    // The nine positions the close button would save.
    Army teamToSave() const;

    void tapSlot(int index);
    void renderCell(const std::shared_ptr<osvan::core::components::Box>& cell, int index);
    void pressSlot(int index);
    void press(const std::string& control);

    const std::string& mode() const { return _configTeamType; }
    std::int32_t maxTeamNum() const { return MaxTeamNum; }
    const Army& shownSlots() const { return posShowArr; }
    std::int32_t oldTeamPower() const { return _oldTeamPwr; }

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void closeTap();
    // The checks, then the save callback; a refusal only shows its toast.
    void save();

    std::string _configTeamType;
    std::int32_t MaxTeamNum = 1;
    Army _myRealTeamArr = Army(9, 0);
    Army posShowArr = Army(kShownSlots, 0);
    std::int32_t _oldTeamPwr = 0;
};

}  // namespace me::view::panel::fight::teamConfiguration
