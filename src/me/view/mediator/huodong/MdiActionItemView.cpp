/*
 * Opens the prize viewer for one id and closes it again on notification. The show notification's
 * body is reduced to a string id, which the panel uses to fill itself. The panel's close event
 * goes out as a command, and the panel is hidden only when the hide notification comes in.
 */
#include "me/view/mediator/huodong/MdiActionItemView.h"

#include "me/view/mediator/ShowFilled.h"

#include <utility>

#include "me/controller/command/constant/ConstCmdActionItemView.h"
#include "me/events/huodong/EventActionItemView.h"
#include "me/view/panel/huodong/UIPanelActionItemView.h"

namespace me::view::mediator::huodong {

using C = me::controller::command::constant::ConstCmdActionItemView;
using me::view::panel::huodong::UIPanelActionItemView;

MdiActionItemView::MdiActionItemView(std::shared_ptr<UIPanelActionItemView> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiActionItemView::listNotificationInterests() const {
    return {C::PanelActionItemViewCommand_show, C::PanelActionItemViewCommand_hide,
            C::PanelActionItemViewCommand_close};
}

void MdiActionItemView::viewComponentCallback(const std::string& typeName,
                                              const platform::data::Value& paras) {
    if (typeName == me::events::huodong::EventActionItemView::close)
        sendNotification(C::PanelActionItemViewCommand, paras, C::PanelActionItemViewCommand_close);
}

void MdiActionItemView::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    UIPanelActionItemView& panel = *panel_;
    if (name == C::PanelActionItemViewCommand_show) {
        const auto& body = note.getBody();
        // The id may come bare or as the first element of an array, so "12" and ["12"] lead to the
        // same id. An empty array has no first element and is itself taken as the value.
        const platform::data::Value& first = body.isArray() && body.size() > 0 ? body[0] : body;
        // A string is used as it is; another kind of value, such as a number, goes through
        // toString.
        const std::string id = first.isString() ? first.asString() : first.toString();
        // The id is captured by value, so the lambda does not depend on the notification's body.
        showOpened(panel_, [id](UIPanelActionItemView& v) { v.fillPanel(id); });
    } else if (name == C::PanelActionItemViewCommand_hide) {
        if (panel.isShown()) panel.hide();
    }
}

}  // namespace me::view::mediator::huodong
