/*
 * Runs the guild list panel by turning each incoming notification type into a request to
 * GuildProxy or a notification to the view. Requests finish in callbacks, which post their result
 * under the command's own name with a "_back" type; execute then forwards it with that type as the
 * name. The show skips this detour, because its callback has to register the mediator before there
 * is a receiver. The membership flag on a page is read when the reply arrives, not when the
 * request leaves.
 */
#include "me/controller/command/guild/CmdListGuild.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdListGuild.h"
#include "me/controller/command/guild/GuildApply.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/vo/guild/GuildPageVo.h"
#include "me/rpc/ErrCode.h"
#include "me/view/mediator/guild/MdiListGuild.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/guild/UIListGuild.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::guild {

using C = constant::ConstCmdListGuild;
using me::model::proxy::GuildProxy;
using me::model::vo::guild::GuildModel;
using me::model::vo::guild::GuildPageVo;
using me::view::mediator::guild::MdiListGuild;
using platform::data::Value;

namespace {

bool haveGuild() {
    const auto& info = GuildProxy::getInstance().userGuildInfo();
    return info && info->haveGuild();
}

void send(const char* name, const Value& body, const char* type) {
    me::ApplicationFacade::getInstance().sendNotification(name, body, type);
}

}  // namespace

// The callback holds copies of page and type, since the caller's string may be gone when the reply
// comes. A show that arrives while the panel is already open finds the mediator registered and
// just refills it with page one.
void CmdListGuild::fetch(std::int32_t page, const std::string& type) {
    GuildProxy::getInstance().getGuildList(
        page, [page, type](const GuildProxy::Guilds& guilds, std::int32_t total) {
            auto body = std::make_shared<GuildPageVo>(GuildPageVo{guilds, page, total, haveGuild()});
            auto& f = me::ApplicationFacade::getInstance();
            if (type == C::CmdListGuild_show) {
                if (!f.hasMediator(MdiListGuild::NAME))
                    f.registerMediator(
                        std::make_shared<MdiListGuild>(me::view::panel::guild::UIListGuild::getInstance()));
                f.sendNotification(C::CmdListGuild_show, body);
            } else {
                f.sendNotification(C::CmdListGuild, body, type);
            }
        });
}

void CmdListGuild::search(const std::string& text) {
    GuildProxy::getInstance().SearchById(
        text,
        [](const GuildProxy::Guilds& guilds) {
            // No match is a successful reply with an empty list, so it is handled here and not in
            // the error callback below. The reset goes out directly under its own name, without
            // passing through execute.
            if (guilds.empty()) {
                me::view::panel::alert::useAlert::UIInfoMsgAlert::show(
                    GuildApply::text(me::model::proxy::RemainderIdConst::NotFoundGuild));
                send(C::CmdListGuild_back_searchInput_init, Value::array(), "");
                return;
            }
            // A search result is presented as page 1 of 1, whatever page the player was on before.
            me::ApplicationFacade::getInstance().sendNotification(
                C::CmdListGuild, std::make_shared<GuildPageVo>(GuildPageVo{guilds, 1, 1, haveGuild()}),
                C::CmdListGuild_back_search);
        },
        [](const Value& reply) {
            // This one error code resets the search input; other error replies change nothing
            // here.
            if (reply.isObject() && reply["err"].toInt() == me::rpc::ErrCode::err_guild_guildinfono)
                send(C::CmdListGuild_back_searchInput_init, Value::array(), "");
        });
}

void CmdListGuild::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::CmdListGuild_show) {
        fetch(1, C::CmdListGuild_show);
    } else if (type == C::CmdListGuild_hide) {
        // The hide has to go out before the mediator is removed, or the mediator would no longer
        // be there to receive it.
        sendNotification(note.withName(C::CmdListGuild_hide));
        if (auto* f = facade()) f->removeMediator(MdiListGuild::NAME);
    } else if (type == C::CmdListGuild_turnPage) {
        // A turned page is answered with the search type, so both refill the list in the same way;
        // only the return to page one has a type of its own.
        fetch(static_cast<std::int32_t>(body[0].toInt()), C::CmdListGuild_back_search);
    } else if (type == C::CmdListGuild_return) {
        fetch(1, C::CmdListGuild_back_return);
    } else if (type == C::CmdListGuild_back_search || type == C::CmdListGuild_back_return ||
               type == C::CmdListGuild_apply_back || type == C::CmdListGuild_back_searchInput_init) {
        sendNotification(note.withName(type));
    } else if (type == C::CmdListGuild_search) {
        search(body[0].toString());
    } else if (type == C::CmdListGuild_apply) {
        if (const auto guild = note.bodyAs<GuildModel>()) {
            // Only the id travels with the callback: applying to guild 42 answers with the array
            // [42], which tells the view which row to update.
            const std::int32_t id = guild->guildId;
            GuildApply::apply(
                *guild, [id] { send(C::CmdListGuild, Value::array({id}), C::CmdListGuild_apply_back); });
        }
    } else if (type == C::CmdListGuild_quickJoinGuild) {
        if (const auto guild = note.bodyAs<GuildModel>())
            GuildApply::quickJoin(*guild,
                                  [] { send(C::CmdListGuild, Value::array(), C::CmdListGuild_hide); });
    } else if (type == C::CmdListGuild_found) {
        send(C::CmdListGuild, Value(), C::CmdListGuild_hide);
        sendNotification(note.withName("CmdFoundGuild", "CmdFoundGuild_show"));
    } else if (type == C::CmdListGuild_rank) {
        sendNotification(note.withName("CmdRankGuild", "CmdRankGuild_show"));
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guild
