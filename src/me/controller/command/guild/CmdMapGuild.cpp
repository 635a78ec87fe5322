/*
 * Routes the entries of the guild hub to their screens and opens or closes the hub itself.
 * Activities, donation and the battle pass through recheck(), which asks the server for the
 * membership and drops the request with an alert if it has ended. The hall and the notes open
 * without that question. Nothing is opened by the code after a request; the opening happens inside
 * the callback.
 */
#include "me/controller/command/guild/CmdMapGuild.h"

#include <memory>
#include <string>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdHallGuild.h"
#include "me/controller/command/constant/ConstCmdMapGuild.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/guild/HallGuildVo.h"
#include "me/view/mediator/guild/MdiMapGuild.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/guild/UIMapGuild.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::guild {

using C = constant::ConstCmdMapGuild;
using me::model::proxy::GuildProxy;
using me::model::vo::guild::GuildModel;
using me::model::vo::guild::UserGuildModel;
using me::view::mediator::guild::MdiMapGuild;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;

namespace {

// The membership asked for again; `then` runs only while the player still has a guild.
void recheck(std::function<void(const GuildProxy::Member&)> then) {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // The membership may have ended since the hub was opened, so the cached one is not consulted.
    // A reply without a membership and a membership without a guild are treated alike: the alert
    // shows and the continuation is dropped.
    GuildProxy::getInstance().getUserGuildInfo(user->openkey, user->pf, [then](const GuildProxy::Member& m) {
        if (!m || !m->haveGuild()) {
            UIInfoMsgAlert::show(CmdMapGuild::kNotMember);
            return;
        }
        then(m);
    });
}

}  // namespace

void CmdMapGuild::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto& f = me::ApplicationFacade::getInstance();
    if (type == C::CmdMapGuild_show) {
        // The body must be the player's membership, as its guildId selects the guild to load; any
        // other body leaves the hub closed.
        const auto member = note.bodyAs<UserGuildModel>();
        if (!member) return;
        GuildProxy::getInstance().GetGuildInfo(member->guildId, [](const GuildProxy::Guild& guild) {
            auto& facade = me::ApplicationFacade::getInstance();
            if (!facade.hasMediator(MdiMapGuild::NAME))
                facade.registerMediator(
                    std::make_shared<MdiMapGuild>(me::view::panel::guild::UIMapGuild::getInstance()));
            // Registration comes before this line because the mediator has to exist to receive the
            // guild that fills the panel.
            facade.sendNotification(C::CmdMapGuild_show, guild);
        });
    } else if (type == C::CmdMapGuild_hide) {
        sendNotification(note.withName(C::CmdMapGuild_hide));
        if (auto* fc = facade()) fc->removeMediator(MdiMapGuild::NAME);
    } else if (type == C::CmdMapGuild_activity || type == C::CmdMapGuild_donate) {
        // Both entries need the same check and differ only in the target. The pair holds the
        // notification name first and its type second, so an activity becomes
        // "GuildActivityCommand" with "GuildActivityCommand_show".
        const auto target =
            type == C::CmdMapGuild_activity
                ? std::pair<std::string, std::string>("GuildActivityCommand", "GuildActivityCommand_show")
                : std::pair<std::string, std::string>("GuildDonateCommand", "GuildDonateCommand_show");
        // The note is copied because the callback may run after execute has returned, when the
        // reference could no longer be used.
        const auto body = note;
        recheck([body, target](const GuildProxy::Member&) {
            me::ApplicationFacade::getInstance().sendNotification(body.withName(target.first, target.second));
        });
    } else if (type == C::CmdMapGuild_fight) {
        // The switch is tested before recheck(), so a closed battle costs no request. Parameters
        // that are not loaded count as closed too.
        const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
        if (!params || params->Guild_FightPanle_Open == 0) {
            UIInfoMsgAlert::show(kNotOpen);
            return;
        }
        // Two requests run in sequence: the fresh membership supplies the guildId for the second.
        // The membership is captured by the inner callback so that both halves reach the battle
        // screen in one body.
        recheck([](const GuildProxy::Member& m) {
            GuildProxy::getInstance().GetGuildInfo(m->guildId, [m](const GuildProxy::Guild& guild) {
                auto body = std::make_shared<me::model::vo::guild::HallGuildVo>();
                body->member = m;
                body->guild = guild;
                me::ApplicationFacade::getInstance().sendNotification("GuildBattleCommand", body,
                                                                      "GuildBattleCommand_show");
            });
        });
    } else if (type == C::CmdMapGuild_hall) {
        f.sendNotification(note.withName(constant::ConstCmdHallGuild::CmdHallGuild,
                                         constant::ConstCmdHallGuild::CmdHallGuild_show));
    } else if (type == C::CmdMapGuild_note) {
        f.sendNotification(note.withName("CmdNoteGuild", "CmdNoteGuild_show"));
    } else if (type == C::CmdMapGuild_updateUser_info) {
        // Passed on under its own name, so that an open hub can refresh the player's details
        // without a new fetch.
        sendNotification(note.withName(C::CmdMapGuild_updateUser_info));
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guild
