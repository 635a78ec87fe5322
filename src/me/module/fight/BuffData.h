#pragma once
// One active buff on one unit.

#include <cstdint>
#include <memory>

#include "me/module/fight/config/BuffConfig.h"

namespace me::module::fight {

class BuffData {
  public:
    BuffData(std::int32_t id, std::shared_ptr<const config::BuffConfig> config)
        : id(id), config(std::move(config)) {
        reset();
    }
    void reset() { keepCount = config ? config->keepCount : 0; }

    std::int32_t id;
    std::shared_ptr<const config::BuffConfig> config;
    std::int32_t keepCount = 0;
    // What the landing added to the attribute (before the setter's limits), taken off again whole.
    std::int32_t attChangeNum = 0;
};

}  // namespace me::module::fight
