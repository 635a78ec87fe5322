#pragma once
// The furnace upgrade popup's notification names.

namespace me::controller::command::constant {

struct ConstCmdDanluLeveup {
    static constexpr const char* ConstDanluLeveup = "ConstDanluLeveup";
    static constexpr const char* ConstDanluLeveup_show = "ConstDanluLeveup_show";
    static constexpr const char* ConstDanluLeveup_hide = "ConstDanluLeveup_hide";
};

}  // namespace me::controller::command::constant
