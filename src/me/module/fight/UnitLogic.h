#pragma once
// Counts a unit's skill cooldowns down at every round start.

#include "me/module/fight/UnitData.h"

namespace me::module::fight {

class UnitLogic {
  public:
    explicit UnitLogic(UnitData& data) : data_(data) {}
    // Each entry loses 1; one that reaches 0 is removed and its skill can be used again.
    void beforeRound();
    void afterRound() {}

  private:
    UnitData& data_;
};

}  // namespace me::module::fight
