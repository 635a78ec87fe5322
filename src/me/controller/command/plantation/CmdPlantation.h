#pragma once
// Every request about the herb garden ("CmdPlantation"): show (registers the mediator), hide
// (removes it), and planting, speeding up and harvesting a plot.
//
// Each call changes the client only on a reply whose "result" flag is true: the plot takes the
// reply's record, the price (gold) or the speed-up (diamonds) is taken, a harvest puts the crop
// into the warehouse and stores the planter's level and experience; then
// "CmdPlantation_plantEnd" refills the panel and a harvest shows its popup. A refusal, a failed
// call or a reply without success changes nothing and sends "CmdPlantation_plantFailed" with the
// plot, so the panel takes its taps again. A fresh instance runs each notification.

#include <cstdint>
#include <string>

#include "platform/data/Value.h"
#include "platform/mvc/Command.h"

namespace me::controller::command::plantation {

class CmdPlantation : public platform::mvc::Command {
  public:
    enum class Call { Plant, SpeedUp, Harvest };

    void execute(const platform::mvc::Notification& note) override;

    // A successful reply's plot record replaces the plot of its id; false when none matches.
    static bool replacePlot(platform::data::Value& plots, const platform::data::Value& plotData);
    // What a successful reply does to the garden of that index (the list, the purse, the warehouse,
    // the planter); the amount is the price or the cost of the request.
    static void applyReply(Call call, const std::string& buildIndex, std::int32_t plotId, std::int32_t amount,
                           const platform::data::Value& reply);
};

}  // namespace me::controller::command::plantation
