/*
 * Opens the injection panel for one pet, refills it after an injection and sends its callbacks on
 * as CmdPetInjection requests. The constructor sets up the outgoing path and handleNotification
 * serves the incoming one; both work on the same panel.
 */
#include "me/view/mediator/xiulian/MdiPetInjection.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPetInjection.h"
#include "me/events/xiulian/EventPetInjection.h"
#include "me/view/mediator/xiulian/CultivateRoutes.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "me/view/panel/xiulian/UIPanelPetInjection.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::xiulian {

using C = me::controller::command::constant::ConstCmdPetInjection;
using E = me::events::xiulian::EventPetInjection;
using me::view::panel::xiulian::CultivateBody;
using me::view::panel::xiulian::UIPanelPetInjection;

MdiPetInjection::MdiPetInjection(std::shared_ptr<UIPanelPetInjection> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {
    // These routes send CmdPetInjection as the notification name and the listed constant as its
    // type.
    panel_->onCallback = CultivateRoutes::forward(NAME, C::CmdPetInjection,
                                                  {{E::close_btn, C::CmdPetInjection_close},
                                                   {E::usedanyao_btn, C::CmdPetInjection_usedanyao},
                                                   {E::break_btn, C::CmdPetInjection_breakThrough},
                                                   {E::huoqudanyao, C::CmdPetInjection_huoqudanyao},
                                                   {E::callback, C::CmdPetInjection_callback}});
}

// The usedanyao constant is used in both directions: as the type of an outgoing request and, here,
// as the name of an incoming notification. The refill waits for the incoming one.
std::vector<std::string> MdiPetInjection::listNotificationInterests() const {
    return {C::CmdPetInjection_show, C::CmdPetInjection_hide, C::CmdPetInjection_usedanyao};
}

void MdiPetInjection::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelPetInjection& panel = *panel_;
    const auto body = note.bodyAs<CultivateBody>();
    if (name == C::CmdPetInjection_show) {
        // Without a pet there is nothing to fill, so the panel is neither changed nor opened.
        if (!body || !body->pet) return;
        // Must precede show, since it stores the fill that runs at showing.
        CultivateRoutes::fillFor(panel, body->pet);
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdPetInjection_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdPetInjection_usedanyao) {
        // A closed panel is left alone, because the next show request brings its own pet and fill.
        if (body && body->pet && panel.isShown()) panel.fillPanel(body->pet);
    }
}

}  // namespace me::view::mediator::xiulian
