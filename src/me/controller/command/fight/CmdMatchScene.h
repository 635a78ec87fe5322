#pragma once
// Every request about the league screen ("MatchSceneCommand"): show and hide (the island's pets
// pause meanwhile), the three refreshes (6803: a cleared stage, the refresh button, the opening,
// which reuses the cached list within Match_Auto_Time), a fight (6802), the team and a visit. A
// fight takes its try, may start the freeze and hides the screen before the call, whatever the
// call's fate; the stage-clear diamonds are added when the clear message's button is pressed.

#include <cstdint>

#include "platform/data/Value.h"
#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdMatchScene : public platform::mvc::Command {
  public:
    static constexpr const char* kCleared = "恭喜你通关哦,珍贵钻石送给你啦!";
    static constexpr const char* kNoTeam = "你还未指派神兽，无法开始战斗！";

    // Whether an opening at now shows the cached list (the last automatic refresh is recent).
    static bool usesCache(double now, std::int64_t autoRefresh, std::int32_t autoTime);

    void execute(const platform::mvc::Notification& note) override;

  private:
    static void refresh(std::int32_t type);
    static void fight(std::int32_t number);
};

}  // namespace me::controller::command::fight
