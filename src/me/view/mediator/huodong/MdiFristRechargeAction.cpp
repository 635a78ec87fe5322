/*
 * Presents the first recharge offer and sends on the player's wish to close it, collect the reward
 * or pay. The three events become types of one command, and none of them changes the panel here.
 * The panel is filled when it is shown and again when the gift callback comes in, so that it can
 * reflect the new state.
 */
#include "me/view/mediator/huodong/MdiFristRechargeAction.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdFristRechargeAction.h"
#include "me/events/huodong/EventFristRechargeAction.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/huodong/UIPanelFristRechargeAction.h"

namespace me::view::mediator::huodong {

using C = me::controller::command::constant::ConstCmdFristRechargeAction;
using E = me::events::huodong::EventFristRechargeAction;
using me::view::panel::huodong::UIPanelFristRechargeAction;

// The base reads the pointer before the move into panel_, as bases are initialised ahead of
// members.
MdiFristRechargeAction::MdiFristRechargeAction(std::shared_ptr<UIPanelFristRechargeAction> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiFristRechargeAction::listNotificationInterests() const {
    return {C::FristRechargeActionCommand_show, C::FristRechargeActionCommand_hide,
            C::FristRechargeActionCommand_close, C::FristRechargeActionCommand_getFristGift_callback};
}

void MdiFristRechargeAction::viewComponentCallback(const std::string& typeName,
                                                   const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Paying and collecting leave the panel open as far as this method goes; hiding it takes a
    // separate hide notification.
    if (typeName == E::close)
        sendNotification(C::FristRechargeActionCommand, paras, C::FristRechargeActionCommand_close);
    else if (typeName == E::getReward)
        sendNotification(C::FristRechargeActionCommand, paras,
                         C::FristRechargeActionCommand_getFristPayReward);
    else if (typeName == E::pay)
        sendNotification(C::FristRechargeActionCommand, paras, C::FristRechargeActionCommand_pay);
}

void MdiFristRechargeAction::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::FristRechargeActionCommand_show) {
        // The show notification's body is not read, so a show needs no data with it.
        showFilled(panel_);
    } else if (name == C::FristRechargeActionCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::FristRechargeActionCommand_getFristGift_callback) {
        // The gift callback's body is not read either: the notification serves only as a signal to
        // fill the panel again. If the panel has been closed in the meantime, nothing is done, and
        // the next show fills it.
        if (panel_->isShown()) panel_->fillPanel();
    }
}

}  // namespace me::view::mediator::huodong
