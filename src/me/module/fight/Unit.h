#pragma once
// One fighter: its data, cooldown and buff logic, and its turns. The display of a unit (the battle
// show) attaches a UnitView; the rules never depend on it. The two kinds differ only in how a
// turn begins (`handlerAttack`).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "me/module/fight/BuffLogic.h"
#include "me/module/fight/FightTeams.h"
#include "me/module/fight/UnitData.h"
#include "me/module/fight/UnitLogic.h"
#include "me/module/fight/UnitView.h"

namespace me::module::fight {

class Unit {
  public:
    Unit(std::shared_ptr<UnitData> data, FightTeams& teams);
    virtual ~Unit() = default;
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    UnitData& data() { return *data_; }
    const UnitData& data() const { return *data_; }
    UnitLogic& unitLogic() { return unitLogic_; }
    BuffLogic& buffLogic() { return buffLogic_; }
    const BuffLogic& buffLogic() const { return buffLogic_; }
    UnitView* view() const { return view_; }
    void setView(UnitView* v) { view_ = v; }

    void beforeRound();
    void afterRound();

    // A unit that can't act ends its turn at once; otherwise the lock is set and the kind acts.
    void startAttack();
    // The automatic turn: skill, target, use; every refusal ends the turn.
    void autoAttack();
    void attackOver();
    std::function<void()> fightOverFunc;
    bool attackLock = false;

    // The next skill of the rotation that is not cooling down, or -1.
    std::int32_t chooseAutoSkill();
    // A living unit of the side the target kind names, drawn with equal chances; none without one.
    Unit* autoGetTarget(std::int32_t targetType);

    void dispose();

  protected:
    virtual void handlerAttack() = 0;

  private:
    std::shared_ptr<UnitData> data_;
    FightTeams& teams_;
    UnitLogic unitLogic_;
    BuffLogic buffLogic_;
    UnitView* view_ = nullptr;
    std::vector<std::int32_t> rotation_;  // what is left of the automatic rotation
};

}  // namespace me::module::fight
