/*
 * Lets the player pick between the official and the player auction. Show and hide go to the
 * inherited panel steps, and a close is sent again as a hide. Either choice first hides this panel
 * through its own command and then asks for the chosen auction's window.
 */
#include "me/controller/command/auction/CmdAuctionSelect.h"

#include "me/controller/command/auction/ConstCmdAuctionSelect.h"
#include "me/controller/command/auction/ConstCmdOfficialAuction.h"
#include "me/model/proxy/AuctionProxy.h"
#include "me/view/panel/auction/UIOfficialAuctionTips.h"

namespace me::controller::command::auction {

using C = ConstCmdAuctionSelect;
using platform::data::Value;

void CmdAuctionSelect::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::AuctionSelectCommand_show) {
        showPanel(C::AuctionSelectCommand_show, note.getBody());
    } else if (type == C::AuctionSelectCommand_hide) {
        hidePanel(C::AuctionSelectCommand_hide, note.getBody());
    } else if (type == C::AuctionSelectCommand_close) {
        sendNotification(C::AuctionSelectCommand, Value(), C::AuctionSelectCommand_hide);
    } else if (type == C::AuctionSelectCommand_official) {
        // Checked before the hide: while the official auction is shut, the tips appear and the
        // selection panel stays open for another choice.
        if (!me::model::proxy::AuctionProxy::getInstance().isOfficialAuctionOpen()) {
            me::view::panel::auction::UIOfficialAuctionTips::show();
            return;
        }
        sendNotification(C::AuctionSelectCommand, Value(), C::AuctionSelectCommand_hide);
        sendNotification(ConstCmdOfficialAuction::OfficialAuctionCommand, Value(),
                         ConstCmdOfficialAuction::OfficialAuctionCommand_show);
    } else if (type == C::AuctionSelectCommand_player) {
        // No opening check here, so this choice leads straight on to the player auction.
        sendNotification(C::AuctionSelectCommand, Value(), C::AuctionSelectCommand_hide);
        sendNotification("PlayerAuctionCommand", Value(), "PlayerAuctionCommand_show");
    }
}

}  // namespace me::controller::command::auction
