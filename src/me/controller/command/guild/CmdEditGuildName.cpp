/*
 * Runs the guild rename from popup to refreshed hall. An edit request is checked against the
 * balance, confirmed by the player and only then sent by rename. Acceptance takes the price,
 * closes the popup through this same command and refills the hall with a guild read again; a
 * refusal leaves the popup open. The reply handlers use the application facade and captured
 * values, so they don't depend on the command instance that started them.
 */
#include "me/controller/command/guild/CmdEditGuildName.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdEditGuildName.h"
#include "me/controller/command/constant/ConstCmdHallGuild.h"
#include "me/controller/command/guild/GuildApply.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/guild/HallGuildVo.h"
#include "me/rpc/ErrCode.h"
#include "me/view/mediator/guild/MdiEditGuildName.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/guild/UIEditGuildName.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::guild {

using C = constant::ConstCmdEditGuildName;
using me::model::proxy::GuildProxy;
using me::view::mediator::guild::MdiEditGuildName;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using platform::data::Value;

// Gives 0 while the global parameters are absent.
std::int32_t CmdEditGuildName::price() {
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    return params ? params->Guild_ModifyNameCostCashNum : 0;
}

std::string CmdEditGuildName::question(std::int32_t price) {
    return "是否确认消耗 " + std::to_string(price) + " 元宝，进行公会名称修改？";
}

namespace {

// Sends the confirmed rename. The guild id comes from the cached membership, and without one
// nothing is sent. The cost is passed in and not read again, so the player pays exactly the sum
// shown in the question.
void rename(const std::string& name, std::int32_t cost) {
    auto& proxy = GuildProxy::getInstance();
    const auto& member = proxy.userGuildInfo();
    if (!member) return;
    const std::int32_t guildId = member->guildId;
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    proxy.ModifyName(
        guildId, name, user->openkey, user->pf,
        [guildId, cost](const Value&) {
            // The change is a signed difference: a cost of 200 is passed as -200.
            me::model::proxy::UserProxy::getInstance().changeUserInfo("y", -static_cast<double>(cost));
            auto& f = me::ApplicationFacade::getInstance();
            // Sent under the command's name, so that execute passes the hide on and removes the
            // mediator too.
            f.sendNotification(C::CmdEditGuildName, Value::array(), C::CmdEditGuildName_hide);
            UIInfoMsgAlert::show(CmdEditGuildName::kRenamed);
            // The hall is filled from a second request, as the rename's reply isn't used. The
            // cached membership goes along, and CmdHallGuild passes the finished body on to the
            // panel.
            GuildProxy::getInstance().GetGuildInfo(guildId, [](const GuildProxy::Guild& guild) {
                auto& p = GuildProxy::getInstance();
                auto body = std::make_shared<me::model::vo::guild::HallGuildVo>();
                body->guild = guild;
                body->member = p.userGuildInfo();
                // The level is looked up by its number as text, and only when a guild came back;
                // otherwise the body goes out without one.
                if (guild) body->level = p.getGuildLvById(std::to_string(guild->level));
                me::ApplicationFacade::getInstance().sendNotification(
                    constant::ConstCmdHallGuild::CmdHallGuild, body,
                    constant::ConstCmdHallGuild::CmdHallGuild_back);
            });
        },
        [](const Value& reply) {
            // Only an object can carry an error code, so a reply of another kind takes the other
            // branch.
            if (reply.isObject() && reply["err"].toInt() == me::rpc::ErrCode::err_guild_nameexists) {
                UIInfoMsgAlert::show(GuildApply::text(me::model::proxy::RemainderIdConst::NameExistedGuild));
                me::ApplicationFacade::getInstance().sendNotification(C::CmdEditGuildName_back_nameexist,
                                                                      Value::array());
            } else {
                GuildProxy::showSensitiveWord(reply);
            }
        });
}

}  // namespace

void CmdEditGuildName::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto& f = me::ApplicationFacade::getInstance();
    if (type == C::CmdEditGuildName_show) {
        // Registered before the show goes out, so that the mediator hears it, and only once if the
        // popup is asked for again.
        if (!f.hasMediator(MdiEditGuildName::NAME))
            f.registerMediator(
                std::make_shared<MdiEditGuildName>(me::view::panel::guild::UIEditGuildName::getInstance()));
        f.sendNotification(C::CmdEditGuildName_show,
                           Value::array({me::view::panel::guild::UIEditGuildName::kPlaceholder}));
    } else if (type == C::CmdEditGuildName_hide) {
        // Passed on first, since a removed mediator could no longer close its popup.
        sendNotification(note.withName(C::CmdEditGuildName_hide));
        if (auto* fc = facade()) fc->removeMediator(MdiEditGuildName::NAME);
    } else if (type == C::CmdEditGuildName_edit) {
        const Value& body = note.getBody();
        // A body that isn't an array starting with text is ignored without a message.
        if (!body.isArray() || body.size() < 1 || !body[0].isString()) return;
        const std::int32_t cost = price();
        // The cost is the last of the five amounts, the others being 0. The test runs before the
        // question, so a player who can't pay is never asked to confirm.
        if (!me::model::proxy::PayProxy::getInstance().checkUser(0, 0, 0, 0, cost)) return;
        // Copied out of the note, because the player may answer the question long after the note
        // is gone.
        const std::string name = body[0].asString();
        me::view::panel::alert::useAlert::UIQuerryMsgPopup::show(
            question(cost), [name, cost](const std::string& button) {
                if (button == me::view::panel::alert::useAlert::UIQuerryMsgPopup::okBtn) rename(name, cost);
            });
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guild
