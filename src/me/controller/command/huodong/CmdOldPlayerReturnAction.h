#pragma once
// The returning-player reward ("OldPlayerReturnActionCommand"): shows and hides the window, and
// claims with the earlier game's account id and its code. The server judges both and names the
// yuanbao; only then is the reward marked taken, the yuanbao and the returning gift bundle
// credited and the message shown, whose OK closes the window.

#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::huodong {

class CmdOldPlayerReturnAction : public platform::mvc::Command {
  public:
    static constexpr const char* kTaken = "您当前已经领取过该奖励，不能重复进行领取！";
    static constexpr const char* kNoId = "请输入ID";
    static constexpr const char* kNoCode = "请输入密码";

    // The refusal of a claim before the server is asked, or empty when it may be sent.
    static std::string refusalOf(bool taken, const platform::data::Value& id,
                                 const platform::data::Value& code);
    // The message after a claim that granted that many yuanbao.
    static std::string grantedText(double yuanbao);

    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::huodong
