/*
 * Drives the building-opening popup, which LvlupCommand opens when a closing level-up popup
 * carries a building. Show registers the mediator and passes the building on; hide reverses that.
 * The level notice queue stands still while this popup is up, so close has to set it going again.
 */
#include "me/controller/command/userface/LvlUpOpenBuildCommand.h"

#include <memory>

#include "fw/utils/JSFunction.h"
#include "me/constant/ConstStoryShareId.h"
#include "me/controller/command/constant/ConstCmdLvlUpOpenBuild.h"
#include "me/controller/command/userface/LvlupCommand.h"
#include "me/model/proxy/StoryShareProxy.h"
#include "me/view/mediator/userface/LvlupOpenBuildMediator.h"
#include "me/view/panel/userface/UIPlayerLvlupOpenBuild.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::userface {

using C = constant::ConstCmdLvlUpOpenBuild;
using me::view::mediator::userface::LvlupOpenBuildMediator;
using platform::data::Value;

void LvlUpOpenBuildCommand::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::LvlupOpenBuildCommand_show) {
        auto* f = facade();
        if (f && !f->hasMediator(LvlupOpenBuildMediator::NAME))
            f->registerMediator(std::make_shared<LvlupOpenBuildMediator>(
                me::view::panel::userface::UIPlayerLvlupOpenBuild::getInstance()));
        sendNotification(note.withName(C::LvlupOpenBuildCommand_show));
    } else if (type == C::LvlupOpenBuildCommand_hide) {
        sendNotification(note.withName(C::LvlupOpenBuildCommand_hide));
        if (auto* f = facade()) f->removeMediator(LvlupOpenBuildMediator::NAME);
    } else if (type == C::LvlupOpenBuildCommand_close) {
        // Goes out under the command's own name, so it comes back to the hide branch above, which
        // also removes the mediator. The hide precedes the queue's resumption so that this popup
        // is dismissed before the next notice is called for.
        sendNotification(C::LvlupOpenBuildCommand, Value::array(), C::LvlupOpenBuildCommand_hide);
        LvlupCommand::resumeNoticeQueue(*this);
    } else if (type == C::LvlupOpenBuildCommand_share) {
        // A share entry missing from the table yields nothing, and the tap then opens no panel.
        if (auto share = me::model::proxy::StoryShareProxy::getInstance().getStoryShareById(
                me::constant::ConstStoryShareId::LvlUpOpenBuild))
            fw::utils::JSFunction::showSharePanel(*share);
    }
}

}  // namespace me::controller::command::userface
