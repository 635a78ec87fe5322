/*
 * Runs the guild tree's requests by type. Watering and gathering call the proxy with the member's
 * guild id; their replies report the gain and then send the refresh type back through this
 * command. That branch lets GuildStateRefresh read the state again and pass it to the mediator.
 */
#include "me/controller/command/guildBattle/CmdGuildPlant.h"

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/guildBattle/ConstCmdGuildPlant.h"
#include "me/controller/command/guildBattle/GuildStateRefresh.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/module/map/effect/TweenEffectUtil.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"

namespace me::controller::command::guildBattle {

using C = ConstCmdGuildPlant;
using me::model::proxy::GuildProxy;
using platform::data::Value;

namespace {
// The reply lambdas capture nothing of the command, so the refresh goes through the application
// facade instead of a member function.
void refresh() {
    me::ApplicationFacade::getInstance().sendNotification(C::GuildPlantCommand, Value::array(),
                                                          C::GuildPlantCommand_refresh);
}
}  // namespace

// The numbers come from the game parameters, not from the server's reply: gains of 10 and 5 are
// shown as 10 contribution and 5 guild experience. Only text is built here; no balance changes.
std::string CmdGuildPlant::wateredText() {
    const auto& p = me::model::proxy::GameProxy::getInstance().params();
    return "您获得了" + std::to_string(p.Guild_WaterTree_Add_GuildContribute) + "贡献值，公会经验增加了" +
           std::to_string(p.Guild_WaterTree_Add_GuildExp) + "点";
}

void CmdGuildPlant::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const auto& member = GuildProxy::getInstance().userGuildInfo();
    if (type == C::GuildPlantCommand_show) {
        showPanel(C::GuildPlantCommand_show, note.getBody());
    } else if (type == C::GuildPlantCommand_close) {
        sendNotification(C::GuildPlantCommand, Value::array(), C::GuildPlantCommand_hide);
    } else if (type == C::GuildPlantCommand_hide) {
        hidePanel(C::GuildPlantCommand_hide, note.getBody());
    } else if (type == C::GuildPlantCommand_refresh) {
        // The refresh string arrives here as a type but goes out as a notification name, so the
        // result does not come back into this branch.
        GuildStateRefresh::run(C::GuildPlantCommand, C::GuildPlantCommand_hide, C::GuildPlantCommand_refresh);
    } else if (type == C::GuildPlantCommand_plant) {
        if (!member) return;
        GuildProxy::getInstance().WaterTree(member->guildId, [](const Value&) {
            me::view::panel::alert::useAlert::UIInfoMsgAlert::show(wateredText());
            refresh();
        });
    } else if (type == C::GuildPlantCommand_PickFruit) {
        if (!member) return;
        GuildProxy::getInstance().GatherTree(member->guildId, [](const Value& reply) {
            // A reply that is not an object counts as 0 fruit: nothing is credited or flown in,
            // yet the panel is still refreshed. A fruitCount of 3 adds 3 to "c".
            const double fruit = reply.isObject() ? reply["fruitCount"].toNumber() : 0;
            if (fruit > 0) {
                me::model::proxy::UserProxy::getInstance().changeUserInfo("c", fruit);
                me::module::map::effect::TweenEffectUtil::gainResByNumAndType(fruit, "c");
            }
            refresh();
        });
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guildBattle
