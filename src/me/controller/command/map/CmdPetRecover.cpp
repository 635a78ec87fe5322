/*
 * Handles star restore with a stone, from opening the screen to applying the server's answer. The
 * static helpers answer which stones exist, which suit a pet and how many are owned, while execute
 * passes the chosen pet and stone id to restore. The model is changed only in the success
 * callback, before the screen and the fight power display are notified.
 */
#include "me/controller/command/map/CmdPetRecover.h"

#include <algorithm>
#include <string>
#include <vector>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPetRecover.h"
#include "me/controller/command/map/CmdPetStrengthen.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/rpc/Mod_Zumbra.h"
#include "me/view/mediator/map/MdiPetRecover.h"
#include "me/view/panel/map/chongxing/UIPanelPetRecoveryXing.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::ConstCmdPetRecover;
using me::model::proxy::UserProxy;
using me::model::vo::PetVo;
using platform::data::Value;

// For a pet at 5 stars whose best is 9, stones of 6 to 9 fit: 5 would gain nothing and 10 exceeds
// the best.
bool CmdPetRecover::stoneFits(const PetVo& pet, std::int32_t stars) {
    return pet.currStar < CmdPetStrengthen::kTopStar && stars <= pet.maxStar && pet.currStar < stars;
}

// Sorts a local copy by numeric value, so "9" comes before "10"; comparing the strings would
// reverse them.
std::vector<std::string> CmdPetRecover::sortedStoneIds() {
    auto ids = me::model::proxy::StoneProxy::getInstance().getAllProtectedStrengthenStone();
    std::stable_sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
        return me::model::vo::ConfigText::toInt(a) < me::model::vo::ConfigText::toInt(b);
    });
    return ids;
}

// A missing map or a stone without a warehouse entry counts as 0.
std::int32_t CmdPetRecover::ownedCount(const std::string& stoneId) {
    const auto& map = UserProxy::getInstance().map;
    const auto entry = map ? map->getStoreStoneMapItemById(stoneId) : nullptr;
    return entry ? entry->count : 0;
}

// Sends nothing unless the pet, a table row for the stone and at least one owned stone are
// present. Whether the star counts suit each other is the separate question of stoneFits.
void CmdPetRecover::restore(const std::shared_ptr<PetVo>& pet, const std::string& stoneId) {
    const auto& map = UserProxy::getInstance().map;
    const auto entry = map ? map->getStoreStoneMapItemById(stoneId) : nullptr;
    const auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(stoneId);
    if (!pet || !entry || entry->count <= 0 || !stone) return;
    // The callback holds its own copies of the pet pointer, the stone and the id, because it runs
    // after this method has returned.
    me::model::proxy::ServiceProxy::instance().runCall(
        me::rpc::Mod_Zumbra::zumbra_RecoverStar, Value::array({Value(pet->index), Value(stoneId)}),
        [pet, stoneId, stone](const Value&) {
            // The warehouse entry is looked up again, since the stock may have changed while the
            // call was under way.
            const auto& m = UserProxy::getInstance().map;
            if (const auto held = m ? m->getStoreStoneMapItemById(stoneId) : nullptr)
                m->removeFromStore(me::model::vo::map::DragMap::StoreStone, *held);
            pet->currStar = stone->data1;
            // The stone and the stars are already updated here, so a missing facade costs only the
            // notifications.
            auto* f = platform::mvc::Facade::current();
            if (!f) return;
            auto body = std::make_shared<me::view::scene::SceneBody>();
            body->pets.push_back(pet);
            f->sendNotification(C::ConstCmdPetRecover_RecoverStarSucc_Back, body);
            // The highest star, the star experience, the pet book and the homeland score stay.
            f->sendNotification("UserHeadInfoCommand", Value(), "UserHeadInfoCommand_fightPower_changed");
        },
        {}, {});
}

void CmdPetRecover::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    using me::view::mediator::map::MdiPetRecover;
    using me::view::panel::map::chongxing::UIPanelPetRecoveryXing;
    if (type == C::ConstCmdPetRecover_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiPetRecover::NAME))
            f->registerMediator(std::make_shared<MdiPetRecover>(UIPanelPetRecoveryXing::getInstance()));
        sendNotification(note.withName(C::ConstCmdPetRecover_show));
    } else if (type == C::ConstCmdPetRecover_close) {
        // Goes back through this command as a hide, so that branch alone removes the mediator.
        sendNotification(C::ConstCmdPetRecover_, Value(), C::ConstCmdPetRecover_hide);
    } else if (type == C::ConstCmdPetRecover_hide) {
        sendNotification(note.withName(C::ConstCmdPetRecover_hide));
        if (auto* f = facade()) f->removeMediator(MdiPetRecover::NAME);
    } else if (type == C::ConstCmdPetRecover_Shop) {
        sendNotification("ShopPanelCommand", Value::array({Value(5), Value("c")}), "ShopPanelCommand_back");
    } else if (type == C::ConstCmdPetRecover_useProtectedStone) {
        // The body carries the pet first in its list and the stone id as value 0; restore itself
        // rejects a null pet.
        const auto body = note.bodyAs<me::view::scene::SceneBody>();
        if (!body || body->pets.empty()) return;
        restore(body->pets[0], body->value(0).toString());
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::map
