#pragma once
// The king team configuration on the six-slot team layout: the tournament's slots open (3, or 6
// for the supreme one) and the rest locked; a slot tap opens the pet picker for the tournament's
// element, a press on a filled slot holds up the pet tip. Closing confirms: a team with two pets
// of one kind stays, any other goes back to the sign-up screen. Nothing is sent to the server.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/Fight/zhandoupeizhiUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::kingFight {

class UIPanelKingFightConfig : public me::view::ui::Fight::zhandoupeizhiUI {
  public:
    using Army = std::vector<std::int32_t>;
    static constexpr std::size_t kShownSlots = 6;
    static constexpr const char* kSameKind = "出战队伍中存在同种类型的神兽，请重新更改战队配置";

    static std::shared_ptr<UIPanelKingFightConfig> getInstance();

    void initPanel(const Army& team, std::int32_t size, std::int32_t id);
    void changeTeam(const Army& slots);
    void redraw();

    void renderCell(const std::shared_ptr<osvan::core::components::Box>& cell, int index);
    void tapSlot(int index);
    void pressSlot(int index);
    void closeTap();

    const Army& shownSlots() const { return posShowArr; }
    const std::string& element() const { return element_; }
    std::int32_t maxTeamNum() const { return MaxTeamNum; }

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    std::int32_t MaxTeamNum = 3;
    std::string element_ = "-";
    Army _myRealTeamArr = Army(9, 0);
    Army posShowArr = Army(kShownSlots, 0);
};

}  // namespace me::view::panel::kingFight
