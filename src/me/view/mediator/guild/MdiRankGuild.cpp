/*
 * Opens the ranking panel with the rows carried by the show notification and closes it again
 * through a request. The rows come only with that notification: there is no refill path, so newer
 * rows need another show.
 */
#include "me/view/mediator/guild/MdiRankGuild.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdRankGuild.h"
#include "me/events/guild/EventRankGuild.h"
#include "me/model/vo/guild/GuildPageVo.h"
#include "me/view/panel/guild/UIRankGuild.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::guild {

using C = me::controller::command::constant::ConstCmdRankGuild;
using Init = me::controller::command::AppInitCommandConstant;
using me::model::vo::guild::GuildPageVo;
using me::view::panel::guild::UIRankGuild;

MdiRankGuild::MdiRankGuild(std::shared_ptr<UIRankGuild> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiRankGuild::listNotificationInterests() const {
    return {Init::AppInitCommand_resize, C::CmdRankGuild_show, C::CmdRankGuild_hide};
}

void MdiRankGuild::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The close tap is the one callback that is forwarded; other names are ignored. The panel
    // stays up until the hide notification comes back to handleNotification.
    if (typeName == me::events::guild::EventRankGuild::close_click)
        sendNotification(C::CmdRankGuild, paras, C::CmdRankGuild_hide);
}

void MdiRankGuild::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIRankGuild& panel = *panel_;
    if (name == C::CmdRankGuild_show) {
        const auto rows = note.bodyAs<GuildPageVo>();
        // Without rows the panel is neither given a new callback nor shown.
        if (!rows) return;
        std::weak_ptr<UIRankGuild> weak = panel_;
        // Replaces the callback of an earlier show, so the panel fills with the latest rows. The
        // panel is held weakly since it stores this callback itself.
        panel.showCallback = [weak, rows] {
            if (auto self = weak.lock()) self->fillPanel(rows->guilds);
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdRankGuild_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == Init::AppInitCommand_resize) {
        // Resizing runs afterShow alone and does not fill the rows again.
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::guild
