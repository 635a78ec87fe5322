/*
 * Shows the cultivation map for a pet inside the pet scene's holder and keeps it laid out there.
 * The constructor wires the panel's callbacks to requests through CultivateRoutes, so no callback
 * method is needed here. Show and refresh need a body with a pet and do nothing without one.
 */
#include "me/view/mediator/xiulian/MdiPetCultivate.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdPetCultivate.h"
#include "me/events/xiulian/EventPetCultivate.h"
#include "me/view/mediator/xiulian/CultivateRoutes.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "me/view/panel/xiulian/UIPanelPetCultivate.h"
#include "me/view/panel/xiulian/UIPanelPetScene.h"

namespace me::view::mediator::xiulian {

using C = me::controller::command::constant::ConstCmdPetCultivate;
using E = me::events::xiulian::EventPetCultivate;
using me::controller::command::AppInitCommandConstant;
using me::view::panel::xiulian::CultivateBody;
using me::view::panel::xiulian::UIPanelPetCultivate;

MdiPetCultivate::MdiPetCultivate(std::shared_ptr<UIPanelPetCultivate> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {
    // The log name, command and routes are handed over once; a callback other than these two sends
    // nothing.
    panel_->onCallback = CultivateRoutes::forward(
        NAME, C::CmdPetCultivate,
        {{E::soaring_btn, C::CmdPetCultivate_soarBtn}, {E::node_click, C::CmdPetCultivate_nodeBtn}});
}

std::vector<std::string> MdiPetCultivate::listNotificationInterests() const {
    return {C::CmdPetCultivate_show, C::CmdPetCultivate_hide, C::CmdPetCultivate_refresh,
            AppInitCommandConstant::AppInitCommand_resize};
}

void MdiPetCultivate::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelPetCultivate& panel = *panel_;
    const auto body = note.bodyAs<CultivateBody>();
    if (name == C::CmdPetCultivate_show) {
        if (!body || !body->pet) return;
        // Installs the show-time fill before show is called, and also refills a map that is
        // already visible.
        CultivateRoutes::fillFor(panel, body->pet);
        // The scene's holder is the parent, so the scene must have built it by the time this
        // request arrives.
        const auto& scene = me::view::panel::xiulian::UIPanelPetScene::getInstance();
        panel.show(scene->holder.get(), false);
        panel.afterShow();
    } else if (name == C::CmdPetCultivate_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdPetCultivate_refresh) {
        // The body's first value is passed as text next to the pet; visibility is not tested here,
        // unlike in the resize branch.
        if (body && body->pet) panel.refreshPanel(body->pet, body->value(0).toString(), "tupo");
    } else if (name == AppInitCommandConstant::AppInitCommand_resize) {
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::xiulian
