/*
 * Shows the result of an awakening as a tip built from two pets and sends a close request when the
 * tip calls back. The callback is bound once, at construction, and finds the facade when it runs,
 * so it captures nothing from this object.
 */
#include "me/view/mediator/map/MdiPetAwakeSuccess.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPetAwakeSuccess.h"
#include "me/view/panel/map/UIPetAwakeSuccessTip.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::ConstCmdPetAwakeSuccess;
using me::view::panel::map::UIPetAwakeSuccessTip;
using me::view::scene::SceneBody;

MdiPetAwakeSuccess::MdiPetAwakeSuccess(std::shared_ptr<UIPetAwakeSuccessTip> tip)
    : MediatorBase(NAME, tip), tip_(std::move(tip)) {
    // The callback name is only logged: whatever the tip reports leads to the same close request.
    tip_->onCallback = [](const std::string& name) {
        App::log().debug(NAME, name);
        if (auto* f = platform::mvc::Facade::current())
            f->sendNotification(C::NAME, platform::data::Value(), C::ConstCmdPetAwakeSuccess_close);
    };
}

std::vector<std::string> MdiPetAwakeSuccess::listNotificationInterests() const {
    return {C::ConstCmdPetAwakeSuccess_show, C::ConstCmdPetAwakeSuccess_hide};
}

void MdiPetAwakeSuccess::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::ConstCmdPetAwakeSuccess_show) {
        const auto body = note.bodyAs<SceneBody>();
        // The tip needs both pets, in the order they have in the body. With one pet or none the
        // notification is ignored and nothing is shown.
        if (!body || body->pets.size() < 2) return;
        tip_->fillPanel(body->pets[0], body->pets[1]);
        tip_->show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::ConstCmdPetAwakeSuccess_hide) {
        if (tip_->isShown()) tip_->hide();
    }
}

}  // namespace me::view::mediator::map
