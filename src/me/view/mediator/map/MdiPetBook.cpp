/*
 * Drives the pet book panel from notifications and turns its taps into PetBookCommand requests.
 * The content is filled by the panel itself, so no data travels through here on the way in; this
 * code only decides when the filling happens.
 */
#include "me/view/mediator/map/MdiPetBook.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdPetBook.h"
#include "me/events/map/EventPetBookPanel.h"
#include "me/view/panel/map/UIPetBook.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::ConstCmdPetBook;
using E = me::events::map::EventPetBookPanel;
using panel::map::UIPetBook;

MdiPetBook::MdiPetBook(std::shared_ptr<UIPetBook> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiPetBook::listNotificationInterests() const {
    return {C::PetBookCommand_show, C::PetBookCommand_hide, C::PetBookCommand_callback,
            C::PetBookCommand_close, me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiPetBook::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Both returns pass paras on as they came; a name other than these two sends nothing.
    if (typeName == E::close_btn) return sendNotification(C::PetBookCommand, paras, C::PetBookCommand_close);
    if (typeName == E::reward_btn)
        return sendNotification(C::PetBookCommand, paras, C::PetBookCommand_reward);
}

void MdiPetBook::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPetBook& panel = *panel_;
    if (name == C::PetBookCommand_show) {
        if (!panel.isShown()) {
            // A weak pointer, because the panel stores this callback: a shared one would form a
            // cycle with the panel as its own owner.
            std::weak_ptr<UIPetBook> weak = panel_;
            panel.showCallback = [weak] {
                if (auto self = weak.lock()) self->fillPanel();
            };
            // Called after showCallback is set, so the fill is already in place whenever the panel
            // runs it during the show.
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
        } else {
            // A panel already on screen is not shown a second time, so its content is refreshed
            // directly.
            panel.fillPanel();
        }
    } else if (name == C::PetBookCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::PetBookCommand_callback) {
        // The reply to a claim may arrive after the panel was closed; it is then ignored.
        if (panel.isShown()) panel.getRewardCallBack();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::map
