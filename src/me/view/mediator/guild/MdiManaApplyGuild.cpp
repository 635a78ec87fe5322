/*
 * Connects the applications panel to the command layer in both directions. Taps arrive in
 * viewComponentCallback and leave as one request name whose type tells closing from deciding, and
 * notifications arrive in handleNotification and drive the panel. The panel holds the list of
 * appliers, so a decision is built from what it currently reports, not from a copy kept here.
 */
#include "me/view/mediator/guild/MdiManaApplyGuild.h"

#include <memory>
#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdManaApplyGuild.h"
#include "me/events/guild/EventManaApplyGuild.h"
#include "me/model/vo/guild/ApplyGuildVo.h"
#include "me/view/panel/guild/UIManaApplyGuild.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::guild {

using C = me::controller::command::constant::ConstCmdManaApplyGuild;
using E = me::events::guild::EventManaApplyGuild;
using Init = me::controller::command::AppInitCommandConstant;
using me::model::vo::guild::ApplyGuildVo;
using me::view::panel::guild::UIManaApplyGuild;

MdiManaApplyGuild::MdiManaApplyGuild(std::shared_ptr<UIManaApplyGuild> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiManaApplyGuild::listNotificationInterests() const {
    return {Init::AppInitCommand_resize, C::CmdManaApplyGuild_show, C::CmdManaApplyGuild_hide,
            C::CmdManaApplyGuild_back};
}

void MdiManaApplyGuild::viewComponentCallback(const std::string& typeName,
                                              const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    auto body = std::make_shared<ApplyGuildVo>();
    // The list is taken once, and the bounds check, the chosen applier and the request all use
    // this same copy.
    body->appliers = panel_->appliers();
    if (typeName == E::close_click) {
        sendNotification(C::CmdManaApplyGuild, body, C::CmdManaApplyGuild_close);
        return;
    }
    if (typeName != E::agree_click && typeName != E::refuse_click) return;
    // A missing or empty argument gives -1, which the next check drops. With three appliers, [2]
    // selects the last one and [3] is ignored.
    const auto index = paras.isArray() && paras.size() > 0 ? paras[0].toInt() : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= body->appliers.size()) return;
    body->applier = body->appliers[static_cast<std::size_t>(index)];
    body->agree = typeName == E::agree_click;
    sendNotification(C::CmdManaApplyGuild, body, C::CmdManaApplyGuild_approve);
}

void MdiManaApplyGuild::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIManaApplyGuild& panel = *panel_;
    const auto body = note.bodyAs<ApplyGuildVo>();
    if (name == C::CmdManaApplyGuild_show) {
        if (!body) return;
        std::weak_ptr<UIManaApplyGuild> weak = panel_;
        // The panel stores this callback, so a shared pointer to itself would form a cycle and
        // keep it alive; the weak one does not.
        panel.showCallback = [weak, body] {
            if (auto self = weak.lock()) self->fillPanel(body->appliers);
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdManaApplyGuild_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdManaApplyGuild_back) {
        // A decision's answer that arrives after the panel has closed, or without a body, changes
        // nothing.
        if (body && panel.isShown()) panel.fillPanel(body->appliers);
    } else if (name == Init::AppInitCommand_resize) {
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::guild
