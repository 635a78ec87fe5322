#pragma once
// Good or bad buff; the numbers of the buff table's type.

#include <cstdint>

namespace me::module::fight {

struct BuffType {
    static constexpr std::int32_t Good = 1;
    static constexpr std::int32_t Bad = 2;
};

}  // namespace me::module::fight
