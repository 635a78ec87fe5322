/*
 * Runs the pet picker and returns the picked team to the panels that need it. The pick request
 * carries the team, the mode and optionally the opener's command name; targets turns the last two
 * into a list of notifications, and execute sends the team to each. The picker itself saves
 * nothing: the receiving panels get the team in their changeTeam callback.
 */
#include "me/controller/command/fight/CmdFightConfigPetList.h"

#include "App.h"
#include "me/constant/ConfigTeamType.h"
#include "me/controller/command/constant/ConstCmdPetScene.h"
#include "me/controller/command/fight/ConstCmdFightConfigPetList.h"
#include "me/controller/command/fight/ConstCmdFightConfigTeam.h"
#include "me/controller/command/fight/ConstCmdFightConfigTeam1.h"
#include "me/model/vo/PetVo.h"
#include "me/view/mediator/fight/MdiFightConfigPetList.h"
#include "me/view/panel/fight/teamConfiguration/TeamSlotView.h"
#include "me/view/panel/fight/teamConfiguration/UIFightConfigPetList.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::fight {

using C = ConstCmdFightConfigPetList;
using T0 = ConstCmdFightConfigTeam;
using T1 = ConstCmdFightConfigTeam1;
using me::constant::ConfigTeamType;
using me::view::mediator::fight::MdiFightConfigPetList;
using platform::data::Value;

// The mode gives the full list and the opener can only narrow it. A mode not named here gives an
// empty list, and the pick then goes nowhere.
std::vector<CmdFightConfigPetList::Target> CmdFightConfigPetList::targets(const std::string& mode,
                                                                          const std::string& opener) {
    // The constants have the same names in both classes but belong to different panels: T1 is the
    // second team panel, T0 the main one. Swapping them would send a pick to the wrong panel.
    const Target second{T1::FightSelectDragonCommand, T1::FightSelectDragonCommand_changeTeam_callBack};
    const Target main{T0::FightSelectDragonCommand, T0::FightSelectDragonCommand_changeTeam_callBack};
    std::vector<Target> out;
    if (mode == ConfigTeamType::NormalConfig)
        out = {second, main};
    else if (mode == ConfigTeamType::ExpansionFight)
        out = {second};
    else if (mode == ConfigTeamType::RankFight)
        out = {main};
    else if (mode == ConfigTeamType::KingFight)
        out = {{"KingFightCommand_Config", "ConfigKingFightCommand_changeTeam_callBack"}};
    else if (mode == ConfigTeamType::InteractFight)
        out = {{"InteractConfigFightTeamCommand", "InteractConfigFightTeamCommand_changeTeam_callBack"}};
    // A pick returns only to the panel that asked, when it said which.
    if (!opener.empty()) {
        // An opener that matches nothing in the mode's list is ignored. In NormalConfig, the main
        // panel's name cuts the two targets down to that one. In RankFight, the second panel's
        // name matches nothing, so the full list, the main panel, is returned.
        std::vector<Target> only;
        for (const auto& t : out)
            if (opener == t.name) only.push_back(t);
        if (!only.empty()) return only;
    }
    return out;
}

void CmdFightConfigPetList::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::FightConfigPetListCommand_show) {
        auto* f = facade();
        // Registered once and before the show is sent, so the mediator is there to receive it.
        if (f && !f->hasMediator(MdiFightConfigPetList::NAME))
            f->registerMediator(std::make_shared<MdiFightConfigPetList>(
                me::view::panel::fight::teamConfiguration::UIFightConfigPetList::getInstance()));
        sendNotification(C::FightConfigPetListCommand_show, note.getBody());
    } else if (type == C::FightConfigPetListCommand_hide) {
        sendNotification(C::FightConfigPetListCommand_hide, note.getBody());
        if (auto* f = facade()) f->removeMediator(MdiFightConfigPetList::NAME);
    } else if (type == C::FightConfigPetListCommand_close) {
        sendNotification(C::FightConfigPetListCommand, Value::array(), C::FightConfigPetListCommand_hide);
    } else if (type == C::FightConfigPetListCommand_ok) {
        // The pick's body is [team, mode, opener]. It is kept here because it is still read after
        // the hide has been sent.
        const Value& body = note.getBody();
        sendNotification(C::FightConfigPetListCommand, Value::array(), C::FightConfigPetListCommand_hide);
        // A nil opener becomes an empty string, which targets takes as no opener given. The team
        // is wrapped in an array of its own, so the panels see neither mode nor opener.
        for (const auto& t :
             targets(body[1].toString(), body[2].isNil() ? std::string() : body[2].toString()))
            sendNotification(t.name, Value::array({body[0]}), t.type);
    } else if (type == C::FightConfigPetListCommand_feed) {
        // The number from the card only serves to find the pet; the pet scene is opened with the
        // found pet's own index. If no pet is found nothing is sent, and in both cases the picker
        // stays open.
        const auto index = static_cast<std::int32_t>(note.getBody()[0].toInt());
        if (const auto pet = me::view::panel::fight::teamConfiguration::TeamSlotView::pet(index))
            sendNotification(constant::ConstCmdPetScene::CmdPetScene, Value::array({pet->index}),
                             constant::ConstCmdPetScene::CmdPetScene_show);
    } else if (type == C::FightConfigPetListCommand_petChanged_callBack) {
        // Passed on without registering the mediator, so a changed pet does not open a closed
        // picker.
        sendNotification(C::FightConfigPetListCommand_petChanged_callBack, note.getBody());
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::fight
