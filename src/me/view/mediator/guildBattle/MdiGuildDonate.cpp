/*
 * Routes the donation panel's events to commands through a table and applies the answers to the
 * panel. Guild and member data arrive together in one object, and this mediator stores neither.
 * Each update is applied only while the panel shows, because the notifications can also arrive
 * when it is closed.
 */
#include "me/view/mediator/guildBattle/MdiGuildDonate.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/guildBattle/ConstCmdGuildDonate.h"
#include "me/events/guildBattle/EventGuildDonate.h"
#include "me/model/vo/guild/HallGuildVo.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/guildBattle/UIPanelGuildDonate.h"

namespace me::view::mediator::guildBattle {

using C = me::controller::command::guildBattle::ConstCmdGuildDonate;
using E = me::events::guildBattle::EventGuildDonate;
using Init = me::controller::command::AppInitCommandConstant;
using me::view::panel::guildBattle::UIPanelGuildDonate;

MdiGuildDonate::MdiGuildDonate(std::shared_ptr<UIPanelGuildDonate> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGuildDonate::listNotificationInterests() const {
    return {C::GuildDonateCommand_show, C::GuildDonateCommand_hide, C::GuildDonateCommand_close,
            C::GuildDonateCommand_refresh, Init::AppInitCommand_resize};
}

void MdiGuildDonate::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The table is built once, on the first call. To add a panel event, add a pair of its callback
    // name and the command type.
    static const std::pair<const char*, const char*> kRoutes[] = {
        {E::close_btn, C::GuildDonateCommand_close},          {E::donate_Btn, C::GuildDonateCommand_Donate},
        {E::requestGuildInfo, C::GuildDonateCommand_refresh}, {E::store_btn, C::GuildDonateCommand_store},
        {E::useItem_btn, C::GuildDonateCommand_useItem},
    };
    // The comparison is between a std::string and a C string, so it goes by content and not by
    // address. The first match sends and returns; a name without a row sends nothing.
    for (const auto& [callback, type] : kRoutes)
        if (typeName == callback) return sendNotification(C::GuildDonateCommand, paras, type);
}

void MdiGuildDonate::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::GuildDonateCommand_show) {
        // The same layout step that a resize repeats runs here after the initial fill, so
        // initPanel has to stay first.
        showOpened(panel_, [](UIPanelGuildDonate& p) {
            p.initPanel();
            p.afterShow();
        });
    } else if (name == C::GuildDonateCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::GuildDonateCommand_refresh) {
        const auto body = note.bodyAs<me::model::vo::guild::HallGuildVo>();
        // The guild is dereferenced and must be present, so the checks run from body to guild
        // before the call. The member is handed over as it comes, without a check here.
        if (body && body->guild && panel_->isShown()) panel_->refreshGuildInfo(*body->guild, body->member);
    } else if (name == Init::AppInitCommand_resize) {
        // Resize reaches this mediator whether or not the panel is open, hence the test.
        if (panel_->isShown()) panel_->afterShow();
    }
}

}  // namespace me::view::mediator::guildBattle
