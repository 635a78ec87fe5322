/*
 * Checks locally whether the player may still ask for a guild, then sends either an application or
 * an immediate join. Both request methods pass through refused(), which reads the membership held
 * by GuildProxy and shows its own toast, so callers need no message of their own. An accepted
 * application is recorded in that membership before the caller's callback runs; an accepted join
 * leads to a popup instead, and the callback waits for its button.
 */
#include "me/controller/command/guild/GuildApply.h"

#include "fw/utils/Sutil.h"
#include "me/model/proxy/ConstGuild.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/vo/MessageVo.h"
#include "me/rpc/ErrCode.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"

namespace me::controller::command::guild {

using me::model::proxy::ConstGuild;
using me::model::proxy::GuildProxy;
using me::model::proxy::RemainderIdConst;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using platform::data::Value;

std::string GuildApply::text(const char* id, const platform::data::ValueArray& values) {
    const auto msg = me::model::proxy::MessageProxy::getInstance().getMessageById(id);
    // An id without a message yields an empty text instead of a null access.
    return fw::utils::Sutil::repleaseTxt(msg ? msg->content : std::string(), values);
}

bool GuildApply::refused() {
    const auto& info = GuildProxy::getInstance().userGuildInfo();
    if (info && info->haveGuild()) {
        UIInfoMsgAlert::show(text(RemainderIdConst::AlreadyHaveGuild));
        return true;
    }
    // A count equal to the cap is already refused. Without a membership object both checks pass
    // and the request goes out.
    if (info && info->appliedCount() >= static_cast<std::size_t>(ConstGuild::MaxApplyCnt)) {
        platform::data::ValueArray cap;
        cap.emplace_back(ConstGuild::MaxApplyCnt);
        UIInfoMsgAlert::show(text(RemainderIdConst::MaxApplyCntGuild, cap));
        return true;
    }
    return false;
}

void GuildApply::apply(const me::model::vo::guild::GuildModel& guild, std::function<void()> done) {
    if (refused()) return;
    // The reply may come after the caller's reference has ended, so the callback holds its own
    // copy of the guild.
    auto applied = std::make_shared<me::model::vo::guild::GuildModel>(guild);
    GuildProxy::getInstance().ApplyForGuild(
        guild.guildId,
        [applied, done](const Value&) {
            // Recorded first, so that `done` already finds the guild among those applied to.
            GuildProxy::getInstance().addUserApplyFor(*applied);
            if (done) done();
        },
        [](const Value& reply) {
            if (reply.isObject() && reply["err"].toInt() == me::rpc::ErrCode::err_guild_applyListFull)
                UIInfoMsgAlert::show(text(RemainderIdConst::ApproveFullGuild));
        });
}

std::string GuildApply::joinedText(const std::string& guildName) {
    return "恭喜你成功加入 " + guildName + " 公会！抓紧时机去自己的公会看看吧！";
}

void GuildApply::quickJoin(const me::model::vo::guild::GuildModel& guild, std::function<void()> closed) {
    if (refused()) return;
    // Copied for the same reason as in apply(): the popup is built only when the reply arrives.
    const std::string name = guild.name;
    GuildProxy::getInstance().QuickIn(guild.guildId, [name, closed](const Value&) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(joinedText(name),
                                                               [closed](const std::string&) {
                                                                   if (closed) closed();
                                                               });
    });
}

}  // namespace me::controller::command::guild
