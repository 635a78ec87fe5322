/*
 * Runs the registration screen and the creation of a new role. The register step sends the form to
 * UserProxy, and the answer returns as a notification to this same command with okName, errorName
 * or sensitiveName, which execute then passes on with the type as its name. On success the user's
 * data is stored before the entry to the map begins.
 */
#include "me/controller/command/login/CmdGameRegisterNewUser.h"

#include "App.h"
#include "me/controller/command/login/ConstCmdRegisterNewUser.h"
#include "me/model/proxy/UserProxy.h"
#include "me/rpc/ErrCode.h"
#include "me/view/mediator/login/MdiRegisterNewUser.h"
#include "me/view/panel/login/UIGameRegisterNewUser.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::login {

using platform::data::Value;
using C = ConstCmdRegisterNewUser;

namespace {

// Gives the text under key, or an empty string if the record is not an object or the value is not
// a string; the number 7 gives an empty string, not "7".
std::string field(const Value& record, const char* key) {
    return record.isObject() && record[key].isString() ? record[key].asString() : std::string();
}

}  // namespace

void CmdGameRegisterNewUser::execute(const platform::mvc::Notification& note) {
    const auto& type = note.getType();
    const auto& body = note.getBody();
    auto* hub = platform::mvc::Facade::current();
    if (type == C::show) {
        if (hub && !hub->retrieveMediator(view::mediator::login::MdiRegisterNewUser::NAME))
            hub->registerMediator(std::make_shared<view::mediator::login::MdiRegisterNewUser>(
                view::panel::login::UIGameRegisterNewUser::getInstance()));
        sendNotification(C::show, body);
    } else if (type == C::register_) {
        // An empty or non-list body gives a default Value, so the three fields go out as empty
        // strings and the call is still made.
        const Value record = body.isArray() && body.size() > 0 ? body[0] : Value();
        auto& users = model::proxy::UserProxy::getInstance();
        // The hub outlives every call; the reply may come after this command object is gone.
        users.RegisterNewRole(
            field(record, "username"), field(record, "gender"), field(record, "profile"),
            [body](const Value& result) {
                // The facade is looked up afresh when the reply comes; if there is none, the
                // result is not stored either.
                auto* hub = platform::mvc::Facade::current();
                if (!hub) return;
                // Just a boolean false means the name was refused; any other result is taken as
                // the new user's data.
                if (result.isBool() && !result.asBool()) {
                    hub->sendNotification(C::NAME, body, C::errorName);
                    return;
                }
                hub->sendNotification(C::NAME, body, C::okName);
                // beforeEnterMap comes after setUserInfo so that it starts with the new role's
                // data in place.
                auto& users = model::proxy::UserProxy::getInstance();
                users.setUserInfo(result);
                users.beforeEnterMap();
            },
            [body](const Value& reply) {
                // Only the sensitive-word refusal is left to us; the central handling told the rest.
                auto* hub = platform::mvc::Facade::current();
                // Other error codes send nothing from here, so the screen gets no name message for
                // them.
                if (hub && reply.isObject() && reply["err"].toInt() == rpc::ErrCode::err_msg_sensword)
                    hub->sendNotification(C::NAME, body, C::sensitiveName);
            });
    } else if (type == C::okName || type == C::errorName || type == C::sensitiveName) {
        sendNotification(type, body);
    } else if (type == C::hide) {
        // Hide is sent before the mediator goes, so that the mediator can still receive it.
        sendNotification(C::hide, body);
        if (hub) hub->removeMediator(view::mediator::login::MdiRegisterNewUser::NAME);
    } else {
        App::log().warn("CmdGameRegisterNewUser", "unknown type \"" + type + "\"");
    }
}

}  // namespace me::controller::command::login
