/*
 * Sends an edited team to the server through FightProxy and copies it into local state only in the
 * success callback. The callbacks hold copies of the team and the note names, since they may run
 * after the caller's references are gone. Panels are not touched directly: closing one means
 * sending its command the hide type through the current Facade.
 */
#include "me/controller/command/fight/FightTeamSave.h"

#include <memory>

#include "App.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/DragRank.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::fight {

using me::model::proxy::FightProxy;
using platform::data::Value;

namespace {
// Without a current Facade the note is dropped.
void send(const std::string& name, const Value& body, const std::string& type = {}) {
    if (auto* hub = platform::mvc::Facade::current()) hub->sendNotification(name, body, type);
}
// Builds a callback that ignores the reply and only sends the hide type.
FightProxy::Callback hider(const std::string& note, const std::string& type) {
    return [note, type](const Value&) { send(note, Value::array(), type); };
}
}  // namespace

// Yields nine entries whatever comes in: [5, 8] becomes 5, 8 and seven zeros, a longer array is
// cut, and anything but an array gives nine zeros.
FightTeamSave::Army FightTeamSave::teamOf(const Value& v) {
    Army team;
    if (v.isArray())
        for (const auto& slot : v.asArray())
            team.push_back(static_cast<std::int32_t>(slot.toInt()));
    team.resize(9, 0);
    return team;
}

void FightTeamSave::saveNormal(const Army& team, const std::string& panelNote, const std::string& hideType) {
    FightProxy::getInstance().updateArmy(
        team,
        [team, panelNote, hideType](const Value&) {
            // Stored before the notes go out, so their receivers find the new team.
            auto& stored = FightProxy::getInstance()._fightDragonArr;
            stored.assign(team.begin(), team.end());
            send("UserHeadInfoCommand", Value(), "UserHeadInfoCommand_fightPower_changed");
            send(panelNote, Value::array(), hideType);
        },
        hider(panelNote, hideType));
}

void FightTeamSave::saveRank(const Army& team, const std::string& panelNote, const std::string& hideType) {
    // Held weakly, so an answer cannot land on a record that has since replaced this one; if this
    // one is gone, the team is not written but the panel still closes.
    const std::weak_ptr<me::model::vo::DragRank> record = me::model::proxy::UserProxy::getInstance().dragRank;
    FightProxy::getInstance().updateRankArmy(
        team,
        [record, team, panelNote, hideType](const Value&) {
            if (auto r = record.lock()) r->rankArmyList = team;
            send(panelNote, Value::array(), hideType);
        },
        // A refused rank team keeps the panel open with the edited slots.
        [](const Value&) {});
}

void FightTeamSave::saveExpansion(const Army& team, bool fight, const std::string& panelNote,
                                  const std::string& hideType) {
    FightProxy::getInstance().updateExpansionArmy(team, [team, fight, panelNote, hideType](const Value&) {
        auto& proxy = FightProxy::getInstance();
        // Taken before fight is looked at, because the save has been accepted whether or not a
        // battle follows.
        proxy._expansionFight = team;
        if (!fight) {
            send(panelNote, Value::array(), hideType);
            return;
        }
        // Read when the save's answer arrives, not when the call was made. With no parcel, the
        // team stays saved and the panel open.
        const auto parcel = me::model::proxy::BuildProxy::getInstance().curExpansionShadow;
        if (!parcel) {
            App::log().error("FightTeamSave", "expansion fight without a parcel");
            return;
        }
        // Set ahead of the request, so the mode is in place when the reply opens the battle scene.
        proxy._currentMode = FightProxy::onExpansion;
        proxy.expansionFight(team, parcel->mapid, parcel->islandId, parcel->id,
                             [panelNote, hideType](const Value& reply) {
                                 // The panel is hidden before the battle scene is shown. Neither
                                 // request is given a failure callback, so a refusal sends no hide
                                 // from here.
                                 send(panelNote, Value::array(), hideType);
                                 send(ConstCmdFightScene::NAME, Value::array({reply}),
                                      ConstCmdFightScene::FightSceneCommand_show);
                             });
    });
}

}  // namespace me::controller::command::fight
