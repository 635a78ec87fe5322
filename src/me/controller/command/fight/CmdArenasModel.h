#pragma once
// Every request about the arena island chooser ("FightArenasModelCommand"): show (the mediator,
// then the island scene pauses), hide (the scene resumes, the mediator goes), home, and the island
// test: islands past the seventh and past the frontier gate's island are refused with a warning,
// the others open their gate map.

#include <cstdint>

#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdArenasModel : public platform::mvc::Command {
  public:
    static constexpr const char* kLater = "后续岛屿还未开通!更多精彩请稍候...";
    static constexpr const char* kNotYet = "请继续现在岛屿的战斗，通关后再来吧!";

    void execute(const platform::mvc::Notification& note) override;

    // The island holding the frontier gate: 1 for gates 1 to 30, 8 once all 210 are won, 0 for 0.
    static std::int32_t currentIsland(std::int32_t frontier);
    // The warning for entering island n, or "" when its gate map may open.
    static const char* refusal(std::int32_t island, std::int32_t frontier);
};

}  // namespace me::controller::command::fight
