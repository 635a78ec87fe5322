#pragma once
// The requests both team panels share, over their own notification names (C) and mediator (Mdi):
// show (registers the mediator over the one panel), hide (the mediator goes), close and cancel,
// the pet picker for a slot (told which panel asked, so only that panel gets the pick), and the
// changed-team and changed-pet notes passed on to the mediator. The save is the panel's own.

#include <memory>

#include "me/controller/command/fight/ConstCmdFightConfigPetList.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::fight {

template <class C, class Mdi, class Panel>
class TeamPanelCommand : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override {
        using platform::data::Value;
        const std::string& type = note.getType();
        if (type == C::FightSelectDragonCommand_show) {
            auto* f = facade();
            if (f && !f->hasMediator(Mdi::NAME))
                f->registerMediator(std::make_shared<Mdi>(Panel::getInstance()));
            sendNotification(C::FightSelectDragonCommand_show, note.getBody());
        } else if (type == C::FightSelectDragonCommand_hide) {
            sendNotification(C::FightSelectDragonCommand_hide, note.getBody());
            if (auto* f = facade()) f->removeMediator(Mdi::NAME);
        } else if (type == C::FightSelectDragonCommand_close || type == C::FightSelectDragonCommand_cancel) {
            sendNotification(C::FightSelectDragonCommand, Value::array(), C::FightSelectDragonCommand_hide);
        } else if (type == C::FightSelectDragonCommand_ok) {
            save(note.getBody());
        } else if (type == C::FightSelectDragonCommand_showPetList) {
            Value body = note.getBody().isArray() ? note.getBody() : Value::array();
            while (body.asArray().size() < 4)
                body.asArray().push_back(Value());
            body.asArray().resize(4);
            body.asArray().push_back(Value(C::FightSelectDragonCommand));
            sendNotification(ConstCmdFightConfigPetList::FightConfigPetListCommand, body,
                             ConstCmdFightConfigPetList::FightConfigPetListCommand_show);
        } else if (type == C::FightSelectDragonCommand_changeTeam_callBack ||
                   type == C::FightSelectDragonCommand_petChanged_CallBack) {
            sendNotification(type, note.getBody());
        }
    }

  protected:
    // [team, mode, ...] of the panel's OK callback.
    virtual void save(const platform::data::Value& body) = 0;
};

}  // namespace me::controller::command::fight
