/*
 * Gives the furnace upgrade popup its building record and hides it on request. The popup's Close
 * is sent to the command as a hide type, so the panel is hidden only once a notification named
 * hide comes back to handleNotification.
 */
#include "me/view/mediator/danyao/MdiDanluLeveup.h"

#include "App.h"
#include "me/controller/command/constant/ConstCmdDanluLeveup.h"
#include "me/events/danyao/EventDanluLeveup.h"
#include "me/view/panel/danyao/UIDanLuLeveup.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::danyao {

using C = me::controller::command::constant::ConstCmdDanluLeveup;

MdiDanluLeveup::MdiDanluLeveup(std::shared_ptr<panel::danyao::UIDanLuLeveup> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiDanluLeveup::listNotificationInterests() const {
    return {C::ConstDanluLeveup_show, C::ConstDanluLeveup_hide};
}

void MdiDanluLeveup::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::ConstDanluLeveup_show) {
        const auto body = note.bodyAs<me::view::scene::SceneBody>();
        // Only the first record is used. A body of another kind or an empty record list gives
        // nullptr, and setInitData is still called, so it has to accept a null record.
        panel_->setInitData(body && !body->records.empty() ? body->records[0] : nullptr);
    } else if (name == C::ConstDanluLeveup_hide) {
        if (panel_->isShown()) panel_->hide();
    }
}

void MdiDanluLeveup::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    // Filters before the facade is fetched; other callbacks are ignored without a log entry.
    if (typeName != me::events::danyao::EventDanluLeveup::Close) return;
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification(C::ConstDanluLeveup, paras, C::ConstDanluLeveup_hide);
}

}  // namespace me::view::mediator::danyao
