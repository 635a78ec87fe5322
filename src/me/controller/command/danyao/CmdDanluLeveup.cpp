/*
 * Keeps the furnace popup's mediator registered from a show until the next hide and passes both
 * requests on to it. A show registers first and sends second, while a hide does the reverse, so
 * the mediator is present for both notifications. Other types are ignored.
 */
#include "me/controller/command/danyao/CmdDanluLeveup.h"

#include <memory>

#include "me/controller/command/constant/ConstCmdDanluLeveup.h"
#include "me/view/mediator/danyao/MdiDanluLeveup.h"
#include "me/view/panel/danyao/UIDanLuLeveup.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::danyao {

using C = constant::ConstCmdDanluLeveup;
using me::view::mediator::danyao::MdiDanluLeveup;

void CmdDanluLeveup::execute(const platform::mvc::Notification& note) {
    auto* f = facade();
    if (!f) return;
    const auto panel = me::view::panel::danyao::UIDanLuLeveup::getInstance();
    if (note.getType() == C::ConstDanluLeveup_show) {
        if (!f->hasMediator(MdiDanluLeveup::NAME))
            f->registerMediator(std::make_shared<MdiDanluLeveup>(panel));
        // A first level shows nothing; the mediator stays until the next hide.
        sendNotification(note.withName(C::ConstDanluLeveup_show));
    } else if (note.getType() == C::ConstDanluLeveup_hide) {
        // Sent before the removal: a mediator already taken out could no longer receive the hide.
        sendNotification(note.withName(C::ConstDanluLeveup_hide));
        f->removeMediator(MdiDanluLeveup::NAME);
    }
}

}  // namespace me::controller::command::danyao
