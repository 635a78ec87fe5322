/*
 * Moves taps and answers between the recommendations panel and its command. Row taps are turned
 * from a row index into the guild the panel has on that row, while the other taps forward their
 * arguments untouched. Answers come back as separate notifications, one that marks the applied row
 * and one that replaces the whole page.
 */
#include "me/view/mediator/guild/MdiRmdGuild.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdRmdGuild.h"
#include "me/events/guild/EventRmdGuild.h"
#include "me/model/vo/guild/GuildPageVo.h"
#include "me/view/panel/guild/UIRmdGuild.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::guild {

using C = me::controller::command::constant::ConstCmdRmdGuild;
using E = me::events::guild::EventRmdGuild;
using me::model::vo::guild::GuildPageVo;
using me::view::panel::guild::UIRmdGuild;

MdiRmdGuild::MdiRmdGuild(std::shared_ptr<UIRmdGuild> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiRmdGuild::listNotificationInterests() const {
    return {me::controller::command::AppInitCommandConstant::AppInitCommand_resize, C::CmdRmdGuild_show,
            C::CmdRmdGuild_hide, C::CmdRmdGuild_apply_back, C::CmdRmdGuild_back_return};
}

void MdiRmdGuild::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Called only in the row branch, so paras[0] is read just for taps that name a row. The lambda
    // does not outlive this call, which is why capturing by reference is enough.
    const auto row = [&] { return panel_->guildAt(static_cast<std::int32_t>(paras[0].toInt())); };
    if (typeName == E::close_click) {
        sendNotification(C::CmdRmdGuild, paras, C::CmdRmdGuild_hide);
    } else if (typeName == E::apply_click || typeName == E::quickJoin_click) {
        // When the panel has no guild for the index, no request is sent. Applying and quick
        // joining share this lookup and differ only in the request's type, so [0] sends the first
        // row's guild either way.
        if (const auto guild = row())
            sendNotification(
                C::CmdRmdGuild, guild,
                typeName == E::apply_click ? C::CmdRmdGuild_apply : C::CmdRmdGuild_quickJoinGuild);
    } else if (typeName == E::guildList_click) {
        sendNotification(C::CmdRmdGuild, paras, C::CmdRmdGuild_guildList);
    } else if (typeName == E::guildRmd_click) {
        sendNotification(C::CmdRmdGuild, paras, C::CmdRmdGuild_guildRmd);
    } else if (typeName == E::guildFound_click) {
        sendNotification(C::CmdRmdGuild, paras, C::CmdRmdGuild_foundGuild);
    }
}

void MdiRmdGuild::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIRmdGuild& panel = *panel_;
    if (name == C::CmdRmdGuild_show) {
        const auto page = note.bodyAs<GuildPageVo>();
        if (!page) return;
        std::weak_ptr<UIRmdGuild> weak = panel_;
        // The page is shared with the callback, so it lives as long as the panel keeps the
        // callback.
        panel.showCallback = [weak, page] {
            if (auto self = weak.lock()) self->fillPanel(*page);
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdRmdGuild_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdRmdGuild_apply_back) {
        // Needs no body: the panel itself knows which row to mark.
        if (panel.isShown()) panel.showApplied();
    } else if (name == C::CmdRmdGuild_back_return) {
        // The page is checked before it is dereferenced, and a page that arrives while the panel
        // is hidden is dropped.
        if (const auto page = note.bodyAs<GuildPageVo>(); page && panel.isShown()) panel.fillPanel(*page);
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::guild
