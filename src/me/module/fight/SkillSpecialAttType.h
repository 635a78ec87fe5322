#pragma once
// The code of the skill table's specialType action.

#include <cstdint>

namespace me::module::fight {

struct SkillSpecialAttType {
    // [mode, attribute, threshold, bonus]: bonus percent when the target's attribute share passes.
    static constexpr std::int32_t AttributePer = 1;
};

}  // namespace me::module::fight
