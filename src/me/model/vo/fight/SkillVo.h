#pragma once
// A skill row as the pet panels and the effect player read it (copied from "skillNew" by field).

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo::fight {

class SkillVo {
  public:
    std::int32_t id = 0, level = 0, targetType = 0, attackType = 0, buffID = 0, buffRandom = 0, cd = 0,
                 useType = 0, sortPer = 0, offx = 0, offy = 0, fps = 0;
    bool removeBuff = false;
    std::string attribute, name, describe, icon, textureName, armatureName, actionName, skillName,
        skillTextName, type, element, damage, eframes, res, ver, description;

    std::string imgUrl() const;
    std::string skelvanePngUrl() const;

    static const platform::data::RecordFields<SkillVo>& fields();
};

}  // namespace me::model::vo::fight
