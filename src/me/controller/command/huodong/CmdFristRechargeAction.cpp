/*
 * Runs the requests of the first-recharge window. The shared panel steps see each notification
 * first, and only what they do not handle is matched here. An accepted claim updates the player
 * inside the reply and then sends the callback type through the facade; that branch passes it on
 * and asks the right face for its own refresh.
 */
#include "me/controller/command/huodong/CmdFristRechargeAction.h"

#include "App.h"
#include "me/controller/command/constant/ConstCmdFristRechargeAction.h"
#include "me/controller/command/constant/ConstCmdRightFace.h"
#include "me/controller/command/fight/PanelSteps.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/mediator/huodong/MdiFristRechargeAction.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/huodong/UIPanelFristRechargeAction.h"

namespace me::controller::command::huodong {

using C = constant::ConstCmdFristRechargeAction;
using me::model::proxy::UserProxy;
using platform::data::Value;

void CmdFristRechargeAction::execute(const platform::mvc::Notification& note) {
    // The strings are matched by position, so two of them swapped would run the wrong panel step.
    static constexpr fight::PanelSteps steps{
        C::FristRechargeActionCommand, C::FristRechargeActionCommand_show, C::FristRechargeActionCommand_hide,
        C::FristRechargeActionCommand_close};
    if (steps.run<me::view::mediator::huodong::MdiFristRechargeAction,
                  me::view::panel::huodong::UIPanelFristRechargeAction>(facade(), note))
        return;
    const std::string& type = note.getType();
    if (type == C::FristRechargeActionCommand_pay) {
        // Sent as a hide through this command, so that leaving for the recharge runs the same
        // teardown as an ordinary close.
        sendNotification(C::FristRechargeActionCommand, Value::array(), C::FristRechargeActionCommand_hide);
        sendNotification(me::model::proxy::PayProxy::PayCommand, Value(), "PayCommand_callPay");
    } else if (type == C::FristRechargeActionCommand_getFristPayReward) {
        // The reply step captures nothing, so it does not depend on this command instance still
        // being there.
        me::model::proxy::PayProxy::getInstance().mGetFirstPayGift([](const Value& result) {
            me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kClaimed);
            auto& users = UserProxy::getInstance();
            // Set before the callback goes out, so that a view which reads the player again on it
            // finds state 2.
            users.user()->myFirstPayGiftState = 2;
            // A reply that is not an object gives an empty value as id. When the lookup finds no
            // item, nothing is stored or shown, but the state stays set and the callback is still
            // sent.
            const Value id = result.isObject() ? result["itemid"] : Value();
            if (const auto item =
                    me::model::proxy::BuildProxy::getInstance().getGameitemById(id.toString())) {
                users.putGameItemInStore(item);
                me::module::map::effect::RewardCollect::showItem(*item);
            }
            // Without a current facade the callback is dropped; the item and the state have been
            // updated by then.
            if (auto* hub = platform::mvc::Facade::current())
                hub->sendNotification(C::FristRechargeActionCommand, Value::array(),
                                      C::FristRechargeActionCommand_getFristGift_callback);
        });
    } else if (type == C::FristRechargeActionCommand_getFristGift_callback) {
        sendNotification(note.withName(C::FristRechargeActionCommand_getFristGift_callback));
        using R = constant::ConstCmdRightFace;
        sendNotification(R::CmdRightFace, Value(), R::CmdRightFace_callBack);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::huodong
