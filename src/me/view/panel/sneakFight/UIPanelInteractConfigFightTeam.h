#pragma once
// The sneak team panel, for the guard team ("interactDefentTeam") or the raid team
// ("interactAttackTeam"): its title, nine slots filled through the pet picker up to the unlocked
// slot limit (armyMaxCount), the slot pet tip while a filled slot is pressed, and the unlock
// button. Closing checks the limit and the same-kind rule, then reports the team to save.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/qianrudazuozhan/qianruzhanduipeizhiUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::sneakFight {

class UIPanelInteractConfigFightTeam : public me::view::ui::qianrudazuozhan::qianruzhanduipeizhiUI {
  public:
    using Army = std::vector<std::int32_t>;
    static constexpr const char* kDefent = "interactDefentTeam";
    static constexpr const char* kAttack = "interactAttackTeam";
    static constexpr const char* kFull = "神兽出战人数已达到上限！";
    static constexpr const char* kOverLimit = "出战队伍神兽数量超过上限，请重新更改战队配置";
    static constexpr const char* kSameKind = "出战队伍中存在同种类型的神兽，请重新更改战队配置";

    static std::shared_ptr<UIPanelInteractConfigFightTeam> getInstance();

    void fillPanel(const std::string& kind, const platform::data::Value& army);
    void changeTeamMaxNum();
    void changedMyteam(const Army& team);
    void initShowMyTeam();

    void renderCell(const std::shared_ptr<osvan::core::components::Box>& cell, int index);
    void tapSlot(int index);
    void pressSlot(int index);
    // A tap on btnClose or lockBtn.
    void press(const std::string& control);

    const std::string& kind() const { return kind_; }
    std::int32_t maxTeamNum() const { return MaxTeamNum; }
    const Army& shownTeam() const { return team_; }

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void closeTap();

    std::int32_t MaxTeamNum = 1;
    std::string kind_;
    Army team_ = Army(9, 0);
};

}  // namespace me::view::panel::sneakFight
