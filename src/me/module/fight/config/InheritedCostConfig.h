#pragma once
// The inheritance cost of a pet category ("inheritedCost"), keyed by the category: the number of
// inheritance stones that two awakened pets of that category pay to exchange their growth.

#include <cstdint>

#include "me/module/fight/config/ConfigBase.h"

namespace me::module::fight::config {

class InheritedCostConfig : public ConfigBase {
  public:
    std::int32_t quality = 0, cost = 0;

  protected:
    void init() override;
};

}  // namespace me::module::fight::config
