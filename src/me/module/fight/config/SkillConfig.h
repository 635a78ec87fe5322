/*
 * Holds a skill row as public fields that init() fills; the registry hands records out as const,
 * so all readers share one object. Power and rate are not stored separately but read from
 * skillValues on request.
 */
#pragma once
// One row of the skill table ("skillNew", registered as "skill").

#include <cstdint>
#include <string>
#include <vector>

#include "me/module/fight/config/ActionConfig.h"
#include "me/module/fight/config/ConfigBase.h"

namespace me::module::fight::config {

class SkillConfig : public ConfigBase {
  public:
    std::int32_t id = 0, level = 0, useType = 0, targetType = 0, attackType = 0, buffID = 0, buffRandom = 0,
                 cd = 0, sortPer = 0;
    // After init() icon and skillName are whole image paths, while textureName and skillTextName
    // are the parts the two Url methods add to a base path.
    std::string name, describe, icon, textureName, armatureName, actionName, skillName, attribute,
        skillTextName;
    ActionConfig attackWay, passiveType, specialType;
    std::vector<std::int32_t> skillValues;  // power, rate
    bool removeBuff = false;

    // Short lists are allowed: "120" alone gives power 120 and rate 0, an empty list gives 0 for
    // both.
    std::int32_t power() const { return skillValues.empty() ? 0 : skillValues[0]; }
    std::int32_t rate() const { return skillValues.size() < 2 ? 0 : skillValues[1]; }
    std::string skelvanePngUrl() const;
    std::string skillTextNameUrl() const;

  protected:
    void init() override;
};

}  // namespace me::module::fight::config
