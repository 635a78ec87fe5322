/*
 * Sends a cleaned name to the server and applies the result locally. A success runs renamed(),
 * which updates the player first and then informs the windows; a refusal goes back to the open
 * window as CmdChangeUserName_errorName. Both outcomes pass through this command again, which
 * relays them to the mediator under their own type.
 */
#include "me/controller/command/map/CmdChangeUserName.h"

#include <memory>

#include "App.h"
#include "fw/utils/PlayerName.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdChangeUserName.h"
#include "me/controller/command/constant/ConstCmdGameSetting.h"
#include "me/controller/command/constant/ConstCmdPlayerHeadInfo.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/rpc/ErrCode.h"
#include "me/view/mediator/map/MdiChangeUserName.h"
#include "me/view/panel/map/UIPanelChangeUserName.h"
#include "platform/data/Saturating.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::ConstCmdChangeUserName;
using me::view::panel::map::UIPanelChangeUserName;
using platform::data::Saturating;
using platform::data::Value;

namespace {

// Runs only after the server's success reply. The price is taken from the local balance here, so
// 250 diamonds become 150 at a price of 100, and setUser writes balance and name back together.
void renamed(const std::string& name) {
    auto& users = me::model::proxy::UserProxy::getInstance();
    auto user = users.user();
    auto& f = me::ApplicationFacade::getInstance();
    user->setCash(Saturating::sub(user->cash(), UIPanelChangeUserName::kPrice));
    user->name = name;
    users.setUser();
    user->upDateNameTs = user->getNowServerTime();
    // The success has to precede the hide: the hide branch removes the mediator, and a success
    // sent after it would reach no window.
    f.sendNotification(C::CmdChangeUserName, Value::array(), C::CmdChangeUserName_successName);
    f.sendNotification(C::CmdChangeUserName, Value::array(), C::CmdChangeUserName_hide);
    using S = constant::ConstCmdGameSetting;
    f.sendNotification(S::GameSettingCommand, Value::array(), S::GameSettingCommand_show);
    using H = constant::ConstCmdPlayerHeadInfo;
    f.sendNotification(H::UserHeadInfoCommand, user, H::UserHeadInfoCommand_player_back);
}

}  // namespace

void CmdChangeUserName::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto& f = me::ApplicationFacade::getInstance();
    const Value& body = note.getBody();
    using me::view::mediator::map::MdiChangeUserName;
    if (type == C::CmdChangeUserName_show) {
        if (!f.hasMediator(MdiChangeUserName::NAME))
            f.registerMediator(std::make_shared<MdiChangeUserName>(UIPanelChangeUserName::getInstance()));
        f.sendNotification(C::CmdChangeUserName_show, body);
    } else if (type == C::CmdChangeUserName_hide) {
        f.sendNotification(C::CmdChangeUserName_hide, body);
        f.removeMediator(MdiChangeUserName::NAME);
    } else if (type == C::CmdChangeUserName_ok) {
        // A body without a text in first place is dropped silently; no request goes out and the
        // window stays as it is.
        if (!body.isArray() || body.size() < 1 || !body[0].isString()) return;
        // Direction control characters are removed before the request, and the same cleaned text
        // is captured for the reply, so the name stored locally is the one the server was sent.
        const std::string name = fw::utils::PlayerName::stripDirectionControls(body[0].asString());
        me::model::proxy::UserProxy::getInstance().ChangeUserName(
            name, me::model::proxy::UserProxy::getInstance().user()->name,
            [name](const Value& reply) {
                auto& fc = me::ApplicationFacade::getInstance();
                // A reply can arrive as a success and still refuse the name, so its text is
                // compared exactly. The error sent below has an empty body, which sets it apart
                // from the banned-word case with its own text.
                if (reply.isString() && reply.asString() == "succeed!")
                    renamed(name);
                else
                    fc.sendNotification(C::CmdChangeUserName, Value::array(), C::CmdChangeUserName_errorName);
            },
            [](const Value& reply) {
                // The central handling is silent about a banned word: the window says it.
                if (reply.isObject() && reply["err"].toInt() == me::rpc::ErrCode::err_msg_sensword)
                    me::ApplicationFacade::getInstance().sendNotification(
                        C::CmdChangeUserName, Value::array({Value(UIPanelChangeUserName::kSensitive)}),
                        C::CmdChangeUserName_errorName);
            });
    } else if (type == C::CmdChangeUserName_cancel) {
        // Nothing has been changed before the confirmation, so cancelling needs no more than the
        // hide.
        f.sendNotification(C::CmdChangeUserName, Value::array(), C::CmdChangeUserName_hide);
    } else if (type == C::CmdChangeUserName_successName || type == C::CmdChangeUserName_errorName) {
        // The type becomes the notification's name, which serves both outcomes with one line and
        // keeps the body with its optional warning.
        f.sendNotification(type, body);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::map
