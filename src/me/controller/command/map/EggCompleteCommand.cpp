/*
 * Turns the hatching dialog's requests into mediator registration, scene notifications and the
 * sale call. The notification type picks the branch in execute; show and hide are sent on under
 * the type's own name, while close comes back into execute as a hide. Placing is decided at once
 * from the scene's answer. Selling passes through a question and then a server call, so its later
 * steps run in callbacks that hold the pet and building themselves and use the free send function
 * instead of the command instance.
 */
#include "me/controller/command/map/EggCompleteCommand.h"

#include <memory>
#include <optional>
#include <string>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/controller/command/constant/ConstCmdBuildOpeFace.h"
#include "me/controller/command/constant/EggCompleteCommandConst.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/PetBookBuild.h"
#include "me/view/mediator/map/EggCompleteMediator.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/UIHatchOverMap.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapBase.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::EggCompleteCommandConst;
using Scene = me::controller::command::scene::ConstCmdScene;
using me::view::mediator::map::EggCompleteMediator;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using me::view::scene::SceneBody;
using platform::data::Value;

namespace {
// A message id that finds nothing passes an empty optional to the text replacement, so the missing
// record is never dereferenced.
std::string message(const char* id, const std::string& arg) {
    const auto msg = me::model::proxy::MessageProxy::getInstance().getMessageById(id);
    return fw::utils::Sutil::repleaseTxt(msg ? std::optional<std::string>(msg->content) : std::nullopt,
                                         {Value(arg)});
}

// Looks up the current facade at each call, because the question and sale callbacks may run after
// the command that started them has gone. With no facade the notification is dropped.
void send(const std::string& name, std::shared_ptr<SceneBody> body, const std::string& type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}

void hideDialog() {
    send(C::EggCompleteCommand, std::make_shared<SceneBody>(), C::EggCompleteCommand_hide);
}
}  // namespace

void EggCompleteCommand::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const auto body = note.bodyAs<SceneBody>();
    if (type == C::EggCompleteCommand_show) {
        auto* f = facade();
        // A repeated show keeps the mediator already registered. Registration comes before the
        // notification below, so the mediator is in place when it goes out.
        if (f && !f->hasMediator(EggCompleteMediator::NAME))
            f->registerMediator(
                std::make_shared<EggCompleteMediator>(me::view::panel::map::UIHatchOverMap::getInstance()));
        sendNotification(note.withName(C::EggCompleteCommand_show));
    } else if (type == C::EggCompleteCommand_hide) {
        // The notification goes out while the mediator is still registered; removing it first
        // would leave it unable to react.
        sendNotification(note.withName(C::EggCompleteCommand_hide));
        if (auto* f = facade()) f->removeMediator(EggCompleteMediator::NAME);
    } else if (type == C::EggCompleteCommand_close) {
        hideDialog();
    } else if (type == C::EggCompleteCommand_place) {
        if (body) place(*body);
    } else if (type == C::EggCompleteCommand_sell) {
        if (body) sell(*body);
    }
}

void EggCompleteCommand::place(const SceneBody& body) {
    const auto pet = body.pets.empty() ? nullptr : body.pets[0];
    const auto& scene = me::view::scene::SceneBase::getInstance();
    if (!pet || !scene) return;
    // 0 lets the placement go ahead; any other value is the refusal code that putPetRefusal turns
    // into the warning text.
    const std::int32_t where = scene->ifBuidingState(*pet);
    if (where == 0) {
        // The cast gives null when there is no such building or it has another type. The book is
        // then left alone and the placement still goes out.
        if (auto* book = dynamic_cast<me::model::vo::map::PetBookBuild*>(scene->petBookBuilding)) {
            book->state = 13;
            book->resetPetCashIcon();
        }
        send(Scene::NAME, std::make_shared<SceneBody>(body), Scene::SceneCommand_put_dragon);
    } else {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(
            me::view::scene::map::MapBase::putPetRefusal(where, *pet));
    }
    // Runs after a placement and after a refusal alike; only the early return for a missing pet or
    // scene leaves the dialog open.
    hideDialog();
}

void EggCompleteCommand::sell(const SceneBody& body) {
    const auto pet = body.pets.empty() ? nullptr : body.pets[0];
    const auto hatchery = body.buildings.empty() ? nullptr : body.buildings[0];
    if (!pet) return;
    hideDialog();
    // The building is held weakly, since it may go away while the question or the server call is
    // open; the pet is held strongly because each later step needs it.
    const std::weak_ptr<me::model::vo::map::GameMapItem> weak = hatchery;
    UIQuerryMsgPopup::show(message("16", pet->sell_price), [pet, weak](const std::string& button) {
        auto building = weak.lock();
        auto again = std::make_shared<SceneBody>();
        again->pets.push_back(pet);
        if (building) again->buildings.push_back(building);
        // Any answer but the ok button brings the dialog back with the same pet, and with the
        // building if it still exists.
        if (button != UIQuerryMsgPopup::okBtn) {
            send(C::EggCompleteCommand, again, C::EggCompleteCommand_show);
            return;
        }
        // The egg leaves and the gold comes only once the server took the sale.
        me::model::proxy::BuildProxy::getInstance().sellEgg(pet->index, [pet, weak](const Value&) {
            // Locked afresh, as the building can vanish between the confirmation and the reply.
            // The sale is then still reported to the scene, with the pet alone.
            auto b = weak.lock();
            auto sold = std::make_shared<SceneBody>();
            if (b) sold->buildings.push_back(b);
            sold->pets.push_back(pet);
            send(Scene::NAME, sold, Scene::SceneCommand_sell_dragon);
            if (b) {
                auto refresh = std::make_shared<SceneBody>();
                refresh->buildings.push_back(b);
                send(constant::ConstCmdBuildOpeFace::BuildOpeMenuCommand, refresh,
                     constant::ConstCmdBuildOpeFace::BuildOpeMenuCommand_refreshCardView);
            }
        });
    });
}

}  // namespace me::controller::command::map
