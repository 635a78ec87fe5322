#pragma once
// The shop mall's command ("ShopPanelCommand"): opens (show, with the tabs; back, without) and
// closes the window with its mediator, carries out a card click (ShopPurchase), routes the currency
// buttons (gold and diamonds to the treasure shelf, yuanbao and the recharge button to the recharge
// gate), and the fight button of the territory-expansion panel: ShopPanelCommand_buy_shandow tests
// the parcel in BuildProxy::curExpansionShadow and leads to the guardian fight.
//
// The warning that the island is complete (message 14) shows only when the island being expanded
// has all ten parcels and the next island is not open yet; with no parcel bought there is nothing
// complete to warn about. A purchase that may proceed opens the second team panel in the
// expansion mode, whose fight button saves the team and starts the guardian fight.

#include <memory>

#include "platform/mvc/Command.h"

namespace me::model::vo::map {
class Model_Gameitem;
}

namespace me::controller::command::mall {

class CmdShop : public platform::mvc::Command {
  public:
    static constexpr const char* kLevelShort = "等级不足，无法进行岛屿扩张";
    static constexpr const char* kIslandComplete = "14";

    void execute(const platform::mvc::Notification& note) override;

    // Whether the island being expanded has all its parcels while the next one is not open.
    static bool islandComplete();
    // The entry of a card click: the typed body's, or the catalog's of a plain [id].
    static std::shared_ptr<me::model::vo::map::Model_Gameitem> itemOf(
        const platform::mvc::Notification& note);

  private:
    void buyShandow();
    void currencyButton(const platform::data::Value& body);
};

}  // namespace me::controller::command::mall
