/*
 * Runs the soaring panel that opens over the cultivation map. Show and hide frame the mediator's
 * life, and close turns into a hide request that returns to this command, so the removal stays in
 * one place. The remaining two requests lead to the where-to-get dialog and back from it.
 */
#include "me/controller/command/xiulian/CmdPetSoaring.h"

#include <memory>

#include "me/controller/command/constant/ConstCmdPetScene.h"
#include "me/controller/command/constant/ConstCmdPetSoar.h"
#include "me/view/mediator/xiulian/MdiPetSoaring.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "me/view/panel/xiulian/UIPanelPetSoaring.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::xiulian {

using C = constant::ConstCmdPetSoar;
using me::view::panel::xiulian::CultivateBody;
using platform::data::Value;

void CmdPetSoaring::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    using me::view::mediator::xiulian::MdiPetSoaring;
    if (type == C::ConstCmdPetSoar_show) {
        if (f && !f->hasMediator(MdiPetSoaring::NAME))
            f->registerMediator(
                std::make_shared<MdiPetSoaring>(me::view::panel::xiulian::UIPanelPetSoaring::getInstance()));
        sendNotification(note.withName(C::ConstCmdPetSoar_show));
    } else if (type == C::ConstCmdPetSoar_hide) {
        // The panel's mediator must still be registered to hear this, so the removal comes second.
        sendNotification(note.withName(C::ConstCmdPetSoar_hide));
        if (f) f->removeMediator(MdiPetSoaring::NAME);
    } else if (type == C::ConstCmdPetSoar_close) {
        if (f) f->sendNotification(C::NAME, Value(), C::ConstCmdPetSoar_hide);
    } else if (type == C::ConstCmdPetSoar_huoqudanyao) {
        // The dialog needs the item in the body, so a note without a CultivateBody is ignored; the
        // same body is passed on unchanged.
        if (note.bodyAs<CultivateBody>())
            sendNotification(note.withName("CmdItemGetAway", "ConstCmdItemGetAway_show"));
    } else if (type == C::ConstCmdPetSoar_callback) {
        // Closes from the top down: this panel first, then the scene beneath it.
        if (f) f->sendNotification(C::NAME, Value(), C::ConstCmdPetSoar_hide);
        auto close = std::make_shared<CultivateBody>();
        // Names the cultivation tab as the open view, so CmdPetScene hides the map and refreshes
        // the fight power before it hides itself. An empty body would be read as the feed tab.
        close->values = Value::array({"xiulian"});
        using S = constant::ConstCmdPetScene;
        if (f) f->sendNotification(S::CmdPetScene, close, S::CmdPetScene_close);
    }
}

}  // namespace me::controller::command::xiulian
