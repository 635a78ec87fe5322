/*
 * Serves the cultivation map, which is one tab of the pet scene: CmdPetScene shows and hides it
 * through this command. The map's own taps lead on to CmdPetSoaring and CmdPetInjection, and a
 * breakthrough there returns as a refresh. Bodies pass through unread, so their checks belong to
 * the receivers.
 */
#include "me/controller/command/xiulian/CmdPetCultivate.h"

#include <memory>

#include "me/controller/command/constant/ConstCmdPetCultivate.h"
#include "me/controller/command/constant/ConstCmdPetInjection.h"
#include "me/controller/command/constant/ConstCmdPetSoar.h"
#include "me/view/mediator/xiulian/MdiPetCultivate.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "me/view/panel/xiulian/UIPanelPetCultivate.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::xiulian {

using C = constant::ConstCmdPetCultivate;
using me::view::panel::xiulian::CultivateBody;

void CmdPetCultivate::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    using me::view::mediator::xiulian::MdiPetCultivate;
    if (type == C::CmdPetCultivate_show) {
        // Registration comes first so that the show below already finds its listener; on a
        // repeated show it is skipped and the map is simply filled from the new body.
        if (f && !f->hasMediator(MdiPetCultivate::NAME))
            f->registerMediator(std::make_shared<MdiPetCultivate>(
                me::view::panel::xiulian::UIPanelPetCultivate::getInstance()));
        sendNotification(note.withName(C::CmdPetCultivate_show));
    } else if (type == C::CmdPetCultivate_hide) {
        // CmdPetScene also sends this when it switches to the feed tab or closes, with an empty
        // body, so a listener should not count on a pet here.
        sendNotification(note.withName(C::CmdPetCultivate_hide));
        if (f) f->removeMediator(MdiPetCultivate::NAME);
    } else if (type == C::CmdPetCultivate_refresh) {
        sendNotification(note.withName(C::CmdPetCultivate_refresh));
    } else if (type == C::CmdPetCultivate_soarBtn) {
        using S = constant::ConstCmdPetSoar;
        // Both name and type change, which moves the request to the other command's show branch;
        // the body goes along, so the panel opens for the pet and node the map had chosen.
        sendNotification(note.withName(S::NAME, S::ConstCmdPetSoar_show));
    } else if (type == C::CmdPetCultivate_nodeBtn) {
        using I = constant::ConstCmdPetInjection;
        sendNotification(note.withName(I::CmdPetInjection, I::CmdPetInjection_show));
    }
}

}  // namespace me::controller::command::xiulian
