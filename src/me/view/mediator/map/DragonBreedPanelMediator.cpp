/*
 * Carries traffic between the breeding panel and the commands behind it. Callbacks are offered to
 * sideCallback, then paidCallback, and only then to the table in viewComponentCallback; the first
 * that recognises the name ends the search. Requests built from the panel's state travel in a
 * SceneBody with separate lists for pets, buildings and plain values, and replies arrive in the
 * same form. Showing and filling are separate notifications, joined by the showCallback stored on
 * the panel. The two paid replies are split off into paidNotification, which sits inside the chain
 * of handleNotification.
 */
#include "me/view/mediator/map/DragonBreedPanelMediator.h"

#include <utility>

#include "App.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdQuickBreed.h"
#include "me/controller/command/constant/DragonBreedCommandConst.h"
#include "me/events/map/EventBreedPanel.h"
#include "me/view/panel/map/UIPetBreedMap.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::DragonBreedCommandConst;
using E = me::events::map::EventBreedPanel;
using me::controller::command::constant::ConstCmdQuickBreed;
using me::view::panel::map::UIPetBreedMap;
using me::view::scene::SceneBody;

// The parameter is copied into the base first and moved into panel_ afterwards, so both hold the
// same panel.
DragonBreedPanelMediator::DragonBreedPanelMediator(std::shared_ptr<UIPetBreedMap> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> DragonBreedPanelMediator::listNotificationInterests() const {
    return {C::DragonBreedCommand_show,
            C::DragonBreedCommand_hide,
            C::DragonBreedCommand_DragonBreedEntries_Back,
            C::DragonBreedCommand_back_lastBreedInfo,
            C::DragonBreedCommand_back_historyBreedInfo,
            C::DragonBreedCommand_breed_failed,
            C::DragonBreedCommand_freshenRank_back,
            C::DragonBreedCommand_updateUserInfo,
            C::DragonBreedCommand_multBreed_back,
            C::DragonBreedCommand_multBreed_failed,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void DragonBreedPanelMediator::viewComponentCallback(const std::string& typeName,
                                                     const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Both helpers send their own notification and return true when the name was theirs, so
    // stopping here keeps one tap from producing a second request.
    if (sideCallback(typeName)) return;
    if (paidCallback(typeName, paras)) return;
    const char* type = typeName == E::close_btn                ? C::DragonBreedCommand_close_btn
                       : typeName == E::ensure_btn             ? C::DragonBreedCommand_breed_btn
                       : typeName == E::lastBreedInfo_click    ? C::DragonBreedCommand_lastBreedInfo
                       : typeName == E::historyBreedInfo_click ? C::DragonBreedCommand_historyBreedInfo
                       : typeName == E::BuyCash                ? C::DragonBreedCommand_buyCash
                       : typeName == E::addStone               ? C::DragonBreedCommand_addStone
                       : typeName == E::freshen_btn            ? C::DragonBreedCommand_freshenRank_btn
                                                               : nullptr;
    if (!type) return;
    // Pets and the building are live objects: they travel as the panel holds them.
    auto body = std::make_shared<SceneBody>();
    // Only the breed button sends the parents. Empty slots are skipped, so the list holds zero to
    // two pets in slot order, and a pet standing alone in slot 2 ends up at index 0.
    if (typeName == E::ensure_btn) {
        for (int slot : {1, 2})
            if (const auto& p = panel_->slotPet(slot)) body->pets.push_back(p);
    }
    if (panel_->breedBuild()) body->buildings.push_back(panel_->breedBuild());
    // Receivers get an array in every case; paras of another kind is replaced by an empty one.
    body->values = paras.isArray() ? paras : platform::data::Value::array();
    sendNotification(C::DragonBreedCommand, body, type);
}

void DragonBreedPanelMediator::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPetBreedMap& panel = *panel_;
    // The body is fetched once for all branches and may be null when the notification carries
    // something else, so the branches that read it test it first.
    const auto body = note.bodyAs<SceneBody>();
    if (name == C::DragonBreedCommand_show) {
        // This only brings the panel up. What it displays comes from the callback stored by the
        // entries reply below.
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::DragonBreedCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::DragonBreedCommand_DragonBreedEntries_Back) {
        // Without a body the callback stored earlier stays as it was.
        if (!body) return;
        // The weak pointer keeps the panel from owning itself through its own callback. Pets and
        // building are captured by value, so the fill can still run after this notification has
        // been handled.
        const std::weak_ptr<UIPetBreedMap> weak = panel_;
        const auto pets = body->pets;
        // The building is optional: an empty list passes a null pointer on to fillPanel.
        const auto building = body->buildings.empty() ? nullptr : body->buildings[0];
        panel.showCallback = [weak, pets, building] {
            if (auto self = weak.lock()) self->fillPanel(pets, building);
        };
        // A visible panel is filled at once; otherwise the callback waits on the panel for the
        // show. The reply may therefore come before or after the show notification.
        if (panel.isShown()) panel.showCallback();
    } else if (name == C::DragonBreedCommand_back_lastBreedInfo) {
        // The last pair is restored only when both parents are present, since indexes 0 and 1 are
        // read directly; a reply with one pet is ignored.
        if (body && body->pets.size() >= 2 && panel.isShown())
            panel.initFillDragon(body->pets[0], body->pets[1]);
    } else if (name == C::DragonBreedCommand_back_historyBreedInfo) {
        if (body && panel.isShown()) panel.initHistoryBreed(body->values);
    } else if (paidNotification(note)) {
    } else if (name == C::DragonBreedCommand_breed_failed) {
        panel.breedFailed();
    } else if (name == C::DragonBreedCommand_freshenRank_back) {
        // The first value is passed as an integer and the second is handed on in its raw form for
        // the panel to interpret.
        if (body) panel.freshenRankBack(body->value(0).toInt(), body->value(1));
    } else if (name == C::DragonBreedCommand_updateUserInfo) {
        if (panel.isShown()) panel.fillLastMoney();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        if (panel.isShown()) panel.afterShow();
    }
}

// The lucky box goes to the breeding command; the mall and the activities open their own features.
bool DragonBreedPanelMediator::sideCallback(const std::string& typeName) {
    using platform::data::Value;
    // An empty SceneBody is sent rather than no body, which keeps the body type equal to that of
    // the other requests under this command.
    if (typeName == E::openLuckyBox_btn) {
        sendNotification(C::DragonBreedCommand, std::make_shared<SceneBody>(),
                         C::DragonBreedCommand_openLuckyBox);
    } else if (typeName == E::open_mall) {
        // The shelf is wrapped in a one-element array, the shape in which the shop mediator reads
        // its type at index 0. With no second element, that mediator would take the filter as
        // "none".
        sendNotification("ShopPanelCommand",
                         Value::array({Value(me::constant::ConstMainTypeShop::DefaultLast)}),
                         "ShopPanelCommand_show");
    } else if (typeName == E::open_activities) {
        sendNotification("PanelActiveCommand", Value(), "PanelActiveCommand_show");
    } else {
        // False hands the name back to viewComponentCallback, which goes on to the next handler.
        return false;
    }
    return true;
}

// Continuous, quick, silver and gold breeding: the pair and the building travel as the panel holds them.
bool DragonBreedPanelMediator::paidCallback(const std::string& typeName, const platform::data::Value& paras) {
    // Two flags cover three callbacks: if neither is set past the check below, the request is the
    // continuous one.
    const bool quick = typeName == E::quickBreed_btn;
    const bool paid = typeName == E::newBreed;
    if (typeName != E::multBreed_btn && !quick && !paid) return false;
    auto body = std::make_shared<SceneBody>();
    // The parents must be added before the candidates, because the list carries no other mark to
    // tell them apart. With both slots filled and three candidates, quick breeding sends five
    // pets: parents at 0 and 1, candidates at 2 to 4.
    for (int slot : {1, 2})
        if (const auto& p = panel_->slotPet(slot)) body->pets.push_back(p);
    if (quick)  // the pets the pair can produce follow the two parents
        for (const auto& p : panel_->shownCandidates())
            body->pets.push_back(p);
    if (panel_->breedBuild()) body->buildings.push_back(panel_->breedBuild());
    body->values = paras.isArray() ? paras : platform::data::Value::array();
    // Only newBreed goes to QuickBreedCommand. The quick button, despite its name, stays with
    // DragonBreedCommand and is told from the continuous one by the type.
    if (paid) {
        sendNotification(ConstCmdQuickBreed::QuickBreedCommand, body,
                         ConstCmdQuickBreed::QuickBreedCommand_newBreed);
    } else {
        sendNotification(C::DragonBreedCommand, body,
                         quick ? C::DragonBreedCommand_quickBreed_btn : C::DragonBreedCommand_multBreed_btn);
    }
    return true;
}

// Returns whether the name was one of the two paid replies, not whether the panel changed. The
// caller's branch for true is empty, so a true result merely ends its chain.
bool DragonBreedPanelMediator::paidNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    const auto body = note.bodyAs<SceneBody>();
    if (name == C::DragonBreedCommand_multBreed_back) {
        // A reply without a body is dropped but still counts as handled.
        if (!body) return true;
        // A reply may come without a pet, and the panel then receives null together with the two
        // numbers.
        const auto pet = body->pets.empty() ? nullptr : body->pets[0];
        panel_->multBreedOneBack(pet, static_cast<int>(body->value(0).toInt()),
                                 static_cast<int>(body->value(1).toInt()));
    } else if (name == C::DragonBreedCommand_multBreed_failed) {
        // Only a string is passed on as the failure text; a missing body or another kind of value
        // gives an empty string, so the panel is told of the failure either way.
        panel_->multBreedFailed(body && body->value(0).isString() ? body->value(0).toString()
                                                                  : std::string());
    } else {
        return false;
    }
    return true;
}

}  // namespace me::view::mediator::map
