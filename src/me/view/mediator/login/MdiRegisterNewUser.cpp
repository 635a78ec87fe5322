/*
 * Opens the new-user screen, shows the verdict on a name and sends the registration. The single
 * outgoing callback is register_btn, and the three possible verdicts come back as separate
 * notifications. These are dropped when the panel is not shown. Opening fills the panel through
 * its showCallback, while a show on an open panel fills it at once.
 */
#include "me/view/mediator/login/MdiRegisterNewUser.h"

#include "App.h"
#include "me/controller/command/login/ConstCmdRegisterNewUser.h"
#include "me/view/panel/login/EventGameRegisterNewUser.h"
#include "me/view/panel/login/UIGameRegisterNewUser.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::login {

using controller::command::login::ConstCmdRegisterNewUser;
using platform::data::Value;

MdiRegisterNewUser::MdiRegisterNewUser(std::shared_ptr<panel::login::UIGameRegisterNewUser> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiRegisterNewUser::listNotificationInterests() const {
    return {ConstCmdRegisterNewUser::show, ConstCmdRegisterNewUser::errorName,
            ConstCmdRegisterNewUser::okName, ConstCmdRegisterNewUser::sensitiveName,
            ConstCmdRegisterNewUser::hide};
}

void MdiRegisterNewUser::handleNotification(const platform::mvc::Notification& note) {
    const auto& name = note.getName();
    App::log().debug(NAME, name);
    if (name == ConstCmdRegisterNewUser::show) {
        if (!panel_->isShown()) {
            // A weak pointer avoids a cycle, as the panel owns the callback that refers to it. If
            // the panel is gone, lock() gives null and nothing is filled.
            std::weak_ptr<panel::login::UIGameRegisterNewUser> weak = panel_;
            panel_->showCallback = [weak] {
                if (auto p = weak.lock()) p->fillPanel();
            };
        } else {
            panel_->fillPanel();
        }
        // Runs in both cases and after the callback is set, so a new opening finds it ready.
        panel_->show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == ConstCmdRegisterNewUser::errorName) {
        if (panel_->isShown()) panel_->setErrorUserName();
    } else if (name == ConstCmdRegisterNewUser::okName) {
        if (panel_->isShown()) panel_->setOkUserName();
    } else if (name == ConstCmdRegisterNewUser::sensitiveName) {
        if (panel_->isShown()) panel_->setSensitiveUserName();
    } else if (name == ConstCmdRegisterNewUser::hide) {
        panel_->hide();
    }
}

void MdiRegisterNewUser::viewComponentCallback(const std::string& typeName, const Value& paras) {
    // Other callbacks end here, before the log line, and leave no trace.
    if (typeName != panel::login::EventGameRegisterNewUser::register_btn) return;
    // Used for the log line only. Empty parameters give an empty Value, which is then logged as an
    // empty string.
    const Value record = paras.isArray() && paras.size() > 0 ? paras[0] : Value();
    App::log().debug(NAME, record.isObject() ? record["username"].toString() : std::string());
    // The command gets the whole parameter array, not just the record; anything that is no array
    // is replaced by an empty one.
    sendNotification(ConstCmdRegisterNewUser::NAME, paras.isArray() ? paras : Value::array(),
                     ConstCmdRegisterNewUser::register_);
}

}  // namespace me::view::mediator::login
