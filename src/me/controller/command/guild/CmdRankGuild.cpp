/*
 * Loads the guild ranking and shows it in its own panel, or closes that panel. The ranking arrives
 * complete in one reply, so unlike the guild list there are no page turns and no "_back" types to
 * forward.
 */
#include "me/controller/command/guild/CmdRankGuild.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdRankGuild.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/vo/guild/GuildPageVo.h"
#include "me/view/mediator/guild/MdiRankGuild.h"
#include "me/view/panel/guild/UIRankGuild.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::guild {

using C = constant::ConstCmdRankGuild;
using me::model::proxy::GuildProxy;
using me::view::mediator::guild::MdiRankGuild;

void CmdRankGuild::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::CmdRankGuild_show) {
        GuildProxy::getInstance().GetRank([](const GuildProxy::Guilds& guilds) {
            auto& f = me::ApplicationFacade::getInstance();
            if (!f.hasMediator(MdiRankGuild::NAME))
                f.registerMediator(
                    std::make_shared<MdiRankGuild>(me::view::panel::guild::UIRankGuild::getInstance()));
            // The list's page body is reused for the rows. Here the total is the number of guilds
            // received, so 50 rows give 50; the page and membership fields keep their defaults.
            auto rows = std::make_shared<me::model::vo::guild::GuildPageVo>();
            rows->guilds = guilds;
            rows->total = static_cast<std::int32_t>(guilds.size());
            f.sendNotification(C::CmdRankGuild_show, rows);
        });
    } else if (type == C::CmdRankGuild_hide) {
        // Sent before the removal, while the mediator can still receive it.
        sendNotification(note.withName(C::CmdRankGuild_hide));
        if (auto* f = facade()) f->removeMediator(MdiRankGuild::NAME);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guild
