/*
 * Runs the popup from notifications and reports its two taps as LvlupOpenBuildCommand requests. A
 * show notification brings the building, which waits in the popup's showCallback until the popup
 * invokes it. Taps do not hide the popup here: that happens when the hide notification reaches
 * handleNotification.
 */
#include "me/view/mediator/userface/LvlupOpenBuildMediator.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdLvlUpOpenBuild.h"
#include "me/events/userface/EventLvlupPanel.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/userface/UIPlayerLvlupOpenBuild.h"
#include "osvan/core/structure/UINotificationStruct.h"

namespace me::view::mediator::userface {

using C = me::controller::command::constant::ConstCmdLvlUpOpenBuild;
using E = me::events::userface::EventLvlupPanel;
using me::view::panel::userface::UIPlayerLvlupOpenBuild;
using platform::data::Value;

// The base is initialised before panel_, so it takes its copy of the pointer before the move
// empties the parameter.
LvlupOpenBuildMediator::LvlupOpenBuildMediator(std::shared_ptr<UIPlayerLvlupOpenBuild> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> LvlupOpenBuildMediator::listNotificationInterests() const {
    return {C::LvlupOpenBuildCommand_show, C::LvlupOpenBuildCommand_hide, C::LvlupOpenBuildCommand_close,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void LvlupOpenBuildMediator::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPlayerLvlupOpenBuild& popup = *panel_;
    if (name == C::LvlupOpenBuildCommand_show) {
        const auto building = note.bodyAs<me::model::vo::map::ItemBuild>();
        const std::weak_ptr<UIPlayerLvlupOpenBuild> weak = panel_;
        // The callback must be in place before show is called below, since it carries the building
        // to the popup. It holds the popup weakly because the popup owns the callback, but holds
        // on to the building itself until the callback is replaced.
        popup.showCallback = [weak, building] {
            if (auto p = weak.lock()) p->showInfo(building);
        };
        popup.show(osvan::core::structure::UINotificationStruct::instance().get(), true, 0.5);
    } else if (name == C::LvlupOpenBuildCommand_hide) {
        popup.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        // A resize repeats the popup's after-show step, and is skipped while the popup is hidden.
        if (popup.isShown()) popup.afterShow();
    }
}

void LvlupOpenBuildMediator::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    // Share forwards the popup's own values, while close drops them and sends an empty array as
    // the body.
    if (typeName == E::shareBtn)
        sendNotification(C::LvlupOpenBuildCommand, paras, C::LvlupOpenBuildCommand_share);
    else if (typeName == E::Close_btn)
        sendNotification(C::LvlupOpenBuildCommand, Value::array(), C::LvlupOpenBuildCommand_close);
}

}  // namespace me::view::mediator::userface
