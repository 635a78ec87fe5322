/*
 * Names the skeletal animation of one building kind by texture, armature and action, all as text
 * tied to its key by a table made on first use.
 */
#pragma once
// The skeletal effect shown over a building kind ("buildingeffect" row).

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct BuildEffectVo {
    std::string id;
    std::string textureName;
    std::string armatureName;
    std::string actionName;

    static const platform::data::RecordFields<BuildEffectVo>& fields() {
        using R = BuildEffectVo;
        // Static, because fields() returns a reference that has to outlive the call.
        static const auto t = platform::data::RecordFields<R>()
                                  .add("id", &R::id)
                                  .add("textureName", &R::textureName)
                                  .add("armatureName", &R::armatureName)
                                  .add("actionName", &R::actionName);
        return t;
    }
};

}  // namespace me::model::vo
