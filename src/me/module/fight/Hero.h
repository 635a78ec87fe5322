#pragma once
// A player-side unit: automatic only while AutoFight is on.

#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/Unit.h"

namespace me::module::fight {

class Hero : public Unit {
  public:
    using Unit::Unit;

  protected:
    void handlerAttack() override {
        // By hand the unit waits, its lock set, for the player's target or the automatic switch.
        if (GameGlobal::AutoFight) autoAttack();
    }
};

}  // namespace me::module::fight
