/*
 * Runs the arena gate detail panel, from which a player starts one battle or a sweep of several.
 * Both need assigned pets; without them noPets leads to the team selection. A battle hides the
 * panel, asks the server and hands the reply to the battle scene. A sweep checks tickets, asks for
 * confirmation and calls the server, then books the reply, shows the result and closes the panel.
 * The callbacks capture the facade and plain values, not the command, which may be gone when they
 * run.
 */
#include "me/controller/command/fight/CmdArenasDetail.h"

#include "App.h"
#include "me/constant/ConfigTeamType.h"
#include "me/constant/ItemIdConst.h"
#include "me/controller/command/fight/ConstCmdArenasDetail.h"
#include "me/controller/command/fight/ConstCmdArenasScene.h"
#include "me/controller/command/fight/ConstCmdFightConfigTeam1.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/mediator/fight/MdiArenasDetail.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/arenas/UIArenasDetail.h"
#include "me/view/panel/fight/arenas/UIArenasSweepResultAlert.h"
#include "platform/data/Saturating.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::fight {

using C = ConstCmdArenasDetail;
using me::model::proxy::FightProxy;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using me::view::panel::fight::arenas::UIArenasDetail;
using platform::data::Saturating;
using platform::data::Value;

// One ticket pays for one fight, so the same number appears twice: a count of 5 asks about 5
// tickets and 5 battles.
std::string CmdArenasDetail::sweepQuestion(std::int32_t count) {
    const std::string n = std::to_string(count);
    return "确定要花费 " + n + "速通券，进行" + n + "次连续战斗么？";
}

void CmdArenasDetail::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const Value body = note.getBody();
    if (type == C::ArenasDetailCommand_show) {
        if (auto* f = facade(); f && !f->hasMediator(me::view::mediator::fight::MdiArenasDetail::NAME))
            f->registerMediator(
                std::make_shared<me::view::mediator::fight::MdiArenasDetail>(UIArenasDetail::getInstance()));
        sendNotification(C::ArenasDetailCommand_show, body);
        // Race mode is set as soon as the panel is shown; fight() sets it again, but sweep() does
        // not.
        FightProxy::getInstance()._currentMode = FightProxy::onRace;
    } else if (type == C::ArenasDetailCommand_hide) {
        sendNotification(C::ArenasDetailCommand_hide, body);
        if (auto* f = facade()) f->removeMediator(me::view::mediator::fight::MdiArenasDetail::NAME);
    } else if (type == C::ArenasDetailCommand_close) {
        sendNotification(C::ArenasDetailCommand, Value::array(), C::ArenasDetailCommand_hide);
    } else if (type == C::ArenasDetailCommand_ok) {
        fight(static_cast<std::int32_t>(body[0].toInt()));
    } else if (type == C::ArenasDetailCommand_saodang) {
        sweep(static_cast<std::int32_t>(body[0].toInt()), static_cast<std::int32_t>(body[1].toInt()));
    } else if (type == C::ArenasDetailCommand_saodangCallBack) {
        // The last step of a sweep: the detail closes first, then the arena scene is told through
        // its own command.
        sendNotification(C::ArenasDetailCommand, Value::array(), C::ArenasDetailCommand_hide);
        sendNotification(ConstCmdArenasScene::ArenasSceneCommand, Value::array(),
                         ConstCmdArenasScene::ArenasSceneCommand_BuyStrength_callBack);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

void CmdArenasDetail::noPets() {
    auto* f = facade();
    // The callback ignores which button was pressed, so any answer closes the detail and opens the
    // team selection.
    UIWarnMsgPopup::show(kNoPets, [f](const std::string&) {
        if (!f) return;
        f->sendNotification(C::ArenasDetailCommand, Value::array(), C::ArenasDetailCommand_hide);
        f->sendNotification(ConstCmdFightConfigTeam1::FightSelectDragonCommand,
                            Value::array({me::constant::ConfigTeamType::NormalConfig}),
                            ConstCmdFightConfigTeam1::FightSelectDragonCommand_show);
    });
}

void CmdArenasDetail::fight(std::int32_t gate) {
    auto& fp = FightProxy::getInstance();
    // Gate and mode are stored before the pet test, so they remain set even when the battle is
    // refused for lack of pets.
    fp.dragRace._curFightGateId = gate;
    fp._currentMode = FightProxy::onRace;
    if (!fp.checkFightDragonArr()) {
        noPets();
        return;
    }
    // The detail is hidden before the server is asked; the battle scene opens when the reply
    // arrives and receives it as the first element of its body.
    sendNotification(C::ArenasDetailCommand, Value::array(), C::ArenasDetailCommand_hide);
    auto* f = facade();
    fp.arenasFight(fp._fightDragonArr, gate, [f](const Value& reply) {
        if (f)
            f->sendNotification(ConstCmdFightScene::NAME, Value::array({reply}),
                                ConstCmdFightScene::FightSceneCommand_show);
    });
}

void CmdArenasDetail::sweep(std::int32_t gate, std::int32_t count) {
    auto& fp = FightProxy::getInstance();
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    const auto stone =
        map ? map->getStoreStoneMapItemById(me::constant::ItemIdConst::ArenasFightSweepStone) : nullptr;
    // Re-enables the panel's buttons. Needed on each path that stops short of a sweep: no pets,
    // too few tickets, a declined question and a failed call. A successful sweep closes the panel
    // instead.
    const auto giveBack = [] { UIArenasDetail::getInstance()->giveButtonsBack(); };
    if (!fp.checkFightDragonArr()) {
        giveBack();
        noPets();
        return;
    }
    // No ticket entry in the store counts as too few. Holding exactly the requested number is
    // enough: 5 tickets allow 5 fights, 4 do not.
    if (!stone || stone->count < count) {
        giveBack();
        UIWarnMsgPopup::show(kNoTickets);
        return;
    }
    auto* f = facade();
    // Only the id is kept across the question and the call, because the store entry may change or
    // vanish in between; bookSweep looks it up again.
    const std::string stoneId = stone->id;
    me::view::panel::alert::useAlert::UIQuerryMsgPopup::show(
        sweepQuestion(count), [f, gate, count, stoneId, giveBack](const std::string& button) {
            if (button != me::view::panel::alert::useAlert::UIQuerryMsgPopup::okBtn) {
                giveBack();
                return;
            }
            // The team is read when the player confirms, not when the question was opened.
            auto& fight = FightProxy::getInstance();
            fight.arenasSweepFight(
                fight._fightDragonArr, gate, stoneId, count,
                [f, gate, count](const Value& reply) {
                    // Booked before the alert opens, so the local record is already up to date
                    // whatever the player does with the alert.
                    bookSweep(gate, count, reply);
                    me::view::panel::fight::arenas::UIArenasSweepResultAlert::show(reply);
                    if (f)
                        f->sendNotification(C::ArenasDetailCommand, Value::array(),
                                            C::ArenasDetailCommand_saodangCallBack);
                },
                [giveBack](const Value&) { giveBack(); });
        });
}

// Applies one sweep reply to the local record. It must run once per reply, since a second run
// would add the stamina, tries and rewards and take the tickets again.
void CmdArenasDetail::bookSweep(std::int32_t gate, std::int32_t count, const Value& reply) {
    auto& fp = FightProxy::getInstance();
    auto& users = me::model::proxy::UserProxy::getInstance();
    const std::int32_t spent = fp.takeStaminaReply(reply);
    // The record is refreshed once per fight, so a sweep of 3 makes three calls for the same gate.
    for (std::int32_t i = 0; i < count; ++i)
        fp.dragRace.RefreshArenaRecord(gate, 0);
    // A saturating sum stays at the limit of the type instead of overflowing, which would be
    // undefined for a signed integer.
    users.user()->ConsumPhysicalPoint = Saturating::add(users.user()->ConsumPhysicalPoint, spent);
    me::model::proxy::ActivityProxy::getInstance().initSevenDatsHasOkID15();
    // The ticket entry is fetched afresh. If it is gone by now no tickets are removed, and the
    // rewards below are still applied.
    if (users.map)
        if (const auto stone =
                users.map->getStoreStoneMapItemById(me::constant::ItemIdConst::ArenasFightSweepStone))
            users.map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *stone, count);
    // The rewards are the local record's at once: hiding the alert some other way loses nothing.
    me::view::panel::fight::arenas::ArenaReward::of(reply["reward"]).apply();
}

}  // namespace me::controller::command::fight
