#pragma once
// The show, hide and close steps of a panel command: show registers the mediator over the one
// panel and passes the show on; hide passes it on and removes the mediator; close asks for the
// hide. Answers whether the type was one of them.

#include <memory>
#include <string>

#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace me::controller::command::fight {

struct PanelSteps {
    const char* command;
    const char* show;
    const char* hide;
    const char* close;

    template <class Mdi, class Panel>
    bool run(platform::mvc::Facade* f, const platform::mvc::Notification& note) const {
        if (!f) return false;
        const std::string& type = note.getType();
        if (type == show) {
            if (!f->hasMediator(Mdi::NAME)) f->registerMediator(std::make_shared<Mdi>(Panel::getInstance()));
            f->sendNotification(show, note.getBody());
        } else if (type == hide) {
            f->sendNotification(hide, note.getBody());
            f->removeMediator(Mdi::NAME);
        } else if (type == close) {
            f->sendNotification(command, platform::data::Value::array(), hide);
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace me::controller::command::fight
