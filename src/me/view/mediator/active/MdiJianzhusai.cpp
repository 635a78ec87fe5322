/*
 * Handles the show and hide notifications of a window with a single outgoing request. Closing
 * takes a round trip: the press is sent through the current facade to the window's command, and
 * the window is hidden only when the hide notification reaches handleNotification.
 */
#include "me/view/mediator/active/MdiJianzhusai.h"

#include "App.h"
#include "me/controller/command/constant/ConstCmdJianzhusai.h"
#include "me/events/active/EventJianzhusai.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/active/UIjianzhusai.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::active {

using C = me::controller::command::constant::ConstCmdJianzhusai;
using me::view::panel::active::UIjianzhusai;

MdiJianzhusai::MdiJianzhusai(std::shared_ptr<UIjianzhusai> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiJianzhusai::listNotificationInterests() const {
    return {C::ConstJianzhusai_show, C::ConstJianzhusai_hide};
}

void MdiJianzhusai::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::ConstJianzhusai_show) {
        // A show while the window is open runs initPanel again without showing it twice.
        showOpened(panel_, [](UIjianzhusai& p) { p.initPanel(); });
    } else if (name == C::ConstJianzhusai_hide) {
        if (panel_->isShown()) panel_->hide();
    }
}

void MdiJianzhusai::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Close is the only callback answered; any other name is logged and goes no further.
    if (typeName != me::events::active::EventJianzhusai::Close_btn) return;
    // Without a current facade the press has no effect.
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification(C::ConstJianzhusai, paras, C::ConstJianzhusai_hide);
}

}  // namespace me::view::mediator::active
