/*
 * Runs the lottery window's requests: the base class opens and hides the panel, and the two pool
 * requests go to the guild proxy. Both end in passOn, which sends the pool back through this
 * command as the callback type; that branch then sends it on under the callback's own name. The
 * paid request keeps a fixed order: balance check, question, server call, charge, pool.
 */
#include "me/controller/command/guildBattle/CmdGuildLotter.h"

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/guildBattle/ConstCmdGuildLotter.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"

namespace me::controller::command::guildBattle {

using C = ConstCmdGuildLotter;
using me::model::proxy::GuildProxy;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using platform::data::Value;

namespace {
// Wraps the pool in a one-element array, so a receiver finds it at body[0]. It uses the
// application facade because the replies that call it hold no command instance.
void passOn(const Value& pool) {
    me::ApplicationFacade::getInstance().sendNotification(C::GuildLotterCommand, Value::array({pool}),
                                                          C::GuildLotterCommand_refreshLotteritems_callback);
}
}  // namespace

std::string CmdGuildLotter::askRefresh(std::int32_t cost) {
    return "是否要花费 " + std::to_string(cost) + " 钻石刷新奖品池？";
}

void CmdGuildLotter::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::GuildLotterCommand_show) {
        showPanel(C::GuildLotterCommand_show, note.getBody());
    } else if (type == C::GuildLotterCommand_close) {
        sendNotification(C::GuildLotterCommand, Value::array(), C::GuildLotterCommand_hide);
    } else if (type == C::GuildLotterCommand_hide) {
        hidePanel(C::GuildLotterCommand_hide, note.getBody());
    } else if (type == C::GuildLotterCommand_refreshLotteritems) {
        const auto& member = GuildProxy::getInstance().userGuildInfo();
        if (!member) return;
        const std::int32_t guildId = member->guildId;
        const Value& body = note.getBody();
        // Only a true first element asks for the paid refresh; an absent body, [] or [false] loads
        // the pool and takes no diamonds here.
        if (!(body.isArray() && body.size() > 0 && body[0].toBoolean())) {
            GuildProxy::getInstance().LottertyMain(guildId, passOn);
            return;
        }
        // Read once and captured by value, so the amount in the question is the amount deducted
        // later.
        const std::int32_t cost =
            me::model::proxy::GameProxy::getInstance().params().Guild_Lotter_RefreshOnceCostCash;
        if (!me::model::proxy::PayProxy::getInstance().checkUser(0, cost)) return;
        UIQuerryMsgPopup::show(askRefresh(cost), [guildId, cost](const std::string& button) {
            if (button != UIQuerryMsgPopup::okBtn) return;
            GuildProxy::getInstance().LottertyRefreshRewardItems(guildId, [cost](const Value& pool) {
                // The charge is a negative change of "c", made before the pool is passed on: a
                // cost of 20 changes it by -20.
                me::model::proxy::UserProxy::getInstance().changeUserInfo("c", -static_cast<double>(cost));
                passOn(pool);
            });
        });
    } else if (type == C::GuildLotterCommand_refreshLotteritems_callback) {
        sendNotification(note.withName(C::GuildLotterCommand_refreshLotteritems_callback));
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guildBattle
