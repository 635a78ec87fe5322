#pragma once
// Loads the tables one battle needs ("skillNew", "skillBuff", "attackrelation", "dragonitems")
// outside a login, through the same owners as the configuration dispatch: for the command-line
// simulator and the benchmark. A skill or buff table without its `name` entry gets it.

#include "platform/data/Value.h"

namespace me::module::fight {

class BattleTables {
  public:
    static void load(const platform::data::Value& tables);
};

}  // namespace me::module::fight
