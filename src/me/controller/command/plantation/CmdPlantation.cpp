/*
 * Checks garden requests, passes them to DanMedicineProxy and brings the client's data in line
 * with the reply. execute unpacks the arguments by position and hands the proxy two callbacks; an
 * accepted reply goes to applyReply, anything else sends the failure notification with the plot.
 * applyReply changes the data first and notifies afterwards, so listeners find the new state.
 */
#include "me/controller/command/plantation/CmdPlantation.h"

#include <cmath>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPlantation.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/PlantationBuilding.h"
#include "me/view/mediator/plantation/MdiPlantation.h"
#include "me/view/panel/plantation/UIPlantYuanGet.h"
#include "me/view/panel/plantation/UIPlantation.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBodies.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::plantation {

using C = constant::ConstCmdPlantation;
using me::model::proxy::DanMedicineProxy;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::view::scene::SceneBase;
using me::view::scene::SceneBody;
using platform::data::Value;

namespace {
// The type serves as the notification's name here. A null building leaves the building list empty,
// and the plot id is the single entry of the values.
void sendPlot(const char* type, std::int32_t plotId,
              std::shared_ptr<me::model::vo::map::GameMapItem> building) {
    auto body = std::make_shared<SceneBody>();
    if (building) body->buildings.push_back(std::move(building));
    body->values = Value::array({plotId});
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(type, std::move(body));
}

// Strict on purpose of type: a "result" of 1 or "true" does not count as success, only a real
// boolean true does.
bool succeeded(const Value& reply) {
    return reply.isObject() && reply["result"].isBool() && reply["result"].asBool();
}
}  // namespace

// Overwrites the whole record, not single fields, and stops at the first match. With plots 1, 2
// and 3 and a record of id 2, the second entry is replaced and the third is not looked at.
bool CmdPlantation::replacePlot(Value& plots, const Value& plotData) {
    if (!plots.isArray() || !plotData.isObject()) return false;
    const std::int32_t id = ConfigText::toInt(plotData["id"]);
    for (auto& p : plots.asArray())
        if (ConfigText::toInt(p["id"]) == id) {
            p = plotData;
            return true;
        }
    return false;
}

// Expects a loaded user, since the player is dereferenced without a test. The garden may be
// missing: then the plot update is skipped, while the purse, the warehouse and the planter's
// values still change.
void CmdPlantation::applyReply(Call call, const std::string& buildIndex, std::int32_t plotId,
                               std::int32_t amount, const Value& reply) {
    auto& scene = *SceneBase::getInstance();
    auto* found = scene.getGameMapItemByItemIndex(buildIndex);
    auto* garden = dynamic_cast<me::model::vo::map::PlantationBuilding*>(found);
    if (garden && !replacePlot(garden->plantyuanArrByBuild, reply["plantdata"]))
        App::log().error("CmdPlantation", "no plot of the reply's plot data in garden", buildIndex);
    auto& users = UserProxy::getInstance();
    auto& player = *users.user();
    // The amount is the one sent with the request, not one read from the reply: a price of 500
    // changes gold by -500.
    if (call == Call::Plant) users.changeUserInfo("g", -amount);
    if (call == Call::SpeedUp) users.changeUserInfo("c", -amount);
    std::shared_ptr<me::model::vo::map::MapItem> gained;
    std::int32_t exp = 0;
    // Taken before the harvest overwrites the level, because the popup needs the old one to
    // compare with.
    const std::int32_t levelBefore = player.plantingDivisionLevel;
    if (call == Call::Harvest) {
        const Value info = reply["getinfo"];
        if (info.isObject()) {
            const std::string id = info["item"].toString();
            const std::int32_t count = ConfigText::toInt(info["cunts"]);
            // Gold, food and the other resources are no stones: they go to their counters.
            gained = me::model::vo::map::MapItem::resource(id, count);
            // A null result means the id is no resource, and the stone table is asked next. If
            // that lacks it too, gained stays null: nothing is stored, but experience and the
            // popup still follow.
            if (!gained) {
                if (auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(id)) {
                    stone->count = count;
                    gained = std::move(stone);
                } else {
                    App::log().error("CmdPlantation", "harvest of an item the table lacks:", id);
                }
            }
            if (gained && gained->count > 0) users.putMapItemInStore(gained);
        }
        // Level and experience are replaced only when the reply carries them, so an absent field
        // keeps the present value.
        if (reply.has("plantingDivisionLevel"))
            player.plantingDivisionLevel = ConfigText::toInt(reply["plantingDivisionLevel"]);
        if (reply.has("plantingDivisionExp")) {
            const double e = reply["plantingDivisionExp"].toNumber();
            // NaN or infinity would spoil the stored experience, so such a value is ignored.
            if (std::isfinite(e)) player.plantingDivisionExp = e;
        }
        exp = ConfigText::toInt(reply["addexp"]);
        users.setUser();
    }
    // Sent once the data is updated, since the panel refills from it. A garden that was not found
    // goes out as null, with the plot id still in the body.
    sendPlot(C::CmdPlantation_plantEnd, plotId, found ? scene.sharedOf(found) : nullptr);
    if (call == Call::Harvest)
        me::view::panel::plantation::UIPlantYuanGet::getInstance()->GetShow(
            levelBefore, "", gained, exp, gained ? gained->count : 1, {}, ConfigText::toInt(reply["count"]));
}

void CmdPlantation::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (type == C::CmdPlantation_show) {
        const auto body = me::view::scene::SceneBodies::resolve(note);
        // The panel cannot be shown without its garden, so an empty list or a null first entry
        // ends the request before a mediator is registered.
        if (!body || body->buildings.empty() || !body->buildings[0]) {
            App::log().error(this, "herb garden without a building");
            return;
        }
        if (f && !f->hasMediator(me::view::mediator::plantation::MdiPlantation::NAME))
            f->registerMediator(std::make_shared<me::view::mediator::plantation::MdiPlantation>(
                me::view::panel::plantation::UIPlantation::getInstance()));
        sendNotification(C::CmdPlantation_show, body);
        return;
    }
    if (type == C::CmdPlantation_hide) {
        // The mediator has to hear the hide before it is removed.
        sendNotification(note.withName(C::CmdPlantation_hide));
        if (f) f->removeMediator(me::view::mediator::plantation::MdiPlantation::NAME);
        return;
    }
    // The panel's arguments, or a plain array of them (scripts).
    const auto sceneBody = note.bodyAs<SceneBody>();
    auto body = std::make_shared<SceneBody>();
    body->values = sceneBody ? sceneBody->values : note.getBody();
    if (!body->values.isArray()) return;
    const std::string index = body->value(0).toString();
    // Harvest is merely the fallback of this choice; the test below turns away types that are none
    // of the three, so an unknown type does not reach the proxy as a harvest.
    const Call call = type == C::CmdPlantation_plant        ? Call::Plant
                      : type == C::CmdPlantation_plantJiasu ? Call::SpeedUp
                                                            : Call::Harvest;
    if (type != C::CmdPlantation_plant && type != C::CmdPlantation_plantJiasu &&
        type != C::CmdPlantation_plantshouhuo)
        return;
    // The positions depend on the call: planting sends index, a value for the proxy, plot and
    // price; speeding up sends index, plot and cost; harvesting sends index and plot. So ["a", 3,
    // 2, 500] plants on plot 2 for 500, while ["a", 2, 5] speeds up plot 2 for 5.
    const std::int32_t plot = ConfigText::toInt(body->value(call == Call::Plant ? 2 : 1));
    const std::int32_t amount = call == Call::Plant     ? ConfigText::toInt(body->value(3))
                                : call == Call::SpeedUp ? ConfigText::toInt(body->value(2))
                                                        : 0;
    // Captures copies and no this pointer, which lets the reply arrive after the command is gone;
    // applyReply is static for the same reason.
    auto done = [call, index, plot, amount](const Value& reply) {
        if (!succeeded(reply)) {
            App::log().info("CmdPlantation", "the garden call was not accepted; plot", plot);
            sendPlot(C::CmdPlantation_plantFailed, plot, nullptr);
            return;
        }
        applyReply(call, index, plot, amount, reply);
    };
    auto failed = [plot](const Value&) { sendPlot(C::CmdPlantation_plantFailed, plot, nullptr); };
    auto& proxy = DanMedicineProxy::getInstance();
    if (call == Call::Plant)
        proxy.plantZuowuPoint(index, ConfigText::toInt(body->value(1)), plot, amount, done, failed);
    else if (call == Call::SpeedUp)
        proxy.plantZuowuJiasu(index, plot, amount, done, failed);
    else
        proxy.plantZuowuShouhuo(index, plot, done, failed);
}

}  // namespace me::controller::command::plantation
