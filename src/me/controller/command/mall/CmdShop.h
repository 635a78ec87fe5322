#pragma once
// The shop's requests ("ShopPanelCommand"). Of the shop only the expansion purchase is built:
// ShopPanelCommand_buy_shandow tests the parcel in BuildProxy::curExpansionShadow and leads to the
// guardian fight; the other types are logged until the shop panel exists.
//
// The warning that the island is complete (message 14) shows only when the island being expanded
// has all ten parcels and the next island is not open yet; with no parcel bought there is nothing
// complete to warn about. A purchase that may proceed opens the second team panel in the
// expansion mode, whose fight button saves the team and starts the guardian fight.

#include "platform/mvc/Command.h"

namespace me::controller::command::mall {

class CmdShop : public platform::mvc::Command {
  public:
    static constexpr const char* kLevelShort = "等级不足，无法进行岛屿扩张";
    static constexpr const char* kIslandComplete = "14";

    void execute(const platform::mvc::Notification& note) override;

    // Whether the island being expanded has all its parcels while the next one is not open.
    static bool islandComplete();

  private:
    void buyShandow();
};

}  // namespace me::controller::command::mall
