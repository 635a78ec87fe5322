/*
 * Serves the guild hall: it loads the guild, its members, journal and applications, and carries
 * out the chairman's actions. The request types ask the proxy, and most replies are packed into a
 * new HallGuildVo that comes back into execute under a back type, where it is passed on under that
 * type as its name. Actions change the proxy's cached data only after the server accepted, and the
 * panel is refilled from there. Each body holds just the fields its receiver needs, so the others
 * keep their defaults.
 */
#include "me/controller/command/guild/CmdHallGuild.h"

#include <memory>
#include <string>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdEditGuildName.h"
#include "me/controller/command/constant/ConstCmdHallGuild.h"
#include "me/controller/command/constant/ConstCmdMapGuild.h"
#include "me/controller/command/constant/ConstCmdRmdGuild.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/guild/HallGuildVo.h"
#include "me/view/mediator/guild/MdiHallGuild.h"
#include "me/view/panel/guild/UIHallGuild.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::guild {

using C = constant::ConstCmdHallGuild;
using me::model::proxy::GuildProxy;
using me::model::vo::guild::GuildModel;
using me::model::vo::guild::HallGuildVo;
using me::view::mediator::guild::MdiHallGuild;

namespace {

// The level table is keyed by text, so level 3 is looked up as "3".
std::shared_ptr<const me::model::vo::GuildLevel> levelOf(const GuildModel& guild) {
    return GuildProxy::getInstance().getGuildLvById(std::to_string(guild.level));
}

// Sends under the command's name, so execute runs again and passes the body on by its type. It
// needs no command instance and can be called from reply handlers.
void back(const std::shared_ptr<HallGuildVo>& body, const char* type) {
    me::ApplicationFacade::getInstance().sendNotification(C::CmdHallGuild, body, type);
}

// The member content refilled from the proxy's member list, after an action changed it.
void membersBack(const GuildProxy::Guild& guild) {
    auto& p = GuildProxy::getInstance();
    auto body = std::make_shared<HallGuildVo>();
    // The list is copied into the body, so the proxy must be updated before this runs or the panel
    // would show the old members. Without a cached list the members stay empty.
    if (p.members()) body->members = *p.members();
    body->guild = guild;
    if (guild) body->level = levelOf(*guild);
    back(body, C::CmdHallGuild_back_memberContent);
}

}  // namespace

void CmdHallGuild::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto& proxy = GuildProxy::getInstance();
    // A guild that isn't null implies a body that isn't null, so the branches that test guild read
    // vo directly. Those that work on the proxy's cached guild have to test vo themselves.
    const auto vo = note.bodyAs<HallGuildVo>();
    const auto guild = vo ? vo->guild : nullptr;
    if (type == C::CmdHallGuild_show) {
        // The guild id comes from the cached membership, so a player without one gets no hall.
        const auto& member = proxy.userGuildInfo();
        if (!member) return;
        proxy.GetGuildInfo(member->guildId, [](const GuildProxy::Guild& fresh) {
            auto& p = GuildProxy::getInstance();
            auto body = std::make_shared<HallGuildVo>();
            body->guild = fresh;
            body->member = p.userGuildInfo();
            body->level = levelOf(*fresh);
            auto& f = me::ApplicationFacade::getInstance();
            // Done in the reply and not at the request, so the mediator exists only once there is
            // a hall to show.
            if (!f.hasMediator(MdiHallGuild::NAME))
                f.registerMediator(
                    std::make_shared<MdiHallGuild>(me::view::panel::guild::UIHallGuild::getInstance()));
            // Sent under the show name directly. Going through back with this type would enter the
            // show branch again and request the guild anew.
            f.sendNotification(C::CmdHallGuild_show, body);
        });
    } else if (type == C::CmdHallGuild_hide || type == C::CmdHallGuild_back ||
               type == C::CmdHallGuild_back_memberContent || type == C::CmdHallGuild_back_logContent ||
               type == C::CmdHallGuild_back_applyState || type == C::CmdHallGuild_back_edit ||
               type == C::CmdHallGuild_setQuickJoinGuild_back) {
        // These types carry finished content or a plain hide, so no call is made: the note keeps
        // its body and gets its type as its name.
        sendNotification(note.withName(type));
    } else if (type == C::CmdHallGuild_memberContent) {
        if (!guild) return;
        const auto& user = me::model::proxy::UserProxy::getInstance().user();
        // The reply brings only the members, so the guild is captured from the request to supply
        // the level and fill the body.
        proxy.GetMembers(guild->guildId, user->openkey, user->pf,
                         [guild](const GuildProxy::Members& members) {
                             auto body = std::make_shared<HallGuildVo>();
                             body->members = members;
                             body->guild = guild;
                             body->level = levelOf(*guild);
                             back(body, C::CmdHallGuild_back_memberContent);
                         });
    } else if (type == C::CmdHallGuild_logContent) {
        if (!guild) return;
        proxy.GetJournal(guild->guildId, [guild](const GuildProxy::Journal& journal) {
            auto body = std::make_shared<HallGuildVo>();
            body->journal = journal;
            body->level = levelOf(*guild);
            back(body, C::CmdHallGuild_back_logContent);
        });
    } else if (type == C::CmdHallGuild_applyState) {
        if (!guild) return;
        proxy.GetApplyList(guild->guildId, [](const GuildProxy::Appliers& open) {
            auto body = std::make_shared<HallGuildVo>();
            // Only the number of applications is passed on: a list of 4 gives a count of 4, not
            // the applicants themselves.
            body->count = static_cast<std::int32_t>(open.size());
            back(body, C::CmdHallGuild_back_applyState);
        });
    } else if (type == C::CmdHallGuild_ManaApply) {
        // Hands the note over to the command that manages applications, with that command's name
        // and show type.
        sendNotification(note.withName("CmdManaApplyGuild", "CmdManaApplyGuild_show"));
    } else if (type == C::CmdHallGuild_reassign) {
        if (!guild || !vo->target) return;
        const auto target = vo->target;
        proxy.TransferChair(guild->guildId, target->oidText(), [target](const platform::data::Value&) {
            // The cached roles are changed first, then the hall closes, so it is loaded anew when
            // opened again.
            GuildProxy::getInstance().reassignChairman(*target);
            back(std::make_shared<HallGuildVo>(), C::CmdHallGuild_hide);
        });
    } else if (type == C::CmdHallGuild_setViceChairMan) {
        // Works on the proxy's cached guild, not on the one in the body, so a body with only a
        // target is enough.
        const auto& info = proxy.guildinfo();
        if (!info || !vo || !vo->target) return;
        const auto target = vo->target;
        proxy.SetGuildViceChairMan(info->guildId, target->oidText(), [target](const platform::data::Value&) {
            auto& p = GuildProxy::getInstance();
            // Has to come before membersBack, which reads the member list from the proxy.
            p.editViceChairman(*target);
            membersBack(p.guildinfo());
        });
    } else if (type == C::CmdHallGuild_fire) {
        if (!guild || !vo->target) return;
        // Taken as text now, since both the request and the later removal from the cached list
        // need it.
        const std::string oid = vo->target->oidText();
        proxy.FireMember(guild->guildId, oid, [oid, guild](const platform::data::Value&) {
            GuildProxy::getInstance().fireMemberData(oid);
            membersBack(guild);
        });
    } else if (type == C::CmdHallGuild_dismiss || type == C::CmdHallGuild_quit) {
        if (!guild) return;
        // Shared by dismissing and quitting, as both end the membership: the hall closes first,
        // then the guild map beneath it.
        const auto closeAll = [](const platform::data::Value&) {
            back(std::make_shared<HallGuildVo>(), C::CmdHallGuild_hide);
            me::ApplicationFacade::getInstance().sendNotification(
                constant::ConstCmdMapGuild::CmdMapGuild, platform::data::Value::array(),
                constant::ConstCmdMapGuild::CmdMapGuild_hide);
        };
        const auto& user = me::model::proxy::UserProxy::getInstance().user();
        // Dismissing also passes the player's platform keys; quitting needs only the guild id.
        if (type == C::CmdHallGuild_dismiss)
            proxy.DissMiss(guild->guildId, user->openkey, user->pf, closeAll);
        else
            proxy.Quit(guild->guildId, closeAll);
    } else if (type == C::CmdHallGuild_edit) {
        if (!guild) return;
        const auto& user = me::model::proxy::UserProxy::getInstance().user();
        // No reply handler is passed, so this branch itself sends nothing back to the panel.
        proxy.ModifyDeclare(guild->guildId, vo->text, user->openkey, user->pf);
    } else if (type == C::CmdHallGuild_setQuickJoinGuild) {
        const auto& info = proxy.guildinfo();
        if (!info || !vo) return;
        const bool wanted = vo->flag;
        // The switch is sent as 1 or 0. The cached guild takes the new value only on acceptance,
        // and the panel is then told through the guild in the body.
        proxy.EnableQuickIn(info->guildId, wanted ? 1 : 0, [info, wanted](const platform::data::Value&) {
            info->enableQuickIn = wanted ? 1 : 0;
            auto body = std::make_shared<HallGuildVo>();
            body->guild = info;
            me::ApplicationFacade::getInstance().sendNotification(C::CmdHallGuild_setQuickJoinGuild_back,
                                                                  body);
        });
    } else if (type == C::CmdHallGuild_editGuildName) {
        // The hall stays open beneath the rename popup, and a successful rename refills it.
        sendNotification(constant::ConstCmdEditGuildName::CmdEditGuildName, platform::data::Value::array(),
                         constant::ConstCmdEditGuildName::CmdEditGuildName_show);
    } else if (type == C::CmdHallGuild_rmdGuild) {
        // Unlike the rename, this leaves the hall: it is hidden before the next screen is asked
        // for.
        sendNotification(C::CmdHallGuild, platform::data::Value::array(), C::CmdHallGuild_hide);
        sendNotification(constant::ConstCmdRmdGuild::CmdRmdGuild, platform::data::Value::array(),
                         constant::ConstCmdRmdGuild::CmdRmdGuild_show);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guild
