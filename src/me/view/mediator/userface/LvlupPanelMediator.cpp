/*
 * Drives the level-up popup and passes its share and close taps on as LvlupCommand requests. The
 * level row from a show notification is parked in showCallback and drawn when the popup invokes
 * it. On close the popup is asked which building to open, and the answer travels as the request's
 * body. The popup itself is hidden by a later hide notification, not by the tap.
 */
#include "me/view/mediator/userface/LvlupPanelMediator.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/LvlupCommandConst.h"
#include "me/events/userface/EventLvlupPanel.h"
#include "me/model/vo/UserLevel.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/userface/UIPlayerLvlUpFace.h"
#include "osvan/core/structure/UINotificationStruct.h"

namespace me::view::mediator::userface {

using C = me::controller::command::constant::LvlupCommandConst;
using E = me::events::userface::EventLvlupPanel;
using me::view::panel::userface::UIPlayerLvlUpFace;

LvlupPanelMediator::LvlupPanelMediator(std::shared_ptr<UIPlayerLvlUpFace> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> LvlupPanelMediator::listNotificationInterests() const {
    return {C::LvlupCommand_show, C::LvlupCommand_hide, C::LvlupCommand_close,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void LvlupPanelMediator::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPlayerLvlUpFace& popup = *panel_;
    if (name == C::LvlupCommand_show) {
        const auto row = note.bodyAs<me::model::vo::UserLevel>();
        const std::weak_ptr<UIPlayerLvlUpFace> weak = panel_;
        // Both the popup and the row are tested: a body that yields no UserLevel still shows the
        // popup, but showInfo is not called and nothing is dereferenced. The weak pointer avoids a
        // cycle, as the popup stores this callback.
        popup.showCallback = [weak, row] {
            if (auto p = weak.lock(); p && row) p->showInfo(*row);
        };
        popup.show(osvan::core::structure::UINotificationStruct::instance().get(), true, 0.5);
    } else if (name == C::LvlupCommand_hide) {
        popup.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        if (popup.isShown()) popup.afterShow();
    }
}

void LvlupPanelMediator::viewComponentCallback(const std::string& typeName,
                                               const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The tap names come from EventLvlupPanel, which LvlupOpenBuildMediator uses too, so the
    // command constant is what separates the two popups' requests. For close, paras is ignored in
    // favour of openBuild().
    if (typeName == E::shareBtn)
        sendNotification(C::LvlupCommand, paras, C::LvlupCommand_share);
    else if (typeName == E::Close_btn)
        sendNotification(C::LvlupCommand, panel_->openBuild(), C::LvlupCommand_close);
}

}  // namespace me::view::mediator::userface
