/*
 * Drives the login screen from platform login through zone choice to the request for the player's
 * data. Each note's type picks one step: it shows or hides the screen, calls the user proxy
 * through the replaceable functions in userCalls, or sends the command another type. Close turns
 * into hide and back into getZoneList this way, so each of those steps has its work in one place.
 */
#include "me/controller/command/login/CmdGameLogin.h"

#include "App.h"
#include "me/controller/command/login/ConstCmdGameLogin.h"
#include "me/model/proxy/UserProxy.h"
#include "me/view/mediator/login/MdiGameLogin.h"
#include "me/view/panel/login/UIGameLogin.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::login {

using platform::data::Value;
using C = ConstCmdGameLogin;

namespace {

// Reads one argument as text without failing: for the body ["a"], index 0 gives "a" and index 1
// gives an empty string, as do a null element and a body that is not a list.
std::string textAt(const Value& body, std::size_t i) {
    return body.isArray() && i < body.size() && !body[i].isNull() ? body[i].toString() : std::string();
}

// An empty std::function throws when called, so it is tested first and a missing one is logged
// under the note's type.
template <class F, class... A>
void call(const F& fn, const std::string& type, A&&... args) {
    if (fn)
        fn(std::forward<A>(args)...);
    else
        App::log().warn("CmdGameLogin", type + " has no user proxy call yet");
}

}  // namespace

// Returns one shared set, filled with the proxy's methods on first use. The reference is writable,
// so a function replaced by a caller stays replaced for later commands.
CmdGameLogin::UserCalls& CmdGameLogin::userCalls() {
    using model::proxy::UserProxy;
    static UserCalls calls{
        [](const std::string& channel) { UserProxy::getInstance().getUserInfoOnLogin(channel); },
        [](const std::string& eventType, const std::string& response) {
            UserProxy::getInstance().getUserInfoOnLoginBack(eventType, response);
        },
        [] { UserProxy::getInstance().getZoneList(); },
        [](const std::string& zoneId, const std::string& zoneName) {
            auto& users = UserProxy::getInstance();
            // The zone is stored before the data request goes out. With no user the storing is
            // skipped, but the request is still made.
            if (const auto& user = users.user()) {
                user->zoneid = zoneId;
                user->zoneName = zoneName;
            }
            users.getGameUserInfo();
        },
    };
    return calls;
}

void CmdGameLogin::execute(const platform::mvc::Notification& note) {
    const auto& type = note.getType();
    const auto& body = note.getBody();
    auto& calls = userCalls();
    if (type == C::show) {
        // The mediator is registered before the show notification so that it is there to receive
        // it, and the lookup avoids registering it twice.
        if (auto* hub = platform::mvc::Facade::current();
            hub && !hub->retrieveMediator(view::mediator::login::MdiGameLogin::NAME))
            hub->registerMediator(std::make_shared<view::mediator::login::MdiGameLogin>(
                view::panel::login::UIGameLogin::getInstance()));
        sendNotification(C::show, body);
    } else if (type == C::close) {
        sendNotification(C::NAME, Value::array(), C::hide);
    } else if (type == C::hide) {
        // The screen is told to hide while its mediator is still registered; in the other order
        // the mediator would miss the message.
        sendNotification(C::hide, body);
        if (auto* hub = platform::mvc::Facade::current())
            hub->removeMediator(view::mediator::login::MdiGameLogin::NAME);
    } else if (type == C::pfLogin) {
        call(calls.getUserInfoOnLogin, type, textAt(body, 0));
    } else if (type == C::pfLoginSucceed_callBack) {
        call(calls.getUserInfoOnLoginBack, type, textAt(body, 0), textAt(body, 1));
    } else if (type == C::back) {
        sendNotification(C::NAME, body, C::getZoneList);
    } else if (type == C::getZoneList) {
        call(calls.getZoneList, type);
    } else if (type == C::updateZoneList) {
        sendNotification(C::updateZoneList, body);
    } else if (type == C::enterZone) {
        call(calls.enterZone, type, textAt(body, 0), textAt(body, 1));
    } else if (type == C::changeAccount) {
        sendNotification("AppInitCommand", Value::array({Value(false)}), "AppInitCommand_NATXLogOut");
    } else {
        App::log().warn("CmdGameLogin", "unknown type \"" + type + "\"");
    }
}

}  // namespace me::controller::command::login
