/*
 * Links the hub panel with several commands. The panel keeps the guild it was filled with, and
 * viewComponentCallback reads it back from there on each tap, so this class stores no guild of its
 * own. Incoming notifications either open, hide or lay out the panel, or rewrite just its
 * counters.
 */
#include "me/view/mediator/guild/MdiMapGuild.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdHallGuild.h"
#include "me/controller/command/constant/ConstCmdMapGuild.h"
#include "me/events/guild/EventMapGuild.h"
#include "me/model/vo/guild/GuildModel.h"
#include "me/view/panel/guild/UIMapGuild.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::guild {

using C = me::controller::command::constant::ConstCmdMapGuild;
using E = me::events::guild::EventMapGuild;
using Init = me::controller::command::AppInitCommandConstant;
using me::model::vo::guild::GuildModel;
using me::view::panel::guild::UIMapGuild;

MdiMapGuild::MdiMapGuild(std::shared_ptr<UIMapGuild> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiMapGuild::listNotificationInterests() const {
    return {Init::AppInitCommand_resize, Init::AppInitCommand_user_change, C::CmdMapGuild_show,
            C::CmdMapGuild_hide, C::CmdMapGuild_updateUser_info};
}

void MdiMapGuild::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Closing is handled before the guild is looked up, so the hub can be closed even when it
    // holds no guild.
    if (typeName == E::close_click) return sendNotification(C::CmdMapGuild, paras, C::CmdMapGuild_hide);
    const auto& guild = panel_->guild();
    // Everything below sends the guild as its body, so without one these taps are dropped.
    if (!guild) return;
    using H = me::controller::command::constant::ConstCmdHallGuild;
    if (typeName == E::activity_click)
        sendNotification(C::CmdMapGuild, guild, C::CmdMapGuild_activity);
    else if (typeName == E::donate_click)
        sendNotification(C::CmdMapGuild, guild, C::CmdMapGuild_donate);
    else if (typeName == E::fight_click)
        sendNotification(C::CmdMapGuild, guild, C::CmdMapGuild_fight);
    else if (typeName == E::hall_click)
        sendNotification(H::CmdHallGuild, guild, H::CmdHallGuild_show);
    else if (typeName == E::note_click)
        sendNotification("CmdNoteGuild", guild, "CmdNoteGuild_show");
}

void MdiMapGuild::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIMapGuild& panel = *panel_;
    if (name == C::CmdMapGuild_show) {
        const auto guild = note.bodyAs<GuildModel>();
        std::weak_ptr<UIMapGuild> weak = panel_;
        // The filler is set before show is called, so it is in place whenever the panel runs it.
        // It holds the guild strongly but the panel weakly, because the panel owns the callback
        // and would otherwise own itself.
        panel.showCallback = [weak, guild] {
            if (auto self = weak.lock()) self->fillPanel(guild);
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdMapGuild_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdMapGuild_updateUser_info || name == Init::AppInitCommand_user_change) {
        // Both events lead here, and only the counters are rewritten; the guild from the last show
        // stays in the panel.
        if (panel.isShown()) panel.fillCounters();
    } else if (name == Init::AppInitCommand_resize) {
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::guild
