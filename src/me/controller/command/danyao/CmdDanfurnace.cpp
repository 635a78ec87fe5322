/*
 * Runs the elixir furnace by the notification's type: some types are passed on to the mediator
 * under their own name, others call DanMedicineProxy or open another panel. A refine or repair
 * request changes nothing locally until its reply arrives; then applyRefine or applyRepair updates
 * the player's records, and only after that is the panel notified. Both helpers are static and
 * work on the shared UserProxy, so a player record must exist when they run.
 */
#include "me/controller/command/danyao/CmdDanfurnace.h"

#include <memory>

#include "me/controller/command/constant/ConstCmdDanfurnace.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/DanyaoFangInfo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/mediator/danyao/MdiDanfurnace.h"
#include "me/view/panel/danyao/UIDanfurnace.h"
#include "me/view/panel/userface/UIItemGetAway.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::danyao {

using C = constant::ConstCmdDanfurnace;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::view::mediator::danyao::MdiDanfurnace;
using platform::data::Value;

namespace {
constexpr std::int32_t kTopAlchemist = 9;
}  // namespace

Value CmdDanfurnace::applyRefine(const Value& reply, const me::model::vo::DanyaoFangInfo& formula,
                                 std::int32_t count, const std::string& priceKey, std::int32_t price) {
    // Work on a clone so that the fields added below don't alter the caller's reply; a reply that
    // is no object becomes an empty one that can still take them.
    Value out = reply.isObject() ? reply.clone() : Value::object();
    std::int32_t successes = 0;
    if (out["success"].isArray())
        for (const Value& s : out["success"].asArray())
            if (s.toInt() == 1) ++successes;
    auto& users = UserProxy::getInstance();
    auto& map = users.map;
    auto& stones = me::model::proxy::StoneProxy::getInstance();
    if (successes > 0 && map)
        if (auto elixir = stones.getStoneById(formula.id)) {
            elixir->count = successes;
            map->putInStore(elixir);
        }
    out.set("daninfo", formula.id);
    out.set("lianzhiNum", count);
    const Value materials = ConfigText::object(formula.material, "danyaoformula material");
    if (map)
        for (const std::string& id : materials.asObject().keys())
            if (auto m = stones.getStoneById(id))
                map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *m,
                                     ConfigText::toInt(materials[id]) * count);
    auto& u = *users.user();
    u.durabilitynow -= ConfigText::toInt(formula.costdurability) * count;
    // The price is taken once as given, not multiplied by count. An empty key means there is
    // nothing to pay.
    if (!priceKey.empty()) users.changeUserInfo(priceKey, -price);
    // Save the old level before the next line overwrites it, so that the result carries both
    // starleve and the new level.
    out.set("starleve", u.liandanshiLevel);
    u.liandanshiLevel = ConfigText::toInt(out["level"]);
    u.liandanshiexp = ConfigText::toInt(out["exp"]);
    // Only a level above the top is cut back and loses its experience: level 10 with 40 becomes 9
    // with 0, while level 9 keeps its 40. The returned value still holds the reply's own level.
    if (u.liandanshiLevel > kTopAlchemist) {
        u.liandanshiLevel = kTopAlchemist;
        u.liandanshiexp = 0;
    }
    return out;
}

void CmdDanfurnace::applyRepair(const Value& reply, const std::string& priceKey, std::int32_t price) {
    auto& users = UserProxy::getInstance();
    auto& u = *users.user();
    // The reply gives the new durability itself, so it replaces the old value and is not added to
    // it.
    u.durabilitynow = ConfigText::toInt(reply.isObject() ? reply["durabilitynow"] : Value());
    ++u.danluRepairCount;
    if (!priceKey.empty()) users.changeUserInfo(priceKey, -price);
}

void CmdDanfurnace::execute(const platform::mvc::Notification& note) {
    auto* f = facade();
    if (!f) return;
    const std::string& type = note.getType();
    const Value& b = note.getBody();
    if (type == C::ConstDanfurnace_show) {
        if (!f->hasMediator(MdiDanfurnace::NAME))
            f->registerMediator(
                std::make_shared<MdiDanfurnace>(me::view::panel::danyao::UIDanfurnace::getInstance()));
        sendNotification(note.withName(C::ConstDanfurnace_show));
    } else if (type == C::ConstDanfurnace_hide) {
        // The mediator must hear hide before it is removed.
        sendNotification(note.withName(C::ConstDanfurnace_hide));
        f->removeMediator(MdiDanfurnace::NAME);
    } else if (type == C::ConstDanfurnace_ChooseId) {
        f->sendNotification("ConstDanyaoChoose", b, "ConstDanyaoChoose_show");
    } else if (type == C::ConstDanfurnace_ChooseEnd) {
        sendNotification(note.withName(C::ConstDanfurnace_ChooseEnd));
    } else if (type == C::ConstDanfurnace_Lianzhi) {
        // The body holds the value passed on as the first refining argument, the formula id, the
        // price key, the price and the count.
        if (!b.isArray() || b.size() < 5) return;
        const auto& formulas = me::model::proxy::DanMedicineProxy::getInstance().danyaoFormula();
        const auto it = formulas.find(b[1].toString());
        if (it == formulas.end()) return;
        const auto formula = it->second;
        const std::string key = b[2].toString();
        const std::int32_t price = ConfigText::toInt(b[3]);
        // Only batches of 10 and single refines exist here; a count of 5, for example, becomes 1.
        const std::int32_t count = ConfigText::toInt(b[4]) == 10 ? 10 : 1;
        me::model::proxy::DanMedicineProxy::getInstance().refiningDanmedicine(
            b[0].toString(), formula->id, count, [formula, key, price, count](const Value& reply) {
                // The handler holds copies of the formula handle, key, price and count, because
                // this call's locals may be gone when the reply comes. Its result returns through
                // this command as LianzhiEnd, which the branch below passes on to the mediator.
                const Value done = applyRefine(reply, *formula, count, key, price);
                if (auto* facade = platform::mvc::Facade::current())
                    facade->sendNotification(C::ConstDanfurnace, done, C::ConstDanfurnace_LianzhiEnd);
            });
    } else if (type == C::ConstDanfurnace_LianzhiEnd) {
        sendNotification(note.withName(C::ConstDanfurnace_LianzhiEnd));
    } else if (type == C::ConstDanfurnace_Xiufu) {
        if (!b.isArray() || b.size() < 2) return;
        // The repair applies to the furnace the panel reports, not to one named in the body;
        // without one, nothing is sent.
        const auto build = me::view::panel::danyao::UIDanfurnace::furnace();
        if (!build) return;
        const std::string key = b[0].toString();
        const std::int32_t amount = ConfigText::toInt(b[1]);
        me::model::proxy::DanMedicineProxy::getInstance().durabilityRepair(
            build->index, [key, amount](const Value& reply) {
                applyRepair(reply, key, amount);
                // Here the type is used as the name, so this goes straight to the listeners and
                // doesn't start another repair through this command.
                if (auto* facade = platform::mvc::Facade::current())
                    facade->sendNotification(C::ConstDanfurnace_Xiufu, reply);
            });
    } else if (type == C::ConstDanfurnace_ListClick) {
        if (!b.isArray() || b.size() < 1) return;
        auto getAway = std::make_shared<me::view::panel::xiulian::CultivateBody>();
        getAway->itemId = b[0].toString();
        // Refining the item keeps the furnace open with its formula chosen.
        getAway->closeCallback = [] {
            using me::view::panel::userface::UIItemGetAway;
            // Any other way out of the popup hides the furnace as well.
            if (UIItemGetAway::getInstance()->lastSource() == UIItemGetAway::kRefine) return;
            if (auto* facade = platform::mvc::Facade::current())
                facade->sendNotification(C::ConstDanfurnace, Value(), C::ConstDanfurnace_hide);
        };
        f->sendNotification("CmdItemGetAway", getAway, "ConstCmdItemGetAway_show");
    }
}

}  // namespace me::controller::command::danyao
