#pragma once
// The skill registry: "skill", "buff" and "pet" records.

#include <cstdint>
#include <memory>

#include "me/module/fight/config/BuffConfig.h"
#include "me/module/fight/config/ConfigSourceBase.h"
#include "me/module/fight/config/PetConfig.h"
#include "me/module/fight/config/SkillConfig.h"

namespace me::module::fight::config {

class SkillConfigBase : public ConfigSourceBase {
  public:
    SkillConfigBase();
    std::shared_ptr<const SkillConfig> getSkillConfig(std::int32_t id) const;
    std::shared_ptr<const BuffConfig> getBuffConfig(std::int32_t id) const;
    std::shared_ptr<const PetConfig> getPetConfig(std::int32_t id) const;
};

}  // namespace me::module::fight::config
