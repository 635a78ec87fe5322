#pragma once
// The building contest window's notification names.

namespace me::controller::command::constant {

struct ConstCmdJianzhusai {
    static constexpr const char* ConstJianzhusai = "ConstJianzhusai";
    static constexpr const char* ConstJianzhusai_show = "ConstJianzhusai_show";
    static constexpr const char* ConstJianzhusai_hide = "ConstJianzhusai_hide";
};

}  // namespace me::controller::command::constant
