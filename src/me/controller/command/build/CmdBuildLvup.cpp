/*
 * Opens and closes the level-up panel and carries out a level-up before the server has answered.
 * The lvUp method checks the records, the level and the price, saves what an undo needs, then
 * updates the scene, menu, home score and head display through notifications and proxies. The
 * request goes last, and its refusal callback works from the saved values: the previous record,
 * the previous state and the score step.
 */
#include "me/controller/command/build/CmdBuildLvup.h"

#include "App.h"
#include "me/controller/command/constant/BuildLvupCommandConst.h"
#include "me/controller/command/constant/ConstCmdBuildOpeFace.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/build/MdiBuildLvup.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/build/UIBuildLvupMap.h"
#include "me/view/scene/SceneBodies.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::build {

using C = constant::BuildLvupCommandConst;
using me::model::proxy::UserProxy;
using me::model::vo::map::GameMapItem;
using me::model::vo::map::ItemBuild;
using me::view::mediator::build::MdiBuildLvup;
using me::view::scene::SceneBody;

namespace {
constexpr const char* kFightPower = "UserHeadInfoCommand_fightPower_changed";

// A free function on the current facade, so the refusal callback can call it without holding the
// command.
void sendHeadInfo() {
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification("UserHeadInfoCommand", platform::data::Value(), kFightPower);
}
}  // namespace

void CmdBuildLvup::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::BuildLvupCommand_show) {
        const auto body = me::view::scene::SceneBodies::resolve(note);
        if (!body || body->buildings.empty()) {
            App::log().error(this, "level-up panel without a building");
            return;
        }
        // The mediator must be registered before the show notification below, or it would miss it;
        // one already present is kept.
        auto* f = facade();
        if (f && !f->hasMediator(MdiBuildLvup::NAME))
            f->registerMediator(
                std::make_shared<MdiBuildLvup>(me::view::panel::build::UIBuildLvupMap::getInstance()));
        sendNotification(C::BuildLvupCommand_show, body);
    } else if (type == C::BuildLvupCommand_hide) {
        // Hide is sent first, while the mediator is still registered to handle it.
        sendNotification(note.withName(C::BuildLvupCommand_hide));
        if (auto* f = facade()) f->removeMediator(MdiBuildLvup::NAME);
    } else if (type == C::BuildLvupCommand_close) {
        sendNotification(C::BuildLvupCommand, platform::data::Value::array(), C::BuildLvupCommand_hide);
    } else if (type == C::BuildLvupCommand_lv_up) {
        const auto body = note.bodyAs<SceneBody>();
        if (body && !body->buildings.empty() && !body->records.empty())
            lvUp(body->buildings[0], body->records[0]);
    }
}

void CmdBuildLvup::lvUp(const std::shared_ptr<GameMapItem>& building,
                        const std::shared_ptr<ItemBuild>& next) {
    const auto previous = building ? building->itemBuild() : nullptr;
    // For a building whose upgrades_to is 102, only a record with id 102 passes. Once the building
    // carries that record, a repeated press compares a different upgrades_to and stops here.
    if (!previous || !next || previous->upgrades_to != next->id) {
        App::log().error(this, "level-up of a building that is not one level below the record");
        return;
    }
    if (UserProxy::getInstance().user()->level < me::model::vo::ConfigText::toInt(next->minLevel)) {
        me::view::panel::alert::useAlert::UIInfoTipAlert::show("等级不足");
        return;
    }
    // The price is in gold, or in diamonds when the gold price is 0.
    const double gold = next->getGold();
    // A gold price of 500 is checked as (500, 0); with gold 0 and 20 diamonds it is (0, 20).
    if (!me::model::proxy::PayProxy::getInstance().checkUser(gold, gold == 0 ? next->getGem() : 0)) return;
    // Read before the level-up is announced to the scene, because the undo needs the old value.
    const std::int32_t previousState = building->state;
    // The new record takes over the old one's index, the number the server request also uses.
    next->index = previous->index;

    auto sceneBody = std::make_shared<SceneBody>();
    sceneBody->buildings.push_back(building);
    sceneBody->records.push_back(next);
    sendNotification(scene::ConstCmdScene::NAME, sceneBody, scene::ConstCmdScene::SceneCommand_lv_up_build);
    sendNotification(constant::ConstCmdBuildOpeFace::BuildOpeMenuCommand, platform::data::Value(),
                     constant::ConstCmdBuildOpeFace::BuildOpeMenuCommand_no_item_click);
    // The returned step is kept so that a refusal can add exactly its negative.
    const std::int32_t step = me::model::proxy::HomeProxy::getInstance().ChangeHomePointByBuild(*next);
    sendHeadInfo();
    sendNotification(C::BuildLvupCommand, platform::data::Value::array(), C::BuildLvupCommand_hide);

    // The building may be gone before the reply; a weak pointer doesn't keep it alive, and the
    // callback then skips its undo.
    const std::weak_ptr<GameMapItem> weak = building;
    me::model::proxy::BuildProxy::getInstance().buildLvup(
        previous->index, {}, [weak, previous, next, previousState, step](const platform::data::Value&) {
            // Refused: the building, the map model, the purse and the home score go back.
            App::log().info("CmdBuildLvup", "level-up refused, back to", previous->id);
            if (const auto& map = UserProxy::getInstance().map) map->updateItemBuild(next, previous);
            me::model::proxy::HomeProxy::addHomePoint(-step);
            // Undone only while the building still carries the record set here; a later change to
            // it is left alone.
            if (auto b = weak.lock(); b && b->itemBuild() == next) b->undoLvUp(previous, previousState);
            sendHeadInfo();
        });
}

}  // namespace me::controller::command::build
