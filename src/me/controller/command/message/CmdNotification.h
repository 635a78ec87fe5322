#pragma once
// Every request about the level notice queue ("NoticeCommand"): levels in, the queue moved on,
// the level-up popup opened for one level at a time, and the queue's end.

#include "platform/mvc/Command.h"

namespace me::controller::command::message {

class CmdNotification : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::message
