/*
 * Relays between the holy-tree main panel and the notification system in both directions. Panel
 * reports enter through viewComponentCallback and leave as one command whose type tells what was
 * tapped; show and hide notifications enter through handleNotification and act on the panel. A
 * close tap hides nothing by itself: the panel goes when a hide notification arrives.
 */
#include "me/view/mediator/shengshu/MdiHollyTreeMain.h"

#include <utility>

#include "App.h"
#include "me/controller/command/shengshu/ConstCmdHollyTreeMain.h"
#include "me/events/shengshu/EventHollyTreeMain.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/shengshu/UIPanelHollyTreeMain.h"

namespace me::view::mediator::shengshu {

using C = me::controller::command::shengshu::ConstCmdHollyTreeMain;
using E = me::events::shengshu::EventHollyTreeMain;
using me::view::panel::shengshu::UIPanelHollyTreeMain;

// The base is initialised before panel_, so it gets its own copy of the pointer before the
// argument is moved into the member.
MdiHollyTreeMain::MdiHollyTreeMain(std::shared_ptr<UIPanelHollyTreeMain> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiHollyTreeMain::listNotificationInterests() const {
    return {C::HollyTreeMainCommand_show, C::HollyTreeMainCommand_hide, C::HollyTreeMainCommand_close};
}

// Forwards paras unchanged as the body; a name that matches no branch is logged and sends nothing.
void MdiHollyTreeMain::viewComponentCallback(const std::string& typeName,
                                             const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::close_btn)
        sendNotification(C::HollyTreeMainCommand, paras, C::HollyTreeMainCommand_close);
    else if (typeName == E::rule_btn)
        sendNotification(C::HollyTreeMainCommand, paras, C::HollyTreeMainCommand_rule);
    else if (typeName == E::selectTree_btn)
        sendNotification(C::HollyTreeMainCommand, paras, C::HollyTreeMainCommand_selectTree);
}

void MdiHollyTreeMain::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::HollyTreeMainCommand_show) {
        // Taken by value and captured by value, so the fill callback holds no reference to the
        // notification.
        const platform::data::Value state = note.getBody();
        showOpened(panel_, [state](UIPanelHollyTreeMain& p) { p.fillPanel(state); });
    } else if (name == C::HollyTreeMainCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    }
}

}  // namespace me::view::mediator::shengshu
