/*
 * Unpacks the show note's positional body into typed values and hands them to the pet picker, at
 * once if it is up, otherwise through its show callback. In the other direction the picker's three
 * button names become types of one command, with the picker's own data passed along unchanged.
 * Nothing from a show is kept in the mediator, so a later pet change can only ask the picker to
 * list again from what it holds itself.
 */
#include "me/view/mediator/fight/MdiFightConfigPetList.h"

#include <utility>

#include "App.h"
#include "me/controller/command/fight/ConstCmdFightConfigPetList.h"
#include "me/events/fight/EventFightConfigPetList.h"
#include "me/view/panel/fight/teamConfiguration/UIFightConfigPetList.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdFightConfigPetList;
using E = me::events::fight::EventFightConfigPetList;
using me::view::panel::fight::teamConfiguration::UIFightConfigPetList;
using platform::data::Value;

MdiFightConfigPetList::MdiFightConfigPetList(std::shared_ptr<UIFightConfigPetList> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiFightConfigPetList::listNotificationInterests() const {
    return {C::FightConfigPetListCommand_show, C::FightConfigPetListCommand_hide,
            C::FightConfigPetListCommand_petChanged_callBack, C::FightConfigPetListCommand_close};
}

void MdiFightConfigPetList::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::OK_btn)
        sendNotification(C::FightConfigPetListCommand, paras, C::FightConfigPetListCommand_ok);
    else if (typeName == E::close_btn)
        sendNotification(C::FightConfigPetListCommand, paras, C::FightConfigPetListCommand_close);
    else if (typeName == E::feed_btn)
        sendNotification(C::FightConfigPetListCommand, paras, C::FightConfigPetListCommand_feed);
}

void MdiFightConfigPetList::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIFightConfigPetList& panel = *panel_;
    if (name == C::FightConfigPetListCommand_show) {
        // The body is read by position. For example [2, [11, 12], "m", nil, nil] gives slot 2,
        // team {11, 12}, mode "m", letter "*" and an empty opener.
        const Value& body = note.getBody();
        const int slot = static_cast<int>(body[0].toInt());
        UIFightConfigPetList::Army team;
        // A team that is not an array leaves the list empty; otherwise the order of the entries is
        // kept.
        if (body[1].isArray())
            for (const auto& v : body[1].asArray())
                team.push_back(static_cast<std::int32_t>(v.toInt()));
        const std::string mode = body[2].toString();
        const std::string letter = body[3].isNil() ? std::string("*") : body[3].toString();
        const std::string opener = body[4].isNil() ? std::string() : body[4].toString();
        if (panel.isShown()) {
            panel.fillPanel(slot, team, mode, letter, opener);
        } else {
            std::weak_ptr<UIFightConfigPetList> weak = panel_;
            // The values are captured by copy because the callback may run after this method has
            // returned and its locals are gone.
            panel.showCallback = [weak, slot, team, mode, letter, opener] {
                if (auto self = weak.lock()) self->fillPanel(slot, team, mode, letter, opener);
            };
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
        }
        // Dispatched on both paths, and after a fresh show without checking that fillPanel has run
        // yet.
        panel.dispatchEvent(platform::events::Event("AppearComplete"));
    } else if (name == C::FightConfigPetListCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::FightConfigPetListCommand_petChanged_callBack) {
        if (panel.isShown()) panel.InitPetListShow();
    }
}

}  // namespace me::view::mediator::fight
