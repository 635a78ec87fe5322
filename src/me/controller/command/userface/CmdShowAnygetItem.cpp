/*
 * Runs the popup's two requests through one pattern: the type picks the branch, and the note is
 * sent on with that type as its name, where the mediator can hear it. Showing therefore registers
 * the mediator before sending, and hiding sends before removing it.
 */
#include "me/controller/command/userface/CmdShowAnygetItem.h"

#include <memory>

#include "me/controller/command/constant/ConstCmdShowanyGetItem.h"
#include "me/view/mediator/userface/MdiShowAnygetItem.h"
#include "me/view/panel/userface/UIShowAnyGetItem.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::userface {

using C = constant::ConstCmdShowanyGetItem;
using me::view::mediator::userface::MdiShowAnygetItem;

void CmdShowAnygetItem::execute(const platform::mvc::Notification& note) {
    auto* f = facade();
    if (note.getType() == C::ShowanyGetItemCommand_show) {
        // Registered once: a popup that closed itself keeps its mediator for the next show.
        if (f && !f->hasMediator(MdiShowAnygetItem::NAME))
            f->registerMediator(std::make_shared<MdiShowAnygetItem>(
                me::view::panel::userface::UIShowAnyGetItem::getInstance()));
        sendNotification(note.withName(C::ShowanyGetItemCommand_show));
    } else if (note.getType() == C::ShowanyGetItemCommand_hide) {
        // Sent while the mediator is still registered; after the removal below nobody would be
        // left to take the popup down.
        sendNotification(note.withName(C::ShowanyGetItemCommand_hide));
        if (f) f->removeMediator(MdiShowAnygetItem::NAME);
    }
}

}  // namespace me::controller::command::userface
