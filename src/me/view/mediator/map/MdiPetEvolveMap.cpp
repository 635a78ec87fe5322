/*
 * Links the evolution panel with its command. Showing and filling are separate notifications that
 * may come in either order: the data is kept as the panel's show callback and is also applied at
 * once when the panel is on screen. Taps go the other way, with the panel's current pet packed
 * into a body.
 */
#include "me/view/mediator/map/MdiPetEvolveMap.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdPetEvolve.h"
#include "me/events/map/EventPetEvolveMap.h"
#include "me/view/panel/map/PetFeedBody.h"
#include "me/view/panel/map/UIPetEvolveMap.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::ConstCmdPetEvolve;
using E = me::events::map::EventPetEvolveMap;
using me::view::panel::map::PetFeedBody;
using me::view::panel::map::UIPetEvolveMap;
using me::view::scene::SceneBody;
using platform::data::Value;

MdiPetEvolveMap::MdiPetEvolveMap(std::shared_ptr<UIPetEvolveMap> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiPetEvolveMap::listNotificationInterests() const {
    return {C::ConstCmdPetEvolve_show,
            C::ConstCmdPetEvolve_DragonFeedEntries_Back,
            C::ConstCmdPetEvolve_FeedEvolvedCompleted_Back,
            C::ConstCmdPetEvolve_hide,
            C::ConstCmdPetEvolve_evolve_failed,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiPetEvolveMap::viewComponentCallback(const std::string& typeName, const Value&) {
    App::log().debug(NAME, typeName);
    // Handled before the body is built, since the shop request carries its own values and no pet.
    if (typeName == E::notEnoughMoney) {
        // The shop on its gold offers.
        sendNotification("ShopPanelCommand", Value::array({5, "g"}), "ShopPanelCommand_back");
        return;
    }
    // Both requests below carry the pet. A name that is neither of them lets the body go unsent.
    auto body = std::make_shared<PetFeedBody>();
    body->pet = panel_->pet();
    if (typeName == E::close_btn) {
        sendNotification(C::NAME, body, C::ConstCmdPetEvolve_close);
    } else if (typeName == E::evolve_btn) {
        body->assistant = panel_->assistant();
        // The cost object is wrapped in an array of one, so the receiver finds it at index 0 of
        // values.
        body->values = Value::array({panel_->costObject()});
        sendNotification(C::NAME, body, C::ConstCmdPetEvolve_evolve);
    }
}

void MdiPetEvolveMap::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPetEvolveMap& panel = *panel_;
    const auto body = note.bodyAs<SceneBody>();
    if (name == C::ConstCmdPetEvolve_show) {
        if (!panel.isShown()) panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::ConstCmdPetEvolve_DragonFeedEntries_Back ||
               name == C::ConstCmdPetEvolve_FeedEvolvedCompleted_Back) {
        // This check also protects the range below: begin() + 1 is not valid on an empty vector.
        if (!body || body->pets.empty()) return;
        const auto pet = body->pets[0];
        // The first pet is the one being evolved and the rest are candidates. Three pets give
        // pets[0] and two candidates; a single pet gives an empty list.
        const UIPetEvolveMap::Pets candidates(body->pets.begin() + 1, body->pets.end());
        // Worked out now and captured as a bool, because the stored callback can run after the
        // notification and its name are gone.
        const bool done = name == C::ConstCmdPetEvolve_FeedEvolvedCompleted_Back;
        const std::weak_ptr<UIPetEvolveMap> weak = panel_;
        // Pet and candidates are captured by value, so they outlive the body, while the panel is
        // held weakly because it stores this callback itself.
        const auto run = [weak, pet, candidates, done] {
            auto self = weak.lock();
            if (!self) return;
            if (done)
                self->completedEvolvedCallBack(pet, candidates);
            else
                self->fillPanel(pet, candidates);
        };
        panel.showCallback = run;
        // No further show may be coming for a panel already on screen, so the data is applied
        // directly.
        if (panel.isShown()) run();
    } else if (name == C::ConstCmdPetEvolve_evolve_failed) {
        panel.evolveFailed();
    } else if (name == C::ConstCmdPetEvolve_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::map
