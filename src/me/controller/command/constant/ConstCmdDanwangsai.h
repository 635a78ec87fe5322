/*
 * Shares the window's base name and its types as compile-time strings.
 */
#pragma once
// The elixir-king contest window's notification names.

namespace me::controller::command::constant {

struct ConstCmdDanwangsai {
    // The text has Dangwang where the struct's name has Danwang; a literal typed after the struct
    // would not match.
    static constexpr const char* ConstDangwangsai = "ConstDangwangsai";
    static constexpr const char* ConstDangwangsai_show = "ConstDangwangsai_show";
    static constexpr const char* ConstDangwangsai_hide = "ConstDangwangsai_hide";
    static constexpr const char* ConstDangwangsai_DanLu = "ConstDangwangsai_DanLu";
};

}  // namespace me::controller::command::constant
