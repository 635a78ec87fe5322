/*
 * Passes notifications to the panel and sends panel events out as commands. A show either refills
 * an open panel or leaves the fill in showCallback for the showing to run. Outgoing events all
 * carry the name ConstCmdExpand, with the action in the notification's type, while incoming ones
 * are told apart by name alone.
 */
#include "me/view/mediator/expand/MdiExpandMap.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdExpandMap.h"
#include "me/events/expand/EventExpandMap.h"
#include "me/view/panel/expand/UIExpandMap.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::expand {

using C = me::controller::command::constant::ConstCmdExpandMap;
using E = me::events::expand::EventExpandMap;
using me::view::panel::expand::UIExpandMap;

// The base gets a copy of the pointer before panel_ takes it by move; bases are initialised before
// members, so the order holds.
MdiExpandMap::MdiExpandMap(std::shared_ptr<UIExpandMap> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiExpandMap::listNotificationInterests() const {
    return {C::ConstCmdExpand_show, C::ConstCmdExpand_hide,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiExpandMap::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::close_btn)
        sendNotification(C::ConstCmdExpand, paras, C::ConstCmdExpand_close_btn);
    else if (typeName == E::buy_shandow)
        sendNotification(C::ConstCmdExpand, paras, C::ConstCmdExpand_buy_shandow);
}

void MdiExpandMap::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIExpandMap& panel = *panel_;
    if (name == C::ConstCmdExpand_show) {
        const auto body = note.bodyAs<me::view::scene::SceneBody>();
        // A show with no body, no parcels or a null first parcel ends here, before showCallback is
        // replaced, so the panel keeps its state. Parcels after the first are ignored.
        if (!body || body->parcels.empty() || !body->parcels[0]) return;
        const auto parcel = body->parcels[0];
        std::weak_ptr<UIExpandMap> weak = panel_;
        // The panel stores this closure, so a shared pointer inside it would make the panel keep
        // itself alive; hence the weak one.
        panel.showCallback = [weak, parcel] {
            if (auto self = weak.lock()) self->fillPanel(parcel);
        };
        if (panel.isShown())
            panel.fillPanel(parcel);
        else
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::ConstCmdExpand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::expand
