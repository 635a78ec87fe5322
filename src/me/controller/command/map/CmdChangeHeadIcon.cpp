/*
 * Opens and closes the icon window and has the server change the picture. The confirmed choice
 * arrives as an object with "id", which goes to the server, and "ImgPath", which is compared with
 * the player's picture and stored on success. The hide type is sent back through this command, so
 * its branch closes the window and drops the mediator.
 */
#include "me/controller/command/map/CmdChangeHeadIcon.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdChangeHeadIcon.h"
#include "me/controller/command/constant/ConstCmdGameSetting.h"
#include "me/controller/command/constant/ConstCmdPlayerHeadInfo.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/mediator/map/MdiChangeHeadIcon.h"
#include "me/view/panel/map/UIPanelChangeHeadIcon.h"

namespace me::controller::command::map {

using C = constant::ConstCmdChangeHeadIcon;
using me::view::panel::map::UIPanelChangeHeadIcon;
using platform::data::Value;

void CmdChangeHeadIcon::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto& f = me::ApplicationFacade::getInstance();
    const Value& body = note.getBody();
    using me::view::mediator::map::MdiChangeHeadIcon;
    if (type == C::CmdChangeHeadIcon_show) {
        // Registered before the relay below, which would otherwise find no listener on a first
        // opening.
        if (!f.hasMediator(MdiChangeHeadIcon::NAME))
            f.registerMediator(std::make_shared<MdiChangeHeadIcon>(UIPanelChangeHeadIcon::getInstance()));
        f.sendNotification(C::CmdChangeHeadIcon_show, body);
    } else if (type == C::CmdChangeHeadIcon_hide) {
        f.sendNotification(C::CmdChangeHeadIcon_hide, body);
        f.removeMediator(MdiChangeHeadIcon::NAME);
    } else if (type == C::CmdChangeHeadIcon_ok) {
        const Value head = body.isArray() && body.size() > 0 ? body[0] : Value();
        auto& users = me::model::proxy::UserProxy::getInstance();
        // The type test stands first, so the fields are read only from an object. A choice equal
        // to the current picture is settled here without a server call.
        if (!head.isObject() || head["ImgPath"].toString() == users.user()->profile_img) {
            f.sendNotification(C::CmdChangeHeadIcon, Value::array(), C::CmdChangeHeadIcon_hide);
            return;
        }
        // Copied out before the request, because the reply handler runs after this scope and its
        // Value are gone.
        const std::string picture = head["ImgPath"].toString();
        users.ChangeUserHeadImg(head["id"].toString(), [picture](const Value& reply) {
            if (!reply.isString() || reply.asString() != "succeed!") return;
            auto& fc = me::ApplicationFacade::getInstance();
            // The record is changed before the notifications go out, so a listener that reads the
            // player's picture finds the new one.
            me::model::proxy::UserProxy::getInstance().user()->profile_img = picture;
            using H = constant::ConstCmdPlayerHeadInfo;
            fc.sendNotification(H::UserHeadInfoCommand, Value::array(), H::UserHeadInfoCommand_HeadChangeEnd);
            using S = constant::ConstCmdGameSetting;
            fc.sendNotification(S::GameSettingCommand, Value::array(),
                                S::GameSettingCommand_changeHeadIconEnd);
            fc.sendNotification(C::CmdChangeHeadIcon, Value::array(), C::CmdChangeHeadIcon_hide);
        });
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::map
