/*
 * Runs the mail box window: notifications fill it, drop a mail from it or hide it, and its clicks
 * leave as EmailCommand requests. Work on the window's content is wrapped in a small function that
 * runs at once when the window is on screen and otherwise waits in showCallback. The panel has a
 * single showCallback, so a later assignment replaces the one before it.
 */
#include "me/view/mediator/message/MdiEmail.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdEmail.h"
#include "me/events/message/EventEmail.h"
#include "me/view/panel/message/UIPanelEmail.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::message {

using C = me::controller::command::constant::ConstCmdEmail;
using E = me::events::message::EventEmail;
using me::view::panel::message::UIPanelEmail;
using platform::data::Value;

MdiEmail::MdiEmail(std::shared_ptr<UIPanelEmail> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiEmail::listNotificationInterests() const {
    return {C::EmailCommand_show, C::EmailCommand_getEmailGift, C::EmailCommand_hide, C::EmailCommand_close,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiEmail::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    // The close click asks for a hide by type, under the name EmailCommand. The hide branch below
    // matches on the notification's name, so the window stays until a notification with that name
    // arrives.
    if (typeName == E::close_btn)
        sendNotification(C::EmailCommand, paras, C::EmailCommand_hide);
    else if (typeName == E::getEmailGift)
        sendNotification(C::EmailCommand, paras, C::EmailCommand_gift);
    else if (typeName == E::accept_btn)
        sendNotification(C::EmailCommand, paras, C::EmailCommand_accept);
    else if (typeName == E::sneakOtherHome)
        sendNotification(C::EmailCommand, paras, C::EmailCommand_sneak);
}

void MdiEmail::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    UIPanelEmail& panel = *panel_;
    const Value body = note.getBody();
    std::weak_ptr<UIPanelEmail> weak = panel_;
    if (name == C::EmailCommand_show) {
        // The body is captured whole, so its three parts can still be read if the fill runs after
        // this method has returned.
        const auto fill = [weak, body] {
            if (auto self = weak.lock()) self->initContent(body[0], body[1], body[2]);
        };
        // An open window is only refilled and not shown a second time; for a closed one the fill
        // must be stored before show is called.
        if (panel.isShown()) {
            fill();
        } else {
            panel.showCallback = fill;
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
        }
    } else if (name == C::EmailCommand_getEmailGift) {
        // The mail's id is turned into a string now, so the waiting function needs nothing else
        // from the body.
        const auto refresh = [weak, id = body[0].toString()] {
            if (auto self = weak.lock()) self->removeEmail(id);
        };
        if (panel.isShown())
            refresh();
        else
            panel.showCallback = refresh;
    } else if (name == C::EmailCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::message
