/*
 * Claims the returning-player reward with an id and a code. PanelSteps is offered the notification
 * first; of what it leaves, execute accepts getReward alone and logs the rest. refusalOf judges
 * the claim locally, and a claim that passes goes to ActivityProxy with granted as its reply
 * handler. granted updates the player, credits the yuanbao and the bundle, and shows a popup whose
 * callback sends the close step back to this command.
 */
#include "me/controller/command/huodong/CmdOldPlayerReturnAction.h"

#include <cmath>

#include "App.h"
#include "me/controller/command/constant/ConstCmdOldPlayerReturnAction.h"
#include "me/controller/command/fight/PanelSteps.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/mediator/huodong/MdiOldPlayerReturnAction.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/huodong/UIPanelOldPlayerReturnAction.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::huodong {

using C = constant::ConstCmdOldPlayerReturnAction;
using me::model::proxy::UserProxy;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using platform::data::Value;

namespace {

// Missing, empty or still the hint counts as not typed.
bool untyped(const Value& v, const char* hint) {
    // The hint is compared as plain text, so a field still showing its hint is treated like an
    // empty one. refusalOf passes the same constant as hint and as refusal.
    return !v.isString() || v.asString().empty() || v.asString() == hint;
}

// A free function that takes everything from the reply and the singletons, so it can run after the
// command that sent the claim is gone.
void granted(const Value& reply) {
    auto& users = UserProxy::getInstance();
    // A reply that is not an object counts as 0 yuanbao; the steps below run all the same.
    const double yuanbao = reply.isObject() ? reply["charge_amt"].toNumber() : 0;
    // This is the value execute tests before a claim, so another claim in the same session is
    // refused without a request.
    users.user()->returnreward = 1;
    users.changeUserInfo("y", yuanbao);
    const auto& bundle = me::model::proxy::GameProxy::getInstance().params().Active_ReturnGift_Itemid;
    // The bundle id comes from the game parameters and not from the reply. If BuildProxy has no
    // such item, the yuanbao stays credited and no bundle is added.
    if (const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(bundle))
        users.putGameItemInStore(item);
    UIWarnMsgPopup::show(CmdOldPlayerReturnAction::grantedText(yuanbao), [](const std::string&) {
        if (auto* hub = platform::mvc::Facade::current())
            hub->sendNotification(C::OldPlayerReturnActionCommand, Value::array(),
                                  C::OldPlayerReturnActionCommand_close);
    });
}

}  // namespace

std::string CmdOldPlayerReturnAction::refusalOf(bool taken, const Value& id, const Value& code) {
    // The order decides which message appears when several apply: already taken comes first, then
    // the id, then the code.
    if (taken) return kTaken;
    if (untyped(id, kNoId)) return kNoId;
    if (untyped(code, kNoCode)) return kNoCode;
    return "";
}

std::string CmdOldPlayerReturnAction::grantedText(double yuanbao) {
    return "基于您在《灵珀争锋》中的充值记录，此次在《灵珀争锋2》中可领取" +
           std::to_string(static_cast<long long>(std::llround(yuanbao))) +
           "元宝并回归礼包奖励，已充入您的账户，请注意查收！";
}

void CmdOldPlayerReturnAction::execute(const platform::mvc::Notification& note) {
    static constexpr fight::PanelSteps steps{
        C::OldPlayerReturnActionCommand, C::OldPlayerReturnActionCommand_show,
        C::OldPlayerReturnActionCommand_hide, C::OldPlayerReturnActionCommand_close};
    if (steps.run<me::view::mediator::huodong::MdiOldPlayerReturnAction,
                  me::view::panel::huodong::UIPanelOldPlayerReturnAction>(facade(), note))
        return;
    const std::string& type = note.getType();
    if (type != C::OldPlayerReturnActionCommand_getReward) {
        App::log().debug(this, "unknown type:", type);
        return;
    }
    const Value& body = note.getBody();
    // A missing element becomes a default Value, which is not a string, so refusalOf answers with
    // the matching "not typed" message and no index past the end is read.
    const Value id = body.isArray() && body.size() > 0 ? body[0] : Value();
    const Value code = body.isArray() && body.size() > 1 ? body[1] : Value();
    const auto& user = UserProxy::getInstance().user();
    const std::string refusal = refusalOf(user->returnreward == 1, id, code);
    // The refusal is compared by content with kTaken to choose the display: a popup for a reward
    // already taken, an alert for a field left blank.
    if (refusal == kTaken) return void(UIWarnMsgPopup::show(refusal));
    if (!refusal.empty()) return void(UIInfoMsgAlert::show(refusal));
    // refusalOf has let both through as non-empty strings, which is what asString relies on here.
    me::model::proxy::ActivityProxy::getInstance().getReturnReward(id.asString(), code.asString(), granted);
}

}  // namespace me::controller::command::huodong
