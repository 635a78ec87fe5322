/*
 * Opens the soaring panel for a pet and hides it again, while the panel's callbacks leave as
 * requests. The constructor installs the outgoing routes once; after that handleNotification
 * drives the panel, and a show request without a pet is ignored.
 */
#include "me/view/mediator/xiulian/MdiPetSoaring.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPetSoar.h"
#include "me/events/xiulian/EventPetSoaring.h"
#include "me/view/mediator/xiulian/CultivateRoutes.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "me/view/panel/xiulian/UIPanelPetSoaring.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::xiulian {

using C = me::controller::command::constant::ConstCmdPetSoar;
using E = me::events::xiulian::EventPetSoaring;
using me::view::panel::xiulian::CultivateBody;
using me::view::panel::xiulian::UIPanelPetSoaring;

MdiPetSoaring::MdiPetSoaring(std::shared_ptr<UIPanelPetSoaring> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {
    // The command sent is the constant class's NAME, not this mediator's own NAME, which serves as
    // the log label.
    panel_->onCallback = CultivateRoutes::forward(NAME, C::NAME,
                                                  {{E::close_btn, C::ConstCmdPetSoar_close},
                                                   {E::huoqudanyao, C::ConstCmdPetSoar_huoqudanyao},
                                                   {E::callback, C::ConstCmdPetSoar_callback}});
}

std::vector<std::string> MdiPetSoaring::listNotificationInterests() const {
    return {C::ConstCmdPetSoar_show, C::ConstCmdPetSoar_hide};
}

void MdiPetSoaring::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelPetSoaring& panel = *panel_;
    if (name == C::ConstCmdPetSoar_show) {
        const auto body = note.bodyAs<CultivateBody>();
        if (!body || !body->pet) return;
        // Refills a visible panel at once and stores the same fill for the coming show, so it has
        // to run before show. The stored fill replaces the one for an earlier pet.
        CultivateRoutes::fillFor(panel, body->pet);
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::ConstCmdPetSoar_hide) {
        if (panel.isShown()) panel.hide();
    }
}

}  // namespace me::view::mediator::xiulian
