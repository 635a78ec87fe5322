/*
 * Turns the awakening panel's requests into mediator traffic and runs the awakening call with its
 * effects on the client. An awaken request carries the current record in pets[0], the awakened one
 * in pets[1] and the tower in buildings[0]. The reply handler applies the swap first, because the
 * candidate check that follows reads the changed island. The callbacks hold the shared records and
 * look the facade up anew, so they don't depend on the command object still being there.
 */
#include "me/controller/command/map/CmdPetAwake.h"

#include <algorithm>
#include <string>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPetAwake.h"
#include "me/controller/command/constant/ConstCmdPetAwakeSuccess.h"
#include "me/controller/command/constant/ConstCmdPlayerHeadInfo.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/map/MdiPetAwake.h"
#include "me/view/panel/map/UIPetAwakeMap.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::ConstCmdPetAwake;
using S = constant::ConstCmdPetAwakeSuccess;
using me::model::proxy::UserProxy;
using me::model::vo::PetVo;
using me::view::panel::map::UIPetAwakeMap;
using me::view::scene::SceneBody;
using platform::data::Value;

namespace {
using Pet = std::shared_ptr<PetVo>;

// Matching goes by index, not by pointer, so the awakened record must carry the old pet's index or
// the list stays as it was. Empty slots are passed over, and replacing in place keeps the order.
void replaceByIndex(std::vector<Pet>& list, const Pet& record) {
    for (auto& p : list)
        if (p && p->index == record->index) p = record;
}

void giveButtonBack() {
    UIPetAwakeMap::getInstance()->setAwakeEnabled(true);
}
}  // namespace

void CmdPetAwake::applyAwakening(const Pet& pet, const Pet& awakened) {
    auto& user = UserProxy::getInstance();
    const auto& map = user.map;
    if (!map) return;
    // The habitat first, while it still holds the old record: its figure changes with it.
    const auto& scene = me::view::scene::SceneBase::getInstance();
    // A habitat the scene doesn't hold is no error: the swap then goes straight into the pet list
    // of the map's build record.
    auto* habitat = scene ? scene->getGameMapItemByItemIndex(pet->habitatId) : nullptr;
    if (habitat) {
        habitat->removeDragon(pet);
        habitat->addDragon(awakened);
    } else if (const auto build = map->getItemBuildByIdex(pet->habitatId); build && build->petVoArr) {
        replaceByIndex(*build->petVoArr, awakened);
    }
    // The map keeps the pet in two lists. Both need the new record, or readers of one would go on
    // with the old pet.
    replaceByIndex(map->petArr(), awakened);
    replaceByIndex(map->mapDragonArr(), awakened);
    // The price and the egg id come from the old record. A cost of 3 eggs and 50 cash takes 3 eggs
    // from the store and changes "c" by -50; no cost record means nothing is taken.
    if (const auto cost = UIPetAwakeMap::costOf(*pet)) {
        if (const auto egg = map->getStorePetEggMapItemById(pet->id))
            map->removeFromStore(me::model::vo::map::DragMap::StoreEgg, *egg, cost->eggs);
        user.changeUserInfo("c", -cost->cash);
    }
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification("UserHeadInfoCommand", Value(),
                            constant::ConstCmdPlayerHeadInfo::UserHeadInfoCommand_fightPower_changed);
}

void CmdPetAwake::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    using me::view::mediator::map::MdiPetAwake;
    if (type == C::ConstCmdPetAwake_show) {
        // The mediator has to be registered before the note is sent on, or nobody would receive
        // the first show.
        if (f && !f->hasMediator(MdiPetAwake::NAME))
            f->registerMediator(std::make_shared<MdiPetAwake>(UIPetAwakeMap::getInstance()));
        sendNotification(note.withName(C::ConstCmdPetAwake_show));
        return;
    }
    if (type == C::ConstCmdPetAwake_hide) {
        // Sent while the mediator is still registered, since it could not hear the hide after its
        // removal.
        sendNotification(note.withName(C::ConstCmdPetAwake_hide));
        if (f) f->removeMediator(MdiPetAwake::NAME);
        return;
    }
    if (type == C::ConstCmdPetAwake_close) {
        if (f) f->sendNotification(C::NAME, Value::array(), C::ConstCmdPetAwake_hide);
        return;
    }
    if (type != C::ConstCmdPetAwake_awake) return;
    const auto body = note.bodyAs<SceneBody>();
    // An incomplete request ends before the server call, and the button still has to come back.
    if (!body || body->pets.size() < 2 || body->buildings.empty() || !body->pets[0] || !body->pets[1] ||
        !body->buildings[0] || !body->buildings[0]->itemBuild()) {
        giveButtonBack();
        return;
    }
    const Pet pet = body->pets[0], awakened = body->pets[1];
    const auto tower = body->buildings[0];
    me::model::proxy::ZumbraProxy::getInstance().zumbraAwake(
        pet->index, tower->itemBuild()->index,
        [body, pet, awakened, tower](const Value&) {
            // Must precede the candidate check below, which would otherwise count the pet just
            // awakened by its old record.
            applyAwakening(pet, awakened);
            auto* facade = platform::mvc::Facade::current();
            if (!facade) return;
            auto tip = std::make_shared<SceneBody>();
            tip->pets = {pet, awakened};
            if (!UIPetAwakeMap::candidates(tower).empty())
                facade->sendNotification(C::ConstCmdPetAwake_refresh, body);
            else
                facade->sendNotification(C::NAME, Value::array(), C::ConstCmdPetAwake_hide);
            // The tip gets the old record first and the awakened one second; it opens after the
            // panel was refreshed or hidden.
            facade->sendNotification(S::NAME, tip, S::ConstCmdPetAwakeSuccess_show);
        },
        [](const Value&) { giveButtonBack(); });
}

}  // namespace me::controller::command::map
