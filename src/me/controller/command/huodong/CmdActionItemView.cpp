/*
 * Opens and closes the prize viewer by routing on the notification's type. Show and hide go out
 * again with the type as their name, while close is sent back through this command as a hide, so
 * that it runs the same teardown.
 */
#include "me/controller/command/huodong/CmdActionItemView.h"

#include <memory>

#include "App.h"
#include "me/controller/command/constant/ConstCmdActionItemView.h"
#include "me/view/mediator/huodong/MdiActionItemView.h"
#include "me/view/panel/huodong/UIPanelActionItemView.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::huodong {

using C = constant::ConstCmdActionItemView;
using me::view::mediator::huodong::MdiActionItemView;

void CmdActionItemView::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::PanelActionItemViewCommand_show) {
        auto* f = facade();
        // A repeated show finds the mediator registered and only sends the notification again.
        if (f && !f->hasMediator(MdiActionItemView::NAME))
            f->registerMediator(std::make_shared<MdiActionItemView>(
                me::view::panel::huodong::UIPanelActionItemView::getInstance()));
        sendNotification(note.withName(C::PanelActionItemViewCommand_show));
    } else if (type == C::PanelActionItemViewCommand_hide) {
        // Sent before the removal, because a removed mediator would no longer hear it.
        sendNotification(note.withName(C::PanelActionItemViewCommand_hide));
        if (auto* f = facade()) f->removeMediator(MdiActionItemView::NAME);
    } else if (type == C::PanelActionItemViewCommand_close) {
        sendNotification(C::PanelActionItemViewCommand, platform::data::Value::array(),
                         C::PanelActionItemViewCommand_hide);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::huodong
