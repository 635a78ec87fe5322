/*
 * Puts the town bidding screen up and down and places the bid for the player's guild. A bid is
 * checked for shape and membership before it goes to GuildProxy, and its reply decides between
 * closing the screen and a failure toast. Both outcomes then ask the guild battle entry command to
 * reload, so the state shown there follows the server's.
 */
#include "me/controller/command/guildBattle/CmdGuildBattleBidding.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdGuildBattle.h"
#include "me/controller/command/constant/ConstCmdGuildBattleBidding.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/view/mediator/guildBattle/MdiGuildBattleBidding.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/guildBattle/UIPanelGuildBattleBidding.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::guildBattle {

using C = constant::ConstCmdGuildBattleBidding;
using B = constant::ConstCmdGuildBattle;
using me::model::proxy::GuildProxy;
using me::view::mediator::guildBattle::MdiGuildBattleBidding;
using platform::data::Value;

void CmdGuildBattleBidding::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (!f) return;
    // Registration comes before the relayed show and removal after the relayed hide, so the
    // mediator is there to receive both.
    if (type == C::GuildBattleBiddingCommand_show) {
        if (!f->hasMediator(MdiGuildBattleBidding::NAME))
            f->registerMediator(std::make_shared<MdiGuildBattleBidding>(
                me::view::panel::guildBattle::UIPanelGuildBattleBidding::getInstance()));
        f->sendNotification(note.withName(C::GuildBattleBiddingCommand_show));
    } else if (type == C::GuildBattleBiddingCommand_hide) {
        f->sendNotification(note.withName(C::GuildBattleBiddingCommand_hide));
        f->removeMediator(MdiGuildBattleBidding::NAME);
    } else if (type == C::GuildBattleBiddingCommand_price) {
        // Two elements are needed: the first goes to the request as a number, the second as a
        // 32-bit integer. A shorter body ends here without a request.
        const Value& body = note.getBody();
        if (!body.isArray() || body.size() < 2) return;
        auto& guilds = GuildProxy::getInstance();
        // The guild id comes from the membership, not from the body; without a membership there is
        // nobody to bid for.
        const auto& member = guilds.userGuildInfo();
        if (!member) return;
        guilds.bidResHole(
            body[0].toNumber(), std::to_string(member->guildId), static_cast<std::int32_t>(body[1].toInt()),
            [](const Value& reply) {
                auto& app = me::ApplicationFacade::getInstance();
                // Only an option of exactly 1 counts as accepted. Another option, or a reply that
                // is no object, keeps the screen open and shows the toast.
                if (reply.isObject() && reply["option"].toNumber() == 1) {
                    app.sendNotification(C::GuildBattleBiddingCommand, Value::array(),
                                         C::GuildBattleBiddingCommand_hide);
                } else {
                    me::view::panel::alert::useAlert::UIInfoMsgAlert::show("竞价失败，请重新开始出价");
                }
                // Stands outside the branch on purpose of both results: after a failed bid the
                // figures on the entry screen may be out of date too.
                app.sendNotification(B::GuildBattleCommand, Value::array(), B::GuildBattleCommand_callBack);
            });
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guildBattle
