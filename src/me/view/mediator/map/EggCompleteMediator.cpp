/*
 * Runs the dialog for a finished egg. A show notification must bring the pet and may bring the
 * building; both are captured in the fill callback before the panel is shown. On a tap the
 * mediator reads them back from the panel and sends them with the request, so it keeps no copy of
 * its own.
 */
#include "me/view/mediator/map/EggCompleteMediator.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/EggCompleteCommandConst.h"
#include "me/events/map/EventEggCompletePanel.h"
#include "me/view/panel/map/UIHatchOverMap.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::EggCompleteCommandConst;
using E = me::events::map::EventEggCompletePanel;
using me::view::panel::map::UIHatchOverMap;
using me::view::scene::SceneBody;

// The base receives a copy before panel_ takes over the parameter, as bases are initialised before
// members.
EggCompleteMediator::EggCompleteMediator(std::shared_ptr<UIHatchOverMap> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> EggCompleteMediator::listNotificationInterests() const {
    return {C::EggCompleteCommand_show, C::EggCompleteCommand_hide,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void EggCompleteMediator::viewComponentCallback(const std::string& typeName, const platform::data::Value&) {
    App::log().debug(NAME, typeName);
    auto body = std::make_shared<SceneBody>();
    // Closing does not touch the panel here. It sends a request of type hide with an empty body,
    // and the panel goes down when the hide notification reaches handleNotification.
    if (typeName == E::close_btn) {
        sendNotification(C::EggCompleteCommand, body, C::EggCompleteCommand_hide);
        return;
    }
    const char* type = typeName == E::place_btn  ? C::EggCompleteCommand_place
                       : typeName == E::sell_btn ? C::EggCompleteCommand_sell
                                                 : nullptr;
    if (!type) return;
    // Pet and building are added only if the panel holds them, so a receiver must expect either
    // list to be empty.
    if (panel_->pet()) body->pets.push_back(panel_->pet());
    if (panel_->building()) body->buildings.push_back(panel_->building());
    sendNotification(C::EggCompleteCommand, body, type);
}

void EggCompleteMediator::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIHatchOverMap& panel = *panel_;
    if (name == C::EggCompleteCommand_show) {
        const auto body = note.bodyAs<SceneBody>();
        // Without a pet there is nothing to fill, so the request is ignored and an earlier
        // callback stays in place.
        if (!body || body->pets.empty()) return;
        // The panel stores this closure; a weak pointer avoids a cycle, while the pet and building
        // are held by the captured copies.
        const std::weak_ptr<UIHatchOverMap> weak = panel_;
        const auto pet = body->pets[0];
        // A missing building is allowed and reaches fillPanel as null.
        const auto building = body->buildings.empty() ? nullptr : body->buildings[0];
        panel.showCallback = [weak, pet, building] {
            if (auto self = weak.lock()) self->fillPanel(pet, building);
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::EggCompleteCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::map
