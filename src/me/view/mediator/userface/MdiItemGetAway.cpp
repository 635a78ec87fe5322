/*
 * Opens the where-to-get dialog for an item and reports its taps as CmdItemGetAway requests. Taps
 * do not pass through viewComponentCallback: the constructor binds a handler on the panel that
 * sends through the current facade. A confirming tap requests the hide type, and the dialog closes
 * once the hide notification arrives here.
 */
#include "me/view/mediator/userface/MdiItemGetAway.h"

#include <functional>
#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdItemGetAway.h"
#include "me/events/userface/EventItemGetAway.h"
#include "me/view/panel/userface/UIItemGetAway.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::userface {

using C = me::controller::command::constant::ConstCmdItemGetAway;
using me::events::userface::EventItemGetAway;
using me::view::panel::userface::UIItemGetAway;
using platform::data::Value;

MdiItemGetAway::MdiItemGetAway(std::shared_ptr<UIItemGetAway> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {
    // Captures nothing, so it stays valid on the panel even if the mediator is destroyed first.
    // Without a current facade the tap is dropped, and names other than these two are ignored.
    panel_->onCallback = [](const std::string& name, const Value& args) {
        auto* f = platform::mvc::Facade::current();
        if (!f) return;
        if (name == EventItemGetAway::queren_click)
            f->sendNotification(C::CmdItemGetAway, args, C::ConstCmdItemGetAway_hide);
        else if (name == EventItemGetAway::list_click)
            f->sendNotification(C::CmdItemGetAway, args, C::ConstCmdItemGetAway_ListClic);
    };
}

std::vector<std::string> MdiItemGetAway::listNotificationInterests() const {
    return {C::ConstCmdItemGetAway_show, C::ConstCmdItemGetAway_hide};
}

void MdiItemGetAway::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::ConstCmdItemGetAway_show) {
        // The openers send the item and their close callback; scripts the item id alone.
        std::string id;
        std::function<void()> close;
        // The typed body is tried first, then the array form: ["1203"] gives the id "1203" and
        // leaves close empty. Calling an empty std::function throws, so the panel has to test
        // close before using it.
        if (const auto body = note.bodyAs<me::view::panel::xiulian::CultivateBody>()) {
            id = body->itemId;
            close = body->closeCallback;
        } else if (note.getBody().isArray() && note.getBody().size() > 0) {
            id = note.getBody()[0].toString();
        }
        panel_->ShowItemGetAway(id, std::move(close));
    } else if (name == C::ConstCmdItemGetAway_hide) {
        if (panel_->isShown()) panel_->hide();
    }
}

}  // namespace me::view::mediator::userface
