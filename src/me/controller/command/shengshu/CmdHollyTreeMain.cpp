/*
 * Sorts the main screen's notifications by type: show and hide act on the panel, close and the
 * rules send a further notification, and a choice or an opening loads the tree state first. The
 * loads answer in a callback, which sends the next show through the ApplicationFacade singleton
 * instead of through this command instance.
 */
#include "me/controller/command/shengshu/CmdHollyTreeMain.h"

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/shengshu/ConstCmdHollyTreeMain.h"
#include "me/controller/command/shengshu/ConstCmdHollyTreeOperate.h"
#include "me/controller/command/shengshu/ConstCmdHollyTreeRule.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"

namespace me::controller::command::shengshu {

using C = ConstCmdHollyTreeMain;
using platform::data::Value;

// Sends no request while the switch is off. Otherwise the reply itself becomes the body of the
// show, with no array around it.
void CmdHollyTreeMain::openMain() {
    if (!me::model::proxy::GameProxy::getInstance().params().ISOpenSaintTree()) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kOff);
        return;
    }
    me::model::proxy::FightProxy::getInstance().saintTreeMain([](const Value& reply) {
        me::ApplicationFacade::getInstance().sendNotification(C::HollyTreeMainCommand, reply,
                                                              C::HollyTreeMainCommand_show);
    });
}

void CmdHollyTreeMain::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::HollyTreeMainCommand_show) {
        showPanel(C::HollyTreeMainCommand_show, note.getBody());
    } else if (type == C::HollyTreeMainCommand_hide) {
        hidePanel(C::HollyTreeMainCommand_hide, note.getBody());
    } else if (type == C::HollyTreeMainCommand_close) {
        // Comes back to this command as a hide, with an empty array for its body.
        sendNotification(C::HollyTreeMainCommand, Value::array(), C::HollyTreeMainCommand_hide);
    } else if (type == C::HollyTreeMainCommand_rule) {
        sendNotification(ConstCmdHollyTreeRule::HollyTreeRuleCommand, Value::array(),
                         ConstCmdHollyTreeRule::HollyTreeRuleCommand_show);
    } else if (type == C::HollyTreeMainCommand_selectTree) {
        const Value& body = note.getBody();
        // Tested before the hide, so a choice without an id leaves the main screen open.
        if (!body.isArray() || body.size() < 1) return;
        // Copied, because the callback may run after the notification is gone.
        const Value id = body[0];
        hidePanel(C::HollyTreeMainCommand_hide, Value::array());
        // The detail gets the state loaded after the choice, not the one shown.
        me::model::proxy::FightProxy::getInstance().saintTreeMain([id](const Value& reply) {
            // The state comes first and the id second: the choice [3] opens the detail with
            // [reply, 3].
            me::ApplicationFacade::getInstance().sendNotification(
                ConstCmdHollyTreeOperate::HollyTreeOperateCommand, Value::array({reply, id}),
                ConstCmdHollyTreeOperate::HollyTreeOperateCommand_show);
        });
    } else if (type == C::HollyTreeMainCommand_open) {
        openMain();
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::shengshu
