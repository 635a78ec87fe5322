/*
 * Routes the pet list's requests by notification type. Showing registers the mediator before
 * notifying it, and hiding notifies it before removing it. Closing only re-sends the command with
 * the hide type, so the teardown stays in one branch. Feeding looks up a pet by index among the
 * player's pets and hands it to the pet scene command, together with its building if that is a
 * habitat.
 */
#include "me/controller/command/map/CmdPetList.h"

#include <memory>
#include <string>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPetList.h"
#include "me/controller/command/constant/ConstCmdPetScene.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/DragonBuilding.h"
#include "me/view/mediator/map/MdiPetList.h"
#include "me/view/panel/map/UIPetList.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::ConstCmdPetList;
using platform::data::Value;

void CmdPetList::feed(const Value& body) {
    if (!body.isArray() || body.size() == 0) return;
    const std::string index = body[0].toString();
    std::shared_ptr<me::model::vo::PetVo> pet;
    // The loop runs to the end, so with a repeated index the last match would be taken. Without a
    // map no pet is found and nothing is sent.
    if (const auto& map = me::model::proxy::UserProxy::getInstance().map)
        for (const auto& p : map->petArr())
            if (p && p->index == index) pet = p;
    if (!pet) return;
    auto scene = std::make_shared<me::view::scene::SceneBody>();
    scene->pets.push_back(pet);
    // The cast gives null for a missing item as well as for another kind of building; the scene
    // body then carries the pet with an empty building list.
    if (const auto& s = me::view::scene::SceneBase::getInstance())
        if (auto* habitat = dynamic_cast<me::model::vo::map::DragonBuilding*>(
                s->getGameMapItemByItemIndex(pet->habitatId)))
            scene->buildings.push_back(s->sharedOf(habitat));
    sendNotification(constant::ConstCmdPetScene::CmdPetScene, scene,
                     constant::ConstCmdPetScene::CmdPetScene_show);
}

void CmdPetList::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    using me::view::mediator::map::MdiPetList;
    if (type == C::PetListCommand_show) {
        auto* f = facade();
        // A repeated show keeps the registered mediator and only sends the notifications again.
        if (f && !f->hasMediator(MdiPetList::NAME))
            f->registerMediator(std::make_shared<MdiPetList>(me::view::panel::map::UIPetList::getInstance()));
        sendNotification(note.withName(C::PetListCommand_callback));
        sendNotification(note.withName(C::PetListCommand_show));
    } else if (type == C::PetListCommand_callback) {
        sendNotification(note.withName(C::PetListCommand_callback));
    } else if (type == C::PetListCommand_hide) {
        sendNotification(note.withName(C::PetListCommand_hide));
        // Removal comes last because a removed mediator would no longer receive the hide sent
        // above.
        if (auto* f = facade()) f->removeMediator(MdiPetList::NAME);
    } else if (type == C::PetListCommand_close) {
        sendNotification(C::PetListCommand, Value::array(), C::PetListCommand_hide);
    } else if (type == C::PetListCommand_feed) {
        feed(note.getBody());
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::map
