#pragma once
// The three registries of the battle tables; made once, live for the run.

#include "me/module/fight/config/ConfigSourceBase.h"
#include "me/module/fight/config/GeneralConfigBase.h"
#include "me/module/fight/config/SkillConfigBase.h"

namespace me::module::fight::config {

class ConfigManager {
  public:
    static inline SkillConfigBase skill;
    // The building guides register their record class here.
    static inline ConfigSourceBase triggerGuide;
    static inline GeneralConfigBase general;
};

}  // namespace me::module::fight::config
