#pragma once
// The elixir furnace ("ConstDanfurnace"): show and hide with the mediator, the chooser, the chosen
// formula, refining and repairing (mirroring each reply into the warehouse and the player record
// before the panel hears of it), and where to get a material.

#include <cstdint>
#include <string>

#include "platform/data/Value.h"
#include "platform/mvc/Command.h"

namespace me::model::vo {
struct DanyaoFangInfo;
}

namespace me::controller::command::danyao {

class CmdDanfurnace : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // A refine's reply mirrored: elixirs in, materials out, durability and price spent, the
    // alchemist's new level (9 at most); gives the reply with daninfo, lianzhiNum and starleve.
    static platform::data::Value applyRefine(const platform::data::Value& reply,
                                             const me::model::vo::DanyaoFangInfo& formula, std::int32_t count,
                                             const std::string& priceKey, std::int32_t price);
    // A repair's reply mirrored: the durability, one more repair today, the price paid.
    static void applyRepair(const platform::data::Value& reply, const std::string& priceKey,
                            std::int32_t price);
};

}  // namespace me::controller::command::danyao
