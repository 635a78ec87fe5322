/*
 * Serves as the hub of the guild battle screens: it puts the entry screen up and down, makes its
 * server requests and hands over to the neighbouring commands. A notification's type selects the
 * branch. Server replies are sent on under a notification name of their own with an empty type,
 * which separates them from the requests, where the same constant is the type. Branches that open
 * another screen send that screen's command and leave the panel work to it.
 */
#include "me/controller/command/guildBattle/CmdGuildBattle.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/constant/ConfigTeamType.h"
#include "me/controller/command/constant/ConstCmdGuildBattle.h"
#include "me/controller/command/constant/ConstCmdGuildBattleBidding.h"
#include "me/controller/command/constant/ConstCmdGuildBattleFight.h"
#include "me/controller/command/constant/ConstCmdGuildBattleRule.h"
#include "me/controller/command/constant/ConstCmdGuildBattleScene.h"
#include "me/controller/command/constant/ConstCmdGuildFightHistory.h"
#include "me/controller/command/fight/ConstCmdFightConfigTeam.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/guild/GuildBattleBiddingVo.h"
#include "me/module/map/effect/TweenEffectUtil.h"
#include "me/view/mediator/guildBattle/MdiGuildBattle.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/guildBattle/UIPanelNewGuildBattle.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::guildBattle {

using C = constant::ConstCmdGuildBattle;
using me::model::proxy::GuildProxy;
using me::view::mediator::guildBattle::MdiGuildBattle;
using platform::data::Value;

namespace {

constexpr const char* kNoRecord = "本公会最近没有进行参战，多呼唤会员参与吧！！！";

// Goes through the application facade and not through a command instance, so the reply lambdas can
// use it without capturing `this`, whatever has become of the command by then.
void send(const char* name, const Value& body, const char* type) {
    me::ApplicationFacade::getInstance().sendNotification(name, body, type);
}

}  // namespace

void CmdGuildBattle::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (!f) return;
    auto& guilds = GuildProxy::getInstance();
    if (type == C::GuildBattleCommand_show) {
        // Registered at most once, and before the show is relayed, because the mediator must exist
        // to receive it. A repeated show therefore reuses the mediator in place.
        if (!f->hasMediator(MdiGuildBattle::NAME))
            f->registerMediator(std::make_shared<MdiGuildBattle>(
                me::view::panel::guildBattle::UIPanelNewGuildBattle::getInstance()));
        f->sendNotification(note.withName(C::GuildBattleCommand_show));
    } else if (type == C::GuildBattleCommand_close) {
        send(C::GuildBattleCommand, Value::array(), C::GuildBattleCommand_hide);
    } else if (type == C::GuildBattleCommand_hide) {
        // The mediator has to hear the hide while it is still registered; removing it first would
        // leave the notification without its receiver.
        f->sendNotification(note.withName(C::GuildBattleCommand_hide));
        f->removeMediator(MdiGuildBattle::NAME);
    } else if (type == C::GuildBattleCommand_callBack) {
        // The whole reply travels as the single element of an array, so a receiver reads it at
        // index 0.
        guilds.mainInfo(
            [](const Value& reply) { send(C::GuildBattleCommand_callBack, Value::array({reply}), ""); });
    } else if (type == C::GuildBattleCommand_getRewards) {
        // The claim's own reply is ignored; the main information is requested anew, and the screen
        // is refreshed from that.
        guilds.getResReward([](const Value&) {
            send(C::GuildBattleCommand, Value::array(), C::GuildBattleCommand_callBack);
        });
    } else if (type == C::GuildBattleCommand_openRewardBox) {
        // The box count drops only once the server has opened the box.
        guilds.useResReward(
            [](const Value& reply) {
                // A reply that is no object, or one without an item id, gives nil here and then a
                // null item, which skips the store and the effect below.
                const Value id = reply.isObject() ? reply["itemid"] : Value();
                if (const auto item =
                        id.isNil()
                            ? nullptr
                            : me::model::proxy::BuildProxy::getInstance().getGameitemById(id.toString())) {
                    // The item enters the local store before the gain effect plays for it.
                    me::model::proxy::UserProxy::getInstance().putGameItemInStore(item);
                    me::module::map::effect::TweenEffectUtil::gainResGmi(*item);
                }
                // True reports that the request succeeded, even when no item could be resolved
                // from the reply; the failure callback sends false under the same name.
                send(C::GuildBattleCommand_openRewardBox, Value::array({true}), "");
            },
            [](const Value&) { send(C::GuildBattleCommand_openRewardBox, Value::array({false}), ""); });
    } else if (type == C::GuildBattleCommand_enterGuildBattleScene) {
        // The entry screen is hidden before the map is asked to show.
        send(C::GuildBattleCommand, Value::array(), C::GuildBattleCommand_hide);
        send(constant::ConstCmdGuildBattleScene::GuildBattleSceneCommand, Value::array(),
             constant::ConstCmdGuildBattleScene::GuildBattleSceneCommand_show);
    } else if (type == C::GuildBattleCommand_configTeam) {
        using T = command::fight::ConstCmdFightConfigTeam;
        send(T::FightSelectDragonCommand, Value::array({me::constant::ConfigTeamType::NormalConfig}),
             T::FightSelectDragonCommand_show);
    } else if (type == C::GuildBattleCommand_queyGuildLastFightRecord) {
        const auto& guild = guilds.guildinfo();
        // The order matters: the history may be read only once the guild is known to exist. Either
        // one missing ends in the popup, and the history screen is not opened.
        if (!guild || guild->guildFightHistory.isNil()) {
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kNoRecord);
            return;
        }
        // Sent through the facade directly, since the helper above takes only a Value as body and
        // this one is the guild object.
        me::ApplicationFacade::getInstance().sendNotification(
            constant::ConstCmdGuildFightHistory::GuildFightHistoryCommand, guild,
            constant::ConstCmdGuildFightHistory::GuildFightHistoryCommand_show);
    } else if (type == C::GuildBattleCommand_Bidding) {
        // A body that does not hold the bidding object gives null, and the request is dropped
        // without opening anything.
        auto body = note.bodyAs<me::model::vo::guild::GuildBattleBiddingVo>();
        if (!body) return;
        // The guild is filled into a copy, so the object the sender still holds stays as it was.
        auto opened = std::make_shared<me::model::vo::guild::GuildBattleBiddingVo>(*body);
        opened->guild = guilds.guildinfo();
        me::ApplicationFacade::getInstance().sendNotification(
            constant::ConstCmdGuildBattleBidding::GuildBattleBiddingCommand, opened,
            constant::ConstCmdGuildBattleBidding::GuildBattleBiddingCommand_show);
    } else if (type == C::GuildBattleCommand_Fight) {
        // The incoming note is readdressed and passed on, where the neighbouring branches build a
        // new one with an empty body.
        f->sendNotification(note.withName(constant::ConstCmdGuildBattleFight::GuildBattleFightCommand,
                                          constant::ConstCmdGuildBattleFight::GuildBattleFightCommand_show));
    } else if (type == C::GuildBattleCommand_Rule) {
        send(constant::ConstCmdGuildBattleRule::GuildBattleRuleCommand, Value::array(),
             constant::ConstCmdGuildBattleRule::GuildBattleRuleCommand_show);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guildBattle
