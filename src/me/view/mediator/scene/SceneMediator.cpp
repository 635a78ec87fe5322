/*
 * Stands between the map scene and the rest of the game: notifications become calls on the scene,
 * its map or one building, and events reported by the scene become typed notifications. Most
 * incoming notifications carry a SceneBody, whose first building and first pet are the usual
 * targets; showing the scene and filling its buildings use a SceneMapBody instead. Branches check
 * for what they need and do nothing when it is absent. The interest list comes from a shared
 * table, so a type added there also needs a branch in handleNotification, or it is merely logged.
 */
#include "me/view/mediator/scene/SceneMediator.h"

#include <utility>

#include "App.h"
#include "ZumbraClientMobile.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/HatchBuilding.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/MateBuilding.h"
#include "me/model/vo/map/SceneMapBody.h"
#include "me/view/scene/EventScene.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "osvan/core/structure/UIBackgroundStruct.h"

namespace me::view::mediator::scene {

using C = me::controller::command::scene::ConstCmdScene;
using me::view::scene::EventScene;
using me::view::scene::SceneBase;
using me::view::scene::SceneBody;
using me::view::scene::map::OperatingStateConst;
using platform::data::Value;

SceneMediator::SceneMediator(std::shared_ptr<SceneBase> scene)
    : MediatorBase(NAME, scene), scene_(std::move(scene)) {
    std::weak_ptr<bool> alive = alive_;
    // The callback is stored on the scene and captures this, so it locks the weak pointer first:
    // once the mediator's alive_ is released the lock fails and the mediator is not touched.
    scene_->sceneCallback = [this, alive](const std::string& name, const SceneBody& body) {
        if (alive.lock()) sceneCallback(name, body);
    };
    // The main class turns wheel notches into the scene's zoom steps.
    std::weak_ptr<SceneBase> weak = scene_;
    // The hook belongs to the main class, not to this object, so each new mediator replaces it
    // with one for its own scene. The weak pointer makes zoom steps do nothing once that scene is
    // gone.
    ZumbraClientMobile::zoomStep = [weak](int num) {
        if (auto s = weak.lock()) s->setChangeScale(num);
    };
}

SceneMediator::~SceneMediator() {
    *alive_ = false;
}

std::vector<std::string> SceneMediator::listNotificationInterests() const {
    return {C::relayed.begin(), C::relayed.end()};
}

void SceneMediator::sceneCallback(const std::string& name, const SceneBody& body) {
    App::log().debug(NAME, name);
    // Left is the scene's event name, right the type sent under C::NAME. The table is static, so
    // it is built once, and the first matching row wins.
    static const std::pair<const char*, const char*> kTypes[] = {
        {EventScene::build_click, C::SceneCommand_build_click_out},
        {EventScene::no_build_click, C::SceneCommand_no_build_click_out},
        {EventScene::collect_finish, C::SceneCommand_collect_build_out},
        {EventScene::sneakInto_StealFood, C::SceneCommand_steal_build_out},
        {EventScene::farm_quickPlant, C::SceneCommand_farm_quickPlant},
        {EventScene::refreshBuildOpe, C::SceneCommand_refreshBuildOpe},
        {EventScene::click_open_shandow, C::SceneCommand_open_buy_shandow},
        {EventScene::buy_build, C::SceneCommand_buy_build_out},
        {EventScene::move_build, C::SceneCommand_build_move_out},
        {EventScene::build_drag_start, C::SceneCommand_buildDrag_start},
        {EventScene::build_drag_end, C::SceneCommand_buildDrag_end},
        {EventScene::sell_itembuild, C::SceneCommand_sellBuild_out},
        {EventScene::remove_obstacle, C::SceneCommand_remove_obstacle},
        {EventScene::change_userinfo, C::SceneCommand_change_userinfo},
        {EventScene::put_dragon_start, C::SceneCommand_putDragon_start},
        {EventScene::put_dragon_end, C::SceneCommand_putDragon_end},
        {EventScene::put_dragon_to_habit, C::SceneCommand_move_dragon_between_habit_out},
        {EventScene::put_egg_to_habit, C::SceneCommand_move_dragon_to_habit_out},
        {EventScene::put_storeAdultDragon_to_habit, C::SceneCommand_move_dragon_fromStore_to_habit_out},
        {EventScene::autoOpenNextIsLand, C::SceneCommand_autoOpenIsLand},
        {EventScene::liansuo_build_send, C::SceneCommand_build_liansuo_send},
        {EventScene::jiesuo_build_send, C::SceneCommand_build_jiesuo_send},
    };
    // This event opens the building menu through a different notification without a body, so it
    // cannot be a row of the table.
    if (name == EventScene::build_liansuo_end) {
        sendNotification("BuildOpeMenuCommand_show");
        return;
    }
    for (const auto& [callback, type] : kTypes)
        if (name == callback) {
            // The body is copied into a shared one because the scene's reference is only good for
            // the length of the callback.
            sendNotification(C::NAME, std::make_shared<SceneBody>(body), type);
            return;
        }
}

namespace {
// A relayed type whose scene work belongs to a feature not built yet: logged.
void notYet(const std::string& name) {
    App::log().debug(SceneMediator::NAME, "not built yet:", name);
}
}  // namespace

void SceneMediator::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    SceneBase& s = *scene_;
    // Null when the notification carries some other kind of body. The building and the pet are
    // then null as well, which is why the branches below test them before use.
    const auto body = note.bodyAs<SceneBody>();
    auto* building = body ? body->building(0) : nullptr;
    const auto pet = body && !body->pets.empty() ? body->pets[0] : nullptr;

    if (name == C::SceneCommand_show) {
        const auto b = note.bodyAs<me::model::vo::map::SceneMapBody>();
        if (!b) return;
        std::weak_ptr<SceneBase> weak = scene_;
        const Value rows = b->mapRows;
        const auto map = b->map;
        // The rows and the map are captured by value, so the fill does not depend on the
        // notification still existing when the callback runs.
        s.showCallback = [weak, rows, map] {
            if (auto p = weak.lock()) p->fillPanel(rows, map);
        };
        s.show(osvan::core::structure::UIBackgroundStruct::instance().get(), false);
    } else if (name == C::SceneCommand_fill_builds) {
        if (const auto b = note.bodyAs<me::model::vo::map::SceneMapBody>())
            s.fillBuilds(b->map, b->reloadIsland, b->markGrid, b->ownIsland);
    } else if (name == C::SceneCommand_clear_map) {
        // Only an explicit false keeps the grid and the ground.
        const Value& v = note.getBody();
        const Value first = v.isArray() && v.size() > 0 ? v[0] : Value();
        // A body of [false] calls clearMap(false). An empty array, a bare false outside an array,
        // or no body at all calls clearMap(true).
        s.clearMap(!(first.isBool() && !first.asBool()));
    } else if (name == C::SceneCommand_visit) {
        s.initMapVisit();
    } else if (name == C::SceneCommand_putItemToMap) {
        // A plain body [building id, type] (a script or a debug tool) names the catalog's record.
        if (!body) {
            const Value& v = note.getBody();
            const Value id = v.isArray() && v.size() > 1 ? v[0] : Value();
            const Value type = v.isArray() && v.size() > 1 ? v[1] : Value();
            // ["12", 3] looks up building "12" and places it with type 3. Both kinds must match,
            // so [12, 3] or an array of one element places nothing.
            if (id.isString() && type.isNumber())
                s.putBuildToMap(me::model::proxy::BuildProxy::getInstance().getItemBuildById(id.asString()),
                                me::model::vo::ConfigText::toInt(type));
            return;
        }
        // A pet takes precedence over building records: it means an egg for the hatchery, and
        // records in the same body are then ignored.
        if (pet) {
            if (s.hatchBuilding) {
                s.hatchBuilding->addEgg(pet);
                // The open building menu is refreshed only if the hatchery is the selected
                // building; with another selection the egg is added quietly. The body needs a
                // shared pointer, which sharedOf supplies for the plain one.
                if (s.curMap && s.curMap->selectedBuilding() == s.hatchBuilding) {
                    SceneBody refresh;
                    refresh.buildings.push_back(s.sharedOf(s.hatchBuilding));
                    s.report(EventScene::refreshBuildOpe, std::move(refresh));
                }
            }
            // Tried for a pet of star 0 even when the scene has no hatchery.
            if (pet->currStar == 0) me::model::proxy::UserProxy::getInstance().tryNewManual(pet->id, "0");
        } else if (!body->records.empty()) {
            const Value type = body->value(0);
            // A missing or non-numeric type falls back to 0.
            const int t = type.isNumber() ? me::model::vo::ConfigText::toInt(type) : 0;
            s.putBuildToMap(body->records[0], t);
        }
    } else if (name == C::SceneCommand_move_build) {
        if (building) building->moveBuilding();
    } else if (name == C::SceneCommand_grab_stone) {
        if (building) building->demolish();
    } else if (name == C::SceneCommand_speed_up) {
        if (building) building->accelerate();
    } else if (name == C::SceneCommand_lv_up_build) {
        if (building && body && !body->records.empty()) {
            const auto& map = me::model::proxy::UserProxy::getInstance().map;
            // The player's map is updated first because the old record is read from the building,
            // before lvUp is given the new one.
            if (map) map->updateItemBuild(building->itemBuild(), body->records[0]);
            building->lvUp(body->records[0]);
        }
    } else if (name == C::SceneCommand_check_petBookBuilding_display) {
        if (building) building->ChangeBuildDisplay();
    } else if (name == C::SceneCommand_speed_up_egg) {
        // The cast gives null both for a missing hatchery and for a building of another class, so
        // one test covers the two cases.
        if (auto* hatchery = dynamic_cast<me::model::vo::map::HatchBuilding*>(s.hatchBuilding);
            hatchery && pet)
            hatchery->accelerateEgg(pet);
    } else if (name == C::SceneCommand_sell_dragon) {
        if (building && pet) building->sellDragon(pet);
    } else if (name == C::SceneCommand_remove_dragon) {
        // Without a building: an egg that a refused use of the warehouse takes off the hatchery.
        if (building && pet)
            building->removeDragon(pet);
        else if (pet && s.hatchBuilding)
            s.hatchBuilding->removeEgg(pet);
    } else if (name == C::SceneCommand_collect_habit_gold) {
        if (building) building->chargeMoney();
    } else if (name == C::SceneCommand_put_dragon) {
        if (pet) s.addDagon(pet);
    } else if (name == C::SceneCommand_put_adultDragon) {
        if (pet) s.putAdultDragonFromStore(pet);
    } else if (name == C::SceneCommand_fight_shandow_out) {
        // A parcel in the body wins; otherwise the one remembered in BuildProxy is used. With
        // neither, or without a current map, nothing is opened.
        const auto parcel = body && !body->parcels.empty()
                                ? body->parcels[0]
                                : me::model::proxy::BuildProxy::getInstance().curExpansionShadow;
        if (s.curMap && parcel) s.curMap->exeBuyShadow(parcel);
    } else if (name == C::SceneCommand_buy_island_back) {
        const Value count = body ? body->value(0) : Value();
        if (body && !body->parcels.empty() && count.isNumber())
            s.openNewIsland(body->parcels[0], me::model::vo::ConfigText::toInt(count));
    } else if (name == C::SceneCommand_Plant_food) {
        // [farm] with the crop's id.
        const Value crop = body ? body->value(0) : Value();
        // The id is turned into text for the lookup, so it need not arrive as a string; only an
        // absent one is refused.
        if (building && !crop.isNil())
            building->farmCrop(me::model::proxy::BuildProxy::getInstance().getFarmPlantById(crop.toString()));
    } else if (name == C::SceneCommand_autoCollectAllHabitGold) {
        if (s.curMap) s.curMap->collectAllHabitGold();
    } else if (name == C::SceneCommand_autoCollectAllFarmFood) {
        if (s.curMap) s.curMap->collectAllFarmFood();
    } else if (name == C::SceneCommand_breed_dragon || name == C::SceneCommand_breed_time) {
        // [breeding building, pets…] with the server's breeding time in seconds.
        auto* mate = dynamic_cast<me::model::vo::map::MateBuilding*>(building);
        const Value seconds = body ? body->value(0) : Value();
        // Both types set the time, but only breed_dragon also places the parents: 3600 with two
        // pets calls updateBreedTime(3600) and then addMateDragon, while breed_time stops after
        // the first call. A non-null mate came out of the body, so the body can be read here
        // without another check.
        if (mate && seconds.isNumber()) {
            mate->updateBreedTime(me::model::vo::ConfigText::toInt(seconds));
            if (name == C::SceneCommand_breed_dragon && body->pets.size() >= 2)
                mate->addMateDragon(body->pets[0], body->pets[1]);
        }
    } else if (name == C::SceneCommand_check_dragon_display) {
        // The scene takes the building by reference, so the null test must come before the call.
        if (building && pet) s.checkDragonState(*building, pet);
    } else if (name == C::SceneCommand_habitPetViewNumChanged) {
        s.onSetHabitPetViewNumChanged();
    } else if (name == C::SceneCommand_openEffect) {
        s.openEffect();
    } else if (name == C::SceneCommand_closeEffect) {
        s.closeScreenEFfect();
    } else {
        // Reached by relayed types that have no branch above; the scene is left unchanged.
        notYet(name);
    }
}

}  // namespace me::view::mediator::scene
