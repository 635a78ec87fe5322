#pragma once
// Every request about the rank ladder screen ("RankCommand"): show and hide (the island's pets
// pause meanwhile), the refresh (6806), a challenge (6805) with its diamonds and its answer, the
// team, the records (6807), a visit, the rules and the honour shop. Each server action first
// checks the 12:00 to 23:00 window on the server clock; outside it a warning closes the screen.

#include <cstdint>

#include "platform/data/Value.h"
#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdRankScene : public platform::mvc::Command {
  public:
    static constexpr const char* kNotOpen = "争霸赛的活动时间为每天12:00-23:00！";
    static constexpr const char* kNoTeam = "你还未指派神兽，无法开始战斗！";
    static constexpr const char* kMoved = "排行榜的对手信息发生变动，需要刷新获取新排行数据！";

    void execute(const platform::mvc::Notification& note) override;

  private:
    bool isOpen();
    void fight(const platform::data::Value& body);
    // The answer of a challenge; the shortfall was worked out when it was sent.
    static void fightAnswered(const platform::data::Value& reply, std::int32_t shortfall);
};

}  // namespace me::controller::command::fight
