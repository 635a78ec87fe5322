/*
 * Sells the next team slot and reports the new limit. A purchase passes the level and diamond
 * tests, then the server, and the callback changes the user's diamonds and the slot limit in the
 * shared proxies. It then sends the unlock call-back to this command, which passes it on under its
 * own name.
 */
#include "me/controller/command/slipFight/CmdInteractUnlockFightTeam.h"

#include "me/controller/command/slipFight/ConstCmdInteractUnlockFightTeam.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::slipFight {

using C = ConstCmdInteractUnlockFightTeam;
using me::model::proxy::InteractProxy;
using me::model::proxy::UserProxy;
using platform::data::Value;

void CmdInteractUnlockFightTeam::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::InteractUnlockFightTeamCommand_show) {
        showPanel(C::InteractUnlockFightTeamCommand_show, body);
    } else if (type == C::InteractUnlockFightTeamCommand_hide) {
        hidePanel(C::InteractUnlockFightTeamCommand_hide, body);
    } else if (type == C::InteractUnlockFightTeamCommand_close) {
        sendNotification(C::InteractUnlockFightTeamCommand, Value(), C::InteractUnlockFightTeamCommand_hide);
        // Follows the hide and carries no data: the limit itself is in _sneakInfoModel.
        sendNotification("InteractConfigFightTeamCommand", Value(),
                         "InteractConfigFightTeamCommand_unlock_callBack");
    } else if (type == C::InteractUnlockFightTeamCommand_unlock) {
        // The entry is the second element and must be an object; otherwise the purchase is
        // dropped.
        if (body.isArray() && body.size() > 1 && body[1].isObject()) unlock(body[1]);
    } else if (type == C::InteractUnlockFightTeamCommand_unlock_callBack) {
        sendNotification(type, body);
    }
}

// The level is tested before the diamonds, so a player short of both sees the level warning. With
// an entry of lv 20 and c 50, level 20 is enough; success changes "c" by -50 and raises
// armyMaxCount by one.
void CmdInteractUnlockFightTeam::unlock(const Value& entry) {
    const auto& user = *UserProxy::getInstance().user();
    if (user.level < entry["lv"].toInt()) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kLowLevel);
        return;
    }
    const auto cash = entry["c"].toInt();
    if (!me::model::proxy::PayProxy::getInstance().checkUser(0, static_cast<double>(cash))) return;
    // The price is captured by value, since the entry is a reference that may be gone when the
    // reply arrives.
    InteractProxy::getInstance().BuyArmyCount([cash](const Value&) {
        UserProxy::getInstance().changeUserInfo("c", static_cast<double>(-cash));
        ++InteractProxy::getInstance()._sneakInfoModel.armyMaxCount;
        // The diamonds and the limit are already changed here, so they hold even without a current
        // facade, and listeners find the new values.
        if (auto* f = platform::mvc::Facade::current())
            f->sendNotification(C::InteractUnlockFightTeamCommand, Value(),
                                C::InteractUnlockFightTeamCommand_unlock_callBack);
    });
}

}  // namespace me::controller::command::slipFight
