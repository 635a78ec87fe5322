#pragma once
// What the battle show does for the driver and the skill rules. Each `done` continues the battle;
// a battle without a show (headless) continues at once.

#include <cstdint>
#include <functional>
#include <vector>

namespace me::module::fight {

class Unit;
class FightActData;

class FightShow {
  public:
    virtual ~FightShow() = default;
    virtual void roundBanner(std::int32_t round, std::function<void()> done) = 0;
    // The turn strip, the acting unit first.
    virtual void startFightOne(const std::vector<Unit*>& queue) = 0;
    // A player-side unit's turn begins (the skill panel).
    virtual void showSkillPanel(Unit& unit) = 0;
    virtual void startSkillShow(Unit& user, const FightActData& act, std::function<void()> done) = 0;
    // Cancels the pending show: its `done` must not run any more.
    virtual void breakOffShow() = 0;
};

}  // namespace me::module::fight
