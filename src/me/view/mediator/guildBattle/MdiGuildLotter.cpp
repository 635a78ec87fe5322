/*
 * Opens the guild lottery panel and feeds it the items that a separate request fetches. The panel
 * asks for them through its refresh event, which leaves as a command, and the answer returns under
 * its own callback name. An answer is used only if the panel is still showing, and nothing is
 * stored for a later opening.
 */
#include "me/view/mediator/guildBattle/MdiGuildLotter.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/guildBattle/ConstCmdGuildLotter.h"
#include "me/events/guildBattle/EventGuildLotter.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/guildBattle/UIPanelGuildLotter.h"

namespace me::view::mediator::guildBattle {

using C = me::controller::command::guildBattle::ConstCmdGuildLotter;
using E = me::events::guildBattle::EventGuildLotter;
using Init = me::controller::command::AppInitCommandConstant;
using me::view::panel::guildBattle::UIPanelGuildLotter;

// The pointer goes to the base first and is moved into panel_ afterwards, which the order of base
// and member initialisation guarantees.
MdiGuildLotter::MdiGuildLotter(std::shared_ptr<UIPanelGuildLotter> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGuildLotter::listNotificationInterests() const {
    return {C::GuildLotterCommand_show, C::GuildLotterCommand_hide, C::GuildLotterCommand_close,
            C::GuildLotterCommand_refreshLotteritems_callback, Init::AppInitCommand_resize};
}

void MdiGuildLotter::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The request type and the name of its answer are two different constants; the answer is the
    // one listed among the interests.
    if (typeName == E::close_btn)
        sendNotification(C::GuildLotterCommand, paras, C::GuildLotterCommand_close);
    else if (typeName == E::refreshLotteritems)
        sendNotification(C::GuildLotterCommand, paras, C::GuildLotterCommand_refreshLotteritems);
}

void MdiGuildLotter::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::GuildLotterCommand_show) {
        showOpened(panel_, [](UIPanelGuildLotter& p) { p.initPanel(); });
    } else if (name == C::GuildLotterCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::GuildLotterCommand_refreshLotteritems_callback) {
        const auto& body = note.getBody();
        // Only the first element is passed on. An empty array is ignored, so the items already
        // shown stay; the size test also keeps body[0] from being read when there is no element.
        if (panel_->isShown() && body.isArray() && body.size() > 0)
            panel_->onLotterItemsReutrnCallBack(body[0]);
    } else if (name == Init::AppInitCommand_resize) {
        // A resize repeats the panel's afterShow step without filling it again.
        if (panel_->isShown()) panel_->afterShow();
    }
}

}  // namespace me::view::mediator::guildBattle
