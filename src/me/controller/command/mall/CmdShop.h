#pragma once
// The shop mall's command ("ShopPanelCommand"): opens (show, with the tabs; back, without) and
// closes the window with its mediator, carries out a card click (ShopPurchase), routes the currency
// buttons (gold and diamonds to the treasure shelf, yuanbao and the recharge button to the recharge
// gate), and the fight button of the territory-expansion panel: ShopPanelCommand_buy_shandow tests
// the parcel in BuildProxy::curExpansionShadow and leads to the guardian fight.
//
// The warning that the island is complete (message 14) shows only when the island being expanded
// has all ten parcels and the next island is not open yet; with no parcel bought there is nothing
// complete to warn about. While the battle-team picker is not built, the fight starts with the
// stored expansion team (else the normal fight team): the team is saved (6831), then the battle
// asked for (6832), whose reply opens the battle scene.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/mvc/Command.h"

namespace me::model::vo::map {
class Model_Gameitem;
}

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
    // The entry of a card click: the typed body's, or the catalog's of a plain [id].
    static std::shared_ptr<me::model::vo::map::Model_Gameitem> itemOf(
        const platform::mvc::Notification& note);

  private:
    void buyShandow();
    void currencyButton(const platform::data::Value& body);
};

}  // namespace me::controller::command::mall
