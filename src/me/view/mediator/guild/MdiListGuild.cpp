/*
 * Serves the guild list: presses become list command requests, and pages of guilds come back as
 * GuildPageVo bodies to be drawn. The panel's return control follows the kind of page on display,
 * on after a search and off after a show or a return. Apply and quick join send the guild itself,
 * looked up in the panel, where other presses send their paras. Show and hide are handled first;
 * the remaining notifications need a shown panel.
 */
#include "me/view/mediator/guild/MdiListGuild.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdListGuild.h"
#include "me/events/guild/EventListGuild.h"
#include "me/model/vo/guild/GuildPageVo.h"
#include "me/view/panel/guild/UIListGuild.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::guild {

using C = me::controller::command::constant::ConstCmdListGuild;
using E = me::events::guild::EventListGuild;
using me::model::vo::guild::GuildPageVo;
using me::view::panel::guild::UIListGuild;

MdiListGuild::MdiListGuild(std::shared_ptr<UIListGuild> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiListGuild::listNotificationInterests() const {
    return {me::controller::command::AppInitCommandConstant::AppInitCommand_resize,
            C::CmdListGuild_show,
            C::CmdListGuild_hide,
            C::CmdListGuild_back_search,
            C::CmdListGuild_back_return,
            C::CmdListGuild_apply_back,
            C::CmdListGuild_back_searchInput_init};
}

void MdiListGuild::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // These presses need nothing but their paras. Apply and quick join are kept out because their
    // body must be a guild.
    static const std::pair<const char*, const char*> plain[] = {
        {E::close_click, C::CmdListGuild_hide},        {E::found_click, C::CmdListGuild_found},
        {E::rank_click, C::CmdListGuild_rank},         {E::search_click, C::CmdListGuild_search},
        {E::turnPage_click, C::CmdListGuild_turnPage}, {E::return_click, C::CmdListGuild_return}};
    for (const auto& [callback, type] : plain)
        if (typeName == callback) return sendNotification(C::CmdListGuild, paras, type);
    if (typeName == E::apply_click || typeName == E::quickJoin_click) {
        // The number from the press is turned into a guild by the panel. If it has none for that
        // number, nothing is sent, so the command gets no empty guild from here.
        if (const auto guild = panel_->guildAt(static_cast<std::int32_t>(paras[0].toInt())))
            sendNotification(
                C::CmdListGuild, guild,
                typeName == E::apply_click ? C::CmdListGuild_apply : C::CmdListGuild_quickJoinGuild);
    }
}

void MdiListGuild::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIListGuild& panel = *panel_;
    if (name == C::CmdListGuild_show) {
        const auto page = note.bodyAs<GuildPageVo>();
        if (!page) return;
        std::weak_ptr<UIListGuild> weak = panel_;
        // Holds the page by shared_ptr so that it lasts until the fill, and the panel weakly
        // because the panel owns this callback. The opening page is not a search result, so return
        // starts disabled.
        panel.showCallback = [weak, page] {
            if (auto self = weak.lock()) {
                self->fillPanel(*page);
                self->setReturnEnabled(false);
                self->resetSearchInput();
            }
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
        return;
    }
    if (name == C::CmdListGuild_hide) {
        if (panel.isShown()) panel.hide();
        return;
    }
    // Show and hide have returned by now. A late reply to a closed list ends here, so the branches
    // below can assume a shown panel.
    if (!panel.isShown()) return;
    if (name == C::CmdListGuild_back_search || name == C::CmdListGuild_back_return) {
        if (const auto page = note.bodyAs<GuildPageVo>()) {
            panel.fillPanel(*page);
            // Both replies draw a page in the same way and differ only here: a search result
            // enables return, while the page that return itself brought back disables it.
            panel.setReturnEnabled(name == C::CmdListGuild_back_search);
            panel.resetSearchInput();
        }
    } else if (name == C::CmdListGuild_apply_back) {
        panel.showApplied(static_cast<std::int32_t>(note.getBody()[0].toInt()));
    } else if (name == C::CmdListGuild_back_searchInput_init) {
        panel.clearSearchInput();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::guild
