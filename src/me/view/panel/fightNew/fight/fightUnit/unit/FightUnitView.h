#pragma once
// What a fighter looks like in its cell: an animated pet in the holder (mirrored on the enemy
// side), its head, the floating numbers, its marks and buff pictures, and its fading when it
// falls. The rules drive it through UnitView; the show through the motions below.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "me/module/fight/UnitView.h"
#include "me/view/panel/fightNew/fight/fightUnit/unit/UnitHead.h"

namespace osvan::core::components {
class Box;
class SkelvanePlugin;
}  // namespace osvan::core::components
namespace platform::display {
class Sprite;
}
namespace me::module::fight {
class Unit;
}
namespace me::module::fight::morv {
class FightBuff;
}

namespace me::view::panel::fightNew::fight::fightUnit::unit {

class FightUnitView : public me::module::fight::UnitView {
  public:
    // A fallen fighter fades out with a bounce after a short pause, then its cell is hidden.
    static constexpr double kFadeSeconds = 1, kFadeDelaySeconds = 0.3;
    // The sample pet animation of a fighter without a pet record.
    static std::string petAnimationUrl();

    FightUnitView(me::module::fight::Unit& unit, std::shared_ptr<osvan::core::components::Box> cell);
    ~FightUnitView() override;
    FightUnitView(const FightUnitView&) = delete;
    FightUnitView& operator=(const FightUnitView&) = delete;

    // Stands the unit in its cell, shows the head and the cell (doBurn).
    void doBurn();
    // The animation file the fighter's figure is drawn from.
    std::optional<std::string> figureUrl() const;
    void addBuffShow(std::int32_t buffId) override;
    void removeBuffShow(std::int32_t buffId) override;
    void handlerDamageToAct(std::int32_t amount, bool isAdd, bool isBom, std::function<void()> done) override;
    void attMark(bool on) override;
    void setAcceptAttMark(bool on);
    void setCanAttMark(bool on);
    void playUseSkillAct();
    // The end view: the bar at hp / hpMax, marks off, the cell shown or hidden.
    void showEndState(std::int32_t hp, bool shown);
    void dispose();

    me::module::fight::Unit& unit() { return unit_; }
    const std::shared_ptr<osvan::core::components::Box>& cell() const { return cell_; }
    std::shared_ptr<osvan::core::components::Box> holder() const;
    UnitHead& head() { return head_; }
    const std::shared_ptr<platform::display::Sprite>& body() const { return body_; }
    bool acceptMarked() const { return accept_; }
    bool canAttMarked() const { return canAtt_; }
    bool attMarked() const { return attMarked_; }
    // The body effect shown for a buff, or none.
    me::module::fight::morv::FightBuff* buffEffect(std::int32_t buffId) const;

    // A cell's frame around its fighter's feet (the holder's origin): what a tap on the cell
    // takes, and the figure's room: the frame's width, up to the health bar (the head at y -70).
    static constexpr double kFrameLeft = -45, kFrameTop = -85, kFrameWidth = 90, kFrameHeight = 100;
    static constexpr double kFigureWidth = kFrameWidth, kFigureHeight = 62;

  private:
    void drawMarks();
    // Scales the loaded figure to fill its room, each figure by its own bounds.
    void fitFigure();
    me::module::fight::Unit& unit_;
    std::shared_ptr<osvan::core::components::Box> cell_;
    UnitHead head_;
    std::shared_ptr<platform::display::Sprite> body_, marks_;
    std::shared_ptr<osvan::core::components::SkelvanePlugin> pet_;
    std::map<std::int32_t, std::shared_ptr<me::module::fight::morv::FightBuff>> buffs_;
    bool accept_ = false, canAtt_ = false, attMarked_ = false;
};

}  // namespace me::view::panel::fightNew::fight::fightUnit::unit
