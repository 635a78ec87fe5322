#pragma once
// Every request about the arena battle result ("ArenasResultCommand"): show and hide, and its
// buttons, each closing the battle first: back to the gate map, the same or the next gate's detail
// (past the island's last gate the congratulation and then the island chooser), the pet list, the
// shop's treasure page. Share has no hosting page in the app and does nothing.

#include <cstdint>

#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdArenasResult : public platform::mvc::Command {
  public:
    static constexpr const char* kIslandDone = "恭喜你，通关该岛屿！";

    void execute(const platform::mvc::Notification& note) override;

  private:
    void closeWindow();
    void openGate(std::int32_t gate);
};

}  // namespace me::controller::command::fight
