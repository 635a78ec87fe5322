/*
 * Routes the quick-breed notifications and books the result of a breeding that is paid for in
 * advance. execute picks the branch by the notification type; breed checks the body, then sends
 * either the quick request or the silver and gold one. Both share one reply handler, which runs
 * after the command has returned: it takes the price, lets applyReply store eggs and breeder
 * values, then has showResult open the list. The breeder level from before the reply is passed
 * along that whole path, because the user record already holds the new one when the list closes.
 */
#include "me/controller/command/map/CmdQuickBreed.h"

#include <algorithm>
#include <string>

#include "App.h"
#include "me/constant/ItemIdConst.h"
#include "me/controller/command/constant/ConstCmdQuickBreed.h"
#include "me/controller/command/constant/DragonBreedCommandConst.h"
#include "me/controller/command/map/DragonBreedCommand.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/map/MdiQuickBreed.h"
#include "me/view/panel/map/UIBreedshiLeveup.h"
#include "me/view/panel/map/UIPetBreedMap.h"
#include "me/view/panel/map/UIQuickBreed.h"
#include "me/view/panel/map/UIQuickBreedList.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::ConstCmdQuickBreed;
using me::model::vo::map::GameMapItem;
using me::view::scene::SceneBody;
using platform::data::Value;

namespace {
// Uses the current facade because reply handlers have no command instance to send through; without
// a facade the notification is dropped.
void send(const std::string& name, std::shared_ptr<SceneBody> body, const std::string& type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}
// A negative count or price becomes 0, so -5 can never turn a charge into a credit.
std::int32_t nonNegative(const Value& v) {
    return std::max<std::int32_t>(0, me::model::vo::ConfigText::toInt(v));
}
}  // namespace

void CmdQuickBreed::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const auto body = note.bodyAs<SceneBody>();
    auto* f = facade();
    if (type == C::QuickBreedCommand_show) {
        // The mediator is registered before the show notification goes out, and only once, so a
        // repeated show reuses it.
        if (f && !f->hasMediator(me::view::mediator::map::MdiQuickBreed::NAME))
            f->registerMediator(std::make_shared<me::view::mediator::map::MdiQuickBreed>(
                me::view::panel::map::UIQuickBreed::getInstance()));
        sendNotification(note.withName(C::QuickBreedCommand_show));
    } else if (type == C::QuickBreedCommand_hide) {
        // Hide is passed on while the mediator is still registered; removing it first would leave
        // it unable to react.
        sendNotification(note.withName(C::QuickBreedCommand_hide));
        if (f) f->removeMediator(me::view::mediator::map::MdiQuickBreed::NAME);
    } else if (type == C::QuickBreedCommand_close) {
        send(C::QuickBreedCommand, std::make_shared<SceneBody>(), C::QuickBreedCommand_hide);
    } else if (type == C::QuickBreedCommand_quickBreed || type == C::QuickBreedCommand_newBreed) {
        // The panel is hidden before the body is checked, so it closes even when breed then
        // refuses the request.
        send(C::QuickBreedCommand, std::make_shared<SceneBody>(), C::QuickBreedCommand_hide);
        if (body) breed(*body, type == C::QuickBreedCommand_newBreed);
    }
}

// Quick: values [count, pet list, free, stones, diamonds]; silver or gold: [0 or 1, pet list,
// currency letter, amount, stones], the price worked out before the question.
void CmdQuickBreed::breed(const SceneBody& body, bool paid) {
    const auto building = body.buildings.empty() ? nullptr : body.buildings[0];
    const auto p1 = body.pets.size() > 0 ? body.pets[0] : nullptr;
    const auto p2 = body.pets.size() > 1 ? body.pets[1] : nullptr;
    if (!building || !building->itemBuild() || !p1 || !p2) {
        App::log().error("CmdQuickBreed", "breeding without two pets and a building");
        return;
    }
    // For the quick layout, [5, list, 2, 3, 40] gives count 5, free 2, stones 3 and 40 of "c". For
    // the paid layout, [1, list, "y", 500, 2] gives 500 of "y", stones 2 and free 0.
    const std::int32_t count = nonNegative(body.value(0));
    const std::string list = body.value(1).isString() ? body.value(1).toString() : "";
    const std::int32_t free = paid ? 0 : nonNegative(body.value(2));
    const std::int32_t stones = nonNegative(body.value(paid ? 4 : 3));
    const std::string currency = paid ? (body.value(2).isString() ? body.value(2).toString() : "") : "c";
    const std::int32_t amount = nonNegative(body.value(paid ? 3 : 4));
    // Only the paid layout carries a currency letter; quick breeding is fixed to "c" above. An
    // unknown letter stops here, before anything is sent or charged.
    if (paid && currency != "c" && currency != "y") {
        App::log().error("CmdQuickBreed", "silver or gold breeding without a price");
        return;
    }
    // The building may disappear while the request runs. The handler does not keep it alive, and
    // showResult then receives null.
    const std::weak_ptr<GameMapItem> weak = building;
    auto onReply = [weak, count, free, stones, currency, amount](const Value& reply) {
        auto& users = me::model::proxy::UserProxy::getInstance();
        const auto u = users.user();
        if (!u) return;
        // The price as asked, once.
        u->speedupbreed += free;
        // The stone stack is looked up at reply time, since it may have changed during the wait.
        if (stones > 0 && users.map)
            if (const auto s =
                    users.map->getStoreStoneMapItemById(me::constant::ItemIdConst::AccelerateBreedStone))
                users.map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *s, stones);
        // Free uses alone also trigger this call, with a change of 0.
        if (amount != 0 || free != 0) users.changeUserInfo(currency, -amount);
        // Must run before showResult, which needs the old level that this returns.
        const std::int32_t before = applyReply(reply);
        showResult(reply, count, weak.lock(), before);
    };
    auto& proxy = me::model::proxy::ZumbraProxy::getInstance();
    const auto& index = building->itemBuild()->index;
    // The paid request sends only a flag, the quick one the number itself: a count of 3 goes out
    // as "1" here and as "3" below.
    if (paid)
        proxy.newBreedZumbra(p1->index, p2->index, count == 0 ? "0" : "1", index, list, std::move(onReply));
    else
        proxy.quickBreedZumbra(p1->index, p2->index, std::to_string(count), index, list, std::move(onReply));
}

std::int32_t CmdQuickBreed::applyReply(const Value& reply) {
    auto& users = me::model::proxy::UserProxy::getInstance();
    // Read before storeBreederReply overwrites the level. A reply that is not an object changes
    // nothing and returns this same value.
    const std::int32_t before = users.user() ? users.user()->nurturingDivisionLevel : 0;
    if (!reply.isObject()) return before;
    if (users.map)
        for (const auto& [id, n] : me::view::panel::map::UIQuickBreedList::bredCounts(reply["pet"]))
            for (std::int32_t i = 0; i < n; ++i) {
                // Each egg its own record, so the warehouse grows by exactly the count.
                auto egg = me::model::proxy::BuildProxy::getInstance().getDragonById(id);
                // An unknown species ends only its own inner loop; the next species is still
                // stored.
                if (!egg) break;
                users.map->putInStore(egg);
            }
    DragonBreedCommand::storeBreederReply(reply);
    return before;
}

void CmdQuickBreed::showResult(const Value& reply, std::int32_t count,
                               const std::shared_ptr<GameMapItem>& building, std::int32_t levelBefore) {
    const std::int32_t exp = reply.isObject() ? nonNegative(reply["addexp"]) : 0;
    send(constant::DragonBreedCommandConst::DragonBreedCommand, std::make_shared<SceneBody>(),
         constant::DragonBreedCommandConst::DragonBreedCommand_updateUserInfo);
    // levelBefore is captured by value because the callback runs long after this method has
    // returned.
    me::view::panel::map::UIQuickBreedList::show(
        reply.isObject() ? reply["pet"] : Value(), count, exp, building, [levelBefore] {
            auto& panel = *me::view::panel::map::UIPetBreedMap::getInstance();
            if (panel.tipLabel) {
                panel.tipLabel->setText("");
                panel.tipLabel->setVisible(false);
            }
            const auto u = me::model::proxy::UserProxy::getInstance().user();
            // The user is read again at closing time. With 3 before and 4 now, the level panel
            // opens with 3; an unchanged level opens nothing.
            if (u && u->nurturingDivisionLevel != levelBefore)
                me::view::panel::map::UIBreedshiLeveup::getInstance()->ShowPanl(levelBefore);
        });
}

}  // namespace me::controller::command::map
