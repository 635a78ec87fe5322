/*
 * Handles requests under the arena result's command name, telling them apart by type. Show and
 * hide are sent on with the type string itself as the notification name, while the mediator is
 * registered. Buttons that leave the result go through closeWindow first, and the two gate buttons
 * then continue in openGate. The current island is not part of a request: it is read from the
 * UILevelScene singleton.
 */
#include "me/controller/command/fight/CmdArenasResult.h"

#include "App.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/controller/command/constant/ConstCmdShop.h"
#include "me/controller/command/fight/ConstCmdArenasDetail.h"
#include "me/controller/command/fight/ConstCmdArenasModel.h"
#include "me/controller/command/fight/ConstCmdArenasResult.h"
#include "me/controller/command/fight/ConstCmdArenasScene.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/model/vo/DragRace.h"
#include "me/view/mediator/fight/MdiArenasResult.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/arenas/UIArenasResult.h"
#include "me/view/panel/fight/arenas/UILevelScene.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::fight {

using C = ConstCmdArenasResult;
using me::view::mediator::fight::MdiArenasResult;
using me::view::panel::fight::arenas::UILevelScene;
using platform::data::Value;

void CmdArenasResult::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const Value body = note.getBody();
    if (type == C::ArenasResultCommand_show) {
        // The mediator has to be registered before the show below is sent, or it would miss it.
        // The check keeps a repeated show from registering a second one.
        if (auto* f = facade(); f && !f->hasMediator(MdiArenasResult::NAME))
            f->registerMediator(std::make_shared<MdiArenasResult>(
                me::view::panel::fight::arenas::UIArenasResult::getInstance()));
        sendNotification(C::ArenasResultCommand_show, body);
    } else if (type == C::ArenasResultCommand_hide) {
        sendNotification(C::ArenasResultCommand_hide, body);
        // Removed only after the hide has been sent, so the mediator is still registered to
        // receive it.
        if (auto* f = facade()) f->removeMediator(MdiArenasResult::NAME);
    } else if (type == C::ArenasResultCommand_close) {
        // Goes back through the command with the hide type, so the mediator's removal stays in one
        // branch.
        sendNotification(C::ArenasResultCommand, Value::array(), C::ArenasResultCommand_hide);
    } else if (type == C::ArenasResultCommand_return) {
        closeWindow();
        sendNotification(ConstCmdArenasScene::ArenasSceneCommand,
                         Value::array({UILevelScene::getInstance()->_selectIslandId}),
                         ConstCmdArenasScene::ArenasSceneCommand_show);
    } else if (type == C::ArenasResultCommand_again || type == C::ArenasResultCommand_next) {
        closeWindow();
        // Both types carry the wanted gate in body[0]. The sender has already chosen the same or
        // the next number, and nothing is added here.
        openGate(static_cast<std::int32_t>(body[0].toInt()));
    } else if (type == C::ArenasResultCommand_feed) {
        closeWindow();
        sendNotification("PetListCommand", Value(), "PetListCommand_show");
    } else if (type == C::ArenasResultCommand_shop) {
        closeWindow();
        sendNotification(me::controller::command::constant::ConstCmdShop::ShopPanelCommand,
                         Value::array({me::constant::ConstMainTypeShop::Treasure}),
                         me::controller::command::constant::ConstCmdShop::ShopPanelCommand_back);
    } else if (type == C::ArenasResultCommand_share) {
        // Sharing goes through a hosting web page, which the app does not have.
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

// Both hides go out as commands, so each one runs its own full teardown. For the battle scene that
// includes removing the mediator and releasing the pets.
void CmdArenasResult::closeWindow() {
    sendNotification(ConstCmdFightScene::NAME, Value::array(), ConstCmdFightScene::FightSceneCommand_hide);
    sendNotification(C::ArenasResultCommand, Value::array(), C::ArenasResultCommand_hide);
}

void CmdArenasResult::openGate(std::int32_t gate) {
    const std::int32_t island = UILevelScene::getInstance()->_selectIslandId;
    auto* f = facade();
    // Gates are numbered on across the islands, so the island's last gate is the product. With 30
    // gates to an island, island 2 ends at 60: gate 60 opens, gate 61 brings the message.
    if (gate > island * me::model::vo::DragRace::perIsLandGateTotalNum) {
        // The callback holds the facade pointer and not this, so it does not need the command
        // object to exist when the popup answers. The chooser is opened only from there.
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kIslandDone, [f](const std::string&) {
            if (f)
                f->sendNotification(ConstCmdArenasModel::FightArenasModelCommand, Value(),
                                    ConstCmdArenasModel::FightArenasModelCommand_show);
        });
        return;
    }
    // The battle's opening has hidden the gate map, so the map is brought back with its island and
    // gate before the detail is asked for.
    sendNotification(ConstCmdArenasScene::ArenasSceneCommand, Value::array({island, gate}),
                     ConstCmdArenasScene::ArenasSceneCommand_callBack);
    sendNotification(ConstCmdArenasDetail::ArenasDetailCommand, Value(gate),
                     ConstCmdArenasDetail::ArenasDetailCommand_show);
}

}  // namespace me::controller::command::fight
