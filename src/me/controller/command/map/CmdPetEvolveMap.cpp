/*
 * Runs the evolution panel and the fusion of two pets, where the assistant is used up and the
 * other pet rises one stage. Showing the panel sends a candidates request back through this
 * command, and the answer lists the pet first and its possible partners after it. An evolve
 * request checks the pair, calls the server, and on acceptance takes the cost, removes the
 * assistant and raises the stage, in that order, before panels, lists and scores are told. A
 * failure travels as a notification of its own back through the command.
 */
#include "me/controller/command/map/CmdPetEvolveMap.h"

#include <string>

#include "App.h"
#include "me/controller/command/constant/ConstCmdBuildOpeFace.h"
#include "me/controller/command/constant/ConstCmdPetEvolve.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/PetBookBuild.h"
#include "me/view/mediator/map/MdiPetEvolveMap.h"
#include "me/view/panel/map/PetFeedBody.h"
#include "me/view/panel/map/PetFeedRules.h"
#include "me/view/panel/map/UIPetEvolveMap.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::ConstCmdPetEvolve;
using Scene = me::controller::command::scene::ConstCmdScene;
using me::model::proxy::UserProxy;
using me::model::vo::PetVo;
using me::view::panel::map::PetFeedBody;
using me::view::scene::SceneBase;
using me::view::scene::SceneBody;
using platform::data::Value;

namespace {
void notify(const std::string& name, std::shared_ptr<SceneBody> body, const std::string& type = {}) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}

void notifyPlain(const std::string& name, const std::string& type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, Value(), type);
}

// Gives null when there is no scene or the pet's habitat is not on it; callers must allow for
// that. The shared pointer keeps the building alive through a server call.
std::shared_ptr<SceneBase::Building> buildingOf(const PetVo& pet) {
    const auto& scene = SceneBase::getInstance();
    auto* b = scene ? scene->getGameMapItemByItemIndex(pet.habitatId) : nullptr;
    return b ? scene->sharedOf(b) : nullptr;
}

std::string idlePets(const std::shared_ptr<SceneBase::Building>& b) {
    return me::view::panel::map::PetFeedRules::idlePets(b.get());
}

std::string gathered(const std::shared_ptr<SceneBase::Building>& b) {
    return me::view::panel::map::PetFeedRules::gathered(b.get());
}
}  // namespace

// The order of the island's pet list is kept, and without a map the result is empty. Whether two
// pets fit together is left to canEvolveWith, asked of the other pet here.
std::vector<CmdPetEvolveMap::Pet> CmdPetEvolveMap::candidatesOf(const PetVo& pet) {
    std::vector<Pet> out;
    const auto& map = UserProxy::getInstance().map;
    if (!map) return out;
    for (const auto& other : map->petArr())
        if (other && other->canEvolveWith(pet)) out.push_back(other);
    return out;
}

void CmdPetEvolveMap::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const auto body = note.bodyAs<PetFeedBody>();
    // Hide and failure are handled ahead of the body check because they arrive without a pet:
    // close sends an empty body, and a failure sends a plain value. Below that check they would be
    // dropped.
    if (type == C::ConstCmdPetEvolve_hide) {
        sendNotification(C::ConstCmdPetEvolve_hide);
        if (auto* f = facade()) f->removeMediator(me::view::mediator::map::MdiPetEvolveMap::NAME);
        return;
    }
    if (type == C::ConstCmdPetEvolve_evolve_failed) {
        sendNotification(C::ConstCmdPetEvolve_evolve_failed);
        return;
    }
    if (!body || !body->pet) return;
    if (type == C::ConstCmdPetEvolve_show) {
        auto* f = facade();
        if (f && !f->hasMediator(me::view::mediator::map::MdiPetEvolveMap::NAME))
            f->registerMediator(std::make_shared<me::view::mediator::map::MdiPetEvolveMap>(
                me::view::panel::map::UIPetEvolveMap::getInstance()));
        // Goes through this command again, with the mediator already registered, so the candidates
        // are requested before the panel is told to show.
        sendNotification(C::NAME, std::make_shared<PetFeedBody>(*body),
                         C::ConstCmdPetEvolve_DragonFeedEntries_Back);
        auto shown = std::make_shared<SceneBody>();
        shown->pets.push_back(body->pet);
        sendNotification(C::ConstCmdPetEvolve_show, shown);
    } else if (type == C::ConstCmdPetEvolve_DragonFeedEntries_Back ||
               type == C::ConstCmdPetEvolve_FeedEvolvedCompleted_Back) {
        // pets[0] is the pet itself and the candidates follow, so two possible partners give a
        // list of three. Both requests share this answer and differ just in the name it is sent
        // under.
        auto out = std::make_shared<SceneBody>();
        out->pets.push_back(body->pet);
        for (const auto& c : candidatesOf(*body->pet))
            out->pets.push_back(c);
        sendNotification(type, out);
    } else if (type == C::ConstCmdPetEvolve_evolve) {
        evolve(*body);
    } else if (type == C::ConstCmdPetEvolve_close) {
        sendNotification(C::NAME, std::make_shared<PetFeedBody>(), C::ConstCmdPetEvolve_hide);
        // The habitat's menu card is redrawn when the habitat is on the scene; otherwise the close
        // is already complete.
        if (auto building = buildingOf(*body->pet)) {
            auto refresh = std::make_shared<SceneBody>();
            refresh->buildings.push_back(building);
            notify(constant::ConstCmdBuildOpeFace::BuildOpeMenuCommand, refresh,
                   constant::ConstCmdBuildOpeFace::BuildOpeMenuCommand_refreshCardView);
        }
    }
}

void CmdPetEvolveMap::evolve(const PetFeedBody& body) {
    const auto pet = body.pet;
    const auto assistant = body.assistant;
    // Checked again at the moment of the request, since the chosen assistant may be missing or no
    // longer fit. The failure notice gives the panel its button back.
    if (!assistant || !pet->canEvolveWith(*assistant)) {
        notifyPlain(C::NAME, C::ConstCmdPetEvolve_evolve_failed);
        return;
    }
    // The cost is an object with an optional "gold" and an optional "item" map of id to count.
    // {"gold": 500, "item": {"7": 2}} takes 500 gold and 2 of item 7. Anything but an object
    // counts as no cost.
    const Value cost = body.value(0).isObject() ? body.value(0) : Value::object();
    // Both habitats are looked up before the call and kept by the reply handler, which needs the
    // assistant's one when that pet is being removed. Either may be null, and the two may be the
    // same building.
    const auto home = buildingOf(*pet);
    const auto other = buildingOf(*assistant);
    me::model::proxy::ZumbraProxy::getInstance().evolvePet(
        pet->index, assistant->index, idlePets(home), gathered(home), idlePets(other), gathered(other),
        [pet, assistant, cost, home, other](const Value&) {
            auto& users = UserProxy::getInstance();
            if (cost.has("gold")) users.changeUserInfo("g", -cost["gold"].toNumber());
            const auto& map = users.map;
            if (cost.has("item") && cost["item"].isObject() && map)
                for (const auto& id : cost["item"].asObject().keys()) {
                    const auto held = map->getStoreStoneMapItemById(id);
                    // An item the warehouse lacks is skipped.
                    if (held)
                        map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *held,
                                             static_cast<std::int32_t>(cost["item"][id].toInt()));
                }
            // The scene is told first, while the map still lists the assistant; the record leaves
            // the map right after. A missing habitat is left out of the body.
            auto leaving = std::make_shared<SceneBody>();
            if (other) leaving->buildings.push_back(other);
            leaving->pets.push_back(assistant);
            notify(Scene::NAME, leaving, Scene::SceneCommand_remove_dragon);
            if (map) map->removeDragon(*assistant);
            // From here on the pet has its new stage, a 1 becoming a 2. The coin figure, the
            // manual entry and the redraw below read it, so they have to come later.
            pet->setNowCls(pet->nowCls() + 1);
            const auto& scene = SceneBase::getInstance();
            if (scene) {
                scene->dragonCurCoin(*pet);
                // The cast gives null both when there is no pet book building and when it is of
                // another type, so one test covers the two.
                if (auto* book = dynamic_cast<me::model::vo::map::PetBookBuild*>(scene->petBookBuilding)) {
                    book->state = 13;
                    book->resetPetCashIcon();
                }
            }
            // Registers the species with the stage just reached, which is why it can't come before
            // the stage is raised.
            users.tryNewManual(pet->id, std::to_string(pet->nowCls()));
            me::model::proxy::ActivityProxy::getInstance().initSevenDatsHasOkID6("all");
            // Carries the pet alone; this command answers it with a new candidate list. The
            // assistant is already off the map, so it can't be offered again.
            auto done = std::make_shared<PetFeedBody>();
            done->pet = pet;
            if (auto* f = platform::mvc::Facade::current())
                f->sendNotification(C::NAME, done, C::ConstCmdPetEvolve_FeedEvolvedCompleted_Back);
            notifyPlain("PetListCommand", "PetListCommand_callback");
            notifyPlain("FightConfigPetListCommand", "FightConfigPetListCommand_petChanged_callBack");
            // The pet stays in its habitat, so the scene gets both to check how it is shown now.
            auto redraw = std::make_shared<SceneBody>();
            if (home) redraw->buildings.push_back(home);
            redraw->pets.push_back(pet);
            notify(Scene::NAME, redraw, Scene::SceneCommand_check_dragon_display);
            if (pet->petLvl() >= 15) users.reSetImg_Arr(me::model::vo::ConfigText::toInt(pet->id));
            // The assistant has left the island.
            me::model::proxy::HomeProxy::getInstance().storeRecount();
            notifyPlain("UserHeadInfoCommand", "UserHeadInfoCommand_fightPower_changed");
            App::log().info("CmdPetEvolveMap", "pet " + pet->index + " evolved to stage " +
                                                   std::to_string(pet->nowCls()) + " with " +
                                                   assistant->index);
        },
        // Nothing was taken: the button comes back.
        [](const Value&) { notifyPlain(C::NAME, C::ConstCmdPetEvolve_evolve_failed); });
}

}  // namespace me::controller::command::map
