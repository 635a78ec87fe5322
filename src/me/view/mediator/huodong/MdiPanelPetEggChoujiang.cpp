/*
 * Sits between the egg lottery window and PanelChouJiang_PetEggCommand. A callback name is
 * translated into a command type and sent with its arguments as the body; show, hide, player
 * refresh and resize notifications come back and are applied to the panel. The draw's result does
 * not pass through this mediator: after a request, the window's player part changes on an
 * updateUserInfo notification.
 */
#include "me/view/mediator/huodong/MdiPanelPetEggChoujiang.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdPanelChouJiangPet.h"
#include "me/events/huodong/EventPanelPetEggChoujiang.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/huodong/UIPanelPetEggChouJiang.h"

namespace me::view::mediator::huodong {

using C = me::controller::command::constant::ConstCmdPanelChouJiangPet;
using E = me::events::huodong::EventPanelPetEggChoujiang;
using me::view::panel::huodong::UIPanelPetEggChouJiang;

MdiPanelPetEggChoujiang::MdiPanelPetEggChoujiang(std::shared_ptr<UIPanelPetEggChouJiang> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiPanelPetEggChoujiang::listNotificationInterests() const {
    return {C::PanelChouJiang_PetEggCommand_show, C::PanelChouJiang_PetEggCommand_hide,
            C::PanelChouJiang_PetEggCommand_close, C::PanelChouJiang_PetEggCommand_updateUserInfo,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiPanelPetEggChoujiang::viewComponentCallback(const std::string& typeName,
                                                    const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The first matching name picks the type. For example, buyCash fails the tests for close,
    // choujiang and look, then yields PanelChouJiang_PetEggCommand_BuyCash; a name that fails all
    // five yields nullptr.
    const char* type = typeName == E::close       ? C::PanelChouJiang_PetEggCommand_close
                       : typeName == E::choujiang ? C::PanelChouJiang_PetEggCommand_choujiang
                       : typeName == E::look      ? C::PanelChouJiang_PetEggCommand_look
                       : typeName == E::buyCash   ? C::PanelChouJiang_PetEggCommand_BuyCash
                       : typeName == E::buyTicket ? C::PanelChouJiang_PetEggCommand_BuyTicket
                                                  : nullptr;
    // The null test keeps an unmatched callback from going out as a request without a type.
    if (type) sendNotification(C::PanelChouJiang_PetEggCommand, paras, type);
}

void MdiPanelPetEggChoujiang::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    // Dereferenced for every notification, so the mediator needs a non-null panel from the start.
    UIPanelPetEggChouJiang& panel = *panel_;
    if (name == C::PanelChouJiang_PetEggCommand_show) {
        showFilled(panel_);
    } else if (name == C::PanelChouJiang_PetEggCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::PanelChouJiang_PetEggCommand_updateUserInfo) {
        // Skipped while hidden, because the next show fills the window anyway.
        if (panel.isShown()) panel.initShowUserInfo();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::huodong
