#pragma once
// The three registries of the battle tables; made once, live for the run.

#include "me/module/fight/config/ConfigSourceBase.h"
#include "me/module/fight/config/GeneralConfigBase.h"
#include "me/module/fight/config/SkillConfigBase.h"
#include "me/module/fight/config/TriggerGuideConfigBase.h"

namespace me::module::fight::config {

class ConfigManager {
  public:
    static inline SkillConfigBase skill;
    // The building guides' texts, one row per step.
    static inline TriggerGuideConfigBase triggerGuide;
    static inline GeneralConfigBase general;
};

}  // namespace me::module::fight::config
