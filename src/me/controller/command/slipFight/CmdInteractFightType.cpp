/*
 * Leads from the raid hub to the screens behind it. The target list, the guard team and the guild
 * entries close the hub before they go on, while the rules leave it open. The guild entries first
 * test the player's level and then load the membership, whose callback picks the screen to show.
 */
#include "me/controller/command/slipFight/CmdInteractFightType.h"

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/slipFight/ConstCmdInteractFightType.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"

namespace me::controller::command::slipFight {

using C = ConstCmdInteractFightType;
using me::model::proxy::UserProxy;
using me::model::vo::interact::SneakInfoModel;
using platform::data::Value;

void CmdInteractFightType::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::InteractFightTypeCommand_show) {
        showPanel(C::InteractFightTypeCommand_show, body);
    } else if (type == C::InteractFightTypeCommand_hide) {
        hidePanel(C::InteractFightTypeCommand_hide, body);
    } else if (type == C::InteractFightTypeCommand_close) {
        close();
    } else if (type == C::InteractFightTypeCommand_slip) {
        close();
        // The body is an array holding one empty object.
        sendNotification("SneakSceneCommand", Value::array({Value::object()}), "SneakSceneCommand_show");
    } else if (type == C::InteractFightTypeCommand_rule) {
        // The rules open just for a first element of "sneak"; with any other body nothing happens.
        if (body.isArray() && body.size() > 0 && body[0].toString() == "sneak")
            sendNotification("SneakRuleCommand", Value(), "SneakRuleCommand_show");
    } else if (type == C::InteractFightTypeCommand_ConfigDefentTeam) {
        close();
        // The guard team comes from the stored model, so the team panel opens with the last team
        // the model took, not with one still being saved.
        const auto& guard = me::model::proxy::InteractProxy::getInstance()._sneakInfoModel.guardarmy;
        sendNotification("InteractConfigFightTeamCommand",
                         Value::array({Value("interactDefentTeam"), SneakInfoModel::armyValue(guard)}),
                         "InteractConfigFightTeamCommand_show");
    } else if (type == C::InteractFightTypeCommand_Enterguild) {
        guild(true);
    } else if (type == C::InteractFightTypeCommand_RmdGuild) {
        guild(false);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

// Hides the hub through a notification, which comes back to execute as the hide type.
void CmdInteractFightType::close() {
    sendNotification(C::InteractFightTypeCommand, Value::array(), C::InteractFightTypeCommand_hide);
}

// For a member with a guild, inGuild true opens CmdMapGuild. A member without one, or a null
// member, gets CmdRmdGuild, and so does every answer when inGuild is false.
void CmdInteractFightType::guild(bool inGuild) {
    const std::int32_t least = me::model::proxy::GameProxy::getInstance().params().Guild_Join_LeastLevel;
    const auto& user = UserProxy::getInstance().user();
    // The required level itself passes: with a least level of 10, a player at 9 gets the message
    // and one at 10 goes on.
    if (user->level < least) {
        const auto vo = me::model::proxy::MessageProxy::getInstance().getMessageById("LeastLevelJoinGuild");
        // The built-in text covers both a missing message and one with empty content; its $1 marks
        // the place of the required level, passed below as text.
        const std::string text =
            vo && !vo->content.empty() ? vo->content : "$1级开启公会功能，抓紧时间去升级吧！";
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(
            fw::utils::Sutil::repleaseTxt(text, {Value(std::to_string(least))}));
        // Returns before close, so the hub stays open under the message.
        return;
    }
    // The hub closes before the membership is requested, so it is already hidden when the answer
    // picks a screen.
    close();
    me::model::proxy::GuildProxy::getInstance().getUserGuildInfo(
        user->openkey, user->pf, [inGuild](const me::model::proxy::GuildProxy::Member& member) {
            auto& f = me::ApplicationFacade::getInstance();
            // The null test must come before haveGuild, which is called through the pointer.
            if (inGuild && member && member->haveGuild())
                f.sendNotification("CmdMapGuild", member, "CmdMapGuild_show");
            else
                f.sendNotification("CmdRmdGuild", Value::array(), "CmdRmdGuild_show");
        });
}

}  // namespace me::controller::command::slipFight
