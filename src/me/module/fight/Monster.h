#pragma once
// An enemy-side unit: always automatic.

#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/Unit.h"

namespace me::module::fight {

class Monster : public Unit {
  public:
    using Unit::Unit;

  protected:
    void handlerAttack() override { autoAttack(); }
};

}  // namespace me::module::fight
