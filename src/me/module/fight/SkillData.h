#pragma once
// The cooldown entry of a used skill: rounds left, starting at the configured cd + 1.

#include <cstdint>
#include <memory>

#include "me/module/fight/config/SkillConfig.h"

namespace me::module::fight {

class SkillData {
  public:
    SkillData(std::int32_t id, std::shared_ptr<const config::SkillConfig> config)
        : id(id), config(std::move(config)), cd(this->config ? this->config->cd + 1 : 1) {}
    std::int32_t id;
    std::shared_ptr<const config::SkillConfig> config;
    std::int32_t cd;
};

}  // namespace me::module::fight
