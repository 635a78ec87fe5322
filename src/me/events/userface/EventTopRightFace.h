#pragma once
// The callback names of the resource face; each value equals its name. No control reports setBtn.

namespace me::events::userface {

struct EventTopRightFace {
    static constexpr const char* shopBtn = "shopBtn";
    static constexpr const char* payBtn = "payBtn";
    static constexpr const char* Help_Btn = "Help_Btn";
    static constexpr const char* setBtn = "setBtn";
};

}  // namespace me::events::userface
