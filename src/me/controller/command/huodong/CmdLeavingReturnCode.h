#pragma once
// The return code ("LeavingReturnCodeCommand"): shows and hides the window and saves a code of 3
// to 8 characters for a player who has recharged at least 10; the server keeps it, and only then
// does the player record take it and the window show it.

#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::huodong {

class CmdLeavingReturnCode : public platform::mvc::Command {
  public:
    static constexpr const char* kNoRight = "充值金额不足10钻石，没有设置密码权限";
    static constexpr const char* kEmpty = "密码不能为空";
    static constexpr const char* kBadLength = "输入字符长度不符合规定";
    static constexpr const char* kSaved = "密码设置成功！";

    // The refusal of a save before the server is asked, or empty when it may be sent. The length
    // counts 16-bit text units.
    static std::string refusalOf(bool mayYet, const platform::data::Value& code);

    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::huodong
