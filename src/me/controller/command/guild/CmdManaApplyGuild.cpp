/*
 * Handles the applications to join a guild: loading them, deciding on one, and handing the results
 * to the hall on closing. The list itself lives in GuildProxy, and pending() takes a fresh
 * snapshot of it for each notification. A decision changes that list first, then refreshes the
 * view, and only then goes to the server. The hall is updated on closing, by two notifications
 * sent under its own command name.
 */
#include "me/controller/command/guild/CmdManaApplyGuild.h"

#include <cstdlib>
#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdHallGuild.h"
#include "me/controller/command/constant/ConstCmdManaApplyGuild.h"
#include "me/controller/command/guild/GuildApply.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/guild/ApplyGuildVo.h"
#include "me/model/vo/guild/HallGuildVo.h"
#include "me/view/mediator/guild/MdiManaApplyGuild.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/guild/UIManaApplyGuild.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::guild {

using C = constant::ConstCmdManaApplyGuild;
using H = constant::ConstCmdHallGuild;
using me::model::proxy::GuildProxy;
using me::model::vo::guild::ApplyGuildVo;
using me::model::vo::guild::HallGuildVo;
using me::view::mediator::guild::MdiManaApplyGuild;
using platform::data::Value;

namespace {
std::shared_ptr<ApplyGuildVo> pending() {
    // The result is never null: without a loaded list the body simply has no appliers, so callers
    // can read its size directly.
    auto body = std::make_shared<ApplyGuildVo>();
    if (const auto* list = GuildProxy::getInstance().applylist()) body->appliers = *list;
    return body;
}
}  // namespace

// False means "not known to be full": a missing guild, member list or level row all let the
// agreement through. The cap comes as text from the row of the guild's level.
bool CmdManaApplyGuild::full() {
    auto& proxy = GuildProxy::getInstance();
    const auto& guild = proxy.guildinfo();
    const auto* members = proxy.members();
    if (!guild || !members) return false;
    const auto level = proxy.getGuildLvById(std::to_string(guild->level));
    if (!level) return false;
    char* end = nullptr;
    const long cap = std::strtol(level->maxnum.c_str(), &end, 10);
    // A row without a readable cap leaves the decision to the server.
    if (end == level->maxnum.c_str()) return false;
    // The comparison includes equality because the question is whether one more member fits. With
    // a cap of "30", 30 members count as full and 29 do not.
    return cap <= static_cast<long>(members->size());
}

void CmdManaApplyGuild::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto& proxy = GuildProxy::getInstance();
    auto& f = me::ApplicationFacade::getInstance();
    if (type == C::CmdManaApplyGuild_show) {
        const auto hall = note.bodyAs<HallGuildVo>();
        // The guild sent along by the hall wins; the cached one is the fallback.
        const auto guild = hall && hall->guild ? hall->guild : proxy.guildinfo();
        if (!guild) return;
        proxy.GetApplyList(guild->guildId, [](const GuildProxy::Appliers&) {
            auto& fc = me::ApplicationFacade::getInstance();
            if (!fc.hasMediator(MdiManaApplyGuild::NAME))
                fc.registerMediator(std::make_shared<MdiManaApplyGuild>(
                    me::view::panel::guild::UIManaApplyGuild::getInstance()));
            // The callback's own argument is ignored, so this needs the proxy to have stored the
            // list before it calls back.
            fc.sendNotification(C::CmdManaApplyGuild_show, pending());
        });
    } else if (type == C::CmdManaApplyGuild_hide) {
        sendNotification(note.withName(C::CmdManaApplyGuild_hide));
        if (auto* fc = facade()) fc->removeMediator(MdiManaApplyGuild::NAME);
    } else if (type == C::CmdManaApplyGuild_back) {
        sendNotification(note.withName(C::CmdManaApplyGuild_back));
    } else if (type == C::CmdManaApplyGuild_approve) {
        const auto decision = note.bodyAs<ApplyGuildVo>();
        const auto& guild = proxy.guildinfo();
        if (!decision || !decision->applier || !guild) return;
        // Only an agreement is stopped by a full guild; a refusal still goes through, and here the
        // row stays in the list.
        if (decision->agree && full()) {
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(
                GuildApply::text(me::model::proxy::RemainderIdConst::MemberFullGuild));
            return;
        }
        const auto applier = decision->applier;
        const bool agree = decision->agree;
        // The row leaves at once, before the server answers; a refused decision does not bring it
        // back (the next opening shows the server's list).
        if (agree)
            proxy.agreeApplier(*applier);
        else
            proxy.refuseApplier(*applier);
        // This must follow the removal above, as pending() reads the shortened list: of three
        // rows, two are sent.
        f.sendNotification(C::CmdManaApplyGuild, pending(), C::CmdManaApplyGuild_back);
        const auto& user = me::model::proxy::UserProxy::getInstance().user();
        const Value pf = user ? user->pf : Value();
        // The reply's member joins the cached member list only after an agreement, which in turn
        // feeds the count in full().
        proxy.Approve(guild->guildId, applier->oid, agree, pf, [agree](GuildProxy::Member m) {
            if (agree) GuildProxy::getInstance().addMember(m);
        });
    } else if (type == C::CmdManaApplyGuild_close) {
        // The panel is hidden first, then the hall gets its members and its badge in separate
        // bodies. The badge counts undecided rows, so two left over give 2 and none gives 0.
        f.sendNotification(C::CmdManaApplyGuild, pending(), C::CmdManaApplyGuild_hide);
        auto members = std::make_shared<HallGuildVo>();
        members->guild = proxy.guildinfo();
        f.sendNotification(H::CmdHallGuild, members, H::CmdHallGuild_memberContent);
        auto badge = std::make_shared<HallGuildVo>();
        badge->count = static_cast<std::int32_t>(pending()->appliers.size());
        f.sendNotification(H::CmdHallGuild, badge, H::CmdHallGuild_back_applyState);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guild
