#pragma once
// Every request about the operation bar ("PlayerOperateCommand"): show and hide (registering and
// removing its mediator), appear and disappear passed on, and the cards' features. A fresh
// instance runs each notification; it keeps no state.

#include "platform/mvc/Command.h"

namespace me::controller::command::userface {

class CmdPlayerOperateFace : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // The mail window's body: copies of the mails, a second list left empty, the raid reports.
    static platform::data::Value mailBody();

  private:
    void openHomeland();
    void openGuild();
    void openAuction();
    void openStrengthen(const platform::data::Value& body);
};

}  // namespace me::controller::command::userface
