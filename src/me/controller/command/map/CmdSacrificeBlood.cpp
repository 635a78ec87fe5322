/*
 * Exchanges warehouse eggs for a blood item through a server request. execute copies the chosen
 * egg, marks the request as running and sends it; the success handler passes the same egg and
 * amount to applyExtraction, which books the exchange, and then notifies the panel. The running
 * mark is static, so it is shared by all instances of the command and survives until one of the
 * two reply handlers clears it.
 */
#include "me/controller/command/map/CmdSacrificeBlood.h"

#include <string>

#include "App.h"
#include "me/controller/command/constant/ConstCmdSacrificeBlood.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/mediator/map/MdiSacrificeBlood.h"
#include "me/view/panel/map/UIPanelPetBloodStore.h"
#include "me/view/panel/map/UIPanelSacrificeBlood.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::ConstCmdSacrificeBlood;
using me::model::proxy::UserProxy;
using me::model::vo::PetVo;
using me::view::panel::map::UIPanelSacrificeBlood;
using me::view::scene::SceneBody;
using platform::data::Value;

namespace {
constexpr const char* kSucceed = "succeed";
}

void CmdSacrificeBlood::applyExtraction(const PetVo& egg, std::int32_t amount) {
    auto& user = UserProxy::getInstance();
    const auto& map = user.map;
    const auto price = UIPanelSacrificeBlood::priceOf(egg);
    const auto blood = UIPanelSacrificeBlood::bloodIdOf(egg);
    // Price and blood id are both resolved before the first change, so a missing one leaves purse
    // and warehouse untouched instead of half booked.
    if (!map || !price || !blood) return;
    // The product is formed as a double: 50,000 each times 100,000 eggs is 5,000,000,000, more
    // than 32 bits can hold.
    user.changeUserInfo(price->kind, -static_cast<double>(price->each) * amount);
    // The stack is found by species id, because the egg passed in by execute is a copy and not the
    // warehouse entry itself.
    if (const auto stack = map->getStorePetEggMapItemById(egg.id))
        map->removeFromStore(me::model::vo::map::DragMap::StoreEgg, *stack, amount);
    auto item = me::model::proxy::StoneProxy::getInstance().getStoneById(*blood);
    if (!item) {
        // A catalog without the blood row still keeps what was gained.
        item = std::make_shared<me::model::vo::StoneVo>();
        item->id = *blood;
    }
    // One egg yields one unit of blood, so 3 eggs store a count of 3.
    item->count = amount;
    map->putInStore(item);
}

void CmdSacrificeBlood::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    using me::view::mediator::map::MdiSacrificeBlood;
    if (type == C::CmdSacrificeBlood_show) {
        if (f && !f->hasMediator(MdiSacrificeBlood::NAME))
            f->registerMediator(std::make_shared<MdiSacrificeBlood>(UIPanelSacrificeBlood::getInstance()));
        sendNotification(note.withName(C::CmdSacrificeBlood_show));
    } else if (type == C::CmdSacrificeBlood_hide) {
        // Passed on before the mediator is removed, while it can still receive the notification.
        sendNotification(note.withName(C::CmdSacrificeBlood_hide));
        if (f) f->removeMediator(MdiSacrificeBlood::NAME);
    } else if (type == C::CmdSacrificeBlood_close) {
        if (f) f->sendNotification(C::CmdSacrificeBlood, Value(), C::CmdSacrificeBlood_hide);
    } else if (type == C::CmdSacrificeBlood_zumbraBloodStore) {
        me::view::panel::map::UIPanelPetBloodStore::show();
    } else if (type == C::CmdSacrificeBlood_extract) {
        const auto body = note.bodyAs<SceneBody>();
        if (!body || body->pets.empty() || !body->pets[0]) return;
        const std::int32_t amount = static_cast<std::int32_t>(body->value(0).toInt());
        // Zero and negative amounts end here, before the running mark is set.
        if (amount <= 0) return;
        // A second tap before the reply would pay and take the eggs twice.
        if (busy_) {
            App::log().debug(this, "an extraction is already running");
            return;
        }
        // The copy keeps the egg as it was at the tap, whatever is done to the original during the
        // wait. A failed cast returns before busy_ is set, so it cannot block later extractions.
        const auto egg = std::dynamic_pointer_cast<PetVo>(body->pets[0]->copy());
        if (!egg) return;
        busy_ = true;
        me::model::proxy::ZumbraProxy::getInstance().zumbraBloodGain(
            egg->id, amount,
            [egg, amount](const Value& reply) {
                // Cleared first, so that the early return for a refusal also frees the next
                // extraction.
                busy_ = false;
                if (!reply.isString() || reply.asString() != kSucceed) {
                    App::log().debug("CmdSacrificeBlood", "extraction not accepted");
                    return;
                }
                applyExtraction(*egg, amount);
                // Sent after the booking, so a listener that reads purse and warehouse finds the
                // new amounts.
                if (auto* facade = platform::mvc::Facade::current())
                    facade->sendNotification(C::CmdSacrificeBlood_extract);
            },
            [](const Value&) { busy_ = false; });
    }
}

}  // namespace me::controller::command::map
