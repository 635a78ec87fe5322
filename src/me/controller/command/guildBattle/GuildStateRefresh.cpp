/*
 * Chains two reads and joins their results into one notification: the membership comes first,
 * because it supplies the guild id for the second read.
 */
#include "me/controller/command/guildBattle/GuildStateRefresh.h"

#include <memory>

#include "me/ApplicationFacade.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/guild/HallGuildVo.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"

namespace me::controller::command::guildBattle {

using me::model::proxy::GuildProxy;
using platform::data::Value;

void GuildStateRefresh::run(const std::string& command, const std::string& hideType,
                            const std::string& refreshName) {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (!user) return;
    // The strings are captured by value, since the reply may come after the caller's arguments are
    // gone.
    GuildProxy::getInstance().getUserGuildInfo(
        user->openkey, user->pf, [command, hideType, refreshName](const GuildProxy::Member& member) {
            auto& f = me::ApplicationFacade::getInstance();
            // A null membership and one without a guild are treated alike, and the guild is then
            // not asked for.
            if (!member || !member->haveGuild()) {
                me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kNotMember);
                f.sendNotification(command, Value::array(), hideType);
                return;
            }
            GuildProxy::getInstance().GetGuildInfo(
                member->guildId, [member, refreshName](const GuildProxy::Guild& g) {
                    auto body = std::make_shared<me::model::vo::guild::HallGuildVo>();
                    body->guild = g;
                    body->member = member;
                    // Here refreshName is the notification's name, while hideType above is only
                    // the type of a notification named by command.
                    me::ApplicationFacade::getInstance().sendNotification(refreshName, body);
                });
        });
}

}  // namespace me::controller::command::guildBattle
