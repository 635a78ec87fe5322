#pragma once
// Every request about the arena gate detail ("ArenasDetailCommand"): show and hide, the gate's
// battle (6801, handed to the battle scene) and the sweep (6824 after the ticket test and the
// question), whose reply is booked once: stamina, tries, tickets and rewards.

#include <cstdint>
#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdArenasDetail : public platform::mvc::Command {
  public:
    static constexpr const char* kNoPets = "你还未指派神兽，无法开始战斗！";
    static constexpr const char* kNoTickets = "速通券不足，无法开始连续战斗！请去参加活动——天天爱抽奖吧！";

    void execute(const platform::mvc::Notification& note) override;

    static std::string sweepQuestion(std::int32_t count);
    // Books a sweep reply of count fights at the gate.
    static void bookSweep(std::int32_t gate, std::int32_t count, const platform::data::Value& reply);

  private:
    void fight(std::int32_t gate);
    void sweep(std::int32_t gate, std::int32_t count);
    void noPets();
};

}  // namespace me::controller::command::fight
