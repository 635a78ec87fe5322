/*
 * Carries the guild tree panel's actions out as commands and brings the refreshed state back in. A
 * table pairs each panel event with a command type, so one loop serves them all. The state comes
 * as one object with the guild and the member, and the panel is refreshed only when both are there
 * and it is showing. Otherwise the notification is dropped and the panel keeps what it had.
 */
#include "me/view/mediator/guildBattle/MdiGuildPlant.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/guildBattle/ConstCmdGuildPlant.h"
#include "me/events/guildBattle/EventGuildPlant.h"
#include "me/model/vo/guild/HallGuildVo.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/guildBattle/UIPanelGuildPlant.h"

namespace me::view::mediator::guildBattle {

using C = me::controller::command::guildBattle::ConstCmdGuildPlant;
using E = me::events::guildBattle::EventGuildPlant;
using Init = me::controller::command::AppInitCommandConstant;
using me::view::panel::guildBattle::UIPanelGuildPlant;

MdiGuildPlant::MdiGuildPlant(std::shared_ptr<UIPanelGuildPlant> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGuildPlant::listNotificationInterests() const {
    return {C::GuildPlantCommand_show, C::GuildPlantCommand_hide, C::GuildPlantCommand_close,
            C::GuildPlantCommand_refresh, Init::AppInitCommand_resize};
}

void MdiGuildPlant::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    static const std::pair<const char*, const char*> kRoutes[] = {
        {E::close_btn, C::GuildPlantCommand_close},
        {E::plant_btn, C::GuildPlantCommand_plant},
        {E::pick_btn, C::GuildPlantCommand_PickFruit},
        {E::refresh_btn, C::GuildPlantCommand_refresh},
    };
    // Names are compared by content. The loop stops at the first match, so one event sends at most
    // one command.
    for (const auto& [callback, type] : kRoutes)
        if (typeName == callback) return sendNotification(C::GuildPlantCommand, paras, type);
}

void MdiGuildPlant::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::GuildPlantCommand_show) {
        // Initialising comes before afterShow, the step that a resize later repeats on its own.
        showOpened(panel_, [](UIPanelGuildPlant& p) {
            p.initPanel();
            p.afterShow();
        });
    } else if (name == C::GuildPlantCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::GuildPlantCommand_refresh) {
        const auto body = note.bodyAs<me::model::vo::guild::HallGuildVo>();
        // Both parts are dereferenced in the call, so both are tested, and body itself before
        // them. A state with a guild but no member changes nothing.
        if (body && body->guild && body->member && panel_->isShown())
            panel_->refreshPanel(*body->guild, *body->member);
    } else if (name == Init::AppInitCommand_resize) {
        if (panel_->isShown()) panel_->afterShow();
    }
}

}  // namespace me::view::mediator::guildBattle
