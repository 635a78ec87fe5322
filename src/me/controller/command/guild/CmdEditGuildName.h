#pragma once
// The guild rename ("CmdEditGuildName"): the price in yuanbao tested and confirmed, the server
// renames the guild of the cached membership, the yuanbao are taken only after it accepted, and
// the hall is refilled with the guild read again. A taken name empties the input; a refused word
// gets its own toast; the popup stays open on every refusal.

#include <cstdint>
#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::guild {

class CmdEditGuildName : public platform::mvc::Command {
  public:
    static constexpr const char* kRenamed = "公会改名成功！";
    void execute(const platform::mvc::Notification& note) override;
    static std::int32_t price();
    static std::string question(std::int32_t price);
};

}  // namespace me::controller::command::guild
