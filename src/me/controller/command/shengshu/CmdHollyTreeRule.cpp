/*
 * Shows or hides the rules popup, passing the notification's body on unchanged; any other type
 * just leaves a debug line and the panel stays as it is.
 */
#include "me/controller/command/shengshu/CmdHollyTreeRule.h"

#include "App.h"
#include "me/controller/command/shengshu/ConstCmdHollyTreeRule.h"

namespace me::controller::command::shengshu {

using C = ConstCmdHollyTreeRule;

void CmdHollyTreeRule::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::HollyTreeRuleCommand_show)
        showPanel(C::HollyTreeRuleCommand_show, note.getBody());
    else if (type == C::HollyTreeRuleCommand_hide)
        hidePanel(C::HollyTreeRuleCommand_hide, note.getBody());
    else
        App::log().debug(this, "unknown type:", type);
}

}  // namespace me::controller::command::shengshu
