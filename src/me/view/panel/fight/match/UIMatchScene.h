#pragma once
// The league screen: the stage and its diamond reward, the tries left and the freeze countdown,
// the knocked-out rivals of seven, the manual refresh and its cooldown, and seven rival boxes
// that pop in one after the other. A tap on a box opens the tip under it. Both countdowns read
// the end times kept by the fight proxy, stop when the screen hides and start again from them.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/liansai/liansaijiemianUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::match {

class UIMatchScene : public me::view::ui::liansai::liansaijiemianUI {
  public:
    static constexpr int perGateOpp = 7;
    static constexpr int _needFightedOppNum = 7;
    static constexpr const char* kEmpty = "刷新联赛，返回小岛数据为0";

    static std::shared_ptr<UIMatchScene> getInstance();

    // Every show: the reward, the boxes reset, and the opening refresh (type 3).
    void initMatchDragon();
    // A rival list from the command.
    void showList(const platform::data::Value& list);
    // A refused manual refresh: the button comes back.
    void refreshRefused();
    void hide() override;

    // A tap on the control of that name ("homeBtn", "selectBtn", "refreshButton", "mc1".."mc7",
    // anything else clears the selection).
    void press(const std::string& control);

    int selected() const { return _selectedOppIndex; }
    int knockedOut() const { return _fightedOppNum; }
    const platform::data::Value& shownRivals() const { return _oppArray; }
    std::shared_ptr<osvan::core::components::Box> rivalBox(int number) const;

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void resetBoxes();
    void clearHighlights();
    void startFreeze();
    void startRefreshCooldown();
    void freezeTick();
    void refreshTick();
    void popInFrame();
    void tipCallback(const std::string& name, const platform::data::Value& rival);
    void showTip();

    std::array<std::shared_ptr<osvan::core::components::Box>, perGateOpp> boxes_{};
    int _fightedOppNum = 0;
    int _selectedOppIndex = 0;
    int curNum = 1;
    platform::data::Value _oppArray = platform::data::Value::array();
};

}  // namespace me::view::panel::fight::match
