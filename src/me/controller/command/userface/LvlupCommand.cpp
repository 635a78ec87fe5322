/*
 * Carries a level notice from the queue to the level-up popup and back. Show looks up the level's
 * row and gives the mediator a copy; close either chains to the building-opening popup or resumes
 * the queue. Each way out has to end in resumeNoticeQueue, here or in LvlUpOpenBuildCommand, or
 * later levels stay waiting.
 */
#include "me/controller/command/userface/LvlupCommand.h"

#include "me/model/proxy/ActivityProxy.h"

#include <memory>
#include <string>

#include "App.h"
#include "fw/utils/JSFunction.h"
#include "me/constant/ConstStoryShareId.h"
#include "me/controller/command/constant/ConstCmdLvlUpOpenBuild.h"
#include "me/controller/command/constant/LvlupCommandConst.h"
#include "me/model/proxy/StoryShareProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/UserLevel.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/userface/LvlupPanelMediator.h"
#include "me/view/panel/userface/UIPlayerLvlUpFace.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::userface {

using C = constant::LvlupCommandConst;
using me::view::mediator::userface::LvlupPanelMediator;
using platform::data::Value;

// Static and given the calling command, so that LvlUpOpenBuildCommand can end its popup with the
// same two notifications. They go out in this fixed order, the second without a value.
void LvlupCommand::resumeNoticeQueue(const platform::mvc::Command& from) {
    from.sendNotification("NoticeCommand", Value(false), "NoticeCommand_ExecuteCmd");
    from.sendNotification("NoticeCommand", Value(), "NoticeCommand_callBack");
}

void LvlupCommand::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::LvlupCommand_show) {
        const Value& body = note.getBody();
        // Accepts the level wrapped or bare: ["12"] and 12 both become the key "12" for the table
        // lookup.
        const std::string level = body.isArray() && body.size() > 0 ? body[0].toString() : body.toString();
        const auto row = me::model::proxy::UserProxy::getInstance().getUserLvById(level);
        if (!row) {
            // A level the table lacks has nothing to show; the queue must not wait on it for good.
            App::log().error(this, "no level row for level " + level);
            resumeNoticeQueue(*this);
            return;
        }
        auto* f = facade();
        if (f && !f->hasMediator(LvlupPanelMediator::NAME))
            f->registerMediator(std::make_shared<LvlupPanelMediator>(
                me::view::panel::userface::UIPlayerLvlUpFace::getInstance()));
        me::model::proxy::ActivityProxy::getInstance().initSevenDatsHasOkID1();
        // The body is a fresh copy of the row, so the popup holds its own record and not the
        // table's. Unlike the other branches this one replaces the incoming body, which held just
        // the level.
        sendNotification(C::LvlupCommand_show, std::make_shared<me::model::vo::UserLevel>(*row));
    } else if (type == C::LvlupCommand_hide) {
        sendNotification(note.withName(C::LvlupCommand_hide));
        if (auto* f = facade()) f->removeMediator(LvlupPanelMediator::NAME);
    } else if (type == C::LvlupCommand_close) {
        sendNotification(C::LvlupCommand, Value::array(), C::LvlupCommand_hide);
        // The building travels in the close note itself, so it is still at hand after the hide.
        // With one, the queue is left alone until the second popup closes; any other body means
        // there is nothing more to show for this level.
        if (auto building = note.bodyAs<me::model::vo::map::ItemBuild>()) {
            using B = constant::ConstCmdLvlUpOpenBuild;
            sendNotification(B::LvlupOpenBuildCommand, building, B::LvlupOpenBuildCommand_show);
        } else {
            resumeNoticeQueue(*this);
        }
    } else if (type == C::LvlupCommand_share) {
        if (auto share = me::model::proxy::StoryShareProxy::getInstance().getStoryShareById(
                me::constant::ConstStoryShareId::LvlUp))
            fw::utils::JSFunction::showSharePanel(*share);
    }
}

}  // namespace me::controller::command::userface
