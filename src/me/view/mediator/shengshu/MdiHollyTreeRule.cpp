/*
 * Shows and hides the holy-tree rules popup and turns its close tap into a hide request. The tap
 * leaves as a command type, and the popup is hidden when hide comes back as a notification name.
 */
#include "me/view/mediator/shengshu/MdiHollyTreeRule.h"

#include <utility>

#include "App.h"
#include "me/controller/command/shengshu/ConstCmdHollyTreeRule.h"
#include "me/events/shengshu/EventHollyTreeRule.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/shengshu/UIPanelHollyTreeRule.h"

namespace me::view::mediator::shengshu {

using C = me::controller::command::shengshu::ConstCmdHollyTreeRule;
using E = me::events::shengshu::EventHollyTreeRule;
using me::view::panel::shengshu::UIPanelHollyTreeRule;

// Copies the pointer to the base first, then moves the argument into panel_, so both share
// ownership of the popup.
MdiHollyTreeRule::MdiHollyTreeRule(std::shared_ptr<UIPanelHollyTreeRule> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiHollyTreeRule::listNotificationInterests() const {
    return {C::HollyTreeRuleCommand_show, C::HollyTreeRuleCommand_hide};
}

// Close is the one report that sends anything; other names end at the log line.
void MdiHollyTreeRule::viewComponentCallback(const std::string& typeName,
                                             const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::close_btn)
        sendNotification(C::HollyTreeRuleCommand, paras, C::HollyTreeRuleCommand_hide);
}

// Show passes no fill callback because nothing is read from the body. Hide is checked together
// with isShown, so a second hide in a row does nothing.
void MdiHollyTreeRule::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::HollyTreeRuleCommand_show)
        showFilled(panel_);
    else if (name == C::HollyTreeRuleCommand_hide && panel_->isShown())
        panel_->hide();
}

}  // namespace me::view::mediator::shengshu
