/*
 * Shows a town's duel list, loads its content and starts the replay of a single duel. The loaded
 * duels are unpacked into a value object and sent out under the callback name, while a replay is
 * handed to WatchDuel, which gets a function that starts the request and supplies the reply
 * handler itself. Arguments arrive as positions in the body array and are read through one
 * tolerant helper.
 */
#include "me/controller/command/guildBattle/CmdGuildBattleFight.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdGuildBattleFight.h"
#include "me/controller/command/guildBattle/WatchDuel.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/vo/guild/GuildBattleDuelsVo.h"
#include "me/view/mediator/guildBattle/MdiGuildBattleFight.h"
#include "me/view/panel/guildBattle/UIPanelGuildBattleFight.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::guildBattle {

using C = constant::ConstCmdGuildBattleFight;
using me::model::proxy::GuildProxy;
using me::view::mediator::guildBattle::MdiGuildBattleFight;
using platform::data::Value;

namespace {

// Reads one position of the body as an integer, with 0 for whatever is absent. A body of [7] gives
// 7 for position 0 and 0 for position 1; a body that is no array gives 0 for both.
std::int32_t arg(const Value& body, std::size_t i) {
    return body.isArray() && body.size() > i ? static_cast<std::int32_t>(body[i].toInt()) : 0;
}

}  // namespace

void CmdGuildBattleFight::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (!f) return;
    if (type == C::GuildBattleFightCommand_show) {
        if (!f->hasMediator(MdiGuildBattleFight::NAME))
            f->registerMediator(std::make_shared<MdiGuildBattleFight>(
                me::view::panel::guildBattle::UIPanelGuildBattleFight::getInstance()));
        f->sendNotification(note.withName(C::GuildBattleFightCommand_show));
    } else if (type == C::GuildBattleFightCommand_hide) {
        // Relayed before the removal, so that the mediator still receives it.
        f->sendNotification(note.withName(C::GuildBattleFightCommand_hide));
        f->removeMediator(MdiGuildBattleFight::NAME);
    } else if (type == C::GuildBattleFightCommand_callback) {
        GuildProxy::getInstance().getFightInfo(arg(note.getBody(), 0), 0, [](const Value& reply) {
            // Each level is checked before it is indexed. Without usable information the header is
            // nil and the list is built from nil, and the notification still goes out.
            const Value info = reply.isObject() ? reply["fightInfo"] : Value();
            auto list = std::make_shared<me::model::vo::guild::GuildBattleDuelsVo>();
            list->header = info.isObject() ? info["vsHeader"] : Value();
            list->duels =
                me::model::vo::guild::GuildBattleVo::listOf(info.isObject() ? info["vsInfoList"] : Value());
            me::ApplicationFacade::getInstance().sendNotification(C::GuildBattleFightCommand_callback, list);
        });
    } else if (type == C::GuildBattleFightCommand_look) {
        // The body holds the duel first and the town second, whereas the request below takes the
        // town first.
        const std::int32_t duel = arg(note.getBody(), 0), town = arg(note.getBody(), 1);
        // Both numbers are captured by value, as the starter must not depend on this call's
        // locals. The handler is moved into the request, so the starter passes it on once.
        WatchDuel::run([town, duel](WatchDuel::Reply reply) {
            GuildProxy::getInstance().watchGuildFight(town, duel, 0, std::move(reply));
        });
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guildBattle
