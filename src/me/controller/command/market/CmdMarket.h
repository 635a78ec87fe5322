#pragma once
// Every request about the running market ("MarketCommand"): callback and show (register the
// mediator), hide (removes it), close, asking friends for help, taking the goods and hiring an
// NPC helper.
//
// Taking the goods credits what the server's reply names ("food" of a food run, "gold" of a gold
// run; the panel's reward when it names none), only once the server accepted the collection; the
// market goes idle then. Hiring tests the diamonds, then asks the server; only its acceptance
// takes the price and adds the helper (once: a helper already in the list is not added again). A
// refusal of either changes nothing and gives the panel its buttons back. A fresh instance runs
// each notification.

#include <memory>
#include <string>

#include "platform/data/Value.h"
#include "platform/mvc/Command.h"

namespace me::model::vo::map {
class ItemBuild;
}

namespace me::controller::command::market {

class CmdMarket : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // The server's helper list (6608) as the market's list: NPC helpers ("pf" "npc") become the
    // NPC helper record of the number after the "-" of their "oid".
    static platform::data::Value friendsFromReply(const platform::data::Value& reply);
    // The goods of a collection: the reply's "food" (run "f") or "gold" (run "g") when it is a
    // number, else the reward the panel showed.
    // The market record of a request: the body's record, or the record of the building a plain
    // ["<building index>"] names (scripts).
    static std::shared_ptr<me::model::vo::map::ItemBuild> recordOf(const platform::mvc::Notification& note);
    static std::int32_t goodsOfReply(const platform::data::Value& reply, const std::string& type,
                                     std::int32_t shown);

  private:
    void take(const std::shared_ptr<me::model::vo::map::ItemBuild>& market, std::int32_t reward);
    void buy(const std::shared_ptr<me::model::vo::map::ItemBuild>& market, std::int32_t number, double price);
    void askHelp(const std::shared_ptr<me::model::vo::map::ItemBuild>& market);
};

}  // namespace me::controller::command::market
