#pragma once
// Every request about the market's run choice ("MarketSelectCommand"): callback and show
// (register the mediator), hide (removes it), close, and the start of a food or gold run.
//
// A run starts when the server accepts it: only then does the market building take the run and
// its countdown (from the acceptance), the choice close and the running market open with no
// helpers. A refused or failed start changes nothing and gives the choice its buttons back (the
// choice locks them from the tap, so two taps send one start); a start for a market that is not
// idle sends nothing. A fresh instance runs each notification.

#include <memory>
#include <string>

#include "platform/mvc/Command.h"

namespace me::model::vo::map {
class ItemBuild;
}

namespace me::controller::command::market {

class CmdMarketSelect : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

  private:
    void start(const std::shared_ptr<me::model::vo::map::ItemBuild>& market, const std::string& type);
};

}  // namespace me::controller::command::market
