#pragma once
// Every request about the turntable ("CmdPanelZhuanPan"): show, hide, close, the draw inside the
// activity's window (6722), the ticket purchase and the shop's gold and diamond pages. The tickets
// are taken and the prizes credited when the draw's reply arrives; the spin only shows them. A
// fresh instance runs each notification.

#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::huodong {

class CmdPanelZhuanPan : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

  private:
    void draw(const platform::data::Value& body);
};

}  // namespace me::controller::command::huodong
