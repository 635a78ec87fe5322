/*
 * Opens and closes the reward pool by passing the notification on with its type as the name, which
 * the mediator listens for. Show registers the mediator first if it is absent, so a repeated show
 * reuses it; hide notifies it first and removes it afterwards. Other types, or a missing facade,
 * do nothing.
 */
#include "me/controller/command/danyao/CmdBaihuataiReward.h"

#include <memory>

#include "me/controller/command/constant/ConstCmdBaihuataiReward.h"
#include "me/view/mediator/danyao/MdiBaihuataiReward.h"
#include "me/view/panel/danyao/UIBaihuataiReward.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::danyao {

using C = constant::ConstCmdBaihuataiReward;
using me::view::mediator::danyao::MdiBaihuataiReward;

void CmdBaihuataiReward::execute(const platform::mvc::Notification& note) {
    auto* f = facade();
    if (!f) return;
    if (note.getType() == C::ConstBaihuataiReward_show) {
        if (!f->hasMediator(MdiBaihuataiReward::NAME))
            f->registerMediator(std::make_shared<MdiBaihuataiReward>(
                me::view::panel::danyao::UIBaihuataiReward::getInstance()));
        sendNotification(note.withName(C::ConstBaihuataiReward_show));
    } else if (note.getType() == C::ConstBaihuataiReward_hid) {
        sendNotification(note.withName(C::ConstBaihuataiReward_hid));
        f->removeMediator(MdiBaihuataiReward::NAME);
    }
}

}  // namespace me::controller::command::danyao
