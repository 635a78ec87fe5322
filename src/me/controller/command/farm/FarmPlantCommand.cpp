/*
 * Handles the crop choice panel and plants a crop on a single farm. Planting is optimistic: the
 * farm shows the crop and the panel closes before the server is told, and a failure undoes the
 * crop and its price. The scene and the farm menu are reached through notifications whose
 * SceneBody holds the farm. The one-click planting command shares showPlanted, which talks to the
 * scene but not to the server.
 */
#include "me/controller/command/farm/FarmPlantCommand.h"

#include "App.h"
#include "me/controller/command/constant/ConstCmdBuildOpeFace.h"
#include "me/controller/command/constant/FarmPlantCommandConst.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/map/FarmBuilding.h"
#include "me/model/vo/map/FarmPlant.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/farm/FarmPlantPanelMediator.h"
#include "me/view/panel/mall/UIFarmPlantMap.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBodies.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::farm {

using C = constant::FarmPlantCommandConst;
using me::model::vo::ConfigText;
using me::model::vo::map::FarmPlant;
using me::model::vo::map::GameMapItem;
using me::view::mediator::farm::FarmPlantPanelMediator;
using me::view::scene::SceneBody;

namespace {
// Wraps one farm in the body that the scene and menu commands take, with the farm as the first
// building.
std::shared_ptr<SceneBody> bodyOf(const std::shared_ptr<GameMapItem>& farm) {
    auto body = std::make_shared<SceneBody>();
    body->buildings.push_back(farm);
    return body;
}

// Uses the current facade because it is also called from the server callback, when no command
// instance may be left.
void redrawMenu(const std::shared_ptr<GameMapItem>& farm) {
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification(constant::ConstCmdBuildOpeFace::BuildOpeMenuCommand, bodyOf(farm),
                            constant::ConstCmdBuildOpeFace::BuildOpeMenuCommand_refreshCardView);
}
}  // namespace

void FarmPlantCommand::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::FarmPlantCommand_show) {
        const auto body = me::view::scene::SceneBodies::resolve(note);
        // Checked before registration, so a show without a farm leaves no mediator behind.
        if (!body || body->buildings.empty()) {
            App::log().error(this, "crop choice without a farm");
            return;
        }
        auto* f = facade();
        if (f && !f->hasMediator(FarmPlantPanelMediator::NAME))
            f->registerMediator(std::make_shared<FarmPlantPanelMediator>(
                me::view::panel::mall::UIFarmPlantMap::getInstance()));
        sendNotification(C::FarmPlantCommand_show, body);
    } else if (type == C::FarmPlantCommand_hide) {
        sendNotification(note.withName(C::FarmPlantCommand_hide));
        if (auto* f = facade()) f->removeMediator(FarmPlantPanelMediator::NAME);
    } else if (type == C::FarmPlantCommand_close) {
        // Goes back through this command as a hide request, so that notifying the panel and
        // removing its mediator stay together in the hide branch.
        sendNotification(C::FarmPlantCommand, platform::data::Value::array(), C::FarmPlantCommand_hide);
    } else if (type == C::FarmPlantCommand_plant) {
        const auto body = me::view::scene::SceneBodies::resolve(note);
        // A missing body is turned into a nil id. The id may be a string or a number, since it is
        // converted to text for the lookup.
        const platform::data::Value id = body ? body->value(0) : platform::data::Value();
        if (!body || body->buildings.empty() || id.isNil()) return;
        plant(body->buildings[0],
              me::model::proxy::BuildProxy::getInstance().getFarmPlantById(id.toString()));
    }
}

// The crop id travels as the first value of the body, beside the farm. The menu is redrawn after
// the scene has been notified, so that it reflects the new crop. The farm's state is not tested
// here, so callers must make sure it is idle.
void FarmPlantCommand::showPlanted(const std::shared_ptr<GameMapItem>& farm, const FarmPlant& crop) {
    auto body = bodyOf(farm);
    body->values = platform::data::Value::array({crop.id});
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification(scene::ConstCmdScene::NAME, body, scene::ConstCmdScene::SceneCommand_Plant_food);
    redrawMenu(farm);
}

void FarmPlantCommand::plant(const std::shared_ptr<GameMapItem>& farm,
                             const std::shared_ptr<FarmPlant>& crop) {
    if (!farm || !crop || !farm->itemBuild()) return;
    // This is what stops a double tap: the first request has already moved the farm out of state
    // 0, so the second ends here, before the price check and the server call. It depends on
    // showPlanted running before the request is sent.
    if (farm->state != 0) {
        App::log().error(this, "planting on a farm that is not idle:", farm->itemBuild()->index);
        return;
    }
    // Kept as a number for the whole planting, so the amount tested here is the one given back on
    // failure: a crop priced at 50 returns 50.
    const std::int32_t price = ConfigText::toInt(crop->gold);
    if (!me::model::proxy::PayProxy::getInstance().checkUser(price)) return;
    showPlanted(farm, *crop);
    sendNotification(C::FarmPlantCommand, platform::data::Value::array(), C::FarmPlantCommand_hide);

    // The handler holds the farm weakly and copies the crop id and price, because farm, crop and
    // command may all be gone by the time it runs.
    const std::weak_ptr<GameMapItem> weak = farm;
    const std::string cropId = crop->id;
    me::model::proxy::BuildProxy::getInstance().farmPlant(
        farm->itemBuild()->index, cropId, {}, [weak, cropId, price](const platform::data::Value&) {
            // If the farm has meanwhile been cleared or holds another crop, its plant id differs
            // and no gold is returned for it.
            auto f = weak.lock();
            // Only the crop this call planted is taken back, with its price.
            if (!f || !f->itemBuild() || f->itemBuild()->plantId != cropId ||
                (f->state != 4 && f->state != 6))
                return;
            App::log().info("FarmPlantCommand", "planting refused:", f->itemBuild()->index);
            f->clearFarmPlanting();
            if (auto* farmView = dynamic_cast<me::model::vo::map::FarmBuilding*>(f.get()))
                farmView->resetPlantIcon();
            // A positive amount gives the gold back. The menu is redrawn last, from a farm that is
            // already cleared.
            if (const auto& s = me::view::scene::SceneBase::getInstance()) s->changeUserInfo("g", price);
            redrawMenu(f);
        });
}

}  // namespace me::controller::command::farm
