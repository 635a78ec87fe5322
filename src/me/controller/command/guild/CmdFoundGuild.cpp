/*
 * Founds a guild from a name and a declaration. The show hands the panel its default texts and
 * whether the player can pay; a found request tests the gold again and goes to the server.
 * Acceptance takes the gold, closes the list and this screen, then asks for the new membership,
 * whose reply opens the guild map. A refusal touches neither gold nor screens, so the player can
 * correct the input.
 */
#include "me/controller/command/guild/CmdFoundGuild.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdFoundGuild.h"
#include "me/controller/command/constant/ConstCmdListGuild.h"
#include "me/controller/command/constant/ConstCmdMapGuild.h"
#include "me/controller/command/guild/GuildApply.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/rpc/ErrCode.h"
#include "me/view/mediator/guild/MdiFoundGuild.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/guild/UIFoundGuild.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::guild {

using C = constant::ConstCmdFoundGuild;
using me::model::proxy::GuildProxy;
using me::model::proxy::RemainderIdConst;
using me::view::mediator::guild::MdiFoundGuild;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using platform::data::Value;

// Gives 0 while the global parameters are absent.
std::int32_t CmdFoundGuild::price() {
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    return params ? params->Guild_Found_CostGold : 0;
}

// Gold equal to the price is enough: at a price of 1000, 1000 passes and 999 doesn't. Without a
// player the answer is no, so the found branch may use the user once this has passed.
bool CmdFoundGuild::canPay() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    return user && user->gold() >= price();
}

void CmdFoundGuild::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto& f = me::ApplicationFacade::getInstance();
    if (type == C::CmdFoundGuild_show) {
        // The mediator has to exist before the show below is sent, and the test keeps a second
        // show from registering another.
        if (!f.hasMediator(MdiFoundGuild::NAME))
            f.registerMediator(
                std::make_shared<MdiFoundGuild>(me::view::panel::guild::UIFoundGuild::getInstance()));
        // The order of the three values is fixed: whether the player can pay, the default name,
        // the default declaration.
        f.sendNotification(C::CmdFoundGuild_show,
                           Value::array({canPay(), GuildApply::text(RemainderIdConst::DefaultNameGuild),
                                         GuildApply::text(RemainderIdConst::DefaultDeclareGuild)}));
    } else if (type == C::CmdFoundGuild_hide) {
        // The mediator must still be there to hear the hide, so it is removed afterwards.
        sendNotification(note.withName(C::CmdFoundGuild_hide));
        if (auto* fc = facade()) fc->removeMediator(MdiFoundGuild::NAME);
    } else if (type == C::CmdFoundGuild_found) {
        const Value& body = note.getBody();
        // Both the name and the declaration must be text; any other body is dropped without a
        // message.
        if (!body.isArray() || body.size() < 2 || !body[0].isString() || !body[1].isString()) return;
        // Asked again here, since the gold may have changed after the panel was shown.
        if (!canPay()) {
            UIInfoMsgAlert::show(GuildApply::text(RemainderIdConst::CoinNotEnough));
            return;
        }
        const auto& user = me::model::proxy::UserProxy::getInstance().user();
        // Held by value for the reply, as body is only a reference into the note. The same value
        // becomes the body of both hide notifications.
        const Value founding = body;
        GuildProxy::getInstance().Create(
            body[0].asString(), body[1].asString(), user->openkey, user->pf,
            [founding](const Value&) {
                auto& users = me::model::proxy::UserProxy::getInstance();
                users.changeUserInfo("g", -static_cast<double>(price()));
                auto& fc = me::ApplicationFacade::getInstance();
                // The old screens close before the membership is requested, so the guild map
                // doesn't open on top of them.
                fc.sendNotification(constant::ConstCmdListGuild::CmdListGuild, founding,
                                    constant::ConstCmdListGuild::CmdListGuild_hide);
                // Runs through execute again, which is what removes this screen's mediator.
                fc.sendNotification(C::CmdFoundGuild, founding, C::CmdFoundGuild_hide);
                const auto& u = users.user();
                GuildProxy::getInstance().getUserGuildInfo(
                    u->openkey, u->pf, [](const GuildProxy::Member& m) {
                        // The map opens only when the fresh membership shows a guild; otherwise
                        // the player is left with the success message alone.
                        if (!m || !m->haveGuild()) return;
                        me::ApplicationFacade::getInstance().sendNotification(
                            constant::ConstCmdMapGuild::CmdMapGuild, m,
                            constant::ConstCmdMapGuild::CmdMapGuild_show);
                    });
                // Doesn't depend on the membership reply, as the server has already accepted the
                // founding.
                UIInfoMsgAlert::show(GuildApply::text(RemainderIdConst::FoundSucceedGuild));
            },
            [](const Value& reply) {
                // A reply that isn't an object is read as error 0.
                const auto err = reply.isObject() ? reply["err"].toInt() : 0;
                if (err == me::rpc::ErrCode::err_guild_nameexists) {
                    UIInfoMsgAlert::show(GuildApply::text(RemainderIdConst::NameExistedGuild));
                    // Sent under its own name and not as a type of the command, so it goes
                    // straight to its listeners.
                    me::ApplicationFacade::getInstance().sendNotification(C::CmdFoundGuild_back_nameexist,
                                                                          Value::array());
                } else {
                    GuildProxy::showSensitiveWord(reply);
                }
            });
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guild
