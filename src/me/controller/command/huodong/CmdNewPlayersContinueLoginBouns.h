#pragma once
// Every request about the newcomer seven-day gift ("NewPlayersContinueLoginBounsCommand"): show,
// hide, close (then the forum or game announcement) and the claim of today's gift, credited once
// the server has accepted it; a refused claim gives the claim button back. A fresh instance runs
// each notification.

#include <cstdint>
#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::huodong {

class CmdNewPlayersContinueLoginBouns : public platform::mvc::Command {
  public:
    static constexpr const char* kGreetingPopup = "恭喜你获得礼包，祝您游戏愉快!";
    void execute(const platform::mvc::Notification& note) override;

  private:
    void claim(std::int32_t day, const std::string& itemId);
};

}  // namespace me::controller::command::huodong
