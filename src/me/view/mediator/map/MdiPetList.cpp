/*
 * Controls the list of pets on screen. Show only puts the panel up; the content comes with the
 * separate callback notification, which may arrive before or after it. The panel fills itself, so
 * no pet data passes through this code.
 */
#include "me/view/mediator/map/MdiPetList.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdPetList.h"
#include "me/events/map/EventPetListPanel.h"
#include "me/view/panel/map/UIPetList.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::ConstCmdPetList;
using E = me::events::map::EventPetListPanel;
using panel::map::UIPetList;

MdiPetList::MdiPetList(std::shared_ptr<UIPetList> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiPetList::listNotificationInterests() const {
    return {C::PetListCommand_show, C::PetListCommand_callback, C::PetListCommand_hide,
            C::PetListCommand_close, me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiPetList::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The tap's paras are forwarded untouched, so whatever the panel puts in them reaches the
    // command. Other names are only logged.
    if (typeName == E::close_btn) return sendNotification(C::PetListCommand, paras, C::PetListCommand_close);
    if (typeName == E::feed_btn) return sendNotification(C::PetListCommand, paras, C::PetListCommand_feed);
}

void MdiPetList::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPetList& panel = *panel_;
    if (name == C::PetListCommand_show) {
        // A repeated show is ignored and does not refresh the content.
        if (!panel.isShown()) panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::PetListCommand_callback) {
        if (panel.isShown()) {
            panel.fillPanel();
        } else {
            // The fill waits for the next show. The pointer is weak because the panel owns this
            // callback, and a shared one would be a cycle that never frees it.
            std::weak_ptr<UIPetList> weak = panel_;
            panel.showCallback = [weak] {
                if (auto self = weak.lock()) self->fillPanel();
            };
        }
    } else if (name == C::PetListCommand_hide) {
        // A hide can be requested for a panel that is not up, and then does nothing.
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::map
