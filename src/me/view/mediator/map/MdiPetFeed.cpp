/*
 * Carries feed requests from the panel to DragonFeedCommand and brings the results back. On a tap,
 * the panel's pet, building and show type are gathered into a new PetFeedBody; replies arrive in
 * the same kind of body and are unpacked into panel calls. Entry data is applied at once if the
 * panel is on screen and otherwise waits in its show callback, so data and show may come in either
 * order.
 */
#include "me/view/mediator/map/MdiPetFeed.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPetFeed.h"
#include "me/events/map/EventPetFeedPanel.h"
#include "me/view/panel/map/PetFeedBody.h"
#include "me/view/panel/map/UIPetFeedMap.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::ConstCmdPetFeed;
using E = me::events::map::EventPetFeedPanel;
using me::view::panel::map::PetFeedBody;
using me::view::panel::map::UIPetFeedMap;

MdiPetFeed::MdiPetFeed(std::shared_ptr<UIPetFeedMap> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiPetFeed::listNotificationInterests() const {
    return {C::DragonFeedCommand_show,
            C::DragonFeedCommand_DragonFeedEntries_Back,
            C::DragonFeedCommand_feed,
            C::DragonFeedCommand_oneKeyFeed,
            C::DragonFeedCommand_updateUserInfo,
            C::DragonFeedCommand_PromoteBtn,
            C::DragonFeedCommand_hide};
}

void MdiPetFeed::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The same constants serve in both directions. DragonFeedCommand_feed is the type of an
    // outgoing request here, whereas in handleNotification it is the name of an incoming result.
    const struct {
        const char* callback;
        const char* type;
    } routes[] = {
        {E::close_btn, C::DragonFeedCommand_close},
        {E::move_btn, C::DragonFeedCommand_move},
        {E::sell_btn, C::DragonFeedCommand_sell},
        {E::feed_btn, C::DragonFeedCommand_feed},
        {E::oneKey_btn, C::DragonFeedCommand_oneKeyFeed},
        {E::evolve_btn, C::DragonFeedCommand_evolve},
        {E::PromoteBtn, C::DragonFeedCommand_PromoteBtn},
        {E::shopBtn, C::DragonFeedCommand_shop},
        {E::payBtn, C::DragonFeedCommand_pay},
        {E::cailiaoBtn, C::DragonFeedCommand_CaiLiaoBtn},
    };
    for (const auto& r : routes) {
        if (typeName != r.callback) continue;
        // A new body for each tap, filled from what the panel shows at that moment, so later
        // changes to the panel's fields do not alter a request already sent.
        auto body = std::make_shared<PetFeedBody>();
        body->pet = panel_->pet();
        body->building = panel_->building();
        body->showType = panel_->showType();
        // Values are replaced only by an array, because readers fetch them by index; otherwise the
        // body keeps its default.
        if (paras.isArray()) body->values = paras;
        // The command may hide the panel and remove this mediator: nothing is touched after.
        sendNotification(C::DragonFeedCommand, body, r.type);
        return;
    }
}

void MdiPetFeed::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPetFeedMap& panel = *panel_;
    // Null when the notification carries no PetFeedBody. The branches that read it test for that
    // first; the others do not need it.
    const auto body = note.bodyAs<PetFeedBody>();
    if (name == C::DragonFeedCommand_show) {
        if (!panel.isShown()) panel.show(osvan::core::structure::UIPanelStruct::instance().get(), false);
    } else if (name == C::DragonFeedCommand_DragonFeedEntries_Back) {
        if (!body) return;
        const std::weak_ptr<UIPetFeedMap> weak = panel_;
        // The whole body is copied into the callback, which may run long after this notification.
        // The panel is held weakly, since it stores the callback and would otherwise keep itself
        // alive.
        const auto fill = [weak, b = *body] {
            if (auto self = weak.lock()) self->fillPanel(b.pet, b.feed, b.building, b.user, b.showType);
        };
        if (panel.isShown())
            fill();
        else
            panel.showCallback = fill;
    } else if (name == C::DragonFeedCommand_feed) {
        // Index 0 of the values is the number that goes with the feed result. The one-key variant
        // reads it the same way but passes no feed.
        if (body) panel.feedDragon(body->user, body->pet, body->feed, body->value(0).toNumber());
    } else if (name == C::DragonFeedCommand_oneKeyFeed) {
        if (body) panel.oneKeyFeedDragon(body->user, body->pet, body->value(0).toNumber());
    } else if (name == C::DragonFeedCommand_updateUserInfo) {
        if (panel.isShown()) panel.fillUserInfo();
    } else if (name == C::DragonFeedCommand_PromoteBtn) {
        if (panel.isShown()) panel.initPinJiePanel();
    } else if (name == C::DragonFeedCommand_hide) {
        if (panel.isShown()) panel.hide();
    }
}

}  // namespace me::view::mediator::map
