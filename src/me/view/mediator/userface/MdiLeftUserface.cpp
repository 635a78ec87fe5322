/*
 * Shows the left face, keeps its content fresh and routes its four buttons to LeftUserfaceCommand.
 * Every refresh ends in the face's refreshPanel, whether it comes from a show or from a callBack
 * notification. No notification body is read, so the face must gather its data itself.
 */
#include "me/view/mediator/userface/MdiLeftUserface.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdLeftUserface.h"
#include "me/events/userface/EventLeftUserFacePanel.h"
#include "me/view/panel/userface/UILeftUserface.h"
#include "osvan/core/structure/UIContentStruct.h"

namespace me::view::mediator::userface {

using C = me::controller::command::constant::ConstCmdLeftUserface;
using E = me::events::userface::EventLeftUserFacePanel;
using me::view::panel::userface::UILeftUserface;

MdiLeftUserface::MdiLeftUserface(std::shared_ptr<UILeftUserface> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiLeftUserface::listNotificationInterests() const {
    return {C::LeftUserfaceCommand_show, C::LeftUserfaceCommand_hide, C::LeftUserfaceCommand_callBack};
}

void MdiLeftUserface::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UILeftUserface& face = *panel_;
    if (name == C::LeftUserfaceCommand_show) {
        const std::weak_ptr<UILeftUserface> weak = panel_;
        // A face already up is refreshed at once, while a hidden one gets the refresh as its
        // showCallback. That has to be assigned before the show call below, which runs in both
        // cases.
        if (face.isShown()) {
            face.refreshPanel();
        } else {
            face.showCallback = [weak] {
                if (auto f = weak.lock()) f->refreshPanel();
            };
        }
        face.show(osvan::core::structure::UIContentStruct::instance().get(), false);
    } else if (name == C::LeftUserfaceCommand_hide) {
        face.hide();
    } else if (name == C::LeftUserfaceCommand_callBack) {
        // A hidden face can skip this, because the show branch refreshes it anyway.
        if (face.isShown()) face.refreshPanel();
    }
}

void MdiLeftUserface::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    static const std::pair<const char*, const char*> kRoutes[] = {
        {E::taskBtn, C::LeftUserfaceCommand_showGoalList},
        {E::email_btn, C::LeftUserfaceCommand_email},
        {E::activity_btn, C::LeftUserfaceCommand_activity},
        {E::achieve_Btn, C::LeftUserfaceCommand_Achieve},
    };
    // The loop goes on after a match, so a callback entered twice in kRoutes would send two
    // requests for one tap. Keep the callback names unique.
    for (const auto& [callback, type] : kRoutes)
        if (typeName == callback) sendNotification(C::LeftUserfaceCommand, paras, type);
}

}  // namespace me::view::mediator::userface
