#pragma once
// The shop's requests ("ShopPanelCommand"). Of the shop only the expansion purchase is built:
// ShopPanelCommand_buy_shandow tests the parcel in BuildProxy::curExpansionShadow and leads to the
// guardian fight; the other types are logged until the shop panel exists.
//
// The warning that the island is complete (message 14) shows only when the island being expanded
// has all ten parcels and the next island is not open yet; with no parcel bought there is nothing
// complete to warn about. While the battle-team picker is not built, the fight starts with the
// stored expansion team (else the normal fight team): the team is saved (6831), then the battle
// asked for (6832), whose reply opens the battle scene.

#include <cstdint>
#include <vector>

#include "platform/mvc/Command.h"

namespace me::controller::command::mall {

class CmdShop : public platform::mvc::Command {
  public:
    static constexpr const char* kLevelShort = "等级不足，无法进行岛屿扩张";
    static constexpr const char* kNoTeam = "请先配置出战神兽";
    static constexpr const char* kIslandComplete = "14";
    static constexpr const char* TeamPicker = "FightSelectDragonCommand1";
    static constexpr const char* TeamPicker_show = "FightSelectDragonCommand_show";

    void execute(const platform::mvc::Notification& note) override;

    // Whether the island being expanded has all its parcels while the next one is not open.
    static bool islandComplete();
    // Saves the team as the expansion team and starts the guardian fight for the current parcel.
    static void startExpansionFight(const std::vector<std::int32_t>& army);

  private:
    void buyShandow();
};

}  // namespace me::controller::command::mall
