/*
 * Connects the star recovery screen to its command. Taps are translated through a table and sent
 * with the shown pet in a SceneBody; notifications come back to show, hide or update the screen.
 * Showing always fills: directly when the screen is already up, otherwise through the callback
 * that runs with the show.
 */
#include "me/view/mediator/map/MdiPetRecover.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPetRecover.h"
#include "me/events/map/EventPetStrong.h"
#include "me/view/panel/map/chongxing/UIPanelPetRecoveryXing.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::ConstCmdPetRecover;
using E = me::events::map::EventPetStrong;
using panel::map::chongxing::UIPanelPetRecoveryXing;
using platform::data::Value;

MdiPetRecover::MdiPetRecover(std::shared_ptr<UIPanelPetRecoveryXing> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiPetRecover::listNotificationInterests() const {
    return {C::ConstCmdPetRecover_show, C::ConstCmdPetRecover_hide,
            C::ConstCmdPetRecover_RecoverStarSucc_Back};
}

void MdiPetRecover::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    static const std::pair<const char*, const char*> kTypes[] = {
        {E::close_btn, C::ConstCmdPetRecover_close},
        {E::shop_btn, C::ConstCmdPetRecover_Shop},
        {E::useProtectedStone, C::ConstCmdPetRecover_useProtectedStone},
    };
    for (const auto& [callback, type] : kTypes) {
        if (typeName != callback) continue;
        auto body = std::make_shared<me::view::scene::SceneBody>();
        // A null pet is never pushed, so the receiver sees either one pet or an empty list and has
        // to check for the latter.
        if (panel_->shownPet()) body->pets.push_back(panel_->shownPet());
        // Values always end up as an array: paras of another kind, such as a null value, become an
        // empty one.
        body->values = paras.isArray() ? paras : Value::array();
        return sendNotification(C::ConstCmdPetRecover_, body, type);
    }
}

void MdiPetRecover::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelPetRecoveryXing& panel = *panel_;
    if (name == C::ConstCmdPetRecover_show) {
        if (panel.isShown()) {
            panel.fillPanel();
        } else {
            // The screen stores the callback, so it may only be referenced weakly from inside it;
            // a shared pointer would keep the screen alive for good.
            std::weak_ptr<UIPanelPetRecoveryXing> weak = panel_;
            panel.showCallback = [weak] {
                if (auto self = weak.lock()) self->fillPanel();
            };
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
        }
    } else if (name == C::ConstCmdPetRecover_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::ConstCmdPetRecover_RecoverStarSucc_Back) {
        const auto body = note.bodyAs<me::view::scene::SceneBody>();
        // All three conditions are needed: the screen may have been closed before the reply came,
        // and pets[0] exists only in a body that is not empty.
        if (panel.isShown() && body && !body->pets.empty()) panel.OnRecoverPetStarSuccCallBack(body->pets[0]);
    }
}

}  // namespace me::view::mediator::map
