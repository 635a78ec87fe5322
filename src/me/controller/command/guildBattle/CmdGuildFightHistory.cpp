/*
 * Routes each notification by its type string. Show and hide are sent on with the type as their
 * name, the mediator being registered before the show goes out and removed after the hide has gone
 * out. A look goes through WatchDuel, which hands the proxy the reply step that opens the battle
 * scene.
 */
#include "me/controller/command/guildBattle/CmdGuildFightHistory.h"

#include <memory>

#include "App.h"
#include "me/controller/command/constant/ConstCmdGuildFightHistory.h"
#include "me/controller/command/guildBattle/WatchDuel.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/view/mediator/guildBattle/MdiGuildFightHistory.h"
#include "me/view/panel/guildBattle/UIPanelGuildFightHistory.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::guildBattle {

using C = constant::ConstCmdGuildFightHistory;
using me::model::proxy::GuildProxy;
using me::view::mediator::guildBattle::MdiGuildFightHistory;
using platform::data::Value;

void CmdGuildFightHistory::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (!f) return;
    if (type == C::GuildFightHistoryCommand_show) {
        // Registration comes before the send below, so that a new mediator already hears this
        // first show; a repeated show keeps the one that is there.
        if (!f->hasMediator(MdiGuildFightHistory::NAME))
            f->registerMediator(std::make_shared<MdiGuildFightHistory>(
                me::view::panel::guildBattle::UIPanelGuildFightHistory::getInstance()));
        f->sendNotification(note.withName(C::GuildFightHistoryCommand_show));
    } else if (type == C::GuildFightHistoryCommand_hide) {
        f->sendNotification(note.withName(C::GuildFightHistoryCommand_hide));
        f->removeMediator(MdiGuildFightHistory::NAME);
    } else if (type == C::GuildFightHistoryCommand_look) {
        const Value& body = note.getBody();
        // An absent or empty body gives duel 0, and the request still goes out with it; a body of
        // [5] gives 5.
        const auto duel = static_cast<std::int32_t>(body.isArray() && body.size() > 0 ? body[0].toInt() : 0);
        WatchDuel::run([duel](WatchDuel::Reply reply) {
            GuildProxy::getInstance().watchMyGuildFightHistory(duel, std::move(reply));
        });
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guildBattle
