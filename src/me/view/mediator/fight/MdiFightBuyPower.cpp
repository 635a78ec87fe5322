/*
 * Links the stamina purchase panel and its command in both directions: button names from the panel
 * leave as typed notifications, and three incoming notification names drive the panel. A purchase
 * makes a round trip: the tap goes out with the buy type, and the answer comes back as the
 * buyPowerCallBack note, which ends in the panel's callBack. The bodies of incoming notes are not
 * read here, so the panel gets no data from this class.
 */
#include "me/view/mediator/fight/MdiFightBuyPower.h"

#include <utility>

#include "App.h"
#include "me/controller/command/fight/ConstCmdFightBuyPower.h"
#include "me/events/fight/EventFightBuyPower.h"
#include "me/view/panel/fight/arenas/UIPanelBuyPower.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdFightBuyPower;
using E = me::events::fight::EventFightBuyPower;
using me::view::panel::fight::arenas::UIPanelBuyPower;

// The base is built before the member, so it gets its copy of the pointer first and the move into
// panel_ comes last.
MdiFightBuyPower::MdiFightBuyPower(std::shared_ptr<UIPanelBuyPower> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiFightBuyPower::listNotificationInterests() const {
    return {C::CmdFightBuyPower_show, C::CmdFightBuyPower_hide, C::CmdFightBuyPower_buyPowerCallBack};
}

void MdiFightBuyPower::viewComponentCallback(const std::string& typeName,
                                             const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::buyPower_Btn)
        sendNotification(C::CmdFightBuyPower, paras, C::CmdFightBuyPower_buyPower);
    else if (typeName == E::close_Btn)
        sendNotification(C::CmdFightBuyPower, paras, C::CmdFightBuyPower_closeBtn);
}

void MdiFightBuyPower::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelBuyPower& panel = *panel_;
    if (name == C::CmdFightBuyPower_show) {
        // The show runs it, once, whether or not the panel is already up.
        std::weak_ptr<UIPanelBuyPower> weak = panel_;
        // The panel stores this callback, so it captures a weak pointer; a strong one would keep
        // the panel alive through its own member.
        panel.showCallback = [weak] {
            if (auto self = weak.lock()) self->fillPanel();
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdFightBuyPower_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdFightBuyPower_buyPowerCallBack) {
        panel.callBack();
    }
}

}  // namespace me::view::mediator::fight
